#include "QV_Process.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#include <cerrno>
#include <csignal>
#endif

#ifdef _WIN32

int32_t QV_CurrentProcessId() {
    return static_cast<int32_t>(GetCurrentProcessId());
}

bool QV_IsProcessRunning(int32_t processId) {
    if (processId <= 0)
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                 static_cast<DWORD>(processId));
    if (process == nullptr)
        return false;
    DWORD exitCode = 0;
    const bool running =
        GetExitCodeProcess(process, &exitCode) != 0 && exitCode == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

#else

int32_t QV_CurrentProcessId() { return static_cast<int32_t>(getpid()); }

bool QV_IsProcessRunning(int32_t processId) {
    // Signal 0 only asks whether the process exists; a process of another
    // user exists too, although it may not be signalled.
    if (processId <= 0)
        return false;
    return kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

#endif
