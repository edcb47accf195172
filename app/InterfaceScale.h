#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The one factor by which the whole interface is drawn smaller on a screen
// too small for the program's windows; 1 on every other screen. Start-up
// decides it once, before the first window opens. The windows keep their
// layout tables, font sizes and pictures in design pixels and map them
// through here, so layout code reads in the numbers it was designed in.
class InterfaceScale {
public:
    static double factor();
    // Start-up's decision; factors of 1 or more leave everything as designed.
    static void set(double factor);
    static bool isScaled() { return factor() < 1.0; }

    // A design coordinate on the screen. Every rectangle's edges are mapped
    // alike, so controls that touch or overlap by a pixel still do.
    static int length(int design);
    static QRect rect(const QRect& design);
    static QSize size(QSize design);
    // A font size in pixels, never below one.
    static int pixels(int designPixels);

    // `picture` drawn at `shown` pixels, each the average of the area of the
    // picture under it rather than one sampled pixel, so fine lines and
    // lettering stay whole. A picture already that size is returned as it is.
    static QImage smaller(const QImage& picture, QSize shown);
    // `picture` at the interface scale.
    static QImage smaller(const QImage& picture) { return smaller(picture, size(picture.size())); }
};
