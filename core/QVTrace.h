#ifndef QV_TRACE_H
#define QV_TRACE_H

// Diagnostic trace point. Takes a printf-style format and its values; the
// shipped module discards them. String arguments may be null.
void QVTrace(const char* format, ...);

#endif
