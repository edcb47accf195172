/*
 * Holds a replaceable pixmap and repaints whenever it is set or cleared.
 */
#include "BackdropCanvas.h"

#include <QPaintEvent>
#include <QPainter>

BackdropCanvas::BackdropCanvas(QWidget* parent) : QWidget(parent)
{
}

void BackdropCanvas::setBackdrop(QPixmap picture)
{
    mBackdrop = std::move(picture);
    update();
}

void BackdropCanvas::clearBackdrop()
{
    mBackdrop = QPixmap();
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent* event)
{
    if (mBackdrop.isNull())
        return;
    QPainter painter(this);
    // Only the exposed rectangle is copied, from the same spot in the picture.
    painter.drawPixmap(event->rect(), mBackdrop, event->rect());
}
