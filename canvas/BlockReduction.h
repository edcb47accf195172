#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

class DeviceGrid;

// Brings the drawing buffer down to control size, one 3 x 3 block of buffer
// pixels per control pixel. Rectangles are in control pixels and are clipped
// to the blocks the buffer holds. Results are Format_RGB32.
class BlockReduction {
public:
    // Each block becomes its average: what the screen shows, so strokes get
    // smooth edges there.
    static QImage average(const QImage& buffer, QRect area);
    // The same into the top-left of `out` (Format_RGB32, at least the size
    // of the clipped area), so a painter can reuse one small picture; the
    // clipped area. `buffer` must be 32-bit.
    static QRect averageInto(QImage& out, const QImage& buffer, QRect area);
    // The same average one pixel at a time: the reference the vector code
    // must match bit for bit.
    static QImage averagePlain(const QImage& buffer, QRect area);

    // Each block becomes its centre pixel: no smoothing, so a 2-pixel stroke
    // stays exactly 2 pixels wide in a saved file.
    static QImage pickCentre(const QImage& buffer);

    // The image to paint for `area` on a screen of `dpr` device pixels per
    // control pixel, where control pixels are whole device pixels: averaged
    // blocks at 1, area-averaged down to device pixels at 2 or 3, so a
    // high-density screen shows the finer drawing. Other screens take onDevice.
    static QImage forScreen(const QImage& buffer, QRect area, qreal dpr);

    // The device pixels `device` of a screen whose pixels lie on the control
    // as `grid` says, each the average of the buffer area under it: where a
    // device pixel's edges fall inside control pixels, the part of a buffer
    // pixel under it counts by its share. A device pixel that reaches past
    // the drawing averages the part it covers. One image pixel per device
    // pixel, to be drawn unscaled.
    static QImage onDevice(const QImage& buffer, const DeviceGrid& grid, QRect device);
    // The same for every rectangle of `device`, into one picture of its
    // bounding rectangle; pixels outside the region are left as they come.
    // A region of many small rectangles, as a slanted line or an oval's
    // outline makes, costs its pixels, not a picture and a paint each.
    static QImage onDevice(const QImage& buffer, const DeviceGrid& grid, const QRegion& device);
    // The same one channel at a time: the reference the vector code must
    // match bit for bit.
    static QImage onDevicePlain(const QImage& buffer, const DeviceGrid& grid, QRect device);

    // The instruction sets onDevice has code for. It takes the newest this
    // processor runs; the tests and benchmarks name each one.
    enum class Isa { Plain, Sse2, Avx, Avx2 };
    static bool supports(Isa isa);
    static Isa bestIsa();
    // onDevice with the code for `isa`, or the plain code where the
    // processor lacks it.
    static QImage onDevice(const QImage& buffer, const DeviceGrid& grid, QRect device, Isa isa);
};
