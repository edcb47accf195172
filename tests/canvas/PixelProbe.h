#pragma once

#include <QImage>
#include <QRandomGenerator>
#include <QRect>

// Small readings of pictures for the canvas tests.
namespace probe {

inline QImage white(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A picture of random colours, the same for the same seed.
inline QImage noise(int w, int h, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return image;
}

inline bool isInk(QRgb p, int threshold = 128)
{
    return qGray(p) < threshold;
}

// Bounding box of the pixels darker than the threshold.
inline QRect inkBounds(const QImage& image, int threshold = 128)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y), threshold))
                box |= QRect(x, y, 1, 1);
    return box;
}

inline int inkCount(const QImage& image, const QRect& area, int threshold = 128)
{
    int n = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isInk(image.pixel(x, y), threshold);
    return n;
}

inline int inkCount(const QImage& image)
{
    return inkCount(image, image.rect());
}

// Length of the run of ink in row y that starts at or after x0.
inline int runInRow(const QImage& image, int y, int x0 = 0)
{
    int x = x0;
    while (x < image.width() && !isInk(image.pixel(x, y)))
        ++x;
    int n = 0;
    while (x < image.width() && isInk(image.pixel(x, y)))
        ++x, ++n;
    return n;
}

inline bool allWhite(const QImage& image, int threshold = 250)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) < threshold || qGreen(image.pixel(x, y)) < threshold
                || qBlue(image.pixel(x, y)) < threshold)
                return false;
    return true;
}

}  // namespace probe
