/*
 * Holds what the video backends share: opening, the device name and the format list. Open has the
 * backend open its device and then fill the list, stopping at the first failure, and FindFormat
 * and GetFormatNames work on the result.
 */
#include "QV_VideoOutput.h"

#include "QVNames.h"
#include "QVTrace.h"

int32_t QV_VideoOutput::Open() {
    int32_t result = OpenDevice();
    if (result == QV_OUTPUT_OK)
        result = EnumerateFormats();
    if (result == QV_OUTPUT_OK)
        Dump();
    return result;
}

const char* QV_VideoOutput::GetName() { return name.c_str(); }

QV_VideoOutput* QV_VideoOutput::Next() { return nullptr; }

const QVsupportFormatList& QV_VideoOutput::GetFormats() { return formats; }

int32_t QV_VideoOutput::GetFormatNames(const char*** names) {
    const QVsupportFormatList& list = GetFormats();
    // Built on the first call and kept, so the format list must be complete by then. The entries
    // point into the formats' own names, and the array stays with this object.
    if (formatNames == nullptr && !list.Empty()) {
        formatNames = std::make_unique<const char*[]>(list.Count());
        for (const QVsupportFormat& format : list)
            formatNames[formatNameCount++] = format.name.Text();
    }
    if (names != nullptr)
        *names = formatNames.get();
    return formatNameCount;
}

// The result points into this object's list. An exact match comes first, then "default" selects
// the first format; otherwise the answer is null.
QVsupportFormat* QV_VideoOutput::FindFormat(const char* modeName) {
    for (QVsupportFormat& format : formats) {
        if (QV_IsSameName(format.name.Text(), modeName))
            return &format;
    }
    return QV_IsDefault(modeName) && !formats.Empty() ? &formats.First()
                                                      : nullptr;
}

int32_t QV_VideoOutput::Blank() { return QV_OUTPUT_OK; }

void QV_VideoOutput::SetName(const char* newName) {
    name = newName != nullptr ? newName : "";
}

const char* QV_VideoOutput::GetNameB() { return name.c_str(); }

void QV_VideoOutput::Dump() {
    QVTrace("\n\nVideo_Output device: '%s'\n", GetName());
    for (const QVsupportFormat& format : formats)
        QVTrace("\t'%s' %d %d %2.2f \n", format.name.Text(), format.width,
                format.height, format.frameRate);
}
