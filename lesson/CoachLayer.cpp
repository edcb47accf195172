#include "CoachLayer.h"

#include "CoachPainter.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

CoachLayer::CoachLayer(QWidget* canvas, QSize design) : QWidget(canvas), mDesign(design)
{
    setObjectName(QStringLiteral("coachLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Named for whoever meets it over the canvas while it shows.
    setAccessibleName(tr("Step lines"));
    canvas->installEventFilter(this);
    fitToCanvas();
    hide();
}

bool CoachLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        fitToCanvas();
    return QWidget::eventFilter(watched, event);
}

void CoachLayer::fitToCanvas()
{
    setGeometry(parentWidget()->rect());
    // The aid is drawn again at the new size.
    if (mAidPage)
        showTracingAid(mAidPage);
}

void CoachLayer::showTracingAid(const StepPage* page)
{
    mAidPage = page;
    mAid = QImage();
    if (page && !size().isEmpty()) {
        mAid = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        mAid.fill(Qt::transparent);
        QPainter painter(&mAid);
        painter.scale(double(width()) / mDesign.width(), double(height()) / mDesign.height());
        CoachPainter::paintTracingAid(painter, *page);
    }
    updateVisibility();
    update();
}

void CoachLayer::showResult(const CheckResult& result)
{
    mResult = result;
    updateVisibility();
    update();
}

void CoachLayer::clearResult()
{
    if (!mResult)
        return;
    mResult.reset();
    updateVisibility();
    update();
}

void CoachLayer::updateVisibility()
{
    // Hidden, it costs the canvas's repaints nothing.
    setVisible(!mAid.isNull() || mResult.has_value());
}

void CoachLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    if (!mAid.isNull()) {
        // Darken keeps whichever is darker: the aid on the white paper, the
        // learner's ink wherever it is darker than the aid.
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        for (const QRect& r : event->region())
            painter.drawImage(r, mAid, r);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (mResult) {
        painter.scale(double(width()) / mDesign.width(), double(height()) / mDesign.height());
        CoachPainter::paintResult(painter, *mResult);
    }
}
