#include "QV_VideoOutput.h"

// The DeckLink backend is not built yet: no DeckLink device is offered.
QV_VideoOutput* Blackmagic_Video_Output_Create() { return nullptr; }
