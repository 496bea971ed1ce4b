// A stand-in for the AJA backend: one card with one mode that takes every
// connect and frame.
#include "QV_VideoOutput.h"

namespace {

class FakeAjaOutput : public QV_VideoOutput {
public:
    int32_t Connect(QVsupportFormat*) override { return 0; }
    int32_t Display(QV_XIImage*) override { return 0; }
    int32_t OpenDevice() override {
        SetName("Fake AJA card");
        return 0;
    }
    int32_t EnumerateFormats() override {
        formats.Append(
            QVsupportFormat(this, "1080p25", 1920, 1080, 1.0, 25.0, nullptr));
        return 0;
    }
    int32_t Acquire() override { return 0; }
    int32_t Release() override { return 0; }
};

}  // namespace

QV_VideoOutput* AJA_Video_Output_Create() { return new FakeAjaOutput(); }
