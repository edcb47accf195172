/*
 * Presents the box around the two pen-size buttons to assistive technology as a read-only spin
 * button, whose value is the current size within the PenSize limits. showSize stores the size,
 * writes it into the description of each direct child button and sends a value-change event, so
 * each press is announced.
 */
#include "PenSizeButtons.h"

#include "AccessibleFactory.h"
#include "Pen.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace {

class PenSizeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PenSizeAccessible(PenSizeButtons* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(box()->size());
        return QAccessibleWidget::text(t);
    }

    // The buttons change the size; nothing else may set it.
    QVariant currentValue() const override { return box()->size(); }
    // Ignored, so assistive technology cannot change the size; only showSize does.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return PenSize::kBiggest; }
    QVariant minimumValue() const override { return PenSize::kSmallest; }
    QVariant minimumStepSize() const override { return PenSize::kStep; }

private:
    PenSizeButtons* box() const { return static_cast<PenSizeButtons*>(widget()); }
};

}  // namespace

PenSizeButtons::PenSizeButtons(QWidget* parent) : QWidget(parent)
{
    provideAccessible<PenSizeButtons, PenSizeAccessible>();
}

QString PenSizeButtons::sizeText(int pixels)
{
    return tr("Pen size %1").arg(pixels);
}

void PenSizeButtons::showSize(int pixels)
{
    // An unchanged size sends no event and rewrites no descriptions, so repeated calls with the
    // same value stay silent.
    if (pixels == mSize)
        return;
    mSize = pixels;
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->setAccessibleDescription(sizeText(pixels));
    QAccessibleValueChangeEvent event(this, pixels);
    QAccessible::updateAccessibility(&event);
}
