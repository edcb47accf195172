#pragma once

#include <QImage>

// A page picture in the screen's own 32-bit form, ready to become a pixmap
// without a further pass. Pages come as 8-bit palette pictures; Qt's own
// way to a pixmap converts them and then scans the result for transparent
// pixels, twice the work of one lookup per pixel.
namespace PagePixels {
// `picture` as Format_RGB32, every pixel opaque. An index past the end of
// the palette shows black, as Qt shows it.
QImage toRgb32(const QImage& picture);
}  // namespace PagePixels
