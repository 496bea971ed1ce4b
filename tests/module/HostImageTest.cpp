// A host that derives its own image class, built with its compiler's
// defaults, needs the interface's type information from the module.
#include <gtest/gtest.h>

#include <memory>

#include "QV_Display.h"

namespace {

// Overrides the whole interface so that it can be instantiated. The answers are arbitrary, as the
// test looks only at the type of the object.
class HostImage : public QV_XIImage {
public:
    int32_t AddRef() override { return 0; }
    int32_t Release() override { return 0; }
    int32_t AllocateBuffer() override { return 0; }
    int32_t AttachBuffer(unsigned char*, bool, QV_ReleaseCallback) override {
        return 0;
    }
    int32_t GetWidth() override { return 0; }
    int32_t GetHeight() override { return 0; }
    int32_t GetRowBytes() override { return 0; }
    unsigned char* GetRow(int32_t) override { return nullptr; }
    int32_t GetPixelFormat() override { return 0; }
    int32_t GetBitsPerPixel() override { return 32; }
    double GetPixelAspect() override { return 1.0; }
    double GetValueB() override { return 0.0; }
    double GetValueC() override { return 0.0; }
    const char* GetName() override { return "host"; }
    bool IsValid() override { return true; }
    bool IsValidB() override { return true; }
    bool GetFlagA() override { return false; }
    bool GetFlagB() override { return false; }
    std::intptr_t GetReserved() override { return 0; }
};

TEST(HostImageClass, LinksAndIsToldApartFromTheModulesImages) {
    // Declared first and so destroyed last, after both images.
    const std::unique_ptr<QV_Display> display(QV_DisplayInit());
    const std::unique_ptr<QV_XIImage> own(new HostImage());
    const std::unique_ptr<QV_XIImage> made(display->CreateImage(
        nullptr, 0, 0, 0, "made", false, 0, 1.0, 1.0, false, false));

    // The cast needs the type information of QV_XIImage as well as that of HostImage, so the test
    // program does not even link if the interface's is missing.
    EXPECT_NE(dynamic_cast<HostImage*>(own.get()), nullptr);
    // An image made by the module has the same interface but another class behind it, so the cast
    // must give null.
    EXPECT_EQ(dynamic_cast<HostImage*>(made.get()), nullptr);
}

}  // namespace
