#ifndef NTV2_DEVICE_FEATURES_H
#define NTV2_DEVICE_FEATURES_H

#include "NTV2Types.h"
#include "NTV2VideoFormat.h"

// What each device model offers. Device IDs that are not supported answer
// false or 0.

UWord NTV2DeviceGetNumVideoOutputs(NTV2DeviceID deviceID);
UWord NTV2DeviceGetNumCSCs(NTV2DeviceID deviceID);
ULWord NTV2DeviceGetNumVideoChannels(NTV2DeviceID deviceID);
// The highest hardware register number; driver registers lie above it.
ULWord NTV2DeviceGetMaxRegisterNumber(NTV2DeviceID deviceID);

bool NTV2DeviceCanDoVideoFormat(NTV2DeviceID deviceID, NTV2VideoFormat format);
bool NTV2DeviceCanDoFrameBufferFormat(NTV2DeviceID deviceID,
                                      NTV2FrameBufferFormat format);
bool NTV2DeviceCanDoMultiFormat(NTV2DeviceID deviceID);
bool NTV2DeviceHasBiDirectionalSDI(NTV2DeviceID deviceID);
bool NTV2DeviceCanDoWidget(NTV2DeviceID deviceID, NTV2WidgetID widget);
bool NTV2DeviceCanDoIP(NTV2DeviceID deviceID);
// The SDI outputs' level-A-to-B and RGB level-A conversions.
bool NTV2DeviceCanDo3GLevelConversion(NTV2DeviceID deviceID);
bool NTV2DeviceCanDoRGBLevelAConversion(NTV2DeviceID deviceID);

#endif
