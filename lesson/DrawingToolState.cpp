#include "DrawingToolState.h"

#include "Media.h"
#include "Platform.h"

DrawingToolState::DrawingToolState(int& iMode, int& iPenSize, QColor& c)
    : mMode(iMode), mPenSize(iPenSize), mColour(c)
{
}

void DrawingToolState::mSetVariables()
{
    modePressed = {true, false, false};
    setToolFlags(0);
}

void DrawingToolState::setToolFlags(int index)
{
    bPenTool = index == 0;
    bLineTool = index == 1;
    bOvalTool = index == 2;
}

void DrawingToolState::modeButn_Action(int index, bool pressedAfterClick)
{
    if (bEraserSelected) {
        eraserPressed = false;
        bEraserSelected = false;
        mColour = cPrevPenColor;
    }
    mMode = index;
    for (int i = 0; i < 3; ++i)
        modePressed[i] = i == index ? pressedAfterClick : false;
    setToolFlags(index);
    platform().playSound(SelectBlop, 50);
}

void DrawingToolState::toolsMenu_Action(int index)
{
    platform().playSound(SelectBlop, 50);
    mMode = index;
    for (int i = 0; i < 3; ++i)
        modePressed[i] = i == index;
    setToolFlags(index);
}

void DrawingToolState::bbEraser_Action()
{
    // A second press must not put white aside as the pen colour, or the
    // next tool would draw invisibly.
    if (!bEraserSelected)
        cPrevPenColor = mColour;
    bEraserSelected = true;
    modePressed = {false, false, false};
    eraserPressed = true;
    setToolFlags(0);
    mMode = 0;
    mColour = QColor(255, 255, 255);
    platform().playSound(SelectBlop, 50);
}

void DrawingToolState::bbBigger_Action()
{
    if (mPenSize < kBiggestPen)
        mPenSize += 2;
    platform().playSound(SelectCongaHi, 50);
}

void DrawingToolState::bbSmaller_Action()
{
    if (mPenSize > kSmallestPen)
        mPenSize -= 2;
    platform().playSound(SelectCongaLow, 50);
}

void DrawingToolState::cvPenColor_MouseUp(QPoint at, const QImage& strip)
{
    const bool inner = at.x() > 1 && at.x() < 121 && at.y() > 1 && at.y() < 25;
    if (!inner || !strip.valid(at))
        return;
    mColour = QColor(strip.pixel(at)).toRgb();
    platform().playSound(SelectWhite, 100);
}
