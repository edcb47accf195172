#pragma once

#include "RowExtents.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// Paints the area swept by a pen rectangle whose top-left corner moves from
// `from` to `to`, both ends included, in buffer pixels. A pixel is painted
// when its centre lies in that area (left and top edges in, right and bottom
// out), so the result is exact, symmetric in the two ends and never
// anti-aliased. Everything outside `clip` and the image is left alone.
class ThickLine {
public:
    // The rows painted are added to `touched` when there is one.
    static void fill(QImage& image, QPoint from, QPoint to, QSize pen, QRgb colour, QRect clip,
                     RowExtents* touched = nullptr);
    static void fill(QImage& image, QPoint from, QPoint to, QSize pen, QRgb colour)
    {
        fill(image, from, to, pen, colour, image.rect());
    }

    // The pixels the sweep can touch.
    static QRect bounds(QPoint from, QPoint to, QSize pen);
};
