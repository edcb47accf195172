// Start-up on screens of several sizes, one run per screen (see
// CMakeLists.txt and screens/): the scale start-up picks, every window on
// that screen, and the sketch canvas as the learner sees and draws on it.
#include "AboutWindow.h"
#include "App.h"
#include "BlockReduction.h"
#include "Controls.h"
#include "DeviceGrid.h"
#include "Globals.h"
#include "HelpWindow.h"
#include "IndexLayout.h"
#include "IndexWindow.h"
#include "InterfaceScale.h"
#include "LessonLayout.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "PixelProbe.h"
#include "ReferencePicture.h"
#include "ScreenScaling.h"
#include "Shape.h"
#include "SketchCanv.h"
#include "TestMain.h"
#include "Windows.h"

#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

using namespace probe;

namespace {

struct ScreenCase {
    QSize screen;
    bool userScaled;  // the user set QT_SCALE_FACTOR
    double scale;
    bool warn;
};

// clang-format off
const ScreenCase kScreens[] = {
    {{800, 800},   false, 0.78, false},  // the offscreen platform's own: too narrow
    {{1920, 1080}, false, 1.0,  false},
    {{1366, 768},  false, 0.92, false},
    {{1024, 600},  false, 0.70, false},
    {{1024, 572},  false, 0.67, true},   // 1024 x 600 under a 28-pixel panel
    {{1024, 572},  true,  1.0,  false},
};
// clang-format on

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the screen holds for `window`, as last painted.
QImage onScreen(QWidget* window)
{
    settle();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

DocumentWindow* openWindow(const QString& name)
{
    if (name == QLatin1String("index"))
        return wMain();
    if (name == QLatin1String("lesson-wide")) {
        mGlobals.iLessonNumber = 1;
        return wWide();
    }
    if (name == QLatin1String("lesson-tall")) {
        mGlobals.iLessonNumber = 2;
        return wTall();
    }
    if (name == QLatin1String("help")) {
        App::instance()->_HelpHelp_Action();
        return wHelp();
    }
    App::instance()->_HelpAbout_Action();
    return wAbout();
}

// Where `c` lies in its window's content area.
QRect inContentOf(const DocumentWindow* window, const QWidget* c)
{
    return QRect(c->mapTo(window->content(), QPoint(0, 0)), c->size());
}

void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"index", "lesson-wide", "lesson-tall", "help", "about"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

}  // namespace

class TestSmallScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpPicksOneScaleForTheScreen();
    void everyWindowFitsTheFreeArea_data() { addWindowRows(); }
    void everyWindowFitsTheFreeArea();
    void fittingScreenShowsTheWindowsAsDesigned_data() { addWindowRows(); }
    void fittingScreenShowsTheWindowsAsDesigned();
    void controlsKeepTheirDesignedPlacesAtTheOneScale();
    void fontsAndPicturesShrinkWithTheWindows();
    void menuCommandsReachTheWindowInFront();
    void penSquareIsTheSizeOfItsStroke();
    void clickDrawsUnderThePointer_data();
    void clickDrawsUnderThePointer();
    void strokeAndSaveMatchTheUnscaledDrawing();
    void screenKeepsUpWithTheDrawing();
    void keyboardOnlyWalkThroughALesson();

private:
    // The sketch area of a freshly opened wide lesson page, empty.
    SketchCanv* openCanvas();
    // Where device pixel `at` of the window points on the canvas.
    QPoint canvasPixelAt(QPoint at) const;
    // The canvas's pixels on the screen, in the window's pixels.
    QRect canvasOnScreen() const;
    void press(QPoint at);
    void move(QPoint at);
    void release(QPoint at);

    ScreenCase mCase{};
    ScreenFit::Decision mDecision;
    QFont mDesignedFont;
    std::unique_ptr<MenuBar> mMenuBar;
    LessonPageWindow* mPage = nullptr;
    SketchCanv* mCanvas = nullptr;
};

void TestSmallScreens::initTestCase()
{
    testPlatform().executable = QStringLiteral(DOODLE_BUNDLE_EXECUTABLE);
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    App::instance()->bindMenuHandlers(*mMenuBar);
    App::instance()->Event_Open();

    const QSize screen = QGuiApplication::primaryScreen()->size();
    const bool userScaled = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    const auto found = std::find_if(std::begin(kScreens), std::end(kScreens), [&](const ScreenCase& c) {
        return c.screen == screen && c.userScaled == userScaled;
    });
    QVERIFY2(
        found != std::end(kScreens),
        qPrintable(QStringLiteral("no case for a %1 x %2 screen").arg(screen.width()).arg(screen.height())));
    mCase = *found;
    // As start-up does, before the first window.
    mDesignedFont = QApplication::font();
    mDecision = ScreenScaling::apply();
}

void TestSmallScreens::init()
{
    testPlatform().clear();
}

void TestSmallScreens::cleanup()
{
    DocumentWindow::deleteAll();
    settle();
    mPage = nullptr;
    mCanvas = nullptr;
}

void TestSmallScreens::startUpPicksOneScaleForTheScreen()
{
    QCOMPARE(mDecision.scale, mCase.scale);
    QCOMPARE(mDecision.warn, mCase.warn);
    QCOMPARE(InterfaceScale::factor(), mCase.scale);
    // As start-up does once the first window is up: the learner is told,
    // once, only when the writing gets hard to read.
    wMain();
    ScreenScaling::tellIfTooSmall(mDecision);
    QCOMPARE(testPlatform().messages(),
             mCase.warn ? QStringList{ScreenFit::tooSmallMessage()} : QStringList());
}

void TestSmallScreens::everyWindowFitsTheFreeArea()
{
    QFETCH(QString, window);
    DocumentWindow* shown = openWindow(window);
    settle();
    QVERIFY(shown->isVisible());
    QVERIFY(shown->isWindow());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = shown->frameGeometry();
    QVERIFY2(outer.top() >= area.top(), "the title bar is above the screen");
    if (mCase.userScaled)  // the user's own scale is left alone, and then the window need not fit
        return;
    QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("frame at %1, %2, %3 x %4")
                                                  .arg(outer.x())
                                                  .arg(outer.y())
                                                  .arg(outer.width())
                                                  .arg(outer.height())));
    // Centred as designed, give or take the frame's border, which is not
    // known before the window first shows.
    if (window != QLatin1String("help"))
        QVERIFY2(qAbs(outer.center().x() - area.center().x()) <= 4, "not centred");
    // The window itself is as big as the one scale makes it: no other
    // window stands between it and the screen.
    if (window.startsWith(QLatin1String("lesson")))
        QCOMPARE(shown->content()->size(), InterfaceScale::size(LessonLayout::kContent));
    QCOMPARE(shown->content()->size(), InterfaceScale::size(shown->content()->size() / mCase.scale));
    const QWidgetList tops = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(tops.begin(), tops.end(), [](QWidget* w) { return w->isVisible(); }), 1);
}

void TestSmallScreens::fittingScreenShowsTheWindowsAsDesigned()
{
    if (mCase.scale < 1.0)
        QSKIP("the windows show scaled on this screen");
    QFETCH(QString, window);
    DocumentWindow* shown = openWindow(window);
    settle();
    QString why;
    const QString reference =
        QDir(QStringLiteral(DOODLE_REFERENCE_DIR)).filePath(window + QStringLiteral(".png"));
    QVERIFY2(ReferencePicture::matches(shown->grab().toImage(), reference, &why), qPrintable(why));
}

void TestSmallScreens::controlsKeepTheirDesignedPlacesAtTheOneScale()
{
    // Every control stands where its design rectangle lands at the one
    // scale; touching or overlapping controls open no gap between them.
    mGlobals.iLessonNumber = 28;
    LessonPageWindow* page = wWide();
    const LessonLayout& layout = LessonLayout::wide();
    const auto inContent = [&](const char* name) {
        return inContentOf(page, control<QWidget>(page, QString::fromLatin1(name)));
    };
    const std::pair<const char*, QRect> placed[] = {
        {"cvGraphic", layout.cvGraphic}, {"cvDraw", layout.cvDraw},       {"bbNext", layout.bbNext},
        {"bbClear", layout.bbClear},     {"bbEraser", layout.bbEraser},   {"cvPenColor", layout.cvPenColor},
        {"bbBigger", layout.bbBigger},   {"bbSmaller", layout.bbSmaller}, {"modeButn[1]", layout.modeButn[1]},
        {"bbIndex", layout.bbIndex},     {"stTip", layout.stTip},         {"bbCheck", layout.bbCheck},
    };
    for (const auto& [name, design] : placed)
        QCOMPARE(inContent(name), InterfaceScale::rect(design));
    QVERIFY(inContent("bbEraser").right() + 1 >= inContent("bbClear").left());
    QVERIFY(inContent("modeButn[0]").right() + 1 >= inContent("modeButn[1]").left());
    QCOMPARE(inContent("bbBigger").bottom() + 1, inContent("bbSmaller").top());
    // The Check button stands between Next Page and the pen size, clear of
    // both, with its caption whole.
    auto* check = control<QPushButton>(page, QStringLiteral("bbCheck"));
    QVERIFY(check->isVisible() && check->isEnabled());
    QVERIFY(inContent("bbNext").right() < inContent("bbCheck").left());
    QVERIFY(inContent("bbCheck").right() < inContent("bbBigger").left());
    QVERIFY(check->fontMetrics().horizontalAdvance(check->text()) < check->width() - 6);
    DocumentWindow::deleteAll();
    settle();

    IndexWindow* index = wMain();
    QCOMPARE(inContentOf(index, control<QWidget>(index, QStringLiteral("bbLessonChoice0"))),
             InterfaceScale::rect(IndexLayout::buttonRect(0)));
    QCOMPARE(inContentOf(index, control<QWidget>(index, QStringLiteral("TabPanel1"))),
             InterfaceScale::rect(IndexLayout::kTabPanel));
}

void TestSmallScreens::fontsAndPicturesShrinkWithTheWindows()
{
    mGlobals.iLessonNumber = 1;
    LessonPageWindow* page = wWide();
    QCOMPARE(control<QPushButton>(page, QStringLiteral("bbNext"))->font().pixelSize(),
             InterfaceScale::pixels(12));
    QCOMPARE(control<QLabel>(page, QStringLiteral("stTip"))->font().pixelSize(), InterfaceScale::pixels(10));
    // Menus, message boxes and dialogs take the application's font.
    QCOMPARE(page->menuBar()->font().pointSizeF(), mDesignedFont.pointSizeF() * mCase.scale);
    QCOMPARE(QApplication::font("QMessageBox").pointSizeF(), mDesignedFont.pointSizeF() * mCase.scale);

    // The index buttons' pictures are made as big as the buttons show, so
    // nothing resamples them on the way to the screen.
    IndexWindow* index = wMain();
    settle();
    auto* button = control<QPushButton>(index, QStringLiteral("bbLessonChoice0"));
    QCOMPARE(button->iconSize(), InterfaceScale::size(IndexLayout::kButton));
    QCOMPARE(button->icon().availableSizes(), QList<QSize>{button->iconSize()});
}

void TestSmallScreens::menuCommandsReachTheWindowInFront()
{
    // The window in front is the one the learner sees, host or not.
    mGlobals.iLessonNumber = 1;
    LessonPageWindow* page = wWide();
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    mMenuBar->runEnablingPass();
    QVERIFY(mMenuBar->isEnabled(QStringLiteral("FileSave")));
    mMenuBar->choose(QStringLiteral("NavigationNextPage"));
    QCOMPARE(testPlatform().sounds(), QStringList{QStringLiteral("SelectCongaHi:100")});
}

void TestSmallScreens::penSquareIsTheSizeOfItsStroke()
{
    // The pointer's square covers the device pixels a dot of the pen covers.
    openCanvas();
    mCanvas->pen.iPenSize = PenSize::atMost(30);
    mCanvas->mShowPen();
    const QPixmap square = mCanvas->cursor().pixmap();
    const int drawn = qRound(32 * mCase.scale);  // the pen and its one-pixel outline each side
    QVERIFY2(qAbs(square.width() - drawn) <= 1, qPrintable(QString::number(square.width())));
}

SketchCanv* TestSmallScreens::openCanvas()
{
    mGlobals.iLessonNumber = 1;
    mPage = wWide();
    mCanvas = control<SketchCanv>(mPage, QStringLiteral("cvDraw"));
    settle();
    return mCanvas;
}

QPoint TestSmallScreens::canvasPixelAt(QPoint at) const
{
    // Worked out from the geometry: the middle of the device pixel, on the
    // canvas, in its designed pixels.
    const QPointF middle = QPointF(at - canvasOnScreen().topLeft()) + QPointF(0.5, 0.5);
    const QSize design = mCanvas->designSize();
    return QPoint(int(std::floor(middle.x() * design.width() / mCanvas->width())),
                  int(std::floor(middle.y() * design.height() / mCanvas->height())));
}

QRect TestSmallScreens::canvasOnScreen() const
{
    return QRect(mCanvas->mapTo(mPage, QPoint(0, 0)), mCanvas->size());
}

void TestSmallScreens::press(QPoint at)
{
    QTest::mousePress(mPage->windowHandle(), Qt::LeftButton, {}, at);
}

void TestSmallScreens::move(QPoint at)
{
    QTest::mouseMove(mPage->windowHandle(), at);
}

void TestSmallScreens::release(QPoint at)
{
    QTest::mouseRelease(mPage->windowHandle(), Qt::LeftButton, {}, at);
}

void TestSmallScreens::clickDrawsUnderThePointer_data()
{
    // Device pixels from the canvas's first whole device pixel.
    QTest::addColumn<QPoint>("offset");
    // clang-format off
    QTest::newRow("near the corner") << QPoint(3, 3);
    QTest::newRow("upper middle")    << QPoint(101, 37);
    QTest::newRow("middle")          << QPoint(333, 150);
    QTest::newRow("lower right")     << QPoint(640, 220);
    // clang-format on
}

void TestSmallScreens::clickDrawsUnderThePointer()
{
    QFETCH(QPoint, offset);
    openCanvas();
    const QPoint at = canvasOnScreen().topLeft() + offset;
    press(at);
    release(at);

    // The dot lies on the canvas pixel under the middle of the pointer's device pixel...
    const QPoint pixel = canvasPixelAt(at);
    QCOMPARE(inkBounds(mCanvas->mBigBuf), QRect(3 * pixel.x() - 3, 3 * pixel.y() - 3, 6, 6));
    // ...so the screen shows it under the pointer, and nowhere else.
    const QImage screen = onScreen(mPage);
    QVERIFY2(qGray(screen.pixel(at)) < 170, "no ink under the pointer");
    const QRect ink = inkBounds(screen.copy(canvasOnScreen()), 250).translated(canvasOnScreen().topLeft());
    QVERIFY(QRect(at - QPoint(2, 2), at + QPoint(2, 2)).contains(ink));
}

void TestSmallScreens::strokeAndSaveMatchTheUnscaledDrawing()
{
    openCanvas();
    const QRect area = canvasOnScreen();
    QList<QPoint> path;
    for (int i = 0; i <= 12; ++i)
        path << area.topLeft() + QPoint(20 + 47 * i, (i % 2 ? 30 : 190) + 3 * i);
    press(path.first());
    for (const QPoint& at : path.mid(1))
        move(at);
    release(path.last());

    // The same stroke drawn by canvas pixels on a canvas shown as it is.
    SketchCanv plain;
    plain.resize(mCanvas->designSize());
    plain.Event_Open();
    plain.Event_MouseDown(canvasPixelAt(path.first()).x(), canvasPixelAt(path.first()).y());
    for (const QPoint& at : path.mid(1))
        plain.Event_MouseDrag(canvasPixelAt(at).x(), canvasPixelAt(at).y());
    plain.Event_MouseUp(canvasPixelAt(path.last()).x(), canvasPixelAt(path.last()).y());
    QVERIFY(inkCount(plain.mBigBuf) > 1000);
    QCOMPARE(mCanvas->mBigBuf, plain.mBigBuf);

    // Saved, both are the sketch area's size and the same picture.
    QTemporaryDir dir;
    testPlatform().saveAnswer = dir.filePath(QStringLiteral("scaled.jpg"));
    mCanvas->mSave();
    testPlatform().saveAnswer = dir.filePath(QStringLiteral("plain.jpg"));
    plain.mSave();
    const QImage scaled(dir.filePath(QStringLiteral("scaled.jpg")));
    QCOMPARE(scaled.size(), QSize(982, 341));
    QCOMPARE(scaled, QImage(dir.filePath(QStringLiteral("plain.jpg"))));
}

void TestSmallScreens::screenKeepsUpWithTheDrawing()
{
    // Each drag step repaints only its changed rectangle; afterwards the
    // screen must be what a full repaint shows: no seams, nothing stale.
    openCanvas();
    const QRect area = canvasOnScreen();
    const QPoint o = area.topLeft();
    press(o + QPoint(30, 60));
    for (int i = 1; i <= 30; ++i) {
        move(o + QPoint(30 + 15 * i, 60 + (i * i) % 13));
        settle();
    }
    release(o + QPoint(480, 64));
    // Lines and ovals that start on the stroke, so that the edges of their
    // previews cut across it.
    for (Tool tool : {Tool::Line, Tool::Oval}) {
        mCanvas->iMode = tool;
        const QPoint start = o + (tool == Tool::Line ? QPoint(150, 66) : QPoint(330, 64));
        press(start);
        for (int i = 1; i <= 8; ++i) {
            move(start + QPoint(13 * i, (i % 3) * 11 + 9 * i));
            settle();
        }
        // The last step shrinks the shape, leaving its earlier preview to clear.
        const QPoint end = start + QPoint(40, 30);
        move(end);
        // Mid-drag the screen shows the drawing with the shape on it, as a
        // full repaint would; no device pixel keeps an older preview.
        QImage withShape = mCanvas->mBigBuf;
        Shape::forTool(tool).draw(withShape, canvasPixelAt(start), canvasPixelAt(end), mCanvas->pen.iPenSize,
                                  mCanvas->pen.c.rgb(), withShape.rect());
        const QSize design = mCanvas->designSize();
        const DeviceGrid grid(double(area.width()) / design.width(), double(area.height()) / design.height(),
                              area.topLeft());
        QCOMPARE(onScreen(mPage).copy(area), BlockReduction::onDevice(withShape, grid, area));
        release(end);
    }
    const QImage stepByStep = onScreen(mPage);
    QVERIFY(inkCount(stepByStep.copy(area)) > 300);

    mPage->update();
    const QImage repainted = onScreen(mPage);
    QCOMPARE(stepByStep, repainted);
}

void TestSmallScreens::keyboardOnlyWalkThroughALesson()
{
    // From the index to lesson 28, a tool, a colour and a size, the next
    // page, a save and back to the index, with keys alone.
    QTemporaryDir dir;
    testPlatform().saveAnswer = dir.filePath(QStringLiteral("Lesson 28.jpg"));
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QGuiApplication::focusWindow(), k, modifiers);
        settle();
    };
    const auto focused = [] { return QApplication::focusWidget(); };
    // Tab until `name` has the focus, no further than once round the window.
    const auto tabTo = [&](const QString& name) {
        for (int i = 0; i < 16 && !(focused() && focused()->objectName() == name); ++i)
            key(Qt::Key_Tab);
        return focused() && focused()->objectName() == name;
    };

    IndexWindow* index = wMain();
    index->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(index));
    for (int i = 0; i < 16 && !qobject_cast<QTabBar*>(focused()); ++i)
        key(Qt::Key_Tab);
    QVERIFY(qobject_cast<QTabBar*>(focused()));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    QCOMPARE(control<QTabWidget>(index, QStringLiteral("TabPanel1"))->currentIndex(), 2);
    QVERIFY(tabTo(QStringLiteral("bbLessonChoice27")));
    key(Qt::Key_Space);

    mPage = wWide();
    QCOMPARE(mPage->windowTitle(), QStringLiteral("Doodlewise - Lesson 28"));
    mPage->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mPage));
    auto* canvas = control<SketchCanv>(mPage, QStringLiteral("cvDraw"));
    QVERIFY(tabTo(QStringLiteral("modeButn[1]")));
    key(Qt::Key_Space);
    QCOMPARE(canvas->iMode, Tool::Line);
    QVERIFY(tabTo(QStringLiteral("cvPenColor")));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    QCOMPARE(canvas->pen.c, QColor(0xf4891f));  // orange, the third colour
    key(Qt::Key_BracketRight);
    key(Qt::Key_BracketRight);
    QCOMPARE(canvas->pen.iPenSize.pixels(), 6);
    QVERIFY(tabTo(QStringLiteral("bbNext")));
    key(Qt::Key_Space);
    QCOMPARE(mPage->pages().iPageNumber, 154);
    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QImage(testPlatform().saveAnswer).size(), QSize(982, 341));
    QVERIFY(tabTo(QStringLiteral("bbIndex")));
    QPointer<LessonPageWindow> page = mPage;
    key(Qt::Key_Space);
    QVERIFY(!page);
    mPage = nullptr;
    QVERIFY(wMain()->isVisible());
    QCOMPARE(control<QTabWidget>(wMain(), QStringLiteral("TabPanel1"))->currentIndex(), 2);
}

DOODLE_TEST_MAIN_ON(App, TestSmallScreens)
#include "tst_smallscreens.moc"
