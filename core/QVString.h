#ifndef QV_STRING_H
#define QV_STRING_H

// Heap copy of a NUL-terminated string, released with QV_FreeString.
// Answers null when the copy cannot be allocated or the text is null.
char* QV_DuplicateString(const char* text);
void QV_FreeString(char* text);

#endif
