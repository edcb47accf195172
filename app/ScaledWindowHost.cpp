#include "ScaledWindowHost.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

#include <cmath>

ScaledWindowHost::ScaledWindowHost(QWidget* window, double scale) : mScale(scale)
{
    setWindowFlags(window->windowFlags());
    setWindowTitle(window->windowTitle());
    setWindowIcon(window->windowIcon());
    connect(window, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);

    auto* scene = new QGraphicsScene(this);
    // Embedding shows the window in the scene; it stays as hidden as it was.
    const bool shown = window->isVisible();
    mProxy = scene->addWidget(window);
    mProxy->setVisible(shown);
    setScene(scene);
    setSceneRect(QRectF(QPointF(0, 0), window->size()));
    setTransform(QTransform::fromScale(scale, scale));

    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Pictures shrink smoothly; the canvas draws its own device pixels.
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(window->palette().window());
    // The last device pixel of a fractional size still shows the window's edge.
    setFixedSize(int(std::ceil(window->width() * scale)), int(std::ceil(window->height() * scale)));
}

ScaledWindowHost::~ScaledWindowHost()
{
    // Taken out of the scene first, so that deleting the scene does not
    // delete the window with it.
    mProxy->setWidget(nullptr);
}

QWidget* ScaledWindowHost::hosted() const
{
    return mProxy->widget();
}

void ScaledWindowHost::closeEvent(QCloseEvent* event)
{
    QWidget* window = hosted();
    event->setAccepted(!window || window->close());
}
