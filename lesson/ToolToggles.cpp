/*
 * Gives the tool toggles and their group their accessible interfaces. Each toggle reports a
 * checkable radio button whose checked state follows the button, and its press action clicks it.
 * The group reports itself as a grouping.
 */
#include "ToolToggles.h"

#include "AccessibleFactory.h"
#include "PressableAccessible.h"

#include <QAccessibleWidget>

namespace {

class ToolToggleAccessible : public PressableAccessible {
public:
    explicit ToolToggleAccessible(ToolToggle* toggle) : PressableAccessible(toggle, QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = PressableAccessible::state();
        s.checkable = true;
        // Read from the button at each query, so a toggle released by a second click reports
        // unchecked.
        s.checked = button()->isChecked();
        return s;
    }

protected:
    QString caption() const override { return button()->text(); }
    // click() runs the button's own toggling and signals, as a mouse click would.
    void press() override { button()->click(); }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

class ToolToggleGroupAccessible : public QAccessibleWidget {
public:
    explicit ToolToggleGroupAccessible(ToolToggleGroup* group)
        : QAccessibleWidget(group, QAccessible::Grouping)
    {
    }
};

}  // namespace

ToolToggle::ToolToggle(const QString& caption, QWidget* parent) : FocusFramedButton(caption, parent)
{
    provideAccessible<ToolToggle, ToolToggleAccessible>();
    setCheckable(true);
}

ToolToggleGroup::ToolToggleGroup(QWidget* parent) : QWidget(parent)
{
    provideAccessible<ToolToggleGroup, ToolToggleGroupAccessible>();
}
