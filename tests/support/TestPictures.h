#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// Pictures as the installation holds them: whole BMP files.
inline QByteArray bmpBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

inline QByteArray bmpBytes(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return bmpBytes(picture);
}

// A colour strip as the installation holds one: `inner` where a release picks
// a colour, `frame` on the outer two pixels where it does nothing.
inline QImage stripPicture(QColor inner, QColor frame = Qt::darkGray)
{
    QImage strip(122, 26, QImage::Format_RGB32);
    strip.fill(frame);
    for (int y = 2; y < 25; ++y)
        for (int x = 2; x < 121; ++x)
            strip.setPixel(x, y, inner.rgb());
    return strip;
}
