#pragma once

#include "RowExtents.h"

#include <QImage>
#include <QRect>

// Fills the oval inscribed in `box`, in buffer pixels: a pixel is painted
// when its centre lies inside or on the oval. A box of zero or negative
// width or height paints nothing. No anti-aliasing; clipped to `clip` and
// the image.
class OvalFill {
public:
    // The rows painted are added to `touched` when there is one.
    static void fill(QImage& image, QRect box, QRgb colour, QRect clip, RowExtents* touched = nullptr);
    static void fill(QImage& image, QRect box, QRgb colour) { fill(image, box, colour, image.rect()); }
};
