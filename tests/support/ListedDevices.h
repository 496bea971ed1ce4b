#ifndef QV_TESTS_LISTED_DEVICES_H
#define QV_TESTS_LISTED_DEVICES_H

#include <cstdint>
#include <string>
#include <vector>

#include "QV_Display.h"

// The device names that ListDevices hands out, with the array released.
inline std::vector<std::string> ListedDevices(QV_Display& display) {
    const char** names = nullptr;
    const int32_t count = display.ListDevices(&names);
    std::vector<std::string> listed(names, names + count);
    delete[] names;
    return listed;
}

#endif
