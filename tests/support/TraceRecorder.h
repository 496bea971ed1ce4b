#ifndef QV_TESTS_TRACE_RECORDER_H
#define QV_TESTS_TRACE_RECORDER_H

#include <string>
#include <vector>

// Test build of the trace function: it formats every trace line and keeps
// it, so that tests can read what the module traced.
namespace TraceRecorder {

const std::vector<std::string>& Lines();
void Clear();

}  // namespace TraceRecorder

#endif
