#include "QV_VideoOutput.h"

#include <cstring>
#include <new>

#include "QVString.h"
#include "QVTrace.h"

namespace {

char* CopyName(const char* text) {
    char* copy = QV_DuplicateString(text != nullptr ? text : "");
    if (copy == nullptr)
        throw std::bad_alloc();
    return copy;
}

}  // namespace

QV_VideoOutput::QV_VideoOutput()
    : name(CopyName("")), formatNames(nullptr), formatNameCount(0) {}

QV_VideoOutput::~QV_VideoOutput() {
    QV_FreeString(name);
    delete[] formatNames;
}

int32_t QV_VideoOutput::Open() {
    int32_t result = OpenDevice();
    if (result != 0)
        return result;
    result = EnumerateFormats();
    if (result != 0)
        return result;
    Dump();
    return 0;
}

const char* QV_VideoOutput::GetName() { return name; }

QV_VideoOutput* QV_VideoOutput::Next() { return nullptr; }

const QVsupportFormatList& QV_VideoOutput::GetFormats() { return formats; }

int32_t QV_VideoOutput::GetFormatNames(const char*** names) {
    if (formatNames == nullptr) {
        const QVsupportFormatList& list = GetFormats();
        formatNameCount = static_cast<int32_t>(list.Count());
        if (formatNameCount > 0) {
            formatNames = new const char*[list.Count()];
            for (std::size_t i = 0; i < list.Count(); ++i)
                formatNames[i] = list.At(i).name;
        }
    }
    if (names != nullptr)
        *names = formatNames;
    return formatNameCount;
}

QVsupportFormat* QV_VideoOutput::FindFormat(const char* modeName) {
    if (modeName == nullptr)
        return nullptr;
    for (QVsupportFormat& format : formats) {
        if (format.name != nullptr && std::strcmp(format.name, modeName) == 0)
            return &format;
    }
    if (!formats.Empty() && std::strcmp(modeName, "default") == 0)
        return &formats.First();
    return nullptr;
}

int32_t QV_VideoOutput::Blank() { return 0; }

void QV_VideoOutput::SetName(const char* newName) {
    char* copy = CopyName(newName);
    QV_FreeString(name);
    name = copy;
}

const char* QV_VideoOutput::GetNameB() { return name; }

void QV_VideoOutput::Dump() {
    QVTrace("\n\nVideo_Output device: '%s'\n", GetName());
    for (const QVsupportFormat& format : formats)
        QVTrace("\t'%s' %d %d %2.2f \n", format.name, format.width,
                format.height, format.frameRate);
}
