#include "QVsupportFormat.h"

#include <algorithm>

#include "QVString.h"

namespace {
const char kUnnamedMode[] = "???";
}

QVsupportFormat::QVsupportFormat(QV_VideoOutput* owner, const char* name,
                                 int32_t width, int32_t height,
                                 double pixelAspect, double frameRate,
                                 void* handle)
    : owner(owner),
      name(QV_DuplicateString(name != nullptr ? name : kUnnamedMode)),
      width(width),
      height(height),
      pixelAspect(pixelAspect),
      frameRate(frameRate),
      handle(handle) {}

QVsupportFormat::QVsupportFormat(const QVsupportFormat& other)
    : owner(other.owner),
      name(QV_DuplicateString(other.name)),
      width(other.width),
      height(other.height),
      pixelAspect(other.pixelAspect),
      frameRate(other.frameRate),
      handle(other.handle) {}

QVsupportFormat::QVsupportFormat(QVsupportFormat&& other) noexcept
    : owner(other.owner),
      name(other.name),
      width(other.width),
      height(other.height),
      pixelAspect(other.pixelAspect),
      frameRate(other.frameRate),
      handle(other.handle) {
    other.name = nullptr;
}

QVsupportFormat& QVsupportFormat::operator=(const QVsupportFormat& other) {
    // Copy first so that assigning a record to itself keeps its name.
    char* copy =
        QV_DuplicateString(other.name != nullptr ? other.name : kUnnamedMode);
    QV_FreeString(name);
    name = copy;
    owner = other.owner;
    width = other.width;
    height = other.height;
    pixelAspect = other.pixelAspect;
    frameRate = other.frameRate;
    handle = other.handle;
    return *this;
}

QVsupportFormat& QVsupportFormat::operator=(QVsupportFormat&& other) noexcept {
    if (this != &other) {
        QV_FreeString(name);
        name = other.name;
        other.name = nullptr;
        owner = other.owner;
        width = other.width;
        height = other.height;
        pixelAspect = other.pixelAspect;
        frameRate = other.frameRate;
        handle = other.handle;
    }
    return *this;
}

QVsupportFormat::~QVsupportFormat() { QV_FreeString(name); }

void QVsupportFormatList::Append(const QVsupportFormat& format) {
    records.push_back(format);
}

void QVsupportFormatList::SortByWidth() {
    std::stable_sort(records.begin(), records.end(),
                     [](const QVsupportFormat& a, const QVsupportFormat& b) {
                         return a.width < b.width;
                     });
}
