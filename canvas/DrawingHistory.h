#pragma once

#include "PixelChange.h"

#include <QUndoStack>

#include <functional>

// The steps of the drawing that can be taken back and done again, newest
// on top. A step is a PixelChange already made to the drawing when it is
// recorded; undoing writes its before side back, redoing its after side,
// both through the function the owner gives, which knows the pictures.
//
// The pixels of all steps together stay within a byte cap: after each new
// step the oldest steps lose their pixels until the rest fit. QUndoStack
// can only limit the number of steps, and can only be told so while empty,
// so it is given a generous count at the start and the cap is kept here: a
// step that lost its pixels stays in the stack as an empty marker below
// the oldest step that can still be undone, until the stack's own count
// limit deletes it.
class DrawingHistory {
public:
    static constexpr qsizetype kByteCap = qsizetype(24) * 1024 * 1024;
    static constexpr int kStepLimit = 1000;

    using Apply = std::function<void(const PixelChange&, PixelChange::Side)>;

    explicit DrawingHistory(Apply apply, qsizetype byteCap = kByteCap);
    ~DrawingHistory();

    // The newest step; the steps that could have been redone are gone. A
    // change that altered nothing is no step.
    void record(PixelChange change);
    void undo();
    void redo();
    bool canUndo() const { return undoableSteps() > 0; }
    bool canRedo() const { return redoableSteps() > 0; }
    int undoableSteps() const;
    int redoableSteps() const;
    // Every step forgotten, as when the drawing starts afresh; the empty
    // history is the clean state.
    void clear();
    // The drawing as it stands now is the one kept (it was just saved);
    // isClean() holds until a step is recorded, undone or redone away
    // from here, and holds again when undo or redo come back to it.
    void setClean();
    bool isClean() const;

    // What the steps hold, in bytes; never above the cap once record returns.
    qsizetype bytes() const;
    qsizetype byteCap() const { return mByteCap; }

private:
    // Index of the oldest step that still has its pixels.
    int floor() const;
    void keepWithinCap();

    Apply mApply;  // declared before the stack: its steps call it until they go
    qsizetype mByteCap;
    QUndoStack mStack;
};
