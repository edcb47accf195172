// The one factor a small screen shrinks the interface by: how design
// rectangles, font sizes and pictures come out on the screen.
#include "FakeBundle.h"
#include "InterfaceScale.h"
#include "Media.h"
#include "TestMain.h"
#include "TestPictures.h"

class TestInterfaceScale : public QObject {
    Q_OBJECT
private slots:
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
    QTest::newRow("a larger factor")     << 1.5  << QRect(11, 730, 146, 26) << QRect(11, 730, 146, 26);
    QTest::newRow("Previous at 0.92")    << 0.92 << QRect(11, 730, 146, 26) << QRect(10, 672, 134, 24);
    QTest::newRow("Next at 0.92")        << 0.92 << QRect(160, 730, 146, 26) << QRect(147, 672, 135, 24);
    QTest::newRow("above the top")       << 0.92 << QRect(100, -5, 73, 120) << QRect(92, -5, 67, 111);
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
    QCOMPARE(InterfaceScale::rect(right).left(), shown.right() + 1);
    const QRect below = design.translated(0, design.height());
    QCOMPARE(InterfaceScale::rect(below).top(), shown.bottom() + 1);
    QCOMPARE(InterfaceScale::size(QSize(1005, 765)), InterfaceScale::rect(QRect(0, 0, 1005, 765)).size());
}

void TestInterfaceScale::fontSizesShrinkButStayReadable()
{
    InterfaceScale::set(0.92);
    QCOMPARE(InterfaceScale::pixels(12), 11);
    QCOMPARE(InterfaceScale::pixels(10), 9);
    InterfaceScale::set(0.5);
    QCOMPARE(InterfaceScale::pixels(1), 1);
}

void TestInterfaceScale::picturesShrinkByAreaAverage_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("0.92") << 0.92;
    QTest::newRow("0.67") << 0.67;
}

void TestInterfaceScale::picturesShrinkByAreaAverage()
{
    // Lines one pixel wide, one apart: each shown pixel covers parts of a
    // black and a white one, so an average is grey where a sampled picture
    // would keep pure black and white.
    QFETCH(double, factor);
    InterfaceScale::set(factor);
    QImage stripes(120, 40, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage shown = InterfaceScale::smaller(stripes);
    QCOMPARE(shown.size(), InterfaceScale::size(stripes.size()));
    for (int x = 0; x < shown.width(); ++x) {
        // The exact share of black under shown column x.
        const double from = x / (shown.width() / 120.0), to = (x + 1) / (shown.width() / 120.0);
        double black = 0;
        for (int k = int(from); k < to; k += 1)
            if (k % 2 == 0)
                black += std::min(to, k + 1.0) - std::max(from, double(k));
        const double grey = 255 * (1 - black / (to - from));
        QVERIFY2(qAbs(qGray(shown.pixel(x, 20)) - grey) <= 2, qPrintable(QString::number(x)));
    }
    // At the picture's own size nothing changes.
    QCOMPARE(InterfaceScale::smaller(stripes, stripes.size()), stripes);
}

void TestInterfaceScale::installedPictureShrinksOncePerSize()
{
    FakeBundle bundle;
    QVERIFY(bundle.write(QStringLiteral("pQuellbrook.bmp"), bmpBytes({73, 120}, Qt::blue)));
    const QPixmap* designed = pQuellbrook.get();
    QVERIFY(designed);
    QCOMPARE(pQuellbrook.shown(designed->size()), designed);
    const QPixmap* small = pQuellbrook.shown({67, 110});
    QVERIFY(small && small != designed);
    QCOMPARE(small->size(), QSize(67, 110));
    QCOMPARE(pQuellbrook.shown({67, 110}), small);
    QCOMPARE(small->toImage().pixelColor(30, 50), QColor(Qt::blue));
}

DOODLE_TEST_MAIN(TestInterfaceScale)
#include "tst_interfacescale.moc"
