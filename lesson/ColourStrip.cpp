#include "ColourStrip.h"

#include "StripCells.h"

#include <QMouseEvent>
#include <QPainter>

void ColourStrip::showChosen(QColor colour)
{
    const QRect cell = backdrop().isNull() ? QRect() : StripCells::cellOf(backdrop().toImage(), colour);
    if (cell == mChosenCell)
        return;
    update(toShown(mChosenCell));
    mChosenCell = cell;
    update(toShown(mChosenCell));
}

void ColourStrip::paintEvent(QPaintEvent* event)
{
    BackdropCanvas::paintEvent(event);
    if (mChosenCell.isEmpty())
        return;
    // A dark line along the cell's edge and a light one inside it: one of
    // the two shows on any colour.
    QPainter g(this);
    const QRect cell = toShown(mChosenCell);
    g.setPen(QColor(20, 20, 20));
    g.drawRect(cell.adjusted(0, 0, -1, -1));
    g.setPen(Qt::white);
    g.drawRect(cell.adjusted(1, 1, -2, -2));
}

void ColourStrip::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ColourStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit released(toDesign(event->position()));
}

void ColourStrip::enterEvent(QEnterEvent*)
{
    emit entered();
}

void ColourStrip::leaveEvent(QEvent*)
{
    emit left();
}
