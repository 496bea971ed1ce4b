#ifndef QV_VIDEO_OUTPUT_H
#define QV_VIDEO_OUTPUT_H

#include <cstdint>
#include <memory>
#include <string>

#include "QVsupportFormat.h"

class QV_XIImage;

// Results of a device's operations. Any other number is a failure too: the
// DeckLink backend passes its API's result codes on.
constexpr int32_t QV_OUTPUT_OK = 0;
constexpr int32_t QV_OUTPUT_FAILED = -1;
constexpr int32_t QV_OUTPUT_NOT_ACQUIRED = -2;

// Abstract base of one output device. The slot order of the virtual
// operations is fixed; backends fill the abstract ones.
class QV_VideoOutput {
public:
    QV_VideoOutput() = default;
    QV_VideoOutput(const QV_VideoOutput&) = delete;
    QV_VideoOutput& operator=(const QV_VideoOutput&) = delete;
    virtual ~QV_VideoOutput() = default;

    // Finds the hardware, builds the sorted mode list and traces it;
    // QV_OUTPUT_OK when the device is ready.
    virtual int32_t Open();
    virtual const char* GetName();
    // A further, unopened device of the same family for the caller, or null.
    virtual QV_VideoOutput* Next();
    virtual const QVsupportFormatList& GetFormats();
    // Stores the device-owned mode-name array (no null entry at its end)
    // at the place, when given one, and answers its length.
    virtual int32_t GetFormatNames(const char*** names);
    // Exact, case-sensitive match first; else "default" selects the first,
    // narrowest mode.
    virtual QVsupportFormat* FindFormat(const char* modeName);
    virtual int32_t Connect(QVsupportFormat* mode) = 0;
    virtual int32_t Display(QV_XIImage* image) = 0;
    virtual int32_t Blank();
    // The first step of Open: names the device.
    virtual int32_t OpenDevice() = 0;
    virtual void SetName(const char* newName);
    virtual const char* GetNameB();
    // The second step of Open: fills and sorts `formats`.
    virtual int32_t EnumerateFormats() = 0;
    virtual void Dump();
    // Take the hardware for this process, and give it up.
    virtual int32_t Acquire() = 0;
    virtual int32_t Release() = 0;

protected:
    QVsupportFormatList formats;

private:
    std::string name;
    std::unique_ptr<const char*[]> formatNames;
    int32_t formatNameCount = 0;
};

// Creates a new, unopened device object, or answers null.
typedef QV_VideoOutput* (*QV_VideoOutputFactory)();

QV_VideoOutput* Blackmagic_Video_Output_Create();
QV_VideoOutput* AJA_Video_Output_Create();

#endif
