/*
 * Creates the AJA device on the heap for its caller.
 */
#include "AJA_Video_Output.h"

QV_VideoOutput* AJA_Video_Output_Create() { return new AJA_Video_Output(); }
