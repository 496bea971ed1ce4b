#ifndef QV_TESTS_FAKE_VIDEO_OUTPUT_H
#define QV_TESTS_FAKE_VIDEO_OUTPUT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "QV_VideoOutput.h"

// One mode that a fake device lists.
struct FakeMode {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    double frameRate = 25.0;
    double pixelAspect = 1.0;
    bool nameless = false;  // listed with a null name
};

// What a fake device answers and lists. The device takes `name` in
// OpenDevice and appends `modes` in EnumerateFormats, then sorts them.
struct FakeScript {
    std::string name;
    int32_t openDeviceResult = 0;
    int32_t enumerateResult = 0;
    std::vector<FakeMode> modes;
    int32_t connectResult = 0;
    int32_t displayResult = 0;
    bool openRunsOutOfMemory = false;  // OpenDevice throws std::bad_alloc
    // The devices that Next hands out, one per call along the chain.
    std::vector<FakeScript> next;
};

FakeScript Device(const std::string& name, std::vector<FakeMode> modes = {});

// A device derived from the base class whose results the test scripts. It
// records what it is asked and logs its calls and its destruction.
class FakeVideoOutput : public QV_VideoOutput {
public:
    explicit FakeVideoOutput(FakeScript script);
    ~FakeVideoOutput() override;

    QV_VideoOutput* Next() override;
    int32_t Connect(QVsupportFormat* mode) override;
    int32_t Display(QV_XIImage* image) override;
    int32_t OpenDevice() override;
    int32_t EnumerateFormats() override;
    int32_t Acquire() override;
    int32_t Release() override;

    const std::vector<QVsupportFormat*>& Connected() const { return connected; }
    const std::vector<QV_XIImage*>& Displayed() const { return displayed; }

    // The living fake whose script bears this name, or null.
    static FakeVideoOutput* Live(const std::string& name);
    static std::size_t LiveCount();

private:
    void Log(const std::string& call) const;

    FakeScript script;
    std::vector<QVsupportFormat*> connected;
    std::vector<QV_XIImage*> displayed;
};

// The calls and destructions of every fake, each stamped with the number of
// trace lines written before it.
namespace FakeLog {

std::vector<std::string> Events();
// Trace lines and fake events merged in the order in which they happened.
std::vector<std::string> Timeline();
void Clear();

}  // namespace FakeLog

#endif
