#ifndef QV_SUPPORT_FORMAT_H
#define QV_SUPPORT_FORMAT_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "QVModeName.h"

class QV_VideoOutput;

// One video mode of a device. The record owns its name and nothing else:
// copies share the owner and the backend's handle.
class QVsupportFormat {
public:
    QVsupportFormat(QV_VideoOutput* owner, const char* name, int32_t width,
                    int32_t height, double pixelAspect, double frameRate,
                    void* handle);
    QVsupportFormat(const QVsupportFormat&) = default;
    QVsupportFormat(QVsupportFormat&&) = default;
    QVsupportFormat& operator=(const QVsupportFormat&) = default;
    QVsupportFormat& operator=(QVsupportFormat&&) = default;
    virtual ~QVsupportFormat() = default;

    QV_VideoOutput* owner;
    QVModeName name;
    int32_t width;
    int32_t height;
    double pixelAspect;
    double frameRate;
    void* handle;
};

// A device's modes, held by value, in width order once sorted.
class QVsupportFormatList {
public:
    void Append(const QVsupportFormat& format);
    // Ascending width; modes of equal width keep their listing order.
    void SortByWidth();

    std::size_t Count() const { return records.size(); }
    bool Empty() const { return records.empty(); }
    QVsupportFormat& At(std::size_t index) { return records[index]; }
    const QVsupportFormat& At(std::size_t index) const {
        return records[index];
    }
    QVsupportFormat& First() { return records.front(); }

    auto begin() { return records.begin(); }
    auto end() { return records.end(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    std::vector<QVsupportFormat> records;
};

#endif
