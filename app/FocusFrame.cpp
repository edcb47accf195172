/*
 * Draws the focus mark with antialiasing off and restores the painter's state afterwards.
 */
#include "FocusFrame.h"

#include <QPainter>

void drawFocusFrame(QPainter& g, const QRect& r, int band)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
    const qreal half = band / 2.0;
    g.setPen(QPen(QColor(255, 160, 0), band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Inset by half the band, so a pen of that width lies wholly inside r.
    g.drawRect(QRectF(r).adjusted(half, half, -half, -half));
    g.setPen(QPen(QColor(40, 30, 0), 1));
    g.drawRect(r.adjusted(band, band, -band - 1, -band - 1));
    g.restore();
}
