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
#include "IndexWindow.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "PixelProbe.h"
#include "ReferencePicture.h"
#include "ScaledWindowHost.h"
#include "ScreenScaling.h"
#include "Shape.h"
#include "SketchCanv.h"
#include "TestMain.h"
#include "Windows.h"

#include <QDir>
#include <QPointer>
#include <QScreen>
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

// What the screen holds for the top-level `window`, as last painted.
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
    void menuCommandsReachTheWindowInFront();
    void pointerShapeShowsThroughTheFrame();
    void penSquareIsTheSizeOfItsStroke();
    void closingTheFrameClosesTheWindow_data();
    void closingTheFrameClosesTheWindow();
    void clickDrawsUnderThePointer_data();
    void clickDrawsUnderThePointer();
    void strokeAndSaveMatchTheUnscaledDrawing();
    void screenKeepsUpWithTheDrawing();

private:
    // The sketch area of a freshly opened wide lesson page, empty.
    SketchCanv* openCanvas();
    // Where device pixel `at` of the window the learner sees points on the canvas.
    QPoint canvasPixelAt(QPoint at) const;
    QRect canvasOnScreen() const;
    void press(QPoint at);
    void move(QPoint at);
    void release(QPoint at);

    ScreenCase mCase{};
    ScreenFit::Decision mDecision;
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
    QCOMPARE(DocumentWindow::interfaceScale(), mCase.scale);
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
    QWidget* frame = shown->frameWindow();
    QVERIFY(frame->isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = frame->frameGeometry();
    QVERIFY2(outer.top() >= area.top(), "the title bar is above the screen");
    if (mCase.userScaled) {
        // The user's own scale is left alone, and then the window need not fit.
        QCOMPARE(frame, shown);
        return;
    }
    QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("frame at %1, %2, %3 x %4")
                                                  .arg(outer.x())
                                                  .arg(outer.y())
                                                  .arg(outer.width())
                                                  .arg(outer.height())));
    // Centred as designed, give or take the frame's border, which is not
    // known before the window first shows.
    if (window != QLatin1String("help"))
        QVERIFY2(qAbs(outer.center().x() - area.center().x()) <= 4, "not centred");
    if (mCase.scale == 1.0) {
        QCOMPARE(frame, shown);
        return;
    }
    // The window keeps its own size; the host shows it at the one scale.
    auto* host = qobject_cast<ScaledWindowHost*>(frame);
    QVERIFY(host);
    QCOMPARE(host->scale(), mCase.scale);
    QCOMPARE(host->size(), QSize(int(std::ceil(shown->width() * mCase.scale)),
                                 int(std::ceil(shown->height() * mCase.scale))));
    if (window.startsWith(QLatin1String("lesson")))
        QCOMPARE(shown->content()->size(), QSize(1005, 765));
}

void TestSmallScreens::fittingScreenShowsTheWindowsAsDesigned()
{
    if (mCase.scale < 1.0)
        QSKIP("the windows show scaled on this screen");
    QFETCH(QString, window);
    DocumentWindow* shown = openWindow(window);
    settle();
    QCOMPARE(shown->frameWindow(), shown);
    QString why;
    const QString reference =
        QDir(QStringLiteral(DOODLE_REFERENCE_DIR)).filePath(window + QStringLiteral(".png"));
    QVERIFY2(ReferencePicture::matches(shown->grab().toImage(), reference, &why), qPrintable(why));
}

void TestSmallScreens::menuCommandsReachTheWindowInFront()
{
    // The window in front is the one the learner sees, host or not.
    mGlobals.iLessonNumber = 1;
    LessonPageWindow* page = wWide();
    QWidget* frame = page->frameWindow();
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    mMenuBar->runEnablingPass();
    QVERIFY(mMenuBar->isEnabled(QStringLiteral("FileSave")));
    mMenuBar->choose(QStringLiteral("NavigationNextPage"));
    QCOMPARE(testPlatform().sounds(), QStringList{QStringLiteral("SelectCongaHi:100")});
}

void TestSmallScreens::pointerShapeShowsThroughTheFrame()
{
    if (mCase.scale == 1.0)
        QSKIP("the window shows its controls' pointers itself");
    // Over the web address the pointer becomes a pointing hand.
    IndexWindow* index = wMain();
    settle();
    auto* host = qobject_cast<ScaledWindowHost*>(index->frameWindow());
    QVERIFY(host);
    auto* link = control<QWidget>(index, QStringLiteral("stWeb"));
    const QPointF middle = QPointF(link->mapTo(index, link->rect().center())) * mCase.scale;
    QTest::mouseMove(host->windowHandle(), middle.toPoint());
    settle();
    QCOMPARE(host->viewport()->cursor().shape(), Qt::PointingHandCursor);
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

void TestSmallScreens::closingTheFrameClosesTheWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<int>>("quits");
    // clang-format off
    QTest::newRow("index: the program ends") << QStringLiteral("index") << QList<int>{0};
    QTest::newRow("help: the program goes on") << QStringLiteral("help") << QList<int>{};
    // clang-format on
}

void TestSmallScreens::closingTheFrameClosesTheWindow()
{
    // The learner closes the window they see, through its title bar.
    QFETCH(QString, window);
    QFETCH(QList<int>, quits);
    QPointer<DocumentWindow> shown = openWindow(window);
    settle();
    QPointer<QWidget> frame = shown->frameWindow();
    QVERIFY(frame->close());
    settle();
    QVERIFY(!shown);
    QVERIFY(!frame);
    QCOMPARE(testPlatform().quits(), quits);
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
    // Worked out from the geometry: the middle of the device pixel, back in
    // window coordinates, less where the canvas sits in the window.
    const QPointF middle = (QPointF(at) + QPointF(0.5, 0.5)) / mCase.scale;
    const QPointF local = middle - QPointF(mCanvas->mapTo(mPage, QPoint(0, 0)));
    return QPoint(int(std::floor(local.x())), int(std::floor(local.y())));
}

QRect TestSmallScreens::canvasOnScreen() const
{
    const QRectF r = QRectF(mCanvas->mapTo(mPage, QPoint(0, 0)), QSizeF(mCanvas->size()));
    const double s = mCase.scale;
    const QPoint topLeft(int(std::ceil(r.left() * s)), int(std::ceil(r.top() * s)));
    const QPoint end(int(std::floor(r.right() * s)), int(std::floor(r.bottom() * s)));
    return QRect(topLeft, end - QPoint(1, 1));
}

void TestSmallScreens::press(QPoint at)
{
    QTest::mousePress(mPage->frameWindow()->windowHandle(), Qt::LeftButton, {}, at);
}

void TestSmallScreens::move(QPoint at)
{
    QTest::mouseMove(mPage->frameWindow()->windowHandle(), at);
}

void TestSmallScreens::release(QPoint at)
{
    QTest::mouseRelease(mPage->frameWindow()->windowHandle(), Qt::LeftButton, {}, at);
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
    const QImage screen = onScreen(mPage->frameWindow());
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
    plain.resize(mCanvas->size());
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
        const DeviceGrid grid(mCase.scale, QPointF(mCanvas->mapTo(mPage, QPoint(0, 0))) * mCase.scale);
        QCOMPARE(onScreen(mPage->frameWindow()).copy(area), BlockReduction::onDevice(withShape, grid, area));
        release(end);
    }
    QWidget* top = mPage->frameWindow();
    const QImage stepByStep = onScreen(top);
    QVERIFY(inkCount(stepByStep.copy(area)) > 300);

    auto* host = qobject_cast<ScaledWindowHost*>(top);
    (host ? host->viewport() : static_cast<QWidget*>(mPage))->update();
    const QImage repainted = onScreen(top);
    QCOMPARE(stepByStep, repainted);
}

DOODLE_TEST_MAIN_ON(App, TestSmallScreens)
#include "tst_smallscreens.moc"
