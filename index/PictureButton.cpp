#include "PictureButton.h"

#include "FocusFrame.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The style's bevel for a button of this size and state. The style draws a
// bevel as big as a lesson button afresh at every paint, which is most of
// what ten buttons cost the index's first paint; all buttons of one state
// share one.
QPixmap bevel(const QStyleOptionButton& option, const QWidget* button)
{
    const qreal dpr = button->devicePixelRatioF();
    const QString key = QStringLiteral("doodle-bevel-%1x%2-%3-%4-%5-%6")
                            .arg(option.rect.width())
                            .arg(option.rect.height())
                            .arg(uint(option.state))
                            .arg(uint(option.features))
                            .arg(option.palette.cacheKey())
                            .arg(dpr);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap((QSizeF(option.rect.size()) * dpr).toSize());
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    QStyleOptionButton at = option;
    at.rect.moveTopLeft(QPoint(0, 0));
    button->style()->drawControl(QStyle::CE_PushButtonBevel, &at, &g, button);
    g.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace

void PictureButton::paintEvent(QPaintEvent*)
{
    // What the style's push button is: bevel, then picture, then the
    // style's focus mark, with the bevel from the shared picture.
    QStylePainter g(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    g.drawPixmap(option.rect.topLeft(), bevel(option, this));
    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    g.drawControl(QStyle::CE_PushButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        g.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    // A broad band, to stand out on a whole picture.
    if (hasFocus())
        drawFocusFrame(g, rect(), 4);
}
