/*
 * Keeps track of the chosen tool, which mode button is pressed and whether the eraser is on. It
 * writes the tool into the given mode and the colour and size into the given pen, and plays a
 * sound for each change. The eraser is the pen tool drawing white, and cPrevPenColor holds the
 * colour to go back to.
 */
#include "DrawingToolState.h"

#include "Media.h"
#include "Platform.h"
#include "StripCells.h"

DrawingToolState::DrawingToolState(Tool& iMode, Pen& pen) : mMode(iMode), mPen(pen) {}

void DrawingToolState::mSetVariables()
{
    modePressed = {true, false, false};
    bPenTool = true;
    bLineTool = false;
    bOvalTool = false;
}

void DrawingToolState::setTool(int index)
{
    mMode = Tool(index);
    // Exactly one of the three flags is set for indices 0 to 2.
    bPenTool = index == 0;
    bLineTool = index == 1;
    bOvalTool = index == 2;
}

void DrawingToolState::modeButn_Action(int index, bool pressedAfterClick)
{
    // Only a mode button turns the eraser off and restores the colour saved when the eraser was
    // turned on.
    if (bEraserSelected) {
        bEraserSelected = false;
        mPen.c = cPrevPenColor;
    }
    setTool(index);
    for (int i = 0; i < 3; ++i)
        modePressed[i] = i == index ? pressedAfterClick : false;
    platform().playSound(SelectBlop, 50);
}

void DrawingToolState::toolsMenu_Action(int index)
{
    platform().playSound(SelectBlop, 50);
    setTool(index);
    for (int i = 0; i < 3; ++i)
        modePressed[i] = i == index;
}

void DrawingToolState::bbEraser_Action()
{
    // A second press must not put white aside as the pen colour, or the
    // next tool would draw invisibly.
    if (!bEraserSelected)
        cPrevPenColor = mPen.c;
    bEraserSelected = true;
    modePressed = {false, false, false};
    setTool(0);
    mPen.c = QColor(255, 255, 255);
    platform().playSound(SelectBlop, 50);
}

void DrawingToolState::bbBigger_Action()
{
    mPen.iPenSize = mPen.iPenSize.bigger();
    platform().playSound(SelectCongaHi, 50);
}

void DrawingToolState::bbSmaller_Action()
{
    mPen.iPenSize = mPen.iPenSize.smaller();
    platform().playSound(SelectCongaLow, 50);
}

void DrawingToolState::cvPenColor_MouseUp(QPoint at, const QImage& strip)
{
    // The point must lie in the strip's inner area and inside the image, so a release dragged off
    // the strip picks nothing.
    if (!StripCells::kInner.contains(at) || !strip.valid(at))
        return;
    pickColour(QColor(strip.pixel(at)));
}

void DrawingToolState::pickColour(QColor colour)
{
    mPen.c = colour.toRgb();
    platform().playSound(SelectWhite, 100);
}
