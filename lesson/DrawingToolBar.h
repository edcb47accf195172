#pragma once

#include "DrawingToolState.h"

#include <QObject>

class LessonPageWindow;

// Wires the page window's tool row and its File and Tools commands to the
// tool state and the sketch canvas, and keeps the buttons showing the state.
class DrawingToolBar : public QObject {
    Q_OBJECT
public:
    explicit DrawingToolBar(LessonPageWindow& window);

    const DrawingToolState& state() const { return mState; }

    void mSetVariables();
    void modeButn_Action(int index);
    void bbEraser_Action();
    void bbBigger_Action();
    void bbSmaller_Action();
    void cvPenColor_MouseUp(QPoint at);
    void cvPenColor_MouseEnter();
    void cvPenColor_MouseExit();
    void bbClear_Action();

    void _ToolsPen_Action() { toolsMenu(0); }
    void _ToolsLine_Action() { toolsMenu(1); }
    void _ToolsOval_Action() { toolsMenu(2); }
    void _FileClearDrawingSpace_Action() { bbClear_Action(); }
    void _FileSave_Action();
    void _FilePrint_Action();

private:
    void toolsMenu(int index);
    void showState();

    LessonPageWindow& mWindow;
    DrawingToolState mState;
};
