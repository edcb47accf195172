#include "ColourStrip.h"

#include <QMouseEvent>

void ColourStrip::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ColourStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit released(event->position().toPoint());
}

void ColourStrip::enterEvent(QEnterEvent*)
{
    emit entered();
}

void ColourStrip::leaveEvent(QEvent*)
{
    emit left();
}
