/*
 * Ignores the format and its values, though callers still evaluate the arguments.
 */
#include "QVTrace.h"

void QVTrace(const char*, ...) {}
