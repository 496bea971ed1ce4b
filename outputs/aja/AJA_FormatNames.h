#ifndef AJA_FORMAT_NAMES_H
#define AJA_FORMAT_NAMES_H

#include <cstdint>

// The backend offers the video-format numbers below this one, however many
// the SDK knows.
constexpr int32_t kAJAFormatCount = 122;

// The mode name of a video-format number, the same with every SDK release;
// empty for a number that names no format.
const char* AJA_FormatName(int32_t number);

#endif
