#include "QV_VideoOutput.h"

// The AJA backend is not built yet: no AJA device is offered.
QV_VideoOutput* AJA_Video_Output_Create() { return nullptr; }
