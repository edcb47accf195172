/*
 * Paints the focus frame over the stock button, only while the button has the focus.
 */
#include "FocusFramedButton.h"

#include "FocusFrame.h"

#include <QPainter>

FocusFramedButton::FocusFramedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Tab focus only, so a click gives no focus and draws no frame.
    setFocusPolicy(Qt::TabFocus);
}

void FocusFramedButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter g(this);
    drawFocusFrame(g, rect());
}
