// The canvas widget: its start state, the press/drag/release machine,
// what reaches the screen, clearing and saving.
#include "BlockReduction.h"
#include "CanvasRects.h"
#include "DeviceGrid.h"
#include "PaintSpy.h"
#include "PixelProbe.h"
#include "Shape.h"
#include "SketchCanv.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

using namespace probe;

namespace {

class Probe : public SketchCanv {
public:
    using SketchCanv::mTempBuf;
};

// Makes a canvas sized before Event_Open, because the open sizes the buffers from the geometry.
// For example, 982 x 341 gives 2946 x 1023 buffers, as the first test checks.
std::unique_ptr<Probe> openCanvas(int w, int h)
{
    auto cv = std::make_unique<Probe>();
    cv->setGeometry(0, 0, w, h);
    cv->Event_Open();
    return cv;
}

// Grabs what the widget paints, converted to RGB32 so that pixels compare directly with the RGB32
// images the tests build.
QImage screen(SketchCanv& cv)
{
    return cv.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The drawing expected after a chain of freehand points, drawn from scratch.
QImage freehand(QSize control, const QList<QPoint>& points, int p, QRgb colour = qRgb(0, 0, 0))
{
    // The image is three times the control's size, like the canvas buffer. The first segment runs
    // from the first point to itself, which paints the pen square at the start, as a press does.
    // Each later point continues from the one before it.
    QImage big = white(3 * control.width(), 3 * control.height());
    QPoint last = points.first();
    for (const QPoint& at : points) {
        LineShape().draw(big, last, at, PenSize::atMost(p), colour, big.rect());
        last = at;
    }
    return big;
}

// Carries both the local and the global position. The event is delivered with sendEvent, so the
// canvas's handlers have already run when this returns.
void sendMouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

}  // namespace

class TestSketchCanv : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so every test, including each save test, starts with no
    // recorded platform events or answers.
    void init() { testPlatform().clear(); }

    void opensWithWhiteBuffersAtThreeTimesItsSize();
    void clickPaintsPenSquareAtOnce();
    void dragDrawsChainedSegmentsAndNewPressStartsNewStroke();
    void dragOutsideIsClippedAndContinues();
    void mouseEventsDriveTheMachine();
    void screenUpdatesOnlyTheChangedRectangle_data();
    void screenUpdatesOnlyTheChangedRectangle();
    void pressAfterLostReleaseDropsTheOldPreview();
    void previewLeavesNoTrace_data();
    void previewLeavesNoTrace();
    void clickWithShapeTools_data();
    void clickWithShapeTools();
    void repaintShowsWholeDrawingSmoothed();
    void outgrowingTheBuffersKeepsOldDrawingTopLeft();
    void clearingTwiceKeepsPenSettings();

    void saveWritesWhiteCanvasAtControlSize_data();
    void saveWritesWhiteCanvasAtControlSize();
    void saveKeepsStartStrokeTwoPixelsWide();
    void cancelledSaveBeepsAndWritesNothing();
};

void TestSketchCanv::opensWithWhiteBuffersAtThreeTimesItsSize()
{
    auto cv = openCanvas(982, 341);
    QCOMPARE(cv->mBigBuf.size(), QSize(2946, 1023));
    QCOMPARE(cv->mBigBuf.format(), QImage::Format_RGB32);
    // The work buffer comes with the first press, as a copy of the drawing.
    QVERIFY(cv->mTempBuf.isNull());
    // Only a corner patch and the far pixel are checked here; the full all-white check comes after
    // the drag below.
    QVERIFY(allWhite(cv->mBigBuf.copy(0, 0, 300, 300)));
    QCOMPARE(cv->mBigBuf.pixel(2945, 1022), qRgb(255, 255, 255));
    QCOMPARE(cv->pen.iPenSize.pixels(), 2);
    QCOMPARE(cv->pen.c, QColor(Qt::black));
    QCOMPARE(cv->iMode, Tool::Pen);
    QVERIFY(allWhite(screen(*cv)));
    // No press yet: a drag draws nothing.
    cv->Event_MouseDrag(30, 30);
    QVERIFY(allWhite(cv->mBigBuf));
    // A pen stroke keeps only the tiles it drew in; a shape takes the copy.
    cv->Event_MouseDown(10, 10);
    cv->Event_MouseDrag(900, 300);
    cv->Event_MouseUp(900, 300);
    QVERIFY(cv->mTempBuf.isNull());
    cv->iMode = Tool::Line;
    cv->Event_MouseDown(10, 10);
    QCOMPARE(cv->mTempBuf.size(), QSize(2946, 1023));
    QCOMPARE(cv->mTempBuf.format(), QImage::Format_RGB32);
    cv->Event_MouseUp(10, 10);
    // A line click commits its dot at release, and after that the copy matches the drawing.
    QCOMPARE(cv->mTempBuf, cv->mBigBuf);
}

void TestSketchCanv::clickPaintsPenSquareAtOnce()
{
    auto cv = openCanvas(60, 40);
    QVERIFY(cv->Event_MouseDown(20, 15));
    // Press at (20, 15) with a 2-pixel pen: the buffer square starts at 3 × 20 − 3 = 57 and 3 × 15
    // − 3 = 42 and is 3 × 2 = 6 wide. On screen it covers 19..20 by 14..15.
    QCOMPARE(inkBounds(cv->mBigBuf), QRect(57, 42, 6, 6));
    QCOMPARE(inkBounds(screen(*cv)), QRect(19, 14, 2, 2));
    cv->Event_MouseUp(20, 15);
    // Released: the pen no longer follows the pointer.
    cv->Event_MouseDrag(40, 30);
    QCOMPARE(inkBounds(cv->mBigBuf), QRect(57, 42, 6, 6));
}

void TestSketchCanv::dragDrawsChainedSegmentsAndNewPressStartsNewStroke()
{
    auto cv = openCanvas(100, 60);
    cv->pen.iPenSize = PenSize::atMost(4);
    cv->Event_MouseDown(10, 10);
    cv->Event_MouseDrag(30, 12);
    cv->Event_MouseDrag(30, 12);  // no movement: ignored
    cv->Event_MouseDrag(50, 40);
    cv->Event_MouseUp(55, 45);  // the release point draws nothing
    // The expected points leave out the repeated (30, 12) and the release point, so an exact match
    // shows that neither adds a segment.
    QCOMPARE(cv->mBigBuf, freehand({100, 60}, {{10, 10}, {30, 12}, {50, 40}}, 4));

    cv->Event_MouseDown(90, 40);
    cv->Event_MouseUp(90, 40);
    // Buffer pixel (210, 120) is canvas (70, 40), halfway between the first stroke's end at (50,
    // 40) and the new press at (90, 40). It stays white because no segment joins the two strokes.
    QCOMPARE(cv->mBigBuf.pixel(3 * 70, 3 * 40), qRgb(255, 255, 255));  // nothing joins the strokes
    QImage expected = freehand({100, 60}, {{10, 10}, {30, 12}, {50, 40}}, 4);
    // A click is a zero-length segment: just the pen square at (90, 40).
    LineShape().draw(expected, {90, 40}, {90, 40}, PenSize::atMost(4), qRgb(0, 0, 0), expected.rect());
    QCOMPARE(cv->mBigBuf, expected);
}

void TestSketchCanv::dragOutsideIsClippedAndContinues()
{
    auto cv = openCanvas(40, 30);
    cv->Event_MouseDown(5, 5);
    // These points lie off the canvas; the expected drawing clips them to the buffer the same way.
    cv->Event_MouseDrag(-20, -30);
    cv->Event_MouseDrag(60, 50);
    cv->Event_MouseDrag(20, 10);
    cv->Event_MouseUp(20, 10);
    QCOMPARE(cv->mBigBuf, freehand({40, 30}, {{5, 5}, {-20, -30}, {60, 50}, {20, 10}}, 2));
    // Ink reaches the buffer's very corner, so segments running off the canvas are drawn up to the
    // edge rather than dropped. The buffer keeps its 120 x 90 size.
    QCOMPARE(cv->mBigBuf.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(cv->mBigBuf.size(), QSize(120, 90));
}

void TestSketchCanv::mouseEventsDriveTheMachine()
{
    auto cv = openCanvas(60, 40);
    // The right button draws nothing, pressed or dragged.
    sendMouse(*cv, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    sendMouse(*cv, QEvent::MouseMove, {30, 30}, Qt::NoButton, Qt::RightButton);
    sendMouse(*cv, QEvent::MouseButtonRelease, {30, 30}, Qt::RightButton, Qt::NoButton);
    QVERIFY(allWhite(cv->mBigBuf));
    QVERIFY(allWhite(screen(*cv)));

    // A line follows the pointer on screen only, until the release commits
    // it to where it was last shown.
    cv->iMode = Tool(1);
    sendMouse(*cv, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(*cv, QEvent::MouseMove, {40, 25}, Qt::NoButton, Qt::LeftButton);
    QVERIFY(allWhite(cv->mBigBuf));
    QVERIFY(!allWhite(screen(*cv)));
    // The release lands at (41, 26), but the committed line ends at (40, 25), the last point the
    // preview showed.
    sendMouse(*cv, QEvent::MouseButtonRelease, {41, 26}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(cv->mBigBuf, freehand({60, 40}, {{10, 10}, {40, 25}}, 2));

    // A move without the button held draws nothing.
    const QImage before = cv->mBigBuf;
    // A move with no buttons held must not reach the drag handler.
    sendMouse(*cv, QEvent::MouseMove, {5, 35}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(cv->mBigBuf, before);
}

void TestSketchCanv::screenUpdatesOnlyTheChangedRectangle_data()
{
    // The canvas is designed 200 x 150; it may show smaller on a small screen.
    QTest::addColumn<QSize>("shown");
    // 184 / 200 and 138 / 150 both give the same 0.92 scale on each axis.
    QTest::newRow("as designed") << QSize(200, 150);
    QTest::newRow("shown at 0.92") << QSize(184, 138);
}

void TestSketchCanv::screenUpdatesOnlyTheChangedRectangle()
{
    QFETCH(QSize, shown);
    auto cv = openCanvas(200, 150);
    cv->setDesignSize(QSize(200, 150));
    cv->resize(shown);
    // The screen pixels that show any of a rectangle of canvas pixels.
    const DeviceGrid grid(shown.width() / 200.0, shown.height() / 150.0, QPointF());
    cv->show();
    QVERIFY(QTest::qWaitForWindowExposed(cv.get()));
    // Pending paints are flushed before the spy is installed, so it records only the repaints that
    // follow.
    QCoreApplication::processEvents();
    PaintSpy spy;
    cv->installEventFilter(&spy);

    cv->pen.iPenSize = PenSize::atMost(10);
    cv->Event_MouseDown(50, 50);
    QCoreApplication::processEvents();
    // Forgets the press's own repaint, so only the drag's repaint is compared.
    spy.painted = {};
    cv->Event_MouseDrag(70, 40);
    QCoreApplication::processEvents();
    // The repaint must equal exactly the covered rectangle of the one new segment, pen included.
    QCOMPARE(spy.painted, QRegion(grid.cover(CanvasRects::segment({50, 50}, {70, 40}, PenSize::atMost(10)))));
    cv->Event_MouseUp(70, 40);

    // A preview step repaints within the rectangle around both shapes, and
    // there only where a shape was or is: a long slanted line leaves most
    // of its rectangle alone.
    struct Step {
        Tool tool;
        QPoint press, last, now;
        int m;
    };
    // The spy is off while each shape is pressed and first dragged; only the second drag's repaint
    // is measured.
    cv->removeEventFilter(&spy);
    for (const Step& step : {Step{Tool::Oval, {20, 30}, {60, 70}, {40, 90}, 1},
                             Step{Tool::Line, {0, 75}, {199, 10}, {199, 140}, 6}}) {
        cv->iMode = step.tool;
        cv->Event_MouseDown(step.press.x(), step.press.y());
        cv->Event_MouseDrag(step.last.x(), step.last.y());
        const QImage before = screen(*cv);
        cv->installEventFilter(&spy);
        spy.painted = {};
        cv->Event_MouseDrag(step.now.x(), step.now.y());
        QCoreApplication::processEvents();
        cv->removeEventFilter(&spy);
        const QImage after = screen(*cv);
        const QRect rect = grid.cover(CanvasRects::preview(step.press, step.last, step.now, step.m));
        // Nothing may be repainted outside the covered preview rectangle.
        QCOMPARE(spy.painted - rect, QRegion());
        // Every screen pixel that changed must lie in the repainted region; a failure prints the
        // pixel's coordinates.
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    QVERIFY2(spy.painted.contains(QPoint(x, y)),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        cv->Event_MouseUp(step.now.x(), step.now.y());
    }
    // QRegion's rectangles do not overlap, so their summed areas give the painted area. After the
    // loop, the region holds only the line step's repaint.
    qint64 painted = 0;
    for (const QRect& r : spy.painted)
        painted += qint64(r.width()) * r.height();
    const QRect lineRect = grid.cover(CanvasRects::preview({0, 75}, {199, 10}, {199, 140}, 6)) & cv->rect();
    // The line from (0, 75) to (199, 140) via (199, 10) spans nearly the whole canvas, yet less
    // than half of its rectangle may be repainted.
    QVERIFY2(painted * 2 < qint64(lineRect.width()) * lineRect.height(),
             qPrintable(QString::number(painted)));
}

void TestSketchCanv::pressAfterLostReleaseDropsTheOldPreview()
{
    auto cv = openCanvas(100, 60);
    cv->iMode = Tool(1);
    cv->Event_MouseDown(10, 10);
    cv->Event_MouseDrag(90, 50);  // the release is lost, e.g. to a dialog taking the mouse
    // Switching to the pen and pressing again without a release must throw the pending line
    // preview away.
    cv->iMode = Tool(0);
    cv->Event_MouseDown(50, 5);
    cv->Event_MouseUp(50, 5);
    // Only the new pen square at (50, 5) shows on screen; none of the old line is left.
    QCOMPARE(inkBounds(screen(*cv)), QRect(49, 4, 2, 2));
    // The buffer square starts at 3 × 50 − 3 = 147 and 3 × 5 − 3 = 12, so the line was never
    // committed.
    QCOMPARE(inkBounds(cv->mBigBuf), QRect(147, 12, 6, 6));
}

void TestSketchCanv::previewLeavesNoTrace_data()
{
    // clang-format off
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("p");
    QTest::newRow("line") << 1 << 6;
    QTest::newRow("oval") << 2 << 4;
    QTest::newRow("thick line") << 1 << 30;
    // clang-format on
}

void TestSketchCanv::previewLeavesNoTrace()
{
    QFETCH(int, mode);
    QFETCH(int, p);
    auto cv = openCanvas(120, 90);
    cv->iMode = Tool(mode);
    cv->pen.iPenSize = PenSize::atMost(p);
    cv->pen.c = QColor(200, 0, 0);
    // Some drawing underneath, which the preview must not disturb.
    QImage drawing = freehand({120, 90}, {{0, 45}, {119, 45}}, 2);
    // freehand returns 360 x 270 for a 120 x 90 control, the buffer's size, so it can stand in for
    // the drawing.
    cv->mBigBuf = drawing;

    const QPoint press(60, 45);
    cv->Event_MouseDown(press.x(), press.y());
    for (const QPoint& at : {QPoint(100, 80), QPoint(10, 5), QPoint(115, 10), QPoint(70, 60)}) {
        cv->Event_MouseDrag(at.x(), at.y());
        // No preview step writes to the drawing buffer; previews only reach the screen.
        QCOMPARE(cv->mBigBuf, drawing);
    }
    QImage expected = drawing;
    Shape::forTool(Tool(mode))
        .draw(expected, press, {70, 60}, PenSize::atMost(p), qRgb(200, 0, 0), expected.rect());
    // The screen shows the buffer reduced by averaging each 3 x 3 block over the control's
    // rectangle.
    const QImage shown = BlockReduction::average(expected, QRect(0, 0, 120, 90));
    QCOMPARE(screen(*cv), shown);

    // The release at (5, 85) does not move the shape; (70, 60) is what gets committed.
    cv->Event_MouseUp(5, 85);  // commits the last previewed shape, not the release point
    QCOMPARE(cv->mBigBuf, expected);
    QCOMPARE(screen(*cv), shown);
    // Released: a drag no longer moves the shape.
    cv->Event_MouseDrag(20, 20);
    QCOMPARE(cv->mBigBuf, expected);
    QCOMPARE(screen(*cv), shown);
}

void TestSketchCanv::clickWithShapeTools_data()
{
    // clang-format off
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("ink");
    // A line click at (30, 20) with pen 6 gives a buffer square from 3 × 30 − 9 = 81 that is 18
    // wide. On screen it covers 27..32.
    QTest::newRow("line: p x p dot") << 1 << QRect(3 * 30 - 9, 3 * 20 - 9, 18, 18);
    QTest::newRow("oval: nothing") << 2 << QRect();
    // clang-format on
}

void TestSketchCanv::clickWithShapeTools()
{
    QFETCH(int, mode);
    QFETCH(QRect, ink);
    auto cv = openCanvas(60, 40);
    cv->iMode = Tool(mode);
    cv->pen.iPenSize = PenSize::atMost(6);
    cv->Event_MouseDown(30, 20);
    cv->Event_MouseUp(30, 20);
    QCOMPARE(inkBounds(cv->mBigBuf), ink);
    // With nothing in the buffer, the screen shows no ink either.
    QCOMPARE(inkBounds(screen(*cv)), ink.isEmpty() ? QRect() : QRect(27, 17, 6, 6));
}

void TestSketchCanv::repaintShowsWholeDrawingSmoothed()
{
    auto cv = openCanvas(80, 50);
    cv->Event_MouseDown(10, 10);
    cv->Event_MouseDrag(70, 37);
    cv->Event_MouseUp(70, 37);
    const QImage shown = screen(*cv);
    // The whole screen equals the block average of the buffer, not just the stroke's area.
    QCOMPARE(shown, BlockReduction::average(cv->mBigBuf, QRect(0, 0, 80, 50)));
    // The slanted stroke has grey edge pixels on screen.
    bool grey = false;
    for (int x = 0; x < 80 && !grey; ++x)
        for (int y = 0; y < 50 && !grey; ++y)
            grey = qGray(shown.pixel(x, y)) > 30 && qGray(shown.pixel(x, y)) < 225;
    QVERIFY(grey);
}

void TestSketchCanv::outgrowingTheBuffersKeepsOldDrawingTopLeft()
{
    auto cv = openCanvas(20, 10);
    // Only a shape tool's press makes mTempBuf, and the growth check below needs it to exist.
    cv->iMode = Tool::Line;  // so that the copy of the drawing exists and grows too
    cv->Event_MouseDown(15, 5);
    cv->Event_MouseDrag(2, 8);
    cv->Event_MouseUp(2, 8);
    const QImage old = cv->mBigBuf;

    cv->resize(40, 30);
    // The grab renders the widget at its new size before the buffers are checked.
    const QImage shown = screen(*cv);
    QCOMPARE(cv->mBigBuf.size(), QSize(120, 90));
    QCOMPARE(cv->mTempBuf.size(), QSize(120, 90));
    // The old 60 x 30 drawing sits unchanged in the top-left of the 120 x 90 buffer, and the rest
    // is white.
    QCOMPARE(cv->mBigBuf.copy(old.rect()), old);
    QCOMPARE(inkBounds(cv->mBigBuf), inkBounds(old));
    QCOMPARE(shown.size(), QSize(40, 30));

    // Only a control outgrowing the buffer rebuilds it.
    const QImage big = cv->mBigBuf;
    // A 30 x 30 control needs 90 x 90, which fits inside 120 x 90, so the buffer is kept as it is.
    cv->resize(30, 30);
    screen(*cv);
    QCOMPARE(cv->mBigBuf.size(), QSize(120, 90));
    QCOMPARE(cv->mBigBuf, big);
}

void TestSketchCanv::clearingTwiceKeepsPenSettings()
{
    auto cv = openCanvas(60, 40);
    cv->pen.iPenSize = PenSize::atMost(6);
    cv->pen.c = QColor(255, 0, 0);
    cv->Event_MouseDown(10, 10);
    cv->Event_MouseDrag(50, 30);
    cv->Event_MouseUp(50, 30);
    for (int i = 0; i < 2; ++i) {
        cv->ClearArea();
        QVERIFY(allWhite(cv->mBigBuf));
        QVERIFY(allWhite(screen(*cv)));
        // Clearing keeps the buffer at three times the 60 x 40 control.
        QCOMPARE(cv->mBigBuf.size(), QSize(180, 120));
    }
    QCOMPARE(cv->pen.iPenSize.pixels(), 6);
    QCOMPARE(cv->pen.c, QColor(255, 0, 0));
    cv->Event_MouseDown(20, 20);
    cv->Event_MouseUp(20, 20);
    // Press at (20, 20) with pen 6: 3 × 20 − 9 = 51, and the square is 18 wide. Its centre pixel
    // (60, 60) carries the red that was kept.
    QCOMPARE(inkBounds(cv->mBigBuf), QRect(51, 51, 18, 18));
    QCOMPARE(cv->mBigBuf.pixel(60, 60), qRgb(255, 0, 0));
}

void TestSketchCanv::saveWritesWhiteCanvasAtControlSize_data()
{
    // clang-format off
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("wide") << QSize(982, 341) << "my drawing.jpg";
    QTest::newRow("tall") << QSize(488, 706) << "my drawing.jpg";
    QTest::newRow("non-ASCII name") << QSize(982, 341) << "Zeichnung für Oma – 猫 ✏.jpg";
    // clang-format on
}

void TestSketchCanv::saveWritesWhiteCanvasAtControlSize()
{
    QFETCH(QSize, control);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The path the save dialog answers with in the tests.
    testPlatform().saveAnswer = path;
    auto cv = openCanvas(control.width(), control.height());
    cv->setLessonNumber(12);
    cv->mSave();
    // The dialog is offered a name built from the lesson number; the chosen path can differ, even
    // to non-ASCII names.
    QCOMPARE(testPlatform().events, QStringList{QStringLiteral("save:Lesson 12.jpg")});
    QImageReader reader(path);
    // The format is read from the file's content, so the bytes are JPEG whatever the name says.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage saved = reader.read();
    // The file is at control size, a third of the buffer on each side.
    QCOMPARE(saved.size(), control);
    QVERIFY(allWhite(saved));
    QCOMPARE(cv->mBigBuf.size(), control * 3);  // saving leaves the buffer alone
    // Saving leaves no other file behind in the directory.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

void TestSketchCanv::saveKeepsStartStrokeTwoPixelsWide()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lesson 7.jpg"));
    // A file with non-image content already sits at the path, so the save must overwrite it.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
    old.close();
    testPlatform().saveAnswer = path;
    auto cv = openCanvas(120, 80);
    cv->setLessonNumber(7);
    cv->Event_MouseDown(10, 20);
    cv->Event_MouseDrag(110, 20);
    cv->Event_MouseUp(110, 20);
    cv->Event_MouseDown(60, 10);
    cv->Event_MouseDrag(60, 70);
    cv->Event_MouseUp(60, 70);
    cv->mSave();
    QCOMPARE(testPlatform().events, QStringList{QStringLiteral("save:Lesson 7.jpg")});
    const QImage saved(path);  // the old content was replaced
    QCOMPARE(saved.size(), QSize(120, 80));
    // Columns 30 and 90 cross the horizontal stroke at y = 20, and each must meet exactly 2 ink
    // pixels.
    for (int x : {30, 90})
        QCOMPARE(inkCount(saved, QRect(x, 0, 1, 80)), 2);
    // Row 45 crosses the vertical stroke at x = 60 in exactly 2 pixels.
    QCOMPARE(inkCount(saved, QRect(0, 45, 120, 1)), 2);
    // A 2-pixel pen centred on y = 20 covers rows 19 and 20, matching the click square that starts
    // one pixel before the press point.
    QVERIFY(isInk(saved.pixel(30, 19)) && isInk(saved.pixel(30, 20)));
}

void TestSketchCanv::cancelledSaveBeepsAndWritesNothing()
{
    QTemporaryDir dir;
    // An empty answer stands for a dialog the learner cancelled.
    testPlatform().saveAnswer.clear();
    auto cv = openCanvas(60, 40);
    cv->setLessonNumber(50);
    cv->mSave();
    QCOMPARE(testPlatform().events,
             (QStringList{QStringLiteral("save:Lesson 50.jpg"), QStringLiteral("beep")}));
    QVERIFY(QDir(dir.path()).isEmpty());
}

DOODLE_TEST_MAIN(TestSketchCanv)
#include "tst_sketchcanv.moc"
