/*
 * Paints the fill, then the four one-pixel edges; the black ones go last, so they hold the
 * top-right and bottom-left corners.
 */
#include "RowBand.h"

#include <QPainter>

RowBand::RowBand(QColor fill, QColor topLeftBorder, QWidget* parent)
    : QWidget(parent), mFill(fill), mTopLeft(topLeftBorder)
{
    // Every pixel gets painted, so Qt may skip clearing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RowBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, mFill);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), mTopLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), mTopLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
}
