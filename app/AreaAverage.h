#pragma once

#include <QImage>
#include <QSize>

// Shrinks a picture so that each pixel it makes is the average of the area
// of the picture under it, each source pixel counted by the share of it
// that area covers. Shares are kept to 1/256, so a pixel is within one step
// of the exact average. It is made for the interface's small-screen scales
// (a pixel covers at most three source pixels each way); pictures shrunk
// further, or grown, go through Qt's own smooth scaling, which also
// averages when it shrinks.
class AreaAverage {
public:
    // `picture` at `size`, in Format_RGB32, or Format_ARGB32_Premultiplied
    // where the picture has an alpha channel.
    static QImage shrink(const QImage& picture, QSize size);
};
