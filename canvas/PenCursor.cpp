#include "PenCursor.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QColor kOutline(32, 32, 32);
const QColor kRim(Qt::white);

bool isSmallest(PenSize p)
{
    return p.pixels() == PenSize::kSmallest;
}

// Dark against a light pen, white against a dark one, by how light the
// eye finds the colour rather than by its numbers: yellow counts as light.
QColor contrasting(const QColor& colour)
{
    return qGray(colour.rgb()) >= 128 ? kOutline : kRim;
}

// Dark shapes with a light rim of one device pixel around them.
void rimmed(QPainter& g, const QList<QRectF>& shapes, qreal devicePixel)
{
    for (const QRectF& r : shapes)
        g.fillRect(r.adjusted(-devicePixel, -devicePixel, devicePixel, devicePixel), kRim);
    for (const QRectF& r : shapes)
        g.fillRect(r, kOutline);
}

}  // namespace

QPoint PenCursor::hotSpot(PenSize p)
{
    const int at = isSmallest(p) ? kCrossSide / 2 : 1 + p.half();
    return QPoint(at, at);
}

QImage PenCursor::picture(PenSize p, const QColor& colour, qreal dpr)
{
    const int side = isSmallest(p) ? kCrossSide : p.pixels() + 2;
    QImage image(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal px = 1.0 / dpr;
    const QPoint hot = hotSpot(p);
    const QRectF pen(hot.x() - p.half(), hot.y() - p.half(), p.pixels(), p.pixels());
    const QColor line = contrasting(colour);
    const QColor rim = line == kOutline ? kRim : kOutline;

    if (isSmallest(p)) {
        // Four arms two pixels wide, aligned with the pen's dot and stopping
        // two pixels short of it; the dot in the pen's colour, outlined.
        const qreal c = pen.left();
        const qreal gapStart = c - 2;
        const qreal gapEnd = pen.right() + 2;
        rimmed(g,
               {QRectF(c, px, 2, gapStart - px), QRectF(c, gapEnd, 2, side - px - gapEnd),
                QRectF(px, c, gapStart - px, 2), QRectF(gapEnd, c, side - px - gapEnd, 2)},
               px);
        g.fillRect(pen.adjusted(-px, -px, px, px), line);
        g.fillRect(pen, colour);
        return image;
    }
    // The square in the pen's colour, inside an outline that stands out
    // from it and a rim that stands out from the outline.
    g.fillRect(pen.adjusted(-px, -px, px, px), rim);
    g.fillRect(pen, line);
    g.fillRect(pen.adjusted(px, px, -px, -px), colour);
    return image;
}

QCursor PenCursor::cursor(PenSize p, const QColor& colour, qreal dpr)
{
    const QPoint hot = hotSpot(p);
    return QCursor(QPixmap::fromImage(picture(p, colour, dpr)), hot.x(), hot.y());
}
