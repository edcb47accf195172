/*
 * Gives the strip's accessible list one child per swatch. Each child is a small interface holding
 * the strip and an index, and it asks the strip for everything it reports: its rectangle from
 * cellOf, its selection from chosenIndex and its focus from currentIndex. The children are
 * registered with QAccessible on the first child() call and their ids are kept. From then on each
 * index answers with the same interface until the list is destroyed and deletes them.
 */
#include "ColourStripAccessible.h"

#include "ColourStrip.h"
#include "StripSwatches.h"

namespace {

// One colour of the strip.
class ColourCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ColourCellAccessible(ColourStrip* strip, int index) : mStrip(strip), mIndex(index) {}

    // The strip is held through a QPointer, so once the strip is gone the cell reports invalid,
    // and rect, state and doAction give nothing.
    bool isValid() const override { return !mStrip.isNull(); }
    // A cell has no QObject of its own; it is only an index into the strip.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return mStrip ? mStrip->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(mStrip); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? StripSwatches::name(mIndex) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!mStrip)
            return {};
        const QRect shown = mStrip->toShown(mStrip->cellOf(mIndex));
        // The cell goes from design pixels to widget pixels by toShown, then to screen
        // coordinates, as assistive technology expects.
        return shown.isEmpty() ? QRect() : QRect(mStrip->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!mStrip)
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = mStrip->chosenIndex() == mIndex;
        s.focused = mStrip->hasFocus() && mStrip->currentIndex() == mIndex;
        s.invisible = !mStrip->isVisible();
        // A cell the picture does not show has an empty rectangle and so counts as offscreen.
        s.offscreen = rect().isEmpty();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && mStrip)
            mStrip->pick(mIndex);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    QPointer<ColourStrip> mStrip;
    int mIndex;
};

}  // namespace

ColourStripAccessible::ColourStripAccessible(ColourStrip* strip) : QAccessibleWidget(strip, QAccessible::List)
{
}

ColourStripAccessible::~ColourStripAccessible()
{
    // Registered interfaces belong to QAccessible, so they are deleted through it by id.
    for (QAccessible::Id id : mCells)
        QAccessible::deleteAccessibleInterface(id);
}

ColourStrip* ColourStripAccessible::strip() const
{
    return static_cast<ColourStrip*>(widget());
}

int ColourStripAccessible::childCount() const
{
    return StripSwatches::count();
}

QAccessibleInterface* ColourStripAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // All cells are made together the first time any is asked for, so index i always maps to the
    // same id.
    if (mCells.empty())
        for (int i = 0; i < childCount(); ++i)
            mCells.push_back(QAccessible::registerAccessibleInterface(new ColourCellAccessible(strip(), i)));
    return QAccessible::accessibleInterface(mCells[std::size_t(index)]);
}

int ColourStripAccessible::indexOfChild(const QAccessibleInterface* cell) const
{
    for (int i = 0; i < childCount(); ++i)
        if (child(i) == cell)
            return i;
    return -1;
}

QAccessibleInterface* ColourStripAccessible::childAt(int x, int y) const
{
    // The point goes from screen to widget to design pixels, where cellOf's rectangles lie; the
    // first cell that contains it wins.
    const QPoint at = strip()->toDesign(strip()->mapFromGlobal(QPointF(x, y)));
    for (int i = 0; i < childCount(); ++i)
        if (strip()->cellOf(i).contains(at))
            return child(i);
    return nullptr;
}

QAccessibleInterface* ColourStripAccessible::focusChild() const
{
    return strip()->hasFocus() ? child(strip()->currentIndex()) : nullptr;
}
