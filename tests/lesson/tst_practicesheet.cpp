/*
 * Checks what a practice sheet paints on a 612 by 792 unit page and what its print() hands to the
 * platform. render() paints the sheet into a white image kScale pixels per unit, and darkIn counts
 * pixels darker than mid-grey in a rectangle given in units, so each check asks whether a band of
 * the sheet carries ink. Drawing buffers are three times the canvas size, as whiteBuffer builds
 * them, and the layout is chosen from the canvas shape. Printing is observed through the recording
 * platform, which logs events and keeps each printed sheet.
 */
#include "PracticeSheet.h"
#include "TestMain.h"

#include <QPainter>

namespace {

constexpr int kScale = RecordingPlatform::kSheetScale;  // image pixels per sheet unit

QImage render(const PracticeSheet& sheet)
{
    // The painter is scaled, so the sheet paints in units while the image holds kScale pixels for
    // each.
    QImage page(612 * kScale, 792 * kScale, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(kScale, kScale);
    sheet.paint(painter);
    return page;
}

// How many dark pixels lie in a rectangle given in sheet units.
int darkIn(const QImage& page, QRectF units)
{
    // Converts the unit rectangle to pixels and clips it to the page, so rectangles running past
    // the edge only count what is on the page.
    const QRect r = QRectF(units.topLeft() * kScale, units.size() * kScale).toRect() & page.rect();
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    return dark;
}

QImage whiteBuffer(QSize canvas)
{
    // For the wide canvas of 982 by 341 this is 2946 by 1023 pixels.
    QImage buffer(canvas * 3, QImage::Format_RGB32);
    buffer.fill(Qt::white);
    return buffer;
}

}  // namespace

class TestPracticeSheet : public QObject {
    Q_OBJECT
private slots:
    // A fresh recording platform for each test, so events and sheets from earlier tests are gone.
    void init() { testPlatform() = RecordingPlatform(); }
    void layouts_data();
    void layouts();
    void marksAtTopAndBottomEdgesArePrinted();
    void clearedDrawingStillPrintsTheSheet();
    void printsTheSheetItDraws();
};

void TestPracticeSheet::layouts_data()
{
    // clang-format off
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QRectF>("drawing");
    QTest::addColumn<qreal>("baseline");
    QTest::newRow("wide") << QSize(982, 341) << QRectF(10, 50, 540, 188) << qreal(290);
    QTest::newRow("tall") << QSize(488, 706) << QRectF(10, 50, 195, 282) << qreal(350);
    // clang-format on
}

void TestPracticeSheet::layouts()
{
    QFETCH(QSize, canvas);
    QFETCH(QRectF, drawing);
    QFETCH(qreal, baseline);
    // A canvas wider than tall takes the wide layout.
    const SheetLayout layout = canvas.width() > canvas.height() ? SheetLayout::wide() : SheetLayout::tall();
    QCOMPARE(layout.drawing, drawing);
    QCOMPARE(layout.practiceBaseline, baseline);

    // An all-black drawing, so every pixel inside the drawing rectangle should come out dark.
    QImage black(canvas * 3, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QImage page = render(PracticeSheet(50, black, layout, QStringLiteral("Geneva")));

    // The drawing fills exactly its rectangle.
    const QRectF inner = drawing.adjusted(1, 1, -1, -1);
    QCOMPARE(darkIn(page, inner), int(inner.width() * kScale) * int(inner.height() * kScale));
    // Strips 20 units to the right and 4 below the drawing stay empty, so the drawing does not
    // spill.
    QCOMPARE(darkIn(page, QRectF(drawing.right() + 1, drawing.top(), 20, drawing.height())), 0);
    QCOMPARE(darkIn(page, QRectF(drawing.left(), drawing.bottom() + 1, drawing.width(), 4)), 0);

    // Heading, practice line and footer stand on their baselines.
    QVERIFY(darkIn(page, QRectF(10, 14, 60, 11)) > 20);
    QCOMPARE(darkIn(page, QRectF(10, 27, 200, 20)), 0);
    // The practice line stands in the 10 units just above its baseline, and the two footer lines
    // at 709 and 721 units.
    QVERIFY(darkIn(page, QRectF(10, baseline - 10, 200, 10)) > 50);
    QVERIFY(darkIn(page, QRectF(10, 709, 200, 9)) > 20);
    QVERIFY(darkIn(page, QRectF(10, 721, 120, 9)) > 20);
    QCOMPARE(darkIn(page, QRectF(10, baseline + 4, 500, 700 - baseline)), 0);  // room to practise
}

void TestPracticeSheet::marksAtTopAndBottomEdgesArePrinted()
{
    const SheetLayout layout = SheetLayout::wide();
    QImage buffer = whiteBuffer({982, 341});
    QPainter marks(&buffer);
    // Twelve buffer rows are four canvas pixels, since the buffer is three times the canvas.
    marks.fillRect(QRect(300, 0, 600, 12), Qt::black);                      // top 4 canvas pixels
    marks.fillRect(QRect(1500, buffer.height() - 12, 600, 12), Qt::black);  // bottom edge
    marks.end();

    const QImage page = render(PracticeSheet(3, buffer, layout, QStringLiteral("Geneva")));
    const QRectF d = layout.drawing;
    // Buffer x 300 scales to about 300 × 540 / 2946 ≈ 55 units into the drawing, so the top marks
    // are sought from 60 units in; buffer x 1500 gives about 275, so the bottom ones from 280.
    QVERIFY(darkIn(page, QRectF(d.left() + 60, d.top(), 100, 2)) > 100);
    QVERIFY(darkIn(page, QRectF(d.left() + 280, d.bottom() - 2, 100, 2)) > 100);
}

void TestPracticeSheet::clearedDrawingStillPrintsTheSheet()
{
    const SheetLayout layout = SheetLayout::tall();
    const QImage page = render(PracticeSheet(7, whiteBuffer({488, 706}), layout, QStringLiteral("Geneva")));
    // A cleared drawing leaves its rectangle without ink, but heading and practice line (baseline
    // 350 in the tall layout) are still printed.
    QCOMPARE(darkIn(page, layout.drawing), 0);
    QVERIFY(darkIn(page, QRectF(10, 14, 60, 11)) > 20);
    QVERIFY(darkIn(page, QRectF(10, 340, 200, 10)) > 50);
}

void TestPracticeSheet::printsTheSheetItDraws()
{
    QImage buffer = whiteBuffer({982, 341});
    // One black pixel keeps the drawing from being blank.
    buffer.setPixelColor(1500, 500, Qt::black);
    const PracticeSheet sheet(12, buffer, SheetLayout::wide(), QStringLiteral("Geneva"));
    sheet.print();
    // Page setup comes before printing, and each happens once.
    QCOMPARE(testPlatform().events, (QStringList{"pagesetup", "print"}));
    QCOMPARE(testPlatform().sheets.size(), 1);
    // The printed sheet must equal render(), so printing paints the same way at the same scale.
    QCOMPARE(testPlatform().sheets.first(), render(sheet));
}

DOODLE_TEST_MAIN(TestPracticeSheet)
#include "tst_practicesheet.moc"
