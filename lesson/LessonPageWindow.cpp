#include "LessonPageWindow.h"

#include "ColourStrip.h"
#include "DrawingToolBar.h"
#include "Globals.h"
#include "IndexWindow.h"
#include "Installation.h"
#include "InterfaceFont.h"
#include "LessonLayout.h"
#include "Media.h"
#include "MenuBar.h"
#include "PageArea.h"
#include "PageLoader.h"
#include "Platform.h"
#include "SingleWindow.h"
#include "SketchCanv.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

LessonPageWindow* pageWindow(SingleWindow<LessonPageWindow>& open, LessonEntry::Layout kind,
                             const LessonLayout& layout)
{
    return open.obtain([&] {
        auto* window = new LessonPageWindow(kind, layout);
        window->centreOnScreen();
        window->Event_Open();
        window->show();
        return window;
    });
}

constexpr int kTipMilliseconds = 30000;

} // namespace

LessonPageWindow* wWide()
{
    static SingleWindow<LessonPageWindow> open;
    return pageWindow(open, LessonEntry::Layout::wWide, LessonLayout::wide());
}

LessonPageWindow* wTall()
{
    static SingleWindow<LessonPageWindow> open;
    return pageWindow(open, LessonEntry::Layout::wTall, LessonLayout::tall());
}

QString LessonPageWindow::tipText()
{
    return QStringLiteral("Use the provided examples and instructions to perform basic drawing practice "
                          "in the area above.  Once you understand the lesson use pencil and paper to "
                          "work through the lesson again.");
}

LessonPageWindow::LessonPageWindow(LessonEntry::Layout kind, const LessonLayout& layout)
    : DocumentWindow(LessonLayout::kContent), mKind(kind)
{
    // Minimise only: no close button, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Doodlewise"));
    if (const QPixmap* gradient = pGradientWide.get()) {
        QPalette palette = content()->palette();
        palette.setBrush(QPalette::Window, QBrush(*gradient));
        content()->setPalette(palette);
        content()->setAutoFillBackground(true);
    }
    createControls(layout);
    AddMenuHandlers();
}

namespace {

QPushButton* makeButton(const QString& caption, const QRect& where, const QFont& font, bool enabled,
                        QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(where);
    button->setFont(font);
    button->setEnabled(enabled);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

void LessonPageWindow::createControls(const LessonLayout& layout)
{
    QWidget* const area = content();
    const QFont geneva12 = interfaceFont(QStringLiteral("Geneva"), 12);
    const QFont geneva10 = interfaceFont(QStringLiteral("Geneva"), 10);
    const QFont system = font();

    cvGraphic = new PageArea(area);
    cvGraphic->setGeometry(layout.cvGraphic);

    cvDraw = new SketchCanv(area);
    cvDraw->setGeometry(layout.cvDraw);
    cvDraw->Event_Open();

    bbClear = makeButton(QStringLiteral("Clear"), layout.bbClear, geneva12, true, area);
    bbPrevious = makeButton(QStringLiteral("< Previous Page"), layout.bbPrevious, geneva12, false, area);
    bbNext = makeButton(QStringLiteral("Next Page >"), layout.bbNext, geneva12, true, area);

    stTip = new QLabel(tipText(), area);
    stTip->setGeometry(layout.stTip);
    stTip->setFont(geneva10);
    stTip->setWordWrap(true);
    stTip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    bbIndex = makeButton(QStringLiteral("Index"), layout.bbIndex, geneva12, true, area);
    bbPen = makeButton(QStringLiteral("Pen"), layout.bbPen, system, false, area);
    bbEraser = makeButton(QStringLiteral("Eraser"), layout.bbEraser, geneva12, true, area);
    bbPlus = makeButton(QStringLiteral("- Lighter"), layout.bbPlus, system, false, area);
    bbMinus = makeButton(QStringLiteral("+ Darker"), layout.bbMinus, system, false, area);

    cvPenColor = new ColourStrip(pallette, layout.cvPenColor, area);

    stPenColor = new QLabel(QStringLiteral("Pen Color:"), area);
    stPenColor->setGeometry(layout.stPenColor);
    stPenColor->setFont(geneva10);
    stPenColor->hide();

    // Counts from creation; nothing restarts it.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(kTipMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &LessonPageWindow::Timer1_Action);
    Timer1->start();

    bbBigger = makeButton(QStringLiteral("+"), layout.bbBigger, geneva10, true, area);
    bbSmaller = makeButton(QStringLiteral("-"), layout.bbSmaller, geneva10, true, area);
    const char* const modes[] = {"Pen", "Line", "Oval"};
    for (std::size_t i = 0; i < modeButn.size(); ++i) {
        modeButn[i] = makeButton(QString::fromLatin1(modes[i]), layout.modeButn.at(i), geneva12, true, area);
        modeButn[i]->setCheckable(true);
    }
    if (layout.modeButn2)
        modeButn2 = makeButton(QStringLiteral("Brush"), *layout.modeButn2, geneva12, false, area);

    connect(bbPrevious, &QPushButton::clicked, this, &LessonPageWindow::bbPrevious_Action);
    connect(bbNext, &QPushButton::clicked, this, &LessonPageWindow::bbNext_Action);
    connect(bbIndex, &QPushButton::clicked, this, &LessonPageWindow::bbIndex_Action);
    toolBar = new DrawingToolBar(*this);
}

void LessonPageWindow::AddMenuHandlers()
{
    bindMenuHandler(QStringLiteral("FileReturntoIndex"), [this] { mReturnToIndex(); });
    bindMenuHandler(QStringLiteral("NavigationPreviousPage"), [this] { mPrevious(); });
    bindMenuHandler(QStringLiteral("NavigationNextPage"), [this] { mNext(); });
    bindMenuHandler(QStringLiteral("FilePrint"), [this] { toolBar->_FilePrint_Action(); });
    bindMenuHandler(QStringLiteral("FileSave"), [this] { toolBar->_FileSave_Action(); });
    bindMenuHandler(QStringLiteral("ToolsLine"), [this] { toolBar->_ToolsLine_Action(); });
    bindMenuHandler(QStringLiteral("ToolsOval"), [this] { toolBar->_ToolsOval_Action(); });
    bindMenuHandler(QStringLiteral("ToolsPen"), [this] { toolBar->_ToolsPen_Action(); });
    bindMenuHandler(QStringLiteral("FileClearDrawingSpace"),
                    [this] { toolBar->_FileClearDrawingSpace_Action(); });
}

void LessonPageWindow::Event_Open()
{
    mAppearanceUpdate();
    mPageSetup();
    mSetVariables();
    mLoadPicture();
}

void LessonPageWindow::mAppearanceUpdate()
{
    const QFont regular = interfaceFont(mGlobals.sTheFont, mGlobals.iTheFontSize);
    const QFont small = interfaceFont(mGlobals.sTheFont, mGlobals.iTheFontSize - 2);
    for (QWidget* control : {static_cast<QWidget*>(bbClear), static_cast<QWidget*>(bbNext),
                             static_cast<QWidget*>(bbPrevious), static_cast<QWidget*>(bbIndex),
                             static_cast<QWidget*>(modeButn[0]), static_cast<QWidget*>(modeButn[1]),
                             static_cast<QWidget*>(modeButn[2])})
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
    setWindowTitle(QStringLiteral("Doodlewise - Lesson %1").arg(mGlobals.iLessonNumber));
}

void LessonPageWindow::mLoadPicture()
{
    pages.seed(LessonCatalogue::lookup(mGlobals.iLessonNumber));
    mShowPage();
}

void LessonPageWindow::mNext()
{
    if (!pages.canGoForward()) {
        platform().beep();
        return;
    }
    platform().playSound(SelectCongaHi, 100);
    pages.forward();
    mShowPage();
    updateNavigationButtons();
}

void LessonPageWindow::mPrevious()
{
    if (!pages.canGoBack()) {
        platform().beep();
        return;
    }
    platform().playSound(SelectCongaLow, 100);
    pages.back();
    mShowPage();
    updateNavigationButtons();
}

void LessonPageWindow::updateNavigationButtons()
{
    bbPrevious->setEnabled(pages.canGoBack());
    bbNext->setEnabled(pages.canGoForward());
}

void LessonPageWindow::mShowPage()
{
    // The pack is found and opened afresh on every call, so a pack that goes
    // missing mid-lesson is noticed at the next page.
    PageLoader::Result result = PageLoader::fetch(Installation::packPath(), pages.iPageNumber);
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
    cvGraphic->repaint();
}

void LessonPageWindow::mReturnToIndex()
{
    platform().playSound(BreathDown, 50);
    wMain()->show();
    closeFromProgram();
}

void LessonPageWindow::Timer1_Action()
{
    stTip->hide();
}

void LessonPageWindow::Event_EnableMenuItems(MenuBar& bar)
{
    for (const char* item : {"FilePrint", "FileReturntoIndex", "FileSave", "FileClearDrawingSpace"})
        bar.enableItem(QString::fromLatin1(item), true);
    bar.enableItem(QStringLiteral("NavigationNextPage"), pages.canGoForward());
    bar.enableItem(QStringLiteral("NavigationPreviousPage"), pages.canGoBack());
    // Exactly one tool flag is set: its item is off, the other two on.
    const DrawingToolState& tools = toolBar->state();
    bar.enableItem(QStringLiteral("ToolsPen"), !tools.bPenTool);
    bar.enableItem(QStringLiteral("ToolsLine"), !tools.bLineTool);
    bar.enableItem(QStringLiteral("ToolsOval"), !tools.bOvalTool);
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
