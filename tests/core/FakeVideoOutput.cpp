/*
 * Plays a device from a script and keeps two process-wide lists: the fakes now alive and the
 * events they log. Each event stores how many trace lines existed at that moment, which lets
 * Timeline interleave both records later. Clearing the trace while keeping the events would leave
 * counts that reach past its end, so the events have to be cleared with it.
 */
#include "FakeVideoOutput.h"

#include <algorithm>
#include <new>
#include <utility>

#include "TraceRecorder.h"

namespace {

struct LoggedEvent {
    std::string text;
    std::size_t traceLinesBefore;
};

std::vector<LoggedEvent>& EventStorage() {
    static std::vector<LoggedEvent> events;
    return events;
}

std::vector<FakeVideoOutput*>& LiveFakes() {
    static std::vector<FakeVideoOutput*> fakes;
    return fakes;
}

}  // namespace

FakeScript Device(const std::string& name, std::vector<FakeMode> modes) {
    FakeScript script;
    script.name = name;
    script.modes = std::move(modes);
    return script;
}

FakeVideoOutput::FakeVideoOutput(FakeScript script)
    : script(std::move(script)) {
    LiveFakes().push_back(this);
}

FakeVideoOutput::~FakeVideoOutput() {
    Log("~");
    std::vector<FakeVideoOutput*>& fakes = LiveFakes();
    // The constructor's push_back guarantees a match here; erase does not accept the end position.
    fakes.erase(std::find(fakes.begin(), fakes.end(), this));
}

QV_VideoOutput* FakeVideoOutput::Next() {
    Log("Next ");
    if (script.next.empty())
        return QV_VideoOutput::Next();
    // The new device inherits the rest of the chain: with next {B, C}, the device built from B
    // gets next {C}, replacing whatever B listed itself. This script stays unchanged.
    FakeScript following = script.next.front();
    following.next.assign(script.next.begin() + 1, script.next.end());
    return new FakeVideoOutput(std::move(following));
}

int32_t FakeVideoOutput::Connect(QVsupportFormat* mode) {
    Log("Connect ");
    connected.push_back(mode);
    return script.connectResult;
}

int32_t FakeVideoOutput::Display(QV_XIImage* image) {
    Log("Display ");
    displayed.push_back(image);
    return script.displayResult;
}

int32_t FakeVideoOutput::OpenDevice() {
    Log("OpenDevice ");
    if (script.openRunsOutOfMemory)
        throw std::bad_alloc();
    SetName(script.name.c_str());
    return script.openDeviceResult;
}

int32_t FakeVideoOutput::EnumerateFormats() {
    Log("EnumerateFormats ");
    for (const FakeMode& mode : script.modes) {
        formats.Append(QVsupportFormat(this, mode.name.c_str(), mode.width,
                                       mode.height, mode.pixelAspect,
                                       mode.frameRate, nullptr));
        // The blanking must come before the sort, while the new entry is still the last one.
        if (mode.nameless)
            formats.At(formats.Count() - 1).name = QVModeName();
    }
    formats.SortByWidth();
    return script.enumerateResult;
}

int32_t FakeVideoOutput::Acquire() { return 0; }
int32_t FakeVideoOutput::Release() { return 0; }

FakeVideoOutput* FakeVideoOutput::Live(const std::string& name) {
    for (FakeVideoOutput* fake : LiveFakes()) {
        if (fake->script.name == name)
            return fake;
    }
    return nullptr;
}

std::size_t FakeVideoOutput::LiveCount() { return LiveFakes().size(); }

void FakeVideoOutput::Log(const std::string& call) const {
    EventStorage().push_back(
        {call + script.name, TraceRecorder::Lines().size()});
}

namespace FakeLog {

std::vector<std::string> Events() {
    std::vector<std::string> texts;
    for (const LoggedEvent& event : EventStorage())
        texts.push_back(event.text);
    return texts;
}

std::vector<std::string> Timeline() {
    const std::vector<std::string>& trace = TraceRecorder::Lines();
    std::vector<std::string> merged;
    std::size_t traced = 0;
    for (const LoggedEvent& event : EventStorage()) {
        for (; traced < event.traceLinesBefore; ++traced)
            merged.push_back(trace[traced]);
        merged.push_back(event.text);
    }
    merged.insert(merged.end(), trace.begin() + traced, trace.end());
    return merged;
}

void Clear() { EventStorage().clear(); }

}  // namespace FakeLog
