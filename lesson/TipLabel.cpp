/*
 * A tip label whose accessible role follows its mode. announce sets the flag, the text and the
 * margin, then shows the label anew as an alert; showTip clears the flag, so the same label reads
 * as static text again.
 */
#include "TipLabel.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

class TipAccessible : public QAccessibleWidget {
public:
    explicit TipAccessible(TipLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        // Read at each query, so the role changes as soon as mAnnouncing does.
        return label()->isAnnouncing() ? QAccessible::AlertMessage : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        // Without an accessible name, the visible text serves as the name, so an announced answer
        // is what gets read.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

private:
    TipLabel* label() const { return static_cast<TipLabel*>(widget()); }
};

}  // namespace

TipLabel::TipLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    provideAccessible<TipLabel, TipAccessible>();
    fitAccents();
}

void TipLabel::announce(const QString& text)
{
    // Set before show(), so the label already reports an alert as it appears.
    mAnnouncing = true;
    setText(text);
    fitAccents();
    // Appearing is what gets an alert read out, so one already showing
    // goes and comes back.
    if (isVisible())
        hide();
    show();
}

void TipLabel::showTip(const QString& text)
{
    mAnnouncing = false;
    setText(text);
    fitAccents();
}

void TipLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        fitAccents();
}

void TipLabel::fitAccents()
{
    const QFontMetrics metrics(font());
    // How far the ink rises past the ascent: with an ascent of 12 and a bounding top of -15 this
    // is 3, giving a 3-pixel top margin; text within the ascent gives a negative value, clamped to
    // 0.
    const int above = -metrics.boundingRect(text()).top() - metrics.ascent();
    setContentsMargins(0, std::max(0, above), 0, 0);
}
