/*
 * Draws the strip's picture with two frames over it, one on the chosen colour's cell and one on
 * the keyboard's cell. It also turns pointer and key events into signals. Cells are found in the
 * backdrop image by their colour through StripCells, and StripSwatches gives the colours by index.
 * mChosenCell and mChosenIndex follow showChosen, and mCurrent follows the keys. Each change
 * repaints only the old and new cells and is reported through the strip's accessible interface.
 */
#include "ColourStrip.h"

#include "AccessibleFactory.h"
#include "ColourStripAccessible.h"
#include "StripCells.h"
#include "StripSwatches.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

ColourStrip::ColourStrip(PictureItem& picture, const QRect& design, QWidget* parent)
    : BackdropCanvas(picture, design, parent)
{
    provideAccessible<ColourStrip, ColourStripAccessible>();
    setFocusPolicy(Qt::TabFocus);
}

QRect ColourStrip::cellOf(int index) const
{
    // An empty rectangle means no cell, given when there is no picture or the index is out of
    // range.
    if (backdrop().isNull() || index < 0 || index >= StripSwatches::count())
        return {};
    return StripCells::cellOf(backdrop().toImage(), StripSwatches::colour(index));
}

void ColourStrip::showChosen(QColor colour)
{
    const QRect cell = backdrop().isNull() ? QRect() : StripCells::cellOf(backdrop().toImage(), colour);
    // The index is looked up only when a cell was found, so a colour the picture does not show
    // leaves -1.
    const int index = cell.isEmpty() ? -1 : StripSwatches::indexOf(colour);
    if (cell == mChosenCell && index == mChosenIndex)
        return;
    // The old cell is repainted too, which erases its frame.
    update(toShown(mChosenCell));
    const int before = mChosenIndex;
    mChosenCell = cell;
    mChosenIndex = index;
    update(toShown(mChosenCell));
    // The colour that stopped being chosen and the one that started.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessible::State selected;
    selected.selected = true;
    // An index of -1 (nothing chosen) is skipped, and nothing is sent when the strip has no
    // accessible interface.
    for (int i : {before, index})
        if (i >= 0 && list) {
            QAccessibleStateChangeEvent event(list->child(i), selected);
            QAccessible::updateAccessibility(&event);
        }
}

void ColourStrip::setCurrentIndex(int index)
{
    // Clamping stops the arrows at the ends: Left on cell 0 asks for -1, clamps back to 0 and
    // returns without a repaint.
    index = std::clamp(index, 0, StripSwatches::count() - 1);
    if (index == mCurrent)
        return;
    update(toShown(cellOf(mCurrent)));
    mCurrent = index;
    update(toShown(cellOf(mCurrent)));
    announceCurrent();
}

void ColourStrip::pick(int index)
{
    if (index < 0 || index >= StripSwatches::count())
        return;
    setCurrentIndex(index);
    emit picked(StripSwatches::colour(index));
}

void ColourStrip::announceCurrent()
{
    // Without the keyboard focus no cell is focused, so there is nothing to announce.
    if (!hasFocus())
        return;
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this)) {
        QAccessibleEvent event(list->child(mCurrent), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void ColourStrip::paintEvent(QPaintEvent* event)
{
    BackdropCanvas::paintEvent(event);
    QPainter g(this);
    if (!mChosenCell.isEmpty()) {
        // A dark line along the cell's edge and a light one inside it: one
        // of the two shows on any colour.
        const QRect cell = toShown(mChosenCell);
        g.setPen(QColor(20, 20, 20));
        // Shrinking by one keeps the one-pixel outline inside the cell; the white line sits one
        // pixel further in.
        g.drawRect(cell.adjusted(0, 0, -1, -1));
        g.setPen(Qt::white);
        g.drawRect(cell.adjusted(1, 1, -2, -2));
    }
    const QRect current = toShown(cellOf(mCurrent));
    if (hasFocus() && !current.isEmpty()) {
        // Black dashes on white, reaching over the strip's edge: the
        // program's warm frame would vanish on the orange and yellow cells.
        const QRectF frame = QRectF(current).adjusted(0, -1, 0, 1);
        g.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        g.drawRect(frame);
        g.setPen(QPen(Qt::black, 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
        g.drawRect(frame);
    }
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

void ColourStrip::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        setCurrentIndex(mCurrent - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrentIndex(mCurrent + 1);
        break;
    case Qt::Key_Home:
        setCurrentIndex(0);
        break;
    case Qt::Key_End:
        setCurrentIndex(StripSwatches::count() - 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(mCurrent);
        break;
    default:
        // Any other key goes to the base class and returns before the accept below.
        BackdropCanvas::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ColourStrip::focusInEvent(QFocusEvent* event)
{
    // The keyboard starts on the chosen colour, if one is.
    if (mChosenIndex >= 0)
        mCurrent = mChosenIndex;
    BackdropCanvas::focusInEvent(event);
    update();
    announceCurrent();
}

void ColourStrip::focusOutEvent(QFocusEvent* event)
{
    BackdropCanvas::focusOutEvent(event);
    // The repaint removes the focus frame, which paintEvent draws only while the strip has focus.
    update();
}

void ColourStrip::enterEvent(QEnterEvent*)
{
    emit entered();
}

void ColourStrip::leaveEvent(QEvent*)
{
    emit left();
}
