#include "DrawingHistory.h"

#include <QUndoCommand>

#include <utility>

namespace {

// One recorded change. QUndoStack calls redo() when it takes the step, but
// the drawing already shows it then, so that first call does nothing.
class DrawingStep final : public QUndoCommand {
public:
    DrawingStep(PixelChange change, const DrawingHistory::Apply& apply)
        : mChange(std::move(change)), mApply(apply)
    {
    }

    void undo() override { mApply(mChange, PixelChange::Side::Before); }
    void redo() override
    {
        if (!std::exchange(mFirstRedo, false))
            mApply(mChange, PixelChange::Side::After);
    }

    qsizetype bytes() const { return mDropped ? 0 : mChange.bytes(); }
    bool dropped() const { return mDropped; }
    void drop()
    {
        mChange = PixelChange();
        mDropped = true;
    }

private:
    PixelChange mChange;
    const DrawingHistory::Apply& mApply;
    bool mFirstRedo = true;
    bool mDropped = false;
};

const DrawingStep* stepAt(const QUndoStack& stack, int i)
{
    return static_cast<const DrawingStep*>(stack.command(i));
}

}  // namespace

DrawingHistory::DrawingHistory(Apply apply, qsizetype byteCap) : mApply(std::move(apply)), mByteCap(byteCap)
{
    mStack.setUndoLimit(kStepLimit);
}

DrawingHistory::~DrawingHistory() = default;

void DrawingHistory::record(PixelChange change)
{
    if (change.isEmpty())
        return;
    mStack.push(new DrawingStep(std::move(change), mApply));
    keepWithinCap();
}

void DrawingHistory::keepWithinCap()
{
    qsizetype total = bytes();
    // Only steps below the newest can be undone, so the oldest are at the
    // bottom; a newest step bigger than the whole cap goes as well.
    for (int i = floor(); total > mByteCap && i < mStack.count(); ++i) {
        // The stack lends its steps out read-only; they are ours to empty.
        auto* step = const_cast<DrawingStep*>(stepAt(mStack, i));
        total -= step->bytes();
        step->drop();
    }
}

int DrawingHistory::floor() const
{
    int i = 0;
    while (i < mStack.count() && stepAt(mStack, i)->dropped())
        ++i;
    return i;
}

void DrawingHistory::undo()
{
    if (canUndo())
        mStack.undo();
}

void DrawingHistory::redo()
{
    if (canRedo())
        mStack.redo();
}

int DrawingHistory::undoableSteps() const
{
    return std::max(0, mStack.index() - floor());
}

int DrawingHistory::redoableSteps() const
{
    return mStack.count() - mStack.index();
}

void DrawingHistory::clear()
{
    mStack.clear();
}

void DrawingHistory::setClean()
{
    mStack.setClean();
}

bool DrawingHistory::isClean() const
{
    return mStack.isClean();
}

qsizetype DrawingHistory::bytes() const
{
    qsizetype total = 0;
    for (int i = 0; i < mStack.count(); ++i)
        total += stepAt(mStack, i)->bytes();
    return total;
}
