/*
 * Builds mode records and collects them by value: modes are appended in listing order, then sorted
 * so that the narrowest comes first.
 */
#include "QVsupportFormat.h"

#include <algorithm>

QVsupportFormat::QVsupportFormat(QV_VideoOutput* owner, const char* name,
                                 int32_t width, int32_t height,
                                 double pixelAspect, double frameRate,
                                 void* handle)
    : owner(owner),
      name(name),
      width(width),
      height(height),
      pixelAspect(pixelAspect),
      frameRate(frameRate),
      handle(handle) {}

// Appending may reallocate the vector, and sorting moves records, so take pointers to them only
// afterwards.
void QVsupportFormatList::Append(const QVsupportFormat& format) {
    records.push_back(format);
}

void QVsupportFormatList::SortByWidth() {
    std::stable_sort(records.begin(), records.end(),
                     [](const QVsupportFormat& a, const QVsupportFormat& b) {
                         return a.width < b.width;
                     });
}
