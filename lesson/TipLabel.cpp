#include "TipLabel.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

class TipAccessible : public QAccessibleWidget {
public:
    explicit TipAccessible(TipLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        return label()->isAnnouncing() ? QAccessible::AlertMessage : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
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
}

void TipLabel::announce(const QString& text)
{
    mAnnouncing = true;
    setText(text);
    // Appearing is what gets an alert read out, so one already showing
    // goes and comes back.
    if (isVisible())
        hide();
    show();
}
