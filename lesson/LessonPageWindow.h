#pragma once

#include "DocumentWindow.h"
#include "LessonCatalogue.h"
#include "PageLoader.h"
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
// closeFromProgram(); a request from the window system to close it (it has
// no close button) is taken as Return to Index.
//
// Whatever would take the drawing away (Index, Return to Index, Quit, a
// close, the end of the desktop session, a lost resource pack) first asks
// whether to save it, when it has changed since it was last kept and is
// not blank. The learner may stay, except where the program must end.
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
    // The "Saved as" notice's few seconds are over: the tip as it was.
    void SavedNotice_Action();
    void _FilePrint_Action();
    // File > Print Lesson Steps: the teacher's handout of all the pages.
    void _FilePrintSteps_Action();
    // Edit > Undo and Redo: the steps of the drawing.
    void _EditUndo_Action();
    void _EditRedo_Action();
    // The coach: Tools > Check My Drawing (and the Check button), and
    // Tools > Show Step Lines.
    void _ToolsCheckMyDrawing_Action();
    void _ToolsShowStepLines_Action();

    void Event_EnableMenuItems(MenuBar& bar) override;
    // Asks whether to save a drawing with changes; true when the learner
    // cancels or the save does not happen, keeping window and drawing.
    bool Event_CancelClose(bool appQuitting) override;

    // "Save your drawing before you leave Lesson 28?"
    QString leaveQuestion() const;
    // How long "Saved as ..." stands in the tip area.
    static constexpr int kSavedNoticeMilliseconds = 5000;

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
    // Whether the drawing may go: asks first if it has changes. Without
    // `canStay` the question has no Cancel, and a save that does not
    // happen asks again.
    bool mayDiscardDrawing(bool canStay);
    // When `outcome` says the resource pack is gone or damaged: the
    // drawing may be saved, then message 702 or 703 and the end of the
    // program, and true.
    bool packLost(PageLoader::Outcome outcome);
    // The tip area says where the drawing went, for a few seconds.
    void showSaved(const QString& path);
    // Desktop session ending, or the program ending by a way that did not ask.
    void connectEndOfRun();

    LessonEntry::Layout mKind;
    const LessonEntry* mLesson = nullptr;  // looked up once, as the window opens
    PageNavigator mPages;
    QString mPackPath;  // the pack of the learner's language, chosen at opening
    bool mClosingOurselves = false;
    // The learner has said the drawing may go; nothing asks again.
    bool mLetGo = false;
    // Timer1 has hidden the tip, so a notice leaves the area empty.
    bool mTipOver = false;
    QTimer* mSavedNotice = nullptr;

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
