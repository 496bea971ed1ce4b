#ifndef QV_DISPLAY_INTERNAL_H
#define QV_DISPLAY_INTERNAL_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "QV_Display.h"
#include "QV_VideoOutput.h"
#include "QVsupportFormat.h"

// The display object: the device registry built from the backend factories,
// the current mode and the status text of the last backend failure.
class QV_Display_Internal : public QV_Display {
public:
    ~QV_Display_Internal() override;

    int32_t ListDevices(const char*** names) override;
    int32_t ListModes(const char* device, const char*** names) override;
    int32_t Connect(const char* device, const char* mode) override;
    int32_t Display(const char* device, QV_XIImage* image) override;
    int32_t CreateDeviceImage(const char* device, int32_t pixelType,
                              QV_XIImage** image) override;
    bool HasDevices() override;
    bool GetModeName(const char* device, char* buffer,
                     std::uint64_t length) override;
    int32_t GetWidth(const char* device) override;
    int32_t GetHeight(const char* device) override;
    double GetPixelAspect(const char* device) override;
    QV_XIImage* CreateImage(unsigned char* memory, int32_t width,
                            int32_t height, int32_t rowBytes, const char* name,
                            bool bufferFlag, int32_t pixelCode,
                            double pixelAspect, double valueB, bool flagA,
                            bool flagB) override;

    virtual const char* GetStatusText();
    // Empties the status text; builds the device list if it is not built yet.
    virtual bool EnumerateDevices();
    // Takes the device over.
    virtual bool AddDevice(QV_VideoOutput* device);
    // Enumerates; then the device of that name, else for "default" the first.
    virtual QV_VideoOutput* FindDevice(const char* name);
    virtual void DeleteDevices();

private:
    void AddDevicesOf(QV_VideoOutputFactory factory);
    QV_VideoOutput* FirstDevice() const;
    QV_VideoOutput* DeviceNamed(const char* name) const;
    QV_VideoOutput* DeviceToConnect(const char* device, const char* mode);
    int32_t Disconnect(const char* device, const char* mode);
    // The host's status for a device's result; a failure becomes the status
    // text.
    int32_t Report(int32_t deviceResult);

    bool enumerated = false;
    std::vector<std::unique_ptr<QV_VideoOutput>> devices;
    std::string statusText;
    QVsupportFormat* currentMode = nullptr;
};

#endif
