// An example host: lists the devices and their modes, and shows colour bars
// on the first device.
//
//     colour_bars [mode name [seconds]]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "QV_Display.h"

#if defined(_WIN32)
#include <objbase.h>
#endif

namespace {

bool Succeeded(const char* call, int32_t status) {
    if (status != QV_STATUS_OK)
        std::printf("%s failed with status %d.\n", call, status);
    return status == QV_STATUS_OK;
}

// False when there is no device.
bool PrintDevices(QV_Display& display) {
    const char** devices = nullptr;
    const int32_t deviceCount = display.ListDevices(&devices);
    for (int32_t d = 0; d < deviceCount; ++d) {
        const char** modes = nullptr;
        const int32_t modeCount = display.ListModes(devices[d], &modes);
        std::printf("Device \"%s\" has %d modes:", devices[d], modeCount);
        for (int32_t m = 0; m < modeCount; ++m)
            std::printf("%s%-24s", m % 3 == 0 ? "\n  " : "", modes[m]);
        std::printf("\n");
    }
    delete[] devices;
    return deviceCount > 0;
}

bool Connect(QV_Display& display, const char* mode) {
    if (!Succeeded("Connect", display.Connect("default", mode)))
        return false;
    // An unknown mode name is no error: it leaves no mode current.
    char name[64] = {};
    if (!display.GetModeName("default", name, sizeof name - 1)) {
        std::printf("The device has no mode \"%s\".\n", mode);
        return false;
    }
    std::printf("Connected in \"%s\", %d x %d.\n", name,
                display.GetWidth("default"), display.GetHeight("default"));
    return true;
}

void PaintBars(QV_XIImage& image) {
    // White, yellow, cyan, green, magenta, red, blue, black, each as blue,
    // green, red, alpha.
    const unsigned char bars[8][4] = {{255, 255, 255, 255}, {0, 255, 255, 255},
                                      {255, 255, 0, 255},   {0, 255, 0, 255},
                                      {255, 0, 255, 255},   {0, 0, 255, 255},
                                      {255, 0, 0, 255},     {0, 0, 0, 255}};
    const int32_t width = image.GetWidth();
    for (int32_t y = 0; y < image.GetHeight(); ++y) {
        for (int32_t x = 0; x < width; ++x)
            std::memcpy(image.GetRow(y) + 4 * x, bars[8 * x / width], 4);
    }
}

bool DisplayBars(QV_Display& display) {
    QV_XIImage* image = nullptr;
    if (!Succeeded(
            "CreateDeviceImage",
            display.CreateDeviceImage("default", QV_PIXEL_TYPE_BGRA, &image)))
        return false;
    bool shown = false;
    if (Succeeded("AllocateBuffer", image->AllocateBuffer())) {
        PaintBars(*image);
        shown = Succeeded("Display", display.Display("default", image));
    }
    image->Release();
    return shown;
}

bool Run(const char* mode, int seconds) {
    // Deleting the display object gives the card back on every path.
    const std::unique_ptr<QV_Display> display(QV_DisplayInit());
    if (!PrintDevices(*display)) {
        std::printf("No video output card was found.\n");
        return false;
    }
    if (!Connect(*display, mode) || !DisplayBars(*display))
        return false;
    std::printf("Showing colour bars for %d s.\n", seconds);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));

    if (!Succeeded("Disconnect", display->Connect("default", "")))
        return false;
    std::printf("Disconnected.\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // DeckLink devices are reached through COM.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        std::printf("COM could not be initialised.\n");
        return EXIT_FAILURE;
    }
#endif
    const bool shown =
        Run(argc > 1 ? argv[1] : "default", argc > 2 ? std::atoi(argv[2]) : 5);
#if defined(_WIN32)
    CoUninitialize();
#endif
    return shown ? EXIT_SUCCESS : EXIT_FAILURE;
}
