#include "QV_VideoOutput.h"

QV_VideoOutput* Blackmagic_Video_Output_Create() { return nullptr; }
QV_VideoOutput* AJA_Video_Output_Create() { return nullptr; }
