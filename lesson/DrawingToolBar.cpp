/*
 * Each slot passes its event to DrawingToolState, which changes the tool, pen and eraser flag. It
 * then calls showState, which sets the mode buttons, the eraser, the strip's frame, the pen size
 * and the canvas's pointer from that state. So the buttons never decide the state themselves.
 * showState reads the pen colour and size back from the canvas. Hovering over the strip, Clear and
 * Save act on the row or the canvas directly.
 */
#include "DrawingToolBar.h"

#include "ColourStrip.h"
#include "Media.h"
#include "PenSizeButtons.h"
#include "Platform.h"
#include "SketchCanv.h"

#include <QLabel>
#include <QPushButton>

DrawingToolBar::DrawingToolBar(const ToolRow& row, QObject* parent)
    : QObject(parent), mRow(row), mState(row.cvDraw->iMode, row.cvDraw->pen)
{
    // Each of the three mode buttons passes its own index to modeButn_Action.
    for (int i = 0; i < 3; ++i)
        connect(mRow.modeButn[i], &QPushButton::clicked, this, [this, i] { modeButn_Action(i); });
    // Shown pressed while the eraser is on; only the state decides.
    mRow.bbEraser->setCheckable(true);
    connect(mRow.bbEraser, &QPushButton::clicked, this, &DrawingToolBar::bbEraser_Action);
    connect(mRow.bbBigger, &QPushButton::clicked, this, &DrawingToolBar::bbBigger_Action);
    connect(mRow.bbSmaller, &QPushButton::clicked, this, &DrawingToolBar::bbSmaller_Action);
    connect(mRow.bbClear, &QPushButton::clicked, this, &DrawingToolBar::bbClear_Action);
    connect(mRow.cvPenColor, &ColourStrip::released, this, &DrawingToolBar::cvPenColor_MouseUp);
    connect(mRow.cvPenColor, &ColourStrip::picked, this, &DrawingToolBar::cvPenColor_Picked);
    connect(mRow.cvPenColor, &ColourStrip::entered, this, &DrawingToolBar::cvPenColor_MouseEnter);
    connect(mRow.cvPenColor, &ColourStrip::left, this, &DrawingToolBar::cvPenColor_MouseExit);
}

void DrawingToolBar::showState()
{
    for (int i = 0; i < 3; ++i)
        mRow.modeButn[i]->setChecked(mState.modePressed[i]);
    mRow.bbEraser->setChecked(mState.bEraserSelected);
    // The strip frames the pen's colour, so while the eraser's white is on no cell is framed.
    mRow.cvPenColor->showChosen(mRow.cvDraw->pen.c);
    if (mRow.penSize)
        mRow.penSize->showSize(mRow.cvDraw->pen.iPenSize.pixels());
    mRow.cvDraw->mShowPen();
}

void DrawingToolBar::mSetVariables()
{
    mState.mSetVariables();
    showState();
}

void DrawingToolBar::modeButn_Action(int index)
{
    // The button's checked state just after the click is what the state keeps for it; showState
    // then sets every button from the state.
    mState.modeButn_Action(index, mRow.modeButn[index]->isChecked());
    showState();
}

void DrawingToolBar::toolsMenu(int index)
{
    mState.toolsMenu_Action(index);
    showState();
}

void DrawingToolBar::bbEraser_Action()
{
    mState.bbEraser_Action();
    showState();
}

void DrawingToolBar::bbBigger_Action()
{
    mState.bbBigger_Action();
    showState();
}

void DrawingToolBar::bbSmaller_Action()
{
    mState.bbSmaller_Action();
    showState();
}

void DrawingToolBar::cvPenColor_MouseUp(QPoint at)
{
    // The released point is resolved against the strip's picture as an image, pixel by pixel,
    // rather than against the framed cells.
    mState.cvPenColor_MouseUp(at, mRow.cvPenColor->backdrop().toImage());
    showState();
}

void DrawingToolBar::cvPenColor_Picked(QColor colour)
{
    mState.pickColour(colour);
    showState();
}

void DrawingToolBar::cvPenColor_MouseEnter()
{
    mRow.stPenColor->show();
}

void DrawingToolBar::cvPenColor_MouseExit()
{
    mRow.stPenColor->hide();
}

void DrawingToolBar::bbClear_Action()
{
    mRow.cvDraw->ClearArea();
    platform().playSound(SelectSawSlur, 90);
}

void DrawingToolBar::_FileSave_Action()
{
    mRow.cvDraw->mSave();
}
