#include "DocumentWindow.h"

#include "MenuBar.h"
#include "ScaledWindowHost.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

double scaleForNewWindows = 1.0;

}  // namespace

DocumentWindow::DocumentWindow(QSize contentSize, QWidget* parent)
    : QMainWindow(parent), mContent(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    mContent->setFixedSize(contentSize);
    setCentralWidget(mContent);
    if (MenuBar* bar = MenuBar1())
        bar->createBarFor(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

DocumentWindow::~DocumentWindow()
{
    if (mHost) {
        hide();
        delete mHost.data();
    }
}

void DocumentWindow::bindMenuHandler(const QString& item, std::function<void()> handler)
{
    mHandlers[item] = std::move(handler);
}

std::function<void()> DocumentWindow::menuHandler(const QString& item) const
{
    const auto it = mHandlers.find(item);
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

void DocumentWindow::deleteAll()
{
    // Deleting a window takes its own pop-ups with it, so each is checked
    // for still being there.
    QList<QPointer<DocumentWindow>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DocumentWindow*>(widget))
            windows << window;
    for (const QPointer<DocumentWindow>& window : windows)
        delete window.data();
}

void DocumentWindow::centreOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    adjustSize();
    QWidget* shown = frameWindow();
    const QRect area = screen->availableGeometry();
    QRect frame = shown->frameGeometry();
    frame.moveCenter(area.center());
    // Before its first show the frame is not known yet: allow for a usual one.
    const QMargins margins =
        shown->frameGeometry() == shown->geometry() ? ScreenFit::kFrameEstimate : QMargins();
    const QSize outer = frame.size().grownBy(margins);
    QPoint at = frame.topLeft();
    at.setX(std::max(std::min(at.x(), area.right() + 1 - outer.width()), area.left()));
    at.setY(std::max(std::min(at.y(), area.bottom() + 1 - outer.height()), area.top()));
    shown->move(at);
}

QWidget* DocumentWindow::frameWindow()
{
    ensureHost();
    return mHost ? static_cast<QWidget*>(mHost.data()) : this;
}

DocumentWindow* DocumentWindow::shownIn(QWidget* topLevel)
{
    if (auto* host = qobject_cast<ScaledWindowHost*>(topLevel))
        return qobject_cast<DocumentWindow*>(host->hosted());
    return qobject_cast<DocumentWindow*>(topLevel);
}

void DocumentWindow::setInterfaceScale(double scale)
{
    scaleForNewWindows = scale;
}

double DocumentWindow::interfaceScale()
{
    return scaleForNewWindows;
}

void DocumentWindow::ensureHost()
{
    if (mHost || mEmbedding || scaleForNewWindows >= 1.0 || !isWindow())
        return;
    adjustSize();
    // Embedding shows and hides the window in the scene on its own.
    mEmbedding = true;
    mHost = new ScaledWindowHost(this, scaleForNewWindows);
    mEmbedding = false;
}

void DocumentWindow::setVisible(bool visible)
{
    if (visible)
        ensureHost();
    QMainWindow::setVisible(visible);
    if (mHost)
        mHost->setVisible(visible);
}
