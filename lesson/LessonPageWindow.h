#pragma once

#include "DocumentWindow.h"
#include "LessonCatalogue.h"
#include "PageNavigator.h"

#include <array>

class ColourStrip;
class DrawingToolBar;
class LessonCoach;
class PageArea;
class PenSizeButtons;
class QLabel;
class QPushButton;
class QTimer;
class SketchCanv;
class TipLabel;
struct LessonLayout;

// The lesson page window: the page picture of the current lesson beside the
// sketch area, page navigation, the drawing tool bar and a tip that goes
// after 30 seconds. One class serves both layouts; the layout is data.
// Returning to the index is a request (returnToIndex) that the application
// answers by opening the index and closing this window with
// closeFromProgram(); requests from the window system to close it are
// refused, as it has no close button.
class LessonPageWindow : public DocumentWindow {
    Q_OBJECT
public:
    explicit LessonPageWindow(LessonEntry::Layout kind);

    LessonEntry::Layout kind() const { return mKind; }
    const PageNavigator& pages() const { return mPages; }

    // The opening sequence, run by the accessors before they return. The
    // window takes the lesson from the shared state here, once.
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
    void _FilePrint_Action();
    // Edit > Undo and Redo: the steps of the drawing.
    void _EditUndo_Action();
    void _EditRedo_Action();
    // The coach: Tools > Check My Drawing (and the Check button), and
    // Tools > Show Step Lines.
    void _ToolsCheckMyDrawing_Action();
    void _ToolsShowStepLines_Action();

    void Event_EnableMenuItems(MenuBar& bar) override;

    void closeFromProgram();

    static QString tipText();

signals:
    void returnToIndex();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls(const LessonLayout& layout);
    // Puts `control` at `design`, a rectangle in design pixels of the
    // content area, as the interface scale shows it.
    void place(QWidget* control, const QRect& design) const;
    void AddMenuHandlers();
    // Names that a screen reader says for each control.
    void nameControls();
    // The order in which Tab visits the controls.
    void orderTabStops();
    void updateNavigationButtons();
    // The Check button as the coach allows it for this lesson.
    void updateCheckButton();

    LessonEntry::Layout mKind;
    const LessonEntry* mLesson = nullptr;  // looked up once, as the window opens
    PageNavigator mPages;
    QString mPackPath;  // the pack of the learner's language, chosen at opening
    bool mClosingOurselves = false;

    // Controls, in creation (and stacking) order. The ones below the
    // visible area are inert.
    PageArea* cvGraphic = nullptr;
    SketchCanv* cvDraw = nullptr;
    QPushButton* bbClear = nullptr;
    QPushButton* bbPrevious = nullptr;
    QPushButton* bbNext = nullptr;
    TipLabel* stTip = nullptr;
    QPushButton* bbIndex = nullptr;
    QPushButton* bbPen = nullptr;
    QPushButton* bbEraser = nullptr;
    QPushButton* bbPlus = nullptr;
    QPushButton* bbMinus = nullptr;
    ColourStrip* cvPenColor = nullptr;
    QLabel* stPenColor = nullptr;
    QTimer* Timer1 = nullptr;
    PenSizeButtons* penSize = nullptr;  // holds bbBigger and bbSmaller
    QPushButton* bbBigger = nullptr;
    QPushButton* bbSmaller = nullptr;
    std::array<QPushButton*, 3> modeButn{};  // in a group of their own
    QPushButton* modeButn2 = nullptr;        // wide layout only

    // The tool row's handlers and the Tools, Clear and Save commands.
    DrawingToolBar* toolBar = nullptr;

    QPushButton* bbCheck = nullptr;
    LessonCoach* coach = nullptr;
};
