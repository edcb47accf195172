#include "PictureButton.h"

#include <QPainter>

void PictureButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    // A broad warm band, with a dark line inside it to part it from light
    // pictures.
    QPainter g(this);
    const QRect r = rect();
    g.setPen(QPen(QColor(255, 160, 0), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.drawRect(QRectF(r).adjusted(2, 2, -2, -2));
    g.setPen(QPen(QColor(40, 30, 0), 1));
    g.drawRect(r.adjusted(4, 4, -5, -5));
}
