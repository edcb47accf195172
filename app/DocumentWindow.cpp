/*
 * Builds a program window around a fixed-size content widget scaled from design pixels and gives
 * it the platform menu bar. It keeps a table from item names to menu handlers, and event() emits
 * closed only for a close the window accepted. The static helpers walk every top-level
 * DocumentWindow through guarded pointers, either asking each one whether to cancel a quit or
 * deleting each one.
 */
#include "DocumentWindow.h"

#include "InterfaceScale.h"
#include "MenuBar.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

DocumentWindow::DocumentWindow(QSize designContentSize, QWidget* parent)
    : QMainWindow(parent), mContent(new QWidget(this))
{
    // A window that accepts a close is deleted, so raw pointers to it go stale once closed() has
    // been emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    mContent->setFixedSize(InterfaceScale::size(designContentSize));
    setCentralWidget(mContent);
    if (MenuBar* bar = MenuBar1())
        bar->createBarFor(this);
    // Fixes the window to the content plus the menu bar, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void DocumentWindow::bindMenuHandler(const QString& item, std::function<void()> handler)
{
    mHandlers[item] = std::move(handler);
}

std::function<void()> DocumentWindow::menuHandler(const QString& item) const
{
    const auto it = mHandlers.find(item);
    // The handler is returned as a copy, so it still exists even if running it rebinds the item or
    // deletes the window.
    return it == mHandlers.end() ? std::function<void()>() : it->second;
}

void DocumentWindow::Event_EnableMenuItems(MenuBar&) {}

bool DocumentWindow::event(QEvent* event)
{
    // Runs around the subclasses' own closeEvent, so it sees their verdict.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Close && event->isAccepted())
        emit closed();
    return handled;
}

void DocumentWindow::closeOnEscape()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool DocumentWindow::Event_CancelClose(bool)
{
    return false;
}

namespace {

// Held by guards: what is done to one window may take another with it.
QList<QPointer<DocumentWindow>> allWindows()
{
    QList<QPointer<DocumentWindow>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DocumentWindow*>(widget))
            windows << window;
    return windows;
}

}  // namespace

bool DocumentWindow::quitCancelled()
{
    // Stops at the first window that cancels; the windows after it are not asked.
    for (const QPointer<DocumentWindow>& window : allWindows())
        if (window && window->Event_CancelClose(true))
            return true;
    return false;
}

void DocumentWindow::deleteAll()
{
    // Deleting a window takes its own pop-ups with it.
    for (const QPointer<DocumentWindow>& window : allWindows())
        delete window.data();
}

void DocumentWindow::centreOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    adjustSize();
    const QRect area = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    // Before its first show the frame is not known yet: allow for a usual one.
    const QMargins margins = frameGeometry() == geometry() ? ScreenFit::kFrameEstimate : QMargins();
    const QSize outer = frame.size().grownBy(margins);
    QPoint at = frame.topLeft();
    // The right and bottom edges are clamped inside the area first, then the left and top, which
    // win for a window larger than the area: with an area top of 0 and a frame taller than the
    // area, y ends at 0.
    at.setX(std::max(std::min(at.x(), area.right() + 1 - outer.width()), area.left()));
    at.setY(std::max(std::min(at.y(), area.bottom() + 1 - outer.height()), area.top()));
    move(at);
}
