/*
 * Turns each QVTrace call into a finished line of text and appends it to a process-wide list that
 * tests read and clear.
 */
#include "TraceRecorder.h"

#include <cstdarg>
#include <cstdio>

#include "QVTrace.h"

namespace {

std::vector<std::string>& Storage() {
    static std::vector<std::string> lines;
    return lines;
}

// Formats like printf, printing a null string argument as "(null)".
std::string Format(const char* format, va_list arguments) {
    std::string out;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        std::string spec = "%";
        ++p;
        // Collects flags, width and precision up to the conversion letter, so "%.2f" is passed on
        // whole to snprintf.
        while (*p != '\0' && std::string("sdf").find(*p) == std::string::npos)
            spec += *p++;
        // Stops here because the loop's increment would step past the terminator. The incomplete
        // specification is dropped.
        if (*p == '\0')
            break;
        spec += *p;
        char buffer[512];
        if (*p == 's') {
            const char* text = va_arg(arguments, const char*);
            // Text bypasses the buffer, so its 512 bytes do not limit the length.
            out += text != nullptr ? text : "(null)";
            continue;
        }
        if (*p == 'd')
            std::snprintf(buffer, sizeof buffer, spec.c_str(),
                          va_arg(arguments, int));
        else
            std::snprintf(buffer, sizeof buffer, spec.c_str(),
                          va_arg(arguments, double));
        out += buffer;
    }
    return out;
}

}  // namespace

void QVTrace(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Storage().push_back(Format(format, arguments));
    va_end(arguments);
}

namespace TraceRecorder {

// Refers to the live list, so later traces and Clear change what the caller sees.
const std::vector<std::string>& Lines() { return Storage(); }
void Clear() { Storage().clear(); }

}  // namespace TraceRecorder
