#ifndef NTV2_UTILS_H
#define NTV2_UTILS_H

#include <set>
#include <string>

#include "NTV2Types.h"
#include "NTV2VideoFormat.h"

typedef std::set<NTV2DeviceID> NTV2DeviceIDSet;

// Every supported device ID; iterating the set gives ascending IDs.
NTV2DeviceIDSet NTV2GetSupportedDevices();

// The model name, for example "Kona4". The tables hold one name per model,
// so the retail flag does not change it. Empty for an unsupported device ID.
std::string NTV2DeviceIDToString(NTV2DeviceID deviceID,
                                 bool forRetailDisplay = false);

// Lookups by video format. Numbers that name no format answer 0,
// NTV2_FRAMERATE_UNKNOWN, NTV2_STANDARD_INVALID and NTV2_FG_INVALID.
// Interlaced and segmented formats report their frame rate.
ULWord GetDisplayWidth(NTV2VideoFormat format);
ULWord GetDisplayHeight(NTV2VideoFormat format);
NTV2FrameRate GetNTV2FrameRateFromVideoFormat(NTV2VideoFormat format);
NTV2Standard GetNTV2StandardFromVideoFormat(NTV2VideoFormat format);
NTV2FrameGeometry GetNTV2FrameGeometryFromVideoFormat(NTV2VideoFormat format);

#endif
