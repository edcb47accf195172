#pragma once

#include "DrawingToolState.h"

#include <QObject>
#include <array>

class ColourStrip;
class PenSizeButtons;
class QLabel;
class QPushButton;
class SketchCanv;

// The controls of the tool row and the canvas they drive: all the tool bar
// may touch of its window.
struct ToolRow {
    std::array<QPushButton*, 3> modeButn{};
    QPushButton* bbEraser = nullptr;
    QPushButton* bbBigger = nullptr;
    QPushButton* bbSmaller = nullptr;
    QPushButton* bbClear = nullptr;
    ColourStrip* cvPenColor = nullptr;
    QLabel* stPenColor = nullptr;
    PenSizeButtons* penSize = nullptr;  // shows the size to assistive technology
    SketchCanv* cvDraw = nullptr;
};

// Wires the tool row and the Tools, Clear and Save commands to the tool
// state and the sketch canvas, and keeps the buttons, the colour strip's
// frame and the pointer over the canvas showing the state.
class DrawingToolBar : public QObject {
    Q_OBJECT
public:
    DrawingToolBar(const ToolRow& row, QObject* parent);

    const DrawingToolState& state() const { return mState; }

    void mSetVariables();
    void modeButn_Action(int index);
    void bbEraser_Action();
    void bbBigger_Action();
    void bbSmaller_Action();
    void cvPenColor_MouseUp(QPoint at);
    // A colour picked from the strip with the keyboard or by assistive technology.
    void cvPenColor_Picked(QColor colour);
    void cvPenColor_MouseEnter();
    void cvPenColor_MouseExit();
    void bbClear_Action();

    void _ToolsPen_Action() { toolsMenu(0); }
    void _ToolsLine_Action() { toolsMenu(1); }
    void _ToolsOval_Action() { toolsMenu(2); }
    void _FileClearDrawingSpace_Action() { bbClear_Action(); }
    void _FileSave_Action();

private:
    void toolsMenu(int index);
    void showState();

    ToolRow mRow;
    DrawingToolState mState;
};
