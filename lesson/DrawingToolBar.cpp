#include "DrawingToolBar.h"

#include "ColourStrip.h"
#include "Globals.h"
#include "LessonPageWindow.h"
#include "Media.h"
#include "Platform.h"
#include "PracticeSheet.h"
#include "SketchCanv.h"

#include <QLabel>
#include <QPushButton>

DrawingToolBar::DrawingToolBar(LessonPageWindow& window)
    : QObject(&window), mWindow(window),
      mState(window.cvDraw->iMode, window.cvDraw->iPenSize, window.cvDraw->c)
{
    for (int i = 0; i < 3; ++i)
        connect(window.modeButn[i], &QPushButton::clicked, this, [this, i] { modeButn_Action(i); });
    // Shown pressed while the eraser is on; only the state decides.
    window.bbEraser->setCheckable(true);
    connect(window.bbEraser, &QPushButton::clicked, this, &DrawingToolBar::bbEraser_Action);
    connect(window.bbBigger, &QPushButton::clicked, this, &DrawingToolBar::bbBigger_Action);
    connect(window.bbSmaller, &QPushButton::clicked, this, &DrawingToolBar::bbSmaller_Action);
    connect(window.bbClear, &QPushButton::clicked, this, &DrawingToolBar::bbClear_Action);
    connect(window.cvPenColor, &ColourStrip::released, this, &DrawingToolBar::cvPenColor_MouseUp);
    connect(window.cvPenColor, &ColourStrip::entered, this, &DrawingToolBar::cvPenColor_MouseEnter);
    connect(window.cvPenColor, &ColourStrip::left, this, &DrawingToolBar::cvPenColor_MouseExit);
}

void DrawingToolBar::showState()
{
    for (int i = 0; i < 3; ++i)
        mWindow.modeButn[i]->setChecked(mState.modePressed[i]);
    mWindow.bbEraser->setChecked(mState.eraserPressed);
}

void DrawingToolBar::mSetVariables()
{
    mState.mSetVariables();
    showState();
}

void DrawingToolBar::modeButn_Action(int index)
{
    mState.modeButn_Action(index, mWindow.modeButn[index]->isChecked());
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
}

void DrawingToolBar::bbSmaller_Action()
{
    mState.bbSmaller_Action();
}

void DrawingToolBar::cvPenColor_MouseUp(QPoint at)
{
    mState.cvPenColor_MouseUp(at, mWindow.cvPenColor->backdrop().toImage());
}

void DrawingToolBar::cvPenColor_MouseEnter()
{
    mWindow.stPenColor->show();
}

void DrawingToolBar::cvPenColor_MouseExit()
{
    mWindow.stPenColor->hide();
}

void DrawingToolBar::bbClear_Action()
{
    mWindow.cvDraw->ClearArea();
    platform().playSound(SelectSawSlur, 90);
}

void DrawingToolBar::_FileSave_Action()
{
    mWindow.cvDraw->mSave();
}

void DrawingToolBar::_FilePrint_Action()
{
    const SheetLayout layout = mWindow.kind() == LessonEntry::Layout::wWide ? SheetLayout::wide()
                                                                             : SheetLayout::tall();
    PracticeSheet(mGlobals.iLessonNumber, mWindow.cvDraw->mBigBuf, layout, mGlobals.sTheFont).print();
}
