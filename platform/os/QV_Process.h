#ifndef QV_PROCESS_H
#define QV_PROCESS_H

#include <cstdint>

// The operating system's identifier of the calling process.
int32_t QV_CurrentProcessId();

// True while a process with this identifier runs. Identifiers of 0 or less
// name no process. On Windows a process that cannot be opened for querying
// counts as not running.
bool QV_IsProcessRunning(int32_t processId);

#endif
