// The one factor a small screen shrinks the interface by: how design
// rectangles, font sizes and pictures come out on the screen.
#include "FakeBundle.h"
#include "InterfaceScale.h"
#include "Media.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QRandomGenerator>
#include <algorithm>

class TestInterfaceScale : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test, so a factor set by one test never leaks into the next.
    void cleanup() { InterfaceScale::set(1.0); }

    void rectanglesKeepTheirNeighbours_data();
    void rectanglesKeepTheirNeighbours();
    void fontSizesShrinkButStayReadable();
    void picturesShrinkByAreaAverage_data();
    void picturesShrinkByAreaAverage();
    void installedPictureShrinksOncePerSize();
};

void TestInterfaceScale::rectanglesKeepTheirNeighbours_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("shown");
    // clang-format off
    QTest::newRow("as designed")         << 1.0  << QRect(11, 730, 146, 26) << QRect(11, 730, 146, 26);
    // A factor above one leaves rectangles as designed: the scale only ever shrinks.
    QTest::newRow("a larger factor")     << 1.5  << QRect(11, 730, 146, 26) << QRect(11, 730, 146, 26);
    // The expected edges are the design edges times the factor, rounded. Left 11*0.92 = 10.12
    // gives 10, and right 157*0.92 = 144.44 gives 144, so the width is 134. Top 730*0.92 = 671.6
    // gives 672 and bottom 756*0.92 = 695.52 gives 696, so the height is 24.
    QTest::newRow("Previous at 0.92")    << 0.92 << QRect(11, 730, 146, 26) << QRect(10, 672, 134, 24);
    // Left 160*0.92 = 147.2 gives 147 and right 306*0.92 = 281.52 gives 282, so this width is 135
    // against Previous's 134, though both were designed 146 wide.
    QTest::newRow("Next at 0.92")        << 0.92 << QRect(160, 730, 146, 26) << QRect(147, 672, 135, 24);
    // A negative edge rounds as well: -5*0.92 = -4.6 gives -5, and bottom 115*0.92 = 105.8 gives
    // 106, so the height is 111.
    QTest::newRow("above the top")       << 0.92 << QRect(100, -5, 73, 120) << QRect(92, -5, 67, 111);
    // Halves round up: 393*0.5 = 196.5 gives 197 and 425*0.5 = 212.5 gives 213, a width of 16.
    QTest::newRow("the smallest scale")  << 0.5  << QRect(393, 743, 32, 13) << QRect(197, 372, 16, 6);
    // clang-format on
}

void TestInterfaceScale::rectanglesKeepTheirNeighbours()
{
    QFETCH(double, factor);
    QFETCH(QRect, design);
    QFETCH(QRect, shown);
    InterfaceScale::set(factor);
    QCOMPARE(InterfaceScale::rect(design), shown);
    // Edges are mapped alike: a rectangle that starts where another ends
    // still does, and one moved by a whole step lands on the same edges.
    const QRect right = design.translated(design.width(), 0);
    // Because each edge is scaled on its own, a neighbour starting at the design's right edge
    // starts just past the shown right edge.
    QCOMPARE(InterfaceScale::rect(right).left(), shown.right() + 1);
    const QRect below = design.translated(0, design.height());
    QCOMPARE(InterfaceScale::rect(below).top(), shown.bottom() + 1);
    // Scaling a size must agree with scaling a rectangle of that size at the origin.
    QCOMPARE(InterfaceScale::size(QSize(1005, 765)), InterfaceScale::rect(QRect(0, 0, 1005, 765)).size());
}

void TestInterfaceScale::fontSizesShrinkButStayReadable()
{
    InterfaceScale::set(0.92);
    // 12*0.92 = 11.04 gives 11 and 10*0.92 = 9.2 gives 9.
    QCOMPARE(InterfaceScale::pixels(12), 11);
    QCOMPARE(InterfaceScale::pixels(10), 9);
    InterfaceScale::set(0.5);
    // A one-pixel size does not fall to zero at the smallest scale.
    QCOMPARE(InterfaceScale::pixels(1), 1);
}

void TestInterfaceScale::picturesShrinkByAreaAverage_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("shown");
    // Lines one pixel wide, one apart: each shown pixel covers parts of a
    // black and a white one, so an average is grey where a sampled picture
    // would keep pure black and white.
    QImage stripes(120, 40, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // The generator is seeded with 7, so each run checks the same noise; the alpha byte is forced
    // to opaque.
    QImage noise(101, 37, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    // clang-format off
    QTest::newRow("stripes at 0.92")         << stripes << QSize(110, 37);
    // 120*0.67 = 80.4 and 40*0.67 = 26.8 give the 80 by 27 shown size.
    QTest::newRow("stripes at 0.67")         << stripes << QSize(80, 27);
    QTest::newRow("noise, an odd width")     << noise << QSize(93, 34);
    QTest::newRow("noise, only across")      << noise << QSize(51, 37);
    QTest::newRow("noise, further than 1/2") << noise << QSize(40, 15);
    QTest::newRow("a page at 0.92")          << noise.scaled(982, 341) << QSize(904, 314);
    // clang-format on
}

void TestInterfaceScale::picturesShrinkByAreaAverage()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, shown);
    const QImage made = InterfaceScale::smaller(picture, shown);
    QCOMPARE(made.size(), shown);
    // Each shown pixel against the exact average of the area under it.
    const double sx = double(picture.width()) / shown.width(), sy = double(picture.height()) / shown.height();
    // Length of the overlap between the span [from, to) and source pixel k's span [k, k+1).
    const auto share = [](double from, double to, int k) {
        return std::min(to, k + 1.0) - std::max(from, double(k));
    };
    // Every third row is checked, and every column in it.
    for (int y = 0; y < shown.height(); y += 3) {
        for (int x = 0; x < shown.width(); ++x) {
            double sum[3] = {};
            // Visits each source pixel that the shown pixel's area touches, stopping at the
            // picture's edge.
            for (int v = int(y * sy); v < (y + 1) * sy && v < picture.height(); ++v)
                for (int u = int(x * sx); u < (x + 1) * sx && u < picture.width(); ++u) {
                    // Overlap area divided by the whole area sx*sy, so the weights add up to one
                    // and the sums are exact averages.
                    const double w =
                        share(x * sx, (x + 1) * sx, u) * share(y * sy, (y + 1) * sy, v) / (sx * sy);
                    const QRgb p = picture.pixel(u, v);
                    sum[0] += w * qRed(p);
                    sum[1] += w * qGreen(p);
                    sum[2] += w * qBlue(p);
                }
            const QRgb p = made.pixel(x, y);
            const double error =
                std::max({qAbs(qRed(p) - sum[0]), qAbs(qGreen(p) - sum[1]), qAbs(qBlue(p) - sum[2])});
            // Up to 1.5 levels of difference per channel is accepted for rounding in the shrunk
            // picture.
            QVERIFY2(error <= 1.5, qPrintable(QStringLiteral("%1, %2 off by %3").arg(x).arg(y).arg(error)));
        }
    }
    // At the picture's own size nothing changes.
    QCOMPARE(InterfaceScale::smaller(picture, picture.size()), picture);
}

void TestInterfaceScale::installedPictureShrinksOncePerSize()
{
    FakeBundle bundle;
    QVERIFY(bundle.write(QStringLiteral("pQuellbrook.bmp"), bmpBytes({73, 120}, Qt::blue)));
    const QPixmap* designed = pQuellbrook.get();
    QVERIFY(designed);
    // At its designed size, shown() returns the very pixmap get() read.
    QCOMPARE(pQuellbrook.shown(designed->size()), designed);
    const QPixmap* small = pQuellbrook.shown({67, 110});
    QVERIFY(small && small != designed);
    QCOMPARE(small->size(), QSize(67, 110));
    // A second request for the same smaller size returns the same pixmap, so each size is shrunk
    // only once.
    QCOMPARE(pQuellbrook.shown({67, 110}), small);
    // A uniformly blue picture stays exactly blue after shrinking.
    QCOMPARE(small->toImage().pixelColor(30, 50), QColor(Qt::blue));
}

DOODLE_TEST_MAIN(TestInterfaceScale)
#include "tst_interfacescale.moc"
