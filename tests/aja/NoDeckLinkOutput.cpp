// The AJA tests run without the DeckLink backend: its factory offers no
// device.
#include "QV_VideoOutput.h"

QV_VideoOutput* Blackmagic_Video_Output_Create() { return nullptr; }
