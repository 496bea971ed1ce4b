#ifndef QV_TESTS_LOADED_MODULE_H
#define QV_TESTS_LOADED_MODULE_H

#include <gtest/gtest.h>

#include "QV_Display.h"

// Loads the built module at run time, as a host does, and gives each test a
// display object of its own.
class LoadedModuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QV_Display* display = nullptr;

private:
    void* module = nullptr;
};

#endif
