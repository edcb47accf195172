// Pixel work of the canvas without a widget: the thick line, the oval ring,
// the dirty rectangles and the two reductions of the buffer.
#include "BlockReduction.h"
#include "CanvasRects.h"
#include "OvalFill.h"
#include "PixelProbe.h"
#include "Shape.h"
#include "TestMain.h"
#include "ThickLine.h"

#include <QRandomGenerator>

using namespace probe;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// A buffer for a control of w x h pixels, white.
QImage buffer(int w, int h)
{
    // Each control pixel is a 3 x 3 block of buffer pixels, so buffer(60, 60) is 180 x 180. The
    // shapes take control coordinates and draw at three times their size.
    return white(3 * w, 3 * h);
}

QImage line(QImage image, QPoint a, QPoint b, int p, QRgb colour = kBlack)
{
    // The image arrives by value, so only the returned copy carries the stroke and the caller's
    // image stays as it was. The clip is the whole buffer.
    LineShape().draw(image, a, b, PenSize::atMost(p), colour, image.rect());
    return image;
}

QImage oval(QImage image, QPoint a, QPoint b, int p, QRgb colour = kBlack)
{
    OvalShape().draw(image, a, b, PenSize::atMost(p), colour, image.rect());
    return image;
}

bool fullyInked(const QImage& image, const QRect& r)
{
    // The inked-pixel count alone cannot show that r lies inside the picture, so the intersection
    // check adds that.
    return inkCount(image, r) == r.width() * r.height() && (r & image.rect()) == r;
}

// Every channel either 0 or 255: the sums at both ends of their range.
QImage extremes(int w, int h, quint32 seed)
{
    // A fixed seed makes the same picture on every run.
    QRandomGenerator random(seed);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const quint32 bits = random.generate();
            // The three low bits of each random word set red, green and blue to 0 or 255 apart
            // from one another. A 3 x 3 block's channel sum can then reach both 0 and 9 x 255 =
            // 2295.
            image.setPixel(x, y, qRgb(bits & 1 ? 255 : 0, bits & 2 ? 255 : 0, bits & 4 ? 255 : 0));
        }
    return image;
}

}  // namespace

class TestCanvasPixels : public QObject {
    Q_OBJECT
private slots:
    void dotIsPenSquare_data();
    void dotIsPenSquare();
    void straightStrokeIsPenWideWithSquareEnds_data();
    void straightStrokeIsPenWideWithSquareEnds();
    void diagonalStrokeIsWiderBySquareRootOfTwo();
    void strokeFillsExactlyItsChangedRectangleBounds_data();
    void strokeFillsExactlyItsChangedRectangleBounds();
    void strokeIsSameFromEitherEnd();
    void strokeHasNoHolesAndJointsAreCovered();
    void clippingMatchesDrawingIntoALargerPicture_data();
    void clippingMatchesDrawingIntoALargerPicture();
    void clipRectangleIsRespected();

    void ovalRingIsHalfPenThickAtTheAxes_data();
    void ovalRingIsHalfPenThickAtTheAxes();
    void ovalWhitensItsInterior();
    void ovalWithoutExtentPaintsNothing();
    void ovalNarrowerThanThePenIsSolid();
    void whiteOvalErasesTheWholeOuterOval();
    void ovalFillIsSymmetricAndClipped();

    void shapeByTool();
    void penSizes_data();
    void penSizes();
    void previewRectangle_data();
    void previewRectangle();

    void averageIsTheMeanOfEachBlock();
    void averageMatchesThePlainReduction_data();
    void averageMatchesThePlainReduction();
    void averageSmoothsStrokeEdges();
    void pickCentreKeepsOnePixelPerBlock();
    void screenImageAtHigherDensity();
    void otherPictureFormatsAreReadAndDrawnSafely();
};

void TestCanvasPixels::dotIsPenSquare_data()
{
    // clang-format off
    QTest::addColumn<int>("p");
    QTest::newRow("start size 2") << 2;
    QTest::newRow("size 8") << 8;
    QTest::newRow("largest 30") << 30;
    // clang-format on
}

void TestCanvasPixels::dotIsPenSquare()
{
    QFETCH(int, p);
    const QImage image = line(buffer(60, 60), {30, 30}, {30, 30}, p);
    // Centred on buffer pixel 90, the control point (30, 30) times three. The pen square is 3p
    // buffer pixels a side. For p = 8 it runs from 90 - 12 = 78 to 101, 24 pixels each way.
    const QRect expected(90 - 3 * p / 2, 90 - 3 * p / 2, 3 * p, 3 * p);
    QCOMPARE(inkBounds(image), expected);
    QVERIFY(fullyInked(image, expected));
    // At the starting size the dot is 6 x 6 buffer pixels, the 2 x 2 control pen at three times.
    if (p == 2)
        QCOMPARE(expected.size(), QSize(6, 6));
}

void TestCanvasPixels::straightStrokeIsPenWideWithSquareEnds_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<int>("p");
    QTest::newRow("horizontal p2") << QPoint(10, 20) << QPoint(50, 20) << 2;
    QTest::newRow("horizontal backwards p30") << QPoint(70, 40) << QPoint(25, 40) << 30;
    QTest::newRow("vertical p2") << QPoint(30, 10) << QPoint(30, 60) << 2;
    QTest::newRow("vertical upwards p12") << QPoint(30, 60) << QPoint(30, 15) << 12;
    // clang-format on
}

void TestCanvasPixels::straightStrokeIsPenWideWithSquareEnds()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(int, p);
    const QImage image = line(buffer(100, 100), a, b, p);
    // p wide across, and reaching p/2 past each end point, at 3x.
    const QRect expected = CanvasRects::toBuffer(CanvasRects::segment(a, b, PenSize::atMost(p)));
    QCOMPARE(inkBounds(image), expected);
    QVERIFY(fullyInked(image, expected));
    const bool horizontal = a.y() == b.y();
    // The stroke's width across is three times the pen: for "horizontal backwards p30" the band is
    // 90 buffer rows high.
    QCOMPARE(horizontal ? expected.height() : expected.width(), 3 * p);
}

void TestCanvasPixels::diagonalStrokeIsWiderBySquareRootOfTwo()
{
    const int p = 10;
    const QImage image = line(buffer(100, 100), {20, 20}, {80, 80}, p);
    // A 45-degree band of horizontal run r is r / sqrt(2) wide: 2 x 3p / sqrt(2) = 1.41 x 3p.
    for (int y : {120, 150, 180})
        QCOMPARE(runInRow(image, y), 2 * 3 * p);
    // Square ends: the corners of the end squares are painted.
    QVERIFY(isInk(image.pixel(3 * 20 - 15, 3 * 20 - 15)));
    // The far corner of the end square: 3 * 80 plus 14, the last pixel of the 30-pixel pen square
    // centred there.
    QVERIFY(isInk(image.pixel(3 * 80 + 14, 3 * 80 + 14)));
    // The start square's top-right corner lies off the band's diagonal axis. It is inked only if
    // the end is a full square and not a rounded cap.
    QVERIFY(isInk(image.pixel(3 * 20 + 14, 3 * 20 - 15)));
}

void TestCanvasPixels::strokeFillsExactlyItsChangedRectangleBounds_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<int>("p");
    QTest::newRow("shallow down-right") << QPoint(5, 10) << QPoint(90, 23) << 2;
    QTest::newRow("steep up-left") << QPoint(60, 90) << QPoint(51, 7) << 6;
    QTest::newRow("down-left") << QPoint(80, 20) << QPoint(15, 70) << 30;
    QTest::newRow("one pixel step") << QPoint(40, 40) << QPoint(41, 41) << 4;
    // clang-format on
}

void TestCanvasPixels::strokeFillsExactlyItsChangedRectangleBounds()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(int, p);
    const QImage image = line(buffer(100, 100), a, b, p);
    // The dirty rectangle, mapped to the buffer, must equal the ink's bounds exactly. A larger
    // rectangle would repaint for nothing, and a smaller one would leave ink unrepainted.
    QCOMPARE(inkBounds(image), CanvasRects::toBuffer(CanvasRects::segment(a, b, PenSize::atMost(p))));
}

void TestCanvasPixels::strokeIsSameFromEitherEnd()
{
    const QList<QPair<QPoint, QPoint>> segments{
        {{10, 10}, {70, 33}}, {{70, 10}, {12, 44}}, {{5, 50}, {95, 50}}, {{33, 90}, {34, 2}}};
    for (const auto& [a, b] : segments)
        for (int p : {2, 8, 30})
            QCOMPARE(line(buffer(100, 100), a, b, p), line(buffer(100, 100), b, a, p));
}

void TestCanvasPixels::strokeHasNoHolesAndJointsAreCovered()
{
    const QList<QPoint> path{{10, 10}, {40, 18}, {45, 60}, {12, 35}, {80, 80}, {81, 20}};
    // With p = 6 the pen square is 18 buffer pixels, so each joint's square spans 3x - 9 to 3x +
    // 8. For (10, 10) that is 21 to 38.
    const int p = 6;
    QImage image = buffer(100, 100);
    for (int i = 1; i < path.size(); ++i)
        image = line(image, path[i - 1], path[i], p);
    // Each joint carries the full pen square of the point both segments share.
    for (const QPoint& at : path)
        QVERIFY(fullyInked(image, QRect(3 * at.x() - 9, 3 * at.y() - 9, 18, 18)));
    // A single segment's ink is one unbroken run in every row.
    const QImage single = line(buffer(100, 100), {10, 12}, {90, 31}, 2);
    const QRect box = inkBounds(single);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const int run = runInRow(single, y);
        // If all ink in the row equals the run found, the row holds a single run and no second run
        // split off by a gap.
        QCOMPARE(inkCount(single, QRect(0, y, single.width(), 1)), run);
        // A pen-2 stroke is at least 3 x 2 = 6 buffer pixels wide in every row.
        QVERIFY(run >= 6);
    }
}

void TestCanvasPixels::clippingMatchesDrawingIntoALargerPicture_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::newRow("leaves left, negative x") << QPoint(20, 20) << QPoint(-30, 35);
    QTest::newRow("leaves top, negative y") << QPoint(20, 20) << QPoint(45, -12);
    QTest::newRow("leaves right") << QPoint(40, 30) << QPoint(77, 10);
    QTest::newRow("leaves bottom") << QPoint(10, 30) << QPoint(30, 55);
    QTest::newRow("crosses the whole picture") << QPoint(-20, -5) << QPoint(80, 60);
    QTest::newRow("on the edge") << QPoint(0, 0) << QPoint(50, 0);
    QTest::newRow("wholly outside") << QPoint(-40, -40) << QPoint(-20, -30);
    // clang-format on
}

void TestCanvasPixels::clippingMatchesDrawingIntoALargerPicture()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    // Moving both ends 60 control pixels puts the picture at buffer offset 180. The roomy buffer
    // then holds the whole shape, and copying out 150 x 120 from there gives the same window as
    // the small 50 x 40 control buffer.
    const QPoint shift(60, 60);
    for (int p : {2, 14}) {
        // Clipping must give what drawing into the larger picture and cutting out the window
        // gives. This holds when an end lies at a negative coordinate and when the whole segment
        // is outside, where both sides stay white.
        const QImage clipped = line(buffer(50, 40), a, b, p);
        const QImage roomy = line(buffer(170, 160), a + shift, b + shift, p);
        QCOMPARE(clipped, roomy.copy(QRect(3 * shift, QSize(150, 120))));
        const QImage ring = oval(buffer(50, 40), a, b, p);
        const QImage roomyRing = oval(buffer(170, 160), a + shift, b + shift, p);
        QCOMPARE(ring, roomyRing.copy(QRect(3 * shift, QSize(150, 120))));
    }
}

void TestCanvasPixels::clipRectangleIsRespected()
{
    QImage image = buffer(40, 40);
    // The clip is in buffer pixels, like image.rect() in the helpers. The diagonal's band crosses
    // it, so some ink must land there and none outside.
    const QRect clip(30, 30, 20, 10);
    LineShape().draw(image, {0, 0}, {39, 39}, PenSize::atMost(10), kBlack, clip);
    QVERIFY(inkCount(image) > 0);
    QVERIFY(clip.contains(inkBounds(image)));
}

void TestCanvasPixels::ovalRingIsHalfPenThickAtTheAxes_data()
{
    // clang-format off
    QTest::addColumn<int>("p");
    QTest::newRow("p2") << 2;
    QTest::newRow("p6") << 6;
    QTest::newRow("p20") << 20;
    // clang-format on
}

void TestCanvasPixels::ovalRingIsHalfPenThickAtTheAxes()
{
    QFETCH(int, p);
    // The corners are given bottom-right first. The box is control (10, 20) to (100, 80), or
    // buffer x 30 to 299 and y 60 to 239.
    const QImage image = oval(buffer(120, 100), {100, 80}, {10, 20}, p);  // box 10,20 90 x 60
    QCOMPARE(inkBounds(image), QRect(30, 60, 270, 180));
    // The ring is half the pen thick in buffer pixels: for p = 6 that is 9, within one pixel
    // either way.
    const int half = 3 * p / 2;
    // Left and right ends of the horizontal axis (rows either side of it).
    for (int y : {149, 150}) {
        QVERIFY(qAbs(runInRow(image, y, 30) - half) <= 1);
        QVERIFY(qAbs(runInRow(image, y, 150) - half) <= 1);
    }
    // Top and bottom ends of the vertical axis, counted down a column.
    for (int x : {164, 165}) {
        int top = 0, bottom = 0;
        while (isInk(image.pixel(x, 60 + top)))
            ++top;
        while (isInk(image.pixel(x, 239 - bottom)))
            ++bottom;
        QVERIFY2(qAbs(top - half) <= 1 && qAbs(bottom - half) <= 1,
                 qPrintable(QStringLiteral("top %1 bottom %2").arg(top).arg(bottom)));
    }
    // The centre of the box stays white inside the ring.
    QCOMPARE(image.pixel(165, 150), kWhite);
}

void TestCanvasPixels::ovalWhitensItsInterior()
{
    QImage image = buffer(60, 60);
    // A black background shows that the oval paints its interior white as well as drawing the
    // ring.
    image.fill(Qt::black);
    image = oval(image, {10, 10}, {50, 40}, 4, qRgb(255, 0, 0));
    QCOMPARE(image.pixel(90, 75), kWhite);                   // centre
    QCOMPARE(image.pixel(3 * 10 + 3, 75), qRgb(255, 0, 0));  // ring, 6 buffer pixels thick
    QCOMPARE(image.pixel(5, 5), kBlack);                     // outside the box, untouched
}

void TestCanvasPixels::ovalWithoutExtentPaintsNothing()
{
    // A zero-width box, a zero-height box and a single point all give no ink.
    for (const QPoint& end : {QPoint(20, 20), QPoint(40, 20), QPoint(20, 45)})
        QCOMPARE(inkCount(oval(buffer(60, 60), {20, 20}, end, 6)), 0);
}

void TestCanvasPixels::ovalNarrowerThanThePenIsSolid()
{
    // Each side of the ring would be half of pen 6, 9 buffer pixels. That is more than half of the
    // 12-pixel width, so the two sides meet and no white gap is left.
    const QImage image = oval(buffer(60, 60), {20, 10}, {24, 50}, 6);  // 4 wide, pen 6
    QCOMPARE(inkBounds(image), QRect(60, 30, 12, 120));
    for (int y = 35; y < 145; y += 10)
        QCOMPARE(inkCount(image, QRect(0, y, image.width(), 1)), runInRow(image, y));
    QCOMPARE(image.pixel(66, 90), kBlack);
}

void TestCanvasPixels::whiteOvalErasesTheWholeOuterOval()
{
    QImage image = buffer(60, 60);
    image.fill(Qt::black);
    // A white ring on black leaves every pixel inside the outer oval white, the same as filling
    // its 120 x 90 buffer box white.
    image = oval(image, {10, 10}, {50, 40}, 4, kWhite);
    QImage expected = buffer(60, 60);
    expected.fill(Qt::black);
    OvalFill::fill(expected, QRect(30, 30, 120, 90), kWhite);
    QCOMPARE(image, expected);
    QCOMPARE(image.pixel(90, 75), kWhite);
}

void TestCanvasPixels::ovalFillIsSymmetricAndClipped()
{
    QImage image = white(41, 30);
    // The box leaves 3 columns free on each side (3 + 35 + 3 = 41) and 2 rows above and below (2 +
    // 26 + 2 = 30). It is centred, so turning the picture both ways must leave it unchanged.
    OvalFill::fill(image, QRect(3, 2, 35, 26), kBlack);
    QCOMPARE(image, image.mirrored(true, true));
    QCOMPARE(inkBounds(image), QRect(3, 2, 35, 26));
    QImage clipped = white(41, 30);
    // Moving the box by (50, 40) maps (-20, -10) to (30, 30). The clipped fill must match that
    // window of the roomy one.
    OvalFill::fill(clipped, QRect(-20, -10, 50, 40), kBlack);
    QImage roomy = white(91, 70);
    OvalFill::fill(roomy, QRect(30, 30, 50, 40), kBlack);
    QCOMPARE(clipped, roomy.copy(50, 40, 41, 30));
}

void TestCanvasPixels::shapeByTool()
{
    QImage image = buffer(40, 40);
    // The pen tool's shape draws nothing in a drag from press to release.
    Shape::forTool(Tool::Pen).draw(image, {5, 5}, {30, 30}, PenSize::atMost(4), kBlack, image.rect());
    QCOMPARE(inkCount(image), 0);
    QVERIFY(dynamic_cast<const LineShape*>(&Shape::forTool(Tool::Line)));
    QVERIFY(dynamic_cast<const OvalShape*>(&Shape::forTool(Tool::Oval)));
    // For pen 30 a line's margin is 30 / 2 + 1 = 16, while an oval keeps 1.
    QCOMPARE(Shape::forTool(Tool::Line).margin(PenSize::atMost(30)), 16);
    QCOMPARE(Shape::forTool(Tool::Oval).margin(PenSize::atMost(30)), 1);
}

void TestCanvasPixels::penSizes_data()
{
    // clang-format off
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bigger");
    QTest::addColumn<int>("smaller");
    // Sizes are even from 2 to 30, with odd requests rounded down. Each size step moves by 2 and
    // stops at either end.
    QTest::newRow("smallest") << 2 << 2 << 4 << 2;
    QTest::newRow("middle") << 16 << 16 << 18 << 14;
    QTest::newRow("biggest") << 30 << 30 << 30 << 28;
    QTest::newRow("odd rounds down") << 7 << 6 << 8 << 4;
    QTest::newRow("too small") << -5 << 2 << 4 << 2;
    QTest::newRow("too big") << 99 << 30 << 30 << 28;
    // clang-format on
}

void TestCanvasPixels::penSizes()
{
    QFETCH(int, asked);
    QFETCH(int, size);
    QFETCH(int, bigger);
    QFETCH(int, smaller);
    const PenSize pen = PenSize::atMost(asked);
    QCOMPARE(pen.pixels(), size);
    QCOMPARE(pen.bigger().pixels(), bigger);
    QCOMPARE(pen.smaller().pixels(), smaller);
    QCOMPARE(PenSize().pixels(), 2);
}

void TestCanvasPixels::previewRectangle_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<QPoint>("now");
    QTest::addColumn<int>("m");
    QTest::addColumn<QRect>("expected");
    // In this data the rectangle reaches m pixels above and left of the three points and 2m - 1
    // below and right. For "upwards and left", x runs from -5 - 4 = -9 to 50 + 7 = 57, so it is 67
    // wide.
    QTest::newRow("first preview of a line, p2")
        << QPoint(10, 10) << QPoint(10, 10) << QPoint(10, 10) << 2 << QRect(8, 8, 6, 6);
    QTest::newRow("growing") << QPoint(10, 10) << QPoint(20, 15) << QPoint(30, 40) << 1
                             << QRect(9, 9, 23, 33);
    QTest::newRow("shrinking back keeps the old end")
        << QPoint(10, 10) << QPoint(30, 40) << QPoint(12, 11) << 1 << QRect(9, 9, 23, 33);
    QTest::newRow("upwards and left")
        << QPoint(50, 50) << QPoint(40, 45) << QPoint(-5, 20) << 4 << QRect(-9, 16, 67, 42);
    // clang-format on
}

void TestCanvasPixels::previewRectangle()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, last);
    QFETCH(QPoint, now);
    QFETCH(int, m);
    QFETCH(QRect, expected);
    const QRect r = CanvasRects::preview(press, last, now, m);
    QCOMPARE(r, expected);
    // The line it refreshes for lies inside, whatever the pen (m = p/2 + 1).
    const int p = 2 * (m - 1);
    if (p > 0) {
        QVERIFY(r.contains(CanvasRects::segment(press, now, PenSize::atMost(p))));
        QVERIFY(r.contains(CanvasRects::segment(press, last, PenSize::atMost(p))));
    }
}

void TestCanvasPixels::averageIsTheMeanOfEachBlock()
{
    const QImage big = noise(3 * 17, 3 * 11, 4711);
    // Clipped to the 17 x 11 control area, this leaves x 0 to 12 and y 3 to 10, so 13 x 8.
    const QRect area(-2, 3, 15, 20);  // reaches past the left and bottom edges
    const QImage small = BlockReduction::average(big, area);
    QCOMPARE(small.size(), QSize(13, 8));
    QCOMPARE(small.format(), QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) {
                    // The area's top is row 3 and its left edge clips to 0. So small (x, y)
                    // averages the block at buffer (3x, 3(y + 3)).
                    const QRgb p = big.pixel(3 * x + dx, 3 * (y + 3) + dy);
                    r += qRed(p), g += qGreen(p), b += qBlue(p);
                }
            // Adding 4 before dividing by 9 rounds to nearest: a sum of 13 gives 1 and a sum of 14
            // gives 2.
            QCOMPARE(small.pixel(x, y), qRgb((r + 4) / 9, (g + 4) / 9, (b + 4) / 9));
        }
}

void TestCanvasPixels::averageMatchesThePlainReduction_data()
{
    QTest::addColumn<QImage>("big");
    QTest::addColumn<QRect>("area");
    // clang-format off
    QTest::newRow("ragged buffer, area past every edge") << noise(3 * 37 + 2, 3 * 9 + 1, 1) << QRect(-3, -2, 50, 20);
    QTest::newRow("narrower than four blocks")           << noise(3 * 3, 3 * 4, 2)          << QRect(0, 0, 3, 4);
    QTest::newRow("four blocks and a tail")              << noise(3 * 7, 3 * 2, 3)          << QRect(0, 0, 7, 2);
    QTest::newRow("odd start inside")                    << noise(3 * 40, 3 * 6, 4)         << QRect(5, 1, 29, 4);
    QTest::newRow("right and bottom edges")              << noise(3 * 33, 3 * 12, 5)        << QRect(21, 7, 12, 5);
    QTest::newRow("channels at 0 and 255")               << extremes(3 * 64, 3 * 8, 6)      << QRect(0, 0, 64, 8);
    // A buffer of 2946 x 1023 is three times a 982 x 341 control.
    QTest::newRow("the wide canvas")                     << noise(2946, 1023, 7)            << QRect(0, 0, 982, 341);
    // clang-format on
}

void TestCanvasPixels::averageMatchesThePlainReduction()
{
    QFETCH(QImage, big);
    QFETCH(QRect, area);
    const QImage plain = BlockReduction::averagePlain(big, area);
    QCOMPARE(BlockReduction::average(big, area), plain);
    // Into a larger picture, as the paint path uses it: the same pixels at its top-left.
    QImage into(plain.width() + 5, plain.height() + 2, QImage::Format_RGB32);
    into.fill(Qt::green);
    // The returned rectangle is the area clipped to the whole control pixels of the buffer, the
    // width and height divided by 3 and rounded down.
    QCOMPARE(BlockReduction::averageInto(into, big, area),
             area & QRect(0, 0, big.width() / 3, big.height() / 3));
    QCOMPARE(into.copy(plain.rect()), plain);
    // Pixels to the right of the reduced block keep their green, so nothing is written outside it.
    QCOMPARE(into.pixel(plain.width(), 0), QColor(Qt::green).rgb());
}

void TestCanvasPixels::averageSmoothsStrokeEdges()
{
    // A 2-pixel stroke whose edges fall inside blocks shows grey edge pixels.
    QImage big = buffer(20, 20);
    ThickLine::fill(big, {0, 28}, {59, 28}, {60, 6}, kBlack);  // buffer rows 28..33
    const QImage small = BlockReduction::average(big, QRect(0, 0, 20, 20));
    QCOMPARE(small.pixel(5, 8), kWhite);
    QCOMPARE(small.pixel(5, 9), qRgb(85, 85, 85));  // rows 27, 28, 29: two of three inked
    QCOMPARE(small.pixel(5, 10), kBlack);
    // Row 11 covers buffer rows 33 to 35, and only row 33 is inked. Two-thirds white gives 170.
    QCOMPARE(small.pixel(5, 11), qRgb(170, 170, 170));
}

void TestCanvasPixels::pickCentreKeepsOnePixelPerBlock()
{
    // 41 x 22 buffer pixels make 13 x 7 whole blocks.
    const QImage big = noise(3 * 13 + 2, 3 * 7 + 1, 99);  // ragged sides drop the partial blocks
    const QImage small = BlockReduction::pickCentre(big);
    QCOMPARE(small.size(), QSize(13, 7));
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            QCOMPARE(small.pixel(x, y), big.pixel(3 * x + 1, 3 * y + 1));
    // A start-size stroke on block boundaries stays exactly 2 pixels wide.
    const QImage stroke = line(buffer(30, 30), {5, 15}, {25, 15}, 2);
    const QImage picked = BlockReduction::pickCentre(stroke);
    // The pen-2 line covers buffer rows 42 to 47 and columns 12 to 77. The block centres inside
    // are rows 43 and 46 (control rows 14 and 15) and columns 13 to 76 (control 4 to 25).
    QCOMPARE(inkBounds(picked), QRect(4, 14, 22, 2));
}

void TestCanvasPixels::screenImageAtHigherDensity()
{
    QImage big = buffer(20, 10);
    big.fill(qRgb(10, 200, 30));
    const QImage twice = BlockReduction::forScreen(big, QRect(2, 2, 10, 5), 2.0);
    // At ratio 2 the 10 x 5 control area becomes 20 x 10 device pixels.
    QCOMPARE(twice.size(), QSize(20, 10));
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    // The mask drops the top byte, so only the colour channels are compared.
    QCOMPARE(twice.pixel(7, 3) & 0xffffffu, qRgb(10, 200, 30) & 0xffffffu);
    const QImage thrice = BlockReduction::forScreen(big, QRect(0, 0, 20, 10), 3.0);
    // At ratio 3 each buffer pixel is one device pixel, so 20 x 10 control pixels give the 60 x 30
    // buffer size.
    QCOMPARE(thrice.size(), big.size());
    QCOMPARE(BlockReduction::forScreen(big, QRect(0, 0, 4, 4), 1.0),
             BlockReduction::average(big, QRect(0, 0, 4, 4)));
}

void TestCanvasPixels::otherPictureFormatsAreReadAndDrawnSafely()
{
    // A buffer handed in by other code in a 24-bit format is neither overrun nor misread.
    QImage narrow = buffer(10, 10).convertToFormat(QImage::Format_RGB888);
    ThickLine::fill(narrow, {0, 0}, {18, 18}, {6, 6}, kBlack);
    // The 24-bit picture comes back in the 32-bit format. Its pixels match a pen-2 line from
    // control (1, 1) to (7, 7) drawn into a normal buffer.
    QCOMPARE(narrow.format(), QImage::Format_RGB32);
    QCOMPARE(narrow, line(buffer(10, 10), {1, 1}, {7, 7}, 2));
    const QImage rgb888 = narrow.convertToFormat(QImage::Format_RGB888);
    // Both reductions give the same result from 24-bit pixels as from the 32-bit picture.
    QCOMPARE(BlockReduction::pickCentre(rgb888), BlockReduction::pickCentre(narrow));
    QCOMPARE(BlockReduction::average(rgb888, QRect(0, 0, 10, 10)),
             BlockReduction::average(narrow, QRect(0, 0, 10, 10)));
}

DOODLE_TEST_MAIN(TestCanvasPixels)
#include "tst_canvaspixels.moc"
