/*
 * Makes a QLabel act as a link: a left press sets mPressed and takes the mouse, and the left
 * release after it emits activated(), as do Return, Enter and Space. Entering the label shows the
 * pointing hand, focus draws a frame around the words, and LinkAccessible presses through the same
 * signal.
 */
#include "LinkLabel.h"

#include "AccessibleFactory.h"
#include "FocusFrame.h"
#include "InterfaceFont.h"
#include "PressableAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// A link, named by its text, that can be pressed.
class LinkAccessible : public PressableAccessible {
public:
    explicit LinkAccessible(LinkLabel* link) : PressableAccessible(link, QAccessible::Link) {}

protected:
    QString caption() const override { return static_cast<QLabel*>(widget())->text(); }
    void press() override { emit static_cast<LinkLabel*>(widget())->activated(); }
};

}  // namespace

LinkLabel::LinkLabel(const QString& text, const QColor& colour, QWidget* parent) : QLabel(text, parent)
{
    provideAccessible<LinkLabel, LinkAccessible>();
    setFocusPolicy(Qt::TabFocus);
    // Plain text keeps the caption as written, so paintEvent's horizontalAdvance(text()) measures
    // exactly the words drawn.
    setTextFormat(Qt::PlainText);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void LinkLabel::applyFont(const QString& family, int size)
{
    QFont f = withInterfaceFont(font(), family, size);
    // setFont replaces the whole font, so the underline is set on each new one.
    f.setUnderline(true);
    setFont(f);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Taking the press makes the release come here too, wherever it happens.
    if (event->button() == Qt::LeftButton) {
        mPressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a press that began on this label activates it; mPressed is cleared so one press gives
    // one activation.
    if (event->button() == Qt::LeftButton && mPressed) {
        mPressed = false;
        event->accept();
        emit activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the words, not the whole width the label is given.
    const QSize words(fontMetrics().horizontalAdvance(text()) + 8, height());
    const QRect around = QStyle::alignedRect(layoutDirection(), alignment(), words, rect()) & rect();
    QPainter g(this);
    drawFocusFrame(g, around, 1);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}
