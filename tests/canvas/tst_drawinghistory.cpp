// Taking back and doing again the steps of a drawing: the canvas makes each
// committed change a step, undo and redo give back the earlier drawings
// exactly, and the history keeps its pixels within its byte cap.
#include "CanvasRects.h"
#include "DrawingHistory.h"
#include "PaintSpy.h"
#include "PixelChange.h"
#include "PixelProbe.h"
#include "Shape.h"
#include "SketchCanv.h"
#include "TestMain.h"
#include "TileCopy.h"

#include <memory>

using namespace probe;

namespace {

std::unique_ptr<SketchCanv> openCanvas(int w, int h)
{
    auto cv = std::make_unique<SketchCanv>();
    cv->setGeometry(0, 0, w, h);
    cv->Event_Open();
    return cv;
}

void drag(SketchCanv& cv, const QList<QPoint>& points)
{
    cv.Event_MouseDown(points.first().x(), points.first().y());
    for (const QPoint& at : points)
        cv.Event_MouseDrag(at.x(), at.y());
    cv.Event_MouseUp(points.last().x(), points.last().y());
}

// One action of the learner, by letter: S a freehand stroke, E the same
// in the eraser's white, D a dot, L a line, O an oval, C clear, u undo, r
// redo. The k-th action of a script draws in a place and with a pen of its
// own, so that the steps overlap one another in different ways.
void act(SketchCanv& cv, char action, int k)
{
    const QPoint a(5 + 37 * k % 110, 4 + 23 * k % 70);
    const QPoint b(115 - 29 * k % 100, 75 - 17 * k % 60);
    const QPoint bend((a.x() + b.x()) / 2 + 15, (a.y() + b.y()) / 2 - 10);
    cv.pen.iPenSize = PenSize::atMost(2 + 6 * (k % 5));
    cv.pen.c = action == 'E' ? QColor(Qt::white) : QColor::fromHsv(47 * k % 360, 220, 180);
    cv.iMode = action == 'L' ? Tool::Line : action == 'O' ? Tool::Oval : Tool::Pen;
    switch (action) {
    case 'S':
    case 'E':
        drag(cv, {a, bend, b});
        break;
    case 'D':
        drag(cv, {a});
        break;
    case 'L':
    case 'O':
        drag(cv, {a, bend, b});
        break;
    case 'C':
        cv.ClearArea();
        break;
    case 'u':
        cv.mUndo();
        break;
    case 'r':
        cv.mRedo();
        break;
    }
}

// A step drawn straight into a picture: a line of its own length and pen.
PixelChange drawStep(QImage& picture, int k)
{
    const QImage before = picture;
    LineShape().draw(picture, {5 + 9 * k, 4}, {20 + 25 * k, 60 - 5 * k}, PenSize::atMost(2 + 2 * k),
                     QColor::fromHsv(30 * k, 200, 200).rgb(), picture.rect());
    return PixelChange::between(before, picture, picture.rect());
}

}  // namespace

class TestDrawingHistory : public QObject {
    Q_OBJECT
private slots:
    void mixedOrdersGiveBackEarlierDrawings_data();
    void mixedOrdersGiveBackEarlierDrawings();
    void undoRepaintsOnlyWhatChanged();
    void nothingIsTakenBackDuringAPress();
    void clearingMidStrokeKeepsTheStrokeSoFar();
    void changeHoldsOnlyAlteredPixels();
    void capDropsOldestStepsAndKeepsNewestExact();
    void aStepBiggerThanTheCapIsNotKept();
    void sixtyStrokesAcrossTheWideCanvasAllComeBack();
    void tileCopyFindsWhatChanged_data();
    void tileCopyFindsWhatChanged();
};

void TestDrawingHistory::mixedOrdersGiveBackEarlierDrawings_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("strokes") << QByteArray("SSSuuruSrr");
    QTest::newRow("a stroke after an undo") << QByteArray("SSuSuuDuurr");
    QTest::newRow("lines, ovals and strokes") << QByteArray("SLOSuuuurrrr");
    QTest::newRow("a clear taken back") << QByteArray("SSCuCuurrr");
    QTest::newRow("a new change drops the redo steps") << QByteArray("SSOuuLrrr");
    QTest::newRow("eraser strokes") << QByteArray("SESEuuuurrrr");
    QTest::newRow("dots") << QByteArray("DDDuDrruuuu");
    QTest::newRow("past either end") << QByteArray("SuuurrrL");
    QTest::newRow("a clear of a blank canvas is no step") << QByteArray("CSuCrr");
    QTest::newRow("a long mix") << QByteArray("SLOCSEDuuururrLOuCuuuuuuurrrrrrrr");
    // clang-format on
}

void TestDrawingHistory::mixedOrdersGiveBackEarlierDrawings()
{
    QFETCH(QByteArray, script);
    auto cv = openCanvas(120, 80);
    // The drawings the learner has seen, as an undo model keeps them.
    QList<QImage> drawings{cv->mBigBuf};
    int at = 0;
    for (int k = 0; k < script.size(); ++k) {
        const char action = script.at(k);
        act(*cv, action, k);
        if (action == 'u') {
            at = std::max(0, at - 1);
        } else if (action == 'r') {
            at = std::min(at + 1, int(drawings.size()) - 1);
        } else if (cv->mBigBuf != drawings.at(at)) {
            drawings.resize(at + 1);
            drawings << cv->mBigBuf;
            ++at;
        }
        const QByteArray where = script.left(k + 1);
        QVERIFY2(cv->mBigBuf == drawings.at(at), where.constData());
        QVERIFY2(cv->canUndo() == (at > 0), where.constData());
        QVERIFY2(cv->canRedo() == (at + 1 < drawings.size()), where.constData());
    }
}

void TestDrawingHistory::undoRepaintsOnlyWhatChanged()
{
    auto cv = openCanvas(200, 150);
    cv->show();
    QVERIFY(QTest::qWaitForWindowExposed(cv.get()));
    cv->pen.iPenSize = PenSize::atMost(10);
    drag(*cv, {{20, 20}, {60, 40}});
    drag(*cv, {{120, 100}, {150, 90}});
    QCoreApplication::processEvents();
    PaintSpy spy;
    cv->installEventFilter(&spy);

    cv->mUndo();
    QCoreApplication::processEvents();
    QCOMPARE(spy.painted, QRegion(CanvasRects::segment({120, 100}, {150, 90}, PenSize::atMost(10))));
    QCOMPARE(inkBounds(cv->grab().toImage()), CanvasRects::segment({20, 20}, {60, 40}, PenSize::atMost(10)));

    spy.painted = {};
    cv->mRedo();
    QCoreApplication::processEvents();
    QCOMPARE(spy.painted, QRegion(CanvasRects::segment({120, 100}, {150, 90}, PenSize::atMost(10))));
    QCOMPARE(inkBounds(cv->grab().toImage()), QRect(QPoint(15, 15), QPoint(154, 104)));
    cv->removeEventFilter(&spy);
}

void TestDrawingHistory::nothingIsTakenBackDuringAPress()
{
    auto cv = openCanvas(100, 60);
    drag(*cv, {{10, 10}, {40, 30}});
    const QImage first = cv->mBigBuf;
    cv->Event_MouseDown(60, 10);
    cv->Event_MouseDrag(90, 50);
    QVERIFY(!cv->canUndo());
    cv->mUndo();
    QVERIFY(cv->mBigBuf != first);  // the stroke under way stays
    cv->Event_MouseUp(90, 50);
    cv->mUndo();
    QCOMPARE(cv->mBigBuf, first);
}

void TestDrawingHistory::clearingMidStrokeKeepsTheStrokeSoFar()
{
    auto cv = openCanvas(100, 60);
    cv->Event_MouseDown(10, 10);
    cv->Event_MouseDrag(40, 30);
    const QImage soFar = cv->mBigBuf;
    cv->ClearArea();
    cv->Event_MouseDrag(80, 50);
    cv->Event_MouseUp(80, 50);
    QCOMPARE(inkBounds(cv->mBigBuf),
             CanvasRects::toBuffer(CanvasRects::segment({40, 30}, {80, 50}, PenSize())));

    cv->mUndo();
    QVERIFY(allWhite(cv->mBigBuf));
    cv->mUndo();
    QCOMPARE(cv->mBigBuf, soFar);
    cv->mUndo();
    QVERIFY(allWhite(cv->mBigBuf));
    QVERIFY(!cv->canUndo());
}

void TestDrawingHistory::changeHoldsOnlyAlteredPixels()
{
    QImage drawing = white(2946, 1023);
    LineShape().draw(drawing, {100, 50}, {900, 300}, PenSize::atMost(6), qRgb(200, 30, 30), drawing.rect());
    const QImage before = drawing;
    // Across the canvas and back over the first line.
    LineShape().draw(drawing, {20, 330}, {960, 10}, PenSize::atMost(2), qRgb(0, 0, 0), drawing.rect());
    const PixelChange change = PixelChange::between(before, drawing, drawing.rect());
    QCOMPARE(change.bounds(), QRect(QPoint(57, 27), QPoint(2882, 992)));
    // Runs along the line, not its bounding box of nearly the whole canvas.
    QVERIFY2(change.bytes() < 200 * 1024, qPrintable(QString::number(change.bytes())));

    QImage back = drawing;
    change.write(back, PixelChange::Side::Before);
    QCOMPARE(back, before);
    change.write(back, PixelChange::Side::After);
    QCOMPARE(back, drawing);
    QVERIFY(PixelChange::between(drawing, drawing, drawing.rect()).isEmpty());
}

void TestDrawingHistory::capDropsOldestStepsAndKeepsNewestExact()
{
    QImage drawing = white(330, 200);
    DrawingHistory* history = nullptr;
    QList<QImage> drawings{drawing};
    QList<qsizetype> sizes;
    std::vector<PixelChange> changes;
    for (int k = 0; k < 8; ++k) {
        changes.push_back(drawStep(drawing, k));
        sizes << changes.back().bytes();
        drawings << drawing;
    }
    // Room for the newest three steps but not the fourth.
    const qsizetype cap = sizes[5] + sizes[6] + sizes[7] + sizes[4] / 2;
    QImage replay = drawings.first();
    history =
        new DrawingHistory([&](const PixelChange& c, PixelChange::Side side) { c.write(replay, side); }, cap);
    for (int k = 0; k < 8; ++k) {
        changes[std::size_t(k)].write(replay, PixelChange::Side::After);
        history->record(std::move(changes[std::size_t(k)]));
        QVERIFY(history->bytes() <= cap);
    }
    QCOMPARE(history->undoableSteps(), 3);
    for (int k = 7; k > 4; --k) {
        history->undo();
        QCOMPARE(replay, drawings.at(k));
    }
    QVERIFY(!history->canUndo());
    history->undo();
    QCOMPARE(replay, drawings.at(5));
    QCOMPARE(history->redoableSteps(), 3);
    history->redo();
    history->redo();
    QCOMPARE(replay, drawings.at(7));

    // A new step drops the one left to redo.
    const QImage before = replay;
    LineShape().draw(replay, {0, 0}, {300, 190}, PenSize(), qRgb(0, 0, 0), replay.rect());
    history->record(PixelChange::between(before, replay, replay.rect()));
    QVERIFY(!history->canRedo());
    history->undo();
    QCOMPARE(replay, before);
    delete history;
}

void TestDrawingHistory::aStepBiggerThanTheCapIsNotKept()
{
    QImage drawing = white(300, 200);
    DrawingHistory history([&](const PixelChange& c, PixelChange::Side side) { c.write(drawing, side); }, 64);
    history.record(drawStep(drawing, 3));
    QVERIFY(!history.canUndo());
    QCOMPARE(history.bytes(), qsizetype(0));
    history.record(PixelChange());  // nothing changed: no step either
    QVERIFY(!history.canUndo() && !history.canRedo());
}

void TestDrawingHistory::sixtyStrokesAcrossTheWideCanvasAllComeBack()
{
    auto cv = openCanvas(982, 341);
    QCOMPARE(cv->history().byteCap(), qsizetype(24) * 1024 * 1024);
    cv->pen.iPenSize = PenSize::atMost(30);
    QImage tenth;
    for (int k = 0; k < 60; ++k) {
        // Each in a colour of its own, so that each changes the drawing.
        cv->pen.c = QColor::fromHsv(k * 6, 255, 200);
        drag(*cv, {{(k * 53) % 982, 0}, {491, 170 + k}, {981 - (k * 31) % 982, 340}});
        if (k == 9)
            tenth = cv->mBigBuf;
    }
    QVERIFY(cv->history().bytes() <= cv->history().byteCap());
    QCOMPARE(cv->history().undoableSteps(), 60);
    for (int k = 0; k < 50; ++k)
        cv->mUndo();
    QCOMPARE(cv->mBigBuf, tenth);
    while (cv->canUndo())
        cv->mUndo();
    QVERIFY(allWhite(cv->mBigBuf));
}

void TestDrawingHistory::tileCopyFindsWhatChanged_data()
{
    // Drawn pixels in a 150 x 100 picture: its tiles are 64 square, the last
    // ones cut short by the picture's edge.
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("inside one tile") << QRect(5, 5, 10, 10);
    QTest::newRow("across four tiles") << QRect(60, 60, 9, 9);
    QTest::newRow("at the cut edges") << QRect(140, 90, 10, 10);
    QTest::newRow("whole picture") << QRect(0, 0, 150, 100);
}

void TestDrawingHistory::tileCopyFindsWhatChanged()
{
    // The tiles are kept before drawing; the change found against them is
    // the one found against a whole copy, though the area asked about
    // reaches over tiles that were never kept.
    QFETCH(QRect, drawn);
    QImage picture = noise(150, 100, 5);
    const QImage before = picture.copy();
    TileCopy tiles;
    tiles.keep(picture, drawn);
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); x += 2)
            picture.setPixel(x, y, qRgb(x, y, 7));
    const QRect asked(0, 0, 150, 100);
    const PixelChange found = tiles.changeTo(picture, asked);
    const PixelChange expected = PixelChange::between(before, picture, asked);
    QCOMPARE(found.bounds(), expected.bounds());
    QImage undone = picture.copy();
    found.write(undone, PixelChange::Side::Before);
    QCOMPARE(undone, before);
    // Only the tiles the drawing touched were kept.
    const int touched =
        (drawn.right() / 64 - drawn.left() / 64 + 1) * (drawn.bottom() / 64 - drawn.top() / 64 + 1);
    QCOMPARE(tiles.bytes(), qsizetype(touched) * 64 * 64 * 4);
}

DOODLE_TEST_MAIN(TestDrawingHistory)
#include "tst_drawinghistory.moc"
