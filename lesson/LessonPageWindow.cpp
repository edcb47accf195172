#include "LessonPageWindow.h"

#include "ColourStrip.h"
#include "DrawingToolBar.h"
#include "Globals.h"
#include "Installation.h"
#include "InterfaceFont.h"
#include "InterfaceScale.h"
#include "LessonCoach.h"
#include "LessonLayout.h"
#include "Media.h"
#include "MenuBar.h"
#include "PageArea.h"
#include "PageLoader.h"
#include "PenSizeButtons.h"
#include "Platform.h"
#include "PracticeSheet.h"
#include "ProductTexts.h"
#include "SketchCanv.h"
#include "TipLabel.h"
#include "ToolToggles.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kTipMilliseconds = 30000;

// The buttons the learner uses take the keyboard focus; the inert ones
// below the visible area are plain buttons that take none.
template <class Button = FocusFramedButton>
Button* makeButton(const char* name, const QString& caption, bool enabled, QWidget* parent)
{
    auto* button = new Button(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(enabled);
    if constexpr (std::is_same_v<Button, QPushButton>)
        button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

QString LessonPageWindow::tipText()
{
    return tr("Use the provided examples and instructions to perform basic drawing practice "
              "in the area above.  Once you understand the lesson use pencil and paper to "
              "work through the lesson again.");
}

LessonPageWindow::LessonPageWindow(LessonEntry::Layout kind)
    : DocumentWindow(LessonLayout::kContent), mKind(kind)
{
    // Minimise only: no close button, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(productName());
    if (const QPixmap* gradient = pGradientWide.shown(content()->size())) {
        QPalette palette = content()->palette();
        palette.setBrush(QPalette::Window, QBrush(*gradient));
        content()->setPalette(palette);
        content()->setAutoFillBackground(true);
    }
    createControls(LessonLayout::of(kind));
    AddMenuHandlers();
}

void LessonPageWindow::place(QWidget* control, const QRect& design) const
{
    // Rectangles are mapped as a whole from the content area, so that a
    // control inside a group lands where it would without the group.
    QWidget* parent = control->parentWidget();
    const QPoint origin = parent == content() ? QPoint() : parent->mapTo(content(), QPoint());
    control->setGeometry(InterfaceScale::rect(design).translated(-origin));
}

void LessonPageWindow::createControls(const LessonLayout& layout)
{
    // Most captions take the interface font in mAppearanceUpdate; the two
    // it leaves keep their design font, and the inert buttons the system's.
    QWidget* const area = content();
    const QFont design = interfaceFont(QString::fromLatin1(kInterfaceFace), kInterfaceSize);
    const auto button = [&](const char* name, const QString& caption, const QRect& where, bool enabled) {
        auto* b = makeButton(name, caption, enabled, area);
        place(b, where);
        return b;
    };
    // Never seen, and so never shown to anyone.
    const auto inert = [&](const char* name, const QString& caption, const QRect& where) {
        auto* b = makeButton<QPushButton>(name, caption, false, area);
        place(b, where);
        b->hide();
        return b;
    };

    cvGraphic = new PageArea(area);
    cvGraphic->setObjectName(QStringLiteral("cvGraphic"));
    cvGraphic->place(layout.cvGraphic);

    cvDraw = new SketchCanv(area);
    cvDraw->setObjectName(QStringLiteral("cvDraw"));
    // The drawing keeps its designed size, whatever size it shows at.
    cvDraw->setDesignSize(layout.cvDraw.size());
    place(cvDraw, layout.cvDraw);
    cvDraw->Event_Open();

    bbClear = button("bbClear", tr("Clear"), layout.bbClear, true);
    bbPrevious = button("bbPrevious", tr("< Previous Page"), layout.bbPrevious, false);
    bbNext = button("bbNext", tr("Next Page >"), layout.bbNext, true);
    // Made here so that it stacks like the buttons around it.
    bbCheck = button("bbCheck", tr("Check"), layout.bbCheck, true);
    bbCheck->setToolTip(tr("Check My Drawing"));

    stTip = new TipLabel(tipText(), area);
    stTip->setObjectName(QStringLiteral("stTip"));
    place(stTip, layout.stTip);
    stTip->setWordWrap(true);
    stTip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    bbIndex = button("bbIndex", tr("Index"), layout.bbIndex, true);
    bbPen = inert("bbPen", tr("Pen"), layout.bbPen);
    bbEraser = button("bbEraser", tr("Eraser"), layout.bbEraser, true);
    bbEraser->setFont(design);
    bbPlus = inert("bbPlus", tr("- Lighter"), layout.bbPlus);
    bbMinus = inert("bbMinus", tr("+ Darker"), layout.bbMinus);

    cvPenColor = new ColourStrip(pallette, layout.cvPenColor, area);
    cvPenColor->setObjectName(QStringLiteral("cvPenColor"));

    stPenColor = new QLabel(tr("Pen Color:"), area);
    stPenColor->setObjectName(QStringLiteral("stPenColor"));
    place(stPenColor, layout.stPenColor);
    stPenColor->hide();

    // Counts from creation; nothing restarts it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kTipMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &LessonPageWindow::Timer1_Action);
    Timer1->start();

    // The two size buttons and the three toggles each stand in a group of
    // their own, so that they are heard as one pen size and as one choice.
    penSize = new PenSizeButtons(area);
    penSize->setObjectName(QStringLiteral("penSize"));
    place(penSize, layout.bbBigger | layout.bbSmaller);
    bbBigger = makeButton("bbBigger", QStringLiteral("+"), true, penSize);
    place(bbBigger, layout.bbBigger);
    bbSmaller = makeButton("bbSmaller", QStringLiteral("-"), true, penSize);
    place(bbSmaller, layout.bbSmaller);
    auto* tools = new ToolToggleGroup(area);
    tools->setObjectName(QStringLiteral("tools"));
    place(tools, layout.modeButn[0] | layout.modeButn[1] | layout.modeButn[2]);
    const char* const modes[] = {QT_TR_NOOP("Pen"), QT_TR_NOOP("Line"), QT_TR_NOOP("Oval")};
    for (std::size_t i = 0; i < modeButn.size(); ++i) {
        // Elements of the control array "modeButn"; "modeButn2" is the brush.
        const QByteArray name = "modeButn[" + QByteArray::number(int(i)) + ']';
        modeButn[i] = makeButton<ToolToggle>(name.constData(), tr(modes[i]), true, tools);
        place(modeButn[i], layout.modeButn.at(i));
    }
    if (layout.modeButn2) {
        modeButn2 = inert("modeButn2", tr("Brush"), *layout.modeButn2);
        modeButn2->setFont(design);
    }

    connect(bbPrevious, &QPushButton::clicked, this, &LessonPageWindow::mPrevious);
    connect(bbNext, &QPushButton::clicked, this, &LessonPageWindow::mNext);
    connect(bbIndex, &QPushButton::clicked, this, &LessonPageWindow::mReturnToIndex);
    connect(bbCheck, &QPushButton::clicked, this, &LessonPageWindow::_ToolsCheckMyDrawing_Action);
    coach = new LessonCoach(cvDraw, this);
    toolBar = new DrawingToolBar(
        ToolRow{modeButn, bbEraser, bbBigger, bbSmaller, bbClear, cvPenColor, stPenColor, penSize, cvDraw},
        this);
    nameControls();
    orderTabStops();
}

void LessonPageWindow::orderTabStops()
{
    // Along the button row from left to right.
    const QWidget* const stops[] = {bbPrevious,  bbNext,      bbCheck,    bbBigger, bbSmaller, modeButn[0],
                                    modeButn[1], modeButn[2], cvPenColor, bbEraser, bbClear,   bbIndex};
    for (std::size_t i = 1; i < std::size(stops); ++i)
        setTabOrder(const_cast<QWidget*>(stops[i - 1]), const_cast<QWidget*>(stops[i]));
}

void LessonPageWindow::nameControls()
{
    // Captions such as "+" or "<" say little when read out. The labels are
    // read as their text, the page area as the step it shows.
    // clang-format off
    const std::pair<QWidget*, const char*> names[] = {
        {cvGraphic, QT_TR_NOOP("Lesson page")},
        {cvDraw, QT_TR_NOOP("Drawing area")},
        {bbClear, QT_TR_NOOP("Clear drawing")},
        {bbPrevious, QT_TR_NOOP("Previous page")},
        {bbNext, QT_TR_NOOP("Next page")},
        {bbCheck, QT_TR_NOOP("Check My Drawing")},
        {bbIndex, QT_TR_NOOP("Return to index")},
        {bbPen, QT_TR_NOOP("Pen")},
        {bbEraser, QT_TR_NOOP("Eraser")},
        {bbPlus, QT_TR_NOOP("Lighter")},
        {bbMinus, QT_TR_NOOP("Darker")},
        {cvPenColor, QT_TR_NOOP("Pen colors")},
        {penSize, QT_TR_NOOP("Pen size")},
        {bbBigger, QT_TR_NOOP("Bigger pen")},
        {bbSmaller, QT_TR_NOOP("Smaller pen")},
        {modeButn[0]->parentWidget(), QT_TR_NOOP("Drawing tool")},
        {modeButn[0], QT_TR_NOOP("Pen")},
        {modeButn[1], QT_TR_NOOP("Line")},
        {modeButn[2], QT_TR_NOOP("Oval")},
        {modeButn2, QT_TR_NOOP("Brush")},
    };
    // clang-format on
    for (const auto& [control, name] : names)
        if (control)
            control->setAccessibleName(tr(name));
}

void LessonPageWindow::AddMenuHandlers()
{
    bindMenuHandler(QStringLiteral("FileReturntoIndex"), [this] { mReturnToIndex(); });
    bindMenuHandler(QStringLiteral("FilePrint"), [this] { _FilePrint_Action(); });
    bindMenuHandler(QStringLiteral("FileSave"), [this] { toolBar->_FileSave_Action(); });
    bindMenuHandler(QStringLiteral("NavigationNextPage"), [this] { mNext(); });
    bindMenuHandler(QStringLiteral("NavigationPreviousPage"), [this] { mPrevious(); });
    bindMenuHandler(QStringLiteral("ToolsLine"), [this] { toolBar->_ToolsLine_Action(); });
    bindMenuHandler(QStringLiteral("ToolsOval"), [this] { toolBar->_ToolsOval_Action(); });
    bindMenuHandler(QStringLiteral("ToolsPen"), [this] { toolBar->_ToolsPen_Action(); });
    bindMenuHandler(QStringLiteral("ToolsSmallerPen"), [this] { toolBar->bbSmaller_Action(); });
    bindMenuHandler(QStringLiteral("ToolsBiggerPen"), [this] { toolBar->bbBigger_Action(); });
    bindMenuHandler(QStringLiteral("FileClearDrawingSpace"),
                    [this] { toolBar->_FileClearDrawingSpace_Action(); });
    bindMenuHandler(QStringLiteral("EditUndo"), [this] { _EditUndo_Action(); });
    bindMenuHandler(QStringLiteral("EditRedo"), [this] { _EditRedo_Action(); });
    bindMenuHandler(QStringLiteral("ToolsCheckMyDrawing"), [this] { _ToolsCheckMyDrawing_Action(); });
    bindMenuHandler(QStringLiteral("ToolsShowStepLines"), [this] { _ToolsShowStepLines_Action(); });
}

void LessonPageWindow::Event_Open()
{
    mLesson = &LessonCatalogue::lookup(mGlobals.iLessonNumber);
    // The pack's language is chosen once; from here on the pack is read
    // afresh at every page, as the English one is.
    mPackPath = Installation::chosenPackPath();
    cvDraw->setLessonNumber(mLesson->iLessonNumber);
    coach->openLesson(*mLesson);
    updateCheckButton();
    mAppearanceUpdate();
    mPageSetup();
    mSetVariables();
    mLoadPicture();
}

void LessonPageWindow::mAppearanceUpdate()
{
    const QFont regular = interfaceFont(mGlobals.sTheFont, mGlobals.iTheFontSize);
    const QFont small = interfaceFont(mGlobals.sTheFont, mGlobals.iTheFontSize - 2);
    for (QWidget* control :
         {bbClear, bbNext, bbPrevious, bbIndex, bbCheck, modeButn[0], modeButn[1], modeButn[2]})
        control->setFont(regular);
    for (QWidget* control : {static_cast<QWidget*>(stTip), static_cast<QWidget*>(stPenColor),
                             static_cast<QWidget*>(bbBigger), static_cast<QWidget*>(bbSmaller)})
        control->setFont(small);
}

void LessonPageWindow::mSetVariables()
{
    toolBar->mSetVariables();
}

void LessonPageWindow::mPageSetup()
{
    setWindowTitle(tr("Doodlewise - Lesson %1").arg(mLesson->iLessonNumber));
}

void LessonPageWindow::mLoadPicture()
{
    mPages.seed(*mLesson);
    mShowPage();
}

void LessonPageWindow::mNext()
{
    if (!mPages.canGoForward()) {
        platform().beep();
        return;
    }
    platform().playSound(SelectCongaHi, 100);
    mPages.forward();
    mShowPage();
    updateNavigationButtons();
}

void LessonPageWindow::mPrevious()
{
    if (!mPages.canGoBack()) {
        platform().beep();
        return;
    }
    platform().playSound(SelectCongaLow, 100);
    mPages.back();
    mShowPage();
    updateNavigationButtons();
}

void LessonPageWindow::updateNavigationButtons()
{
    bbPrevious->setEnabled(mPages.canGoBack());
    bbNext->setEnabled(mPages.canGoForward());
}

void LessonPageWindow::mShowPage()
{
    // The pack is found and opened afresh on every call, so a pack that goes
    // missing mid-lesson is noticed at the next page.
    const PageLoader::Result result = PageLoader::fetch(mPackPath, mPages.iPageNumber);
    switch (result.outcome) {
    case PageLoader::Outcome::PackMissing:
        platform().showMessage(PageLoader::missingMessage());
        platform().quit(0);
        return;
    case PageLoader::Outcome::PackNotAPack:
        platform().showMessage(PageLoader::notAPackMessage());
        platform().quit(0);
        return;
    case PageLoader::Outcome::Unusable:
        cvGraphic->showUnreadable();
        break;
    case PageLoader::Outcome::Loaded:
        cvGraphic->showPage(result.picture);
        break;
    }
    cvGraphic->showStep(mPages.step(), mPages.steps(), coach->instruction(mPages.iPageNumber));
    coach->showPage(mPages.iPageNumber);
    cvGraphic->repaint();
}

void LessonPageWindow::mReturnToIndex()
{
    platform().playSound(BreathDown, 50);
    emit returnToIndex();
}

void LessonPageWindow::Timer1_Action()
{
    // The timer is for the tip; an answer the learner asked for since then
    // stays to be read.
    if (!stTip->isAnnouncing())
        stTip->hide();
}

void LessonPageWindow::_FilePrint_Action()
{
    const SheetLayout layout =
        mKind == LessonEntry::Layout::wWide ? SheetLayout::wide() : SheetLayout::tall();
    PracticeSheet(mLesson->iLessonNumber, cvDraw->mBigBuf, layout, mGlobals.sTheFont).print();
}

void LessonPageWindow::Event_EnableMenuItems(MenuBar& bar)
{
    for (const char* item : {"FilePrint", "FileReturntoIndex", "FileSave", "FileClearDrawingSpace"})
        bar.enableItem(QString::fromLatin1(item), true);
    bar.enableItem(QStringLiteral("NavigationNextPage"), mPages.canGoForward());
    bar.enableItem(QStringLiteral("NavigationPreviousPage"), mPages.canGoBack());
    // Exactly one tool flag is set: its item is off, the other two on.
    const DrawingToolState& tools = toolBar->state();
    bar.enableItem(QStringLiteral("ToolsPen"), !tools.bPenTool);
    bar.enableItem(QStringLiteral("ToolsLine"), !tools.bLineTool);
    bar.enableItem(QStringLiteral("ToolsOval"), !tools.bOvalTool);
    // The pen size's buttons are never disabled, and neither are their items.
    bar.enableItem(QStringLiteral("ToolsSmallerPen"), true);
    bar.enableItem(QStringLiteral("ToolsBiggerPen"), true);
    bar.enableItem(QStringLiteral("EditUndo"), cvDraw->canUndo());
    bar.enableItem(QStringLiteral("EditRedo"), cvDraw->canRedo());
    bar.enableItem(QStringLiteral("ToolsCheckMyDrawing"), coach->isAvailable());
    bar.enableItem(QStringLiteral("ToolsShowStepLines"), coach->isAvailable());
    bar.checkItem(QStringLiteral("ToolsShowStepLines"), coach->stepLinesShown());
}

void LessonPageWindow::updateCheckButton()
{
    bbCheck->setEnabled(coach->isAvailable());
    // A greyed button says why; its description then says it to a screen
    // reader as well.
    if (coach->isAvailable()) {
        bbCheck->setToolTip(tr("Check My Drawing"));
        bbCheck->setAccessibleDescription(tr("Stars for how the step on the page came out"));
    } else {
        bbCheck->setToolTip(LessonCoach::unavailableText());
        bbCheck->setAccessibleDescription(LessonCoach::unavailableText());
    }
}

void LessonPageWindow::_ToolsCheckMyDrawing_Action()
{
    const std::optional<CheckResult> result = coach->check(mPages.iPageNumber);
    if (!result) {
        platform().beep();
        return;
    }
    stTip->announce(result->sentence);
    if (result->stars == 3)
        platform().playSound(sndThreeStars, 100);
}

void LessonPageWindow::_ToolsShowStepLines_Action()
{
    coach->setStepLinesShown(!coach->stepLinesShown());
    if (MenuBar* bar = MenuBar1())
        bar->checkItem(QStringLiteral("ToolsShowStepLines"), coach->stepLinesShown());
}

void LessonPageWindow::_EditUndo_Action()
{
    // An undo chosen from the menu by a shortcut the program handles itself
    // takes the answer away as any press does.
    coach->dismissAnswer();
    cvDraw->mUndo();
}

void LessonPageWindow::_EditRedo_Action()
{
    cvDraw->mRedo();
}

void LessonPageWindow::closeFromProgram()
{
    mClosingOurselves = true;
    close();
}

void LessonPageWindow::closeEvent(QCloseEvent* event)
{
    if (!mClosingOurselves) {
        event->ignore();
        return;
    }
    event->accept();
}
