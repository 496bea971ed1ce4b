#ifndef NTV2_TYPES_H
#define NTV2_TYPES_H

#include <cstdint>

// Basic integer types of the NTV2 interface.
typedef uint32_t ULWord;
typedef int32_t LWord;
typedef uint16_t UWord;

// The enumerations are plain ones, as the library's are: only a number that
// fits the bits of the largest enumerator may be converted to one. The
// queries answer false, zero or an invalid value for numbers not listed.

enum NTV2DeviceID {
    DEVICE_ID_CORVID = 0x10244800,
    DEVICE_ID_KONALHI = 0x10266400,
    DEVICE_ID_KONALHIDVI = 0x10266401,
    DEVICE_ID_IOEXPRESS = 0x10280300,
    DEVICE_ID_CORVID22 = 0x10293000,
    DEVICE_ID_KONA3G = 0x10294700,
    DEVICE_ID_CORVID3G = 0x10294900,
    DEVICE_ID_KONA3GQUAD = 0x10322950,
    DEVICE_ID_KONALHEPLUS = 0x10352300,
    DEVICE_ID_IOXT = 0x10378800,
    DEVICE_ID_CORVID24 = 0x10402100,
    DEVICE_ID_TTAP = 0x10416000,
    DEVICE_ID_IO4K = 0x10478300,
    DEVICE_ID_IO4KUFC = 0x10478350,
    DEVICE_ID_KONA4 = 0x10518400,
    DEVICE_ID_KONA4UFC = 0x10518450,
    DEVICE_ID_CORVID88 = 0x10538200,
    DEVICE_ID_CORVID44 = 0x10565400,
    DEVICE_ID_CORVIDHEVC = 0x10634500,
    DEVICE_ID_KONAIP_S2022 = 0x10646700,
    DEVICE_ID_KONAIP_S2022_2P2 = 0x10646701,
    DEVICE_ID_KONAIP_J2K_1I1O = 0x10646702,
    DEVICE_ID_KONAIP_J2K_2O = 0x10646703,
    DEVICE_ID_KONAIP_J2K_2I = 0x10646704,
    DEVICE_ID_KONAIP_S2110_1I1O = 0x10646705,
    DEVICE_ID_KONAIP_S2110 = 0x10646706,
    DEVICE_ID_CORVIDHBR = 0x10668200,
    DEVICE_ID_IO4KPLUS = 0x10710800,
    DEVICE_ID_IOIP_S2022 = 0x10710850,
    DEVICE_ID_IOIP_S2110 = 0x10710851,
    DEVICE_ID_KONA5 = 0x10798400,
    DEVICE_ID_TTAP_PRO = 0x10879000,
    DEVICE_ID_NOTFOUND = 0xFFFFFFFF
};

// Frame rates, in the numbering the video-format tables use.
enum NTV2FrameRate {
    NTV2_FRAMERATE_UNKNOWN = 0,
    NTV2_FRAMERATE_6000 = 1,
    NTV2_FRAMERATE_5994 = 2,
    NTV2_FRAMERATE_3000 = 3,
    NTV2_FRAMERATE_2997 = 4,
    NTV2_FRAMERATE_2500 = 5,
    NTV2_FRAMERATE_2400 = 6,
    NTV2_FRAMERATE_2398 = 7,
    NTV2_FRAMERATE_5000 = 8,
    NTV2_FRAMERATE_4800 = 9,
    NTV2_FRAMERATE_4795 = 10,
    NTV2_FRAMERATE_12000 = 11,
    NTV2_FRAMERATE_11988 = 12,
    NTV2_FRAMERATE_1500 = 13,
    NTV2_FRAMERATE_1498 = 14,
    NTV2_FRAMERATE_1900 = 15,
    NTV2_FRAMERATE_1898 = 16,
    NTV2_FRAMERATE_1800 = 17,
    NTV2_FRAMERATE_1798 = 18,
    NTV2_NUM_FRAMERATES = 19
};

// Video standards: the raster that a channel and an SDI output carry.
enum NTV2Standard {
    NTV2_STANDARD_1080 = 0,
    NTV2_STANDARD_720 = 1,
    NTV2_STANDARD_525 = 2,
    NTV2_STANDARD_625 = 3,
    NTV2_STANDARD_1080p = 4,
    NTV2_STANDARD_2K = 5,
    NTV2_STANDARD_2Kx1080p = 6,
    NTV2_STANDARD_2Kx1080i = 7,
    NTV2_STANDARD_3840x2160p = 8,
    NTV2_STANDARD_4096x2160p = 9,
    NTV2_NUM_STANDARDS = 10,
    NTV2_STANDARD_INVALID = NTV2_NUM_STANDARDS
};

enum NTV2FrameGeometry {
    NTV2_FG_1920x1080 = 0,
    NTV2_FG_1280x720 = 1,
    NTV2_FG_720x486 = 2,
    NTV2_FG_720x576 = 3,
    NTV2_FG_2048x1080 = 4,
    NTV2_FG_2048x1556 = 5,
    NTV2_FG_4x1920x1080 = 6,
    NTV2_FG_4x2048x1080 = 7,
    NTV2_FG_NUMFRAMEGEOMETRIES = 8,
    NTV2_FG_INVALID = NTV2_FG_NUMFRAMEGEOMETRIES
};

// Frame-buffer pixel formats. A channel's control register holds the format
// in a five-bit field, so every number below 32 can be set and read back.
enum NTV2FrameBufferFormat {
    NTV2_FBF_10BIT_YCBCR = 0,
    NTV2_FBF_8BIT_YCBCR = 1,
    NTV2_FBF_ARGB = 2,
    NTV2_FBF_RGBA = 3,
    NTV2_FBF_10BIT_RGB = 4,
    NTV2_FBF_8BIT_YCBCR_YUY2 = 5,
    NTV2_FBF_ABGR = 6,
    NTV2_FBF_INVALID = 32
};

// Channels (frame stores), counted from 0.
enum NTV2Channel {
    NTV2_CHANNEL1 = 0,
    NTV2_CHANNEL2 = 1,
    NTV2_CHANNEL3 = 2,
    NTV2_CHANNEL4 = 3,
    NTV2_CHANNEL5 = 4,
    NTV2_CHANNEL6 = 5,
    NTV2_CHANNEL7 = 6,
    NTV2_CHANNEL8 = 7,
    NTV2_MAX_NUM_CHANNELS = 8,
    NTV2_CHANNEL_INVALID = NTV2_MAX_NUM_CHANNELS
};

enum NTV2VANCMode {
    NTV2_VANCMODE_OFF = 0,
    NTV2_VANCMODE_TALL = 1,
    NTV2_VANCMODE_TALLER = 2,
    NTV2_VANCMODE_INVALID = 3
};

// Reference sources. The number is the source's four-bit register code.
enum NTV2ReferenceSource {
    NTV2_REFERENCE_EXTERNAL = 0,
    NTV2_REFERENCE_INPUT1 = 1,
    NTV2_REFERENCE_INPUT2 = 2,
    NTV2_REFERENCE_FREERUN = 3,
    NTV2_REFERENCE_ANALOG_INPUT = 4,
    NTV2_REFERENCE_HDMI_INPUT = 5,
    NTV2_REFERENCE_INPUT3 = 6,
    NTV2_REFERENCE_INPUT4 = 7,
    NTV2_REFERENCE_INPUT5 = 8,
    NTV2_REFERENCE_INPUT6 = 9,
    NTV2_REFERENCE_INPUT7 = 10,
    NTV2_REFERENCE_INPUT8 = 11,
    NTV2_NUM_REFERENCE_INPUTS = 12,
    NTV2_REFERENCE_INVALID = NTV2_NUM_REFERENCE_INPUTS
};

enum NTV2DMAEngine {
    NTV2_DMA1 = 1,
    NTV2_DMA2 = 2,
    NTV2_DMA3 = 3,
    NTV2_DMA4 = 4,
    NTV2_DMA_FIRST_AVAILABLE = 7
};

// Values of the driver's every-frame task filter.
enum NTV2EveryFrameTaskMode {
    NTV2_DISABLE_TASKS = 0,
    NTV2_STANDARD_TASKS = 1,
    NTV2_OEM_TASKS = 2
};

// Driver events. The output vertical events of channels 0 to 7.
enum INTERRUPT_ENUMS {
    eOutput1 = 0,
    eOutput2 = 34,
    eOutput3 = 35,
    eOutput4 = 36,
    eOutput5 = 37,
    eOutput6 = 38,
    eOutput7 = 39,
    eOutput8 = 40,
    eNumInterruptTypes = 41
};

// Signal-path widgets that the device queries can be asked about.
enum NTV2WidgetID {
    NTV2_WgtAnalogOut1 = 32,
    NTV2_WgtHDMIOut1 = 35,
    NTV2_WgtHDMIOut1v2 = 59,
    NTV2_WgtHDMIOut1v3 = 93,
    NTV2_WgtHDMIOut1v4 = 107,
    NTV2_WIDGET_INVALID = 0xFFFFFFFF
};

#endif
