#pragma once

#include "DocumentWindow.h"
#include "LessonCatalogue.h"
#include "PageNavigator.h"

#include <array>

class PageArea;
class ColourStrip;
class DrawingToolBar;
class QLabel;
class QPushButton;
class QTimer;
class SketchCanv;
struct LessonLayout;

// The lesson page window: the page picture of the current lesson beside the
// sketch area, page navigation, the drawing tool bar and a tip that goes
// after 30 seconds. One class serves both layouts; the layout is data.
// The window has no close button and ignores close requests from the
// window system: it goes only by returning to the index or by quitting.
class LessonPageWindow : public DocumentWindow {
    Q_OBJECT
public:
    LessonPageWindow(LessonEntry::Layout kind, const LessonLayout& layout);

    LessonEntry::Layout kind() const { return mKind; }

    // The opening sequence, run by the accessors before they return.
    void Event_Open();
    void mAppearanceUpdate();
    void mSetVariables();
    void mPageSetup();
    void mLoadPicture();
    void mNext();
    void mPrevious();
    void mShowPage();
    // Index button and Navigation > Return to Index.
    void mReturnToIndex();
    void Timer1_Action();

    void bbPrevious_Action() { mPrevious(); }
    void bbNext_Action() { mNext(); }
    void bbIndex_Action() { mReturnToIndex(); }

    void Event_EnableMenuItems(MenuBar& bar) override;

    // Closes the window for the program's own reasons; the window system's
    // close requests are refused.
    void closeFromProgram();

    PageNavigator pages;

    // Controls, in creation (and stacking) order. The tool bar's handlers
    // drive them; the ones below the visible area are inert.
    PageArea* cvGraphic = nullptr;
    SketchCanv* cvDraw = nullptr;
    QPushButton* bbClear = nullptr;
    QPushButton* bbPrevious = nullptr;
    QPushButton* bbNext = nullptr;
    QLabel* stTip = nullptr;
    QPushButton* bbIndex = nullptr;
    QPushButton* bbPen = nullptr;
    QPushButton* bbEraser = nullptr;
    QPushButton* bbPlus = nullptr;
    QPushButton* bbMinus = nullptr;
    ColourStrip* cvPenColor = nullptr;
    QLabel* stPenColor = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* bbBigger = nullptr;
    QPushButton* bbSmaller = nullptr;
    std::array<QPushButton*, 3> modeButn{};
    QPushButton* modeButn2 = nullptr;  // wide layout only

    // The tool row's handlers and the File and Tools commands.
    DrawingToolBar* toolBar = nullptr;

    static QString tipText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls(const LessonLayout& layout);
    void AddMenuHandlers();
    void updateNavigationButtons();

    LessonEntry::Layout mKind;
    bool mClosingOurselves = false;
};

// The page windows of the two layouts, built and opened if none is open.
LessonPageWindow* wWide();
LessonPageWindow* wTall();
