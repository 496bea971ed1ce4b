// The module's exported entry point and the exported interface classes.
#include "QV_Display.h"
#include "QV_Display_Internal.h"

QV_XIImage::QV_XIImage() {}
QV_XIImage::QV_XIImage(const QV_XIImage&) {}
QV_XIImage& QV_XIImage::operator=(const QV_XIImage&) { return *this; }
QV_XIImage::~QV_XIImage() {}

QV_Display::QV_Display() {}
QV_Display::QV_Display(const QV_Display&) {}
QV_Display& QV_Display::operator=(const QV_Display&) { return *this; }
QV_Display::~QV_Display() {}

extern "C" QV_Display* QV_DisplayInit() { return new QV_Display_Internal(); }
