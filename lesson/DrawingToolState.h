#pragma once

#include "Pen.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <array>

// The drawing tool bar's state and actions: which tool is chosen, the
// eraser, the pen size and the pen colour. It drives the canvas only
// through the canvas's tool and pen, which it holds by reference, and tells
// the window which buttons show pressed.
class DrawingToolState {
public:
    DrawingToolState(Tool& iMode, Pen& pen);

    // Exactly one of the three is set; the menu disables the current tool.
    bool bPenTool = false;
    bool bLineTool = false;
    bool bOvalTool = false;
    QColor cPrevPenColor = Qt::black;  // the colour put aside while erasing
    bool bEraserSelected = false;      // the eraser is on, and its button shows pressed

    // What the tool toggles show: modeButn 0 pen, 1 line, 2 oval.
    std::array<bool, 3> modePressed{};

    void mSetVariables();
    // A click on tool toggle `index`; `pressedAfterClick` is the state the
    // click itself gave the toggle.
    void modeButn_Action(int index, bool pressedAfterClick);
    // Tools > Pen, Line or Oval: the tool changes, the eraser stays as it is.
    void toolsMenu_Action(int index);
    void bbEraser_Action();
    void bbBigger_Action();
    void bbSmaller_Action();
    // A release on the colour strip at `at`, in the strip's pixels. Only the
    // inner area counts; the outer pixels are the strip's frame.
    void cvPenColor_MouseUp(QPoint at, const QImage& strip);
    // A colour picked from the strip, however: the pen takes it, the eraser
    // stays as it is.
    void pickColour(QColor colour);

private:
    void setTool(int index);

    Tool& mMode;
    Pen& mPen;
};
