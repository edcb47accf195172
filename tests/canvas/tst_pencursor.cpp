// The pointer over the sketch area: the pen's square at the size it draws
// and in its colour, with an outline and a rim that stand out from it,
// white for the eraser, and a cross-hair at the smallest size.
#include "PenCursor.h"
#include "TestMain.h"

#include <QRegularExpression>

namespace {

// One row of a cursor picture: D dark, W white, R red, Y yellow, . see-through.
QString rowOf(const QImage& picture, int y)
{
    QString row;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        row += c.alpha() == 0             ? '.'
               : c == QColor(220, 0, 0)   ? 'R'
               : c == QColor(240, 220, 0) ? 'Y'
               : c.lightness() < 64       ? 'D'
               : c.lightness() > 240      ? 'W'
                                          : '?';
    }
    return row;
}

QString repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

}  // namespace

class TestPenCursor : public QObject {
    Q_OBJECT
private slots:
    void showsThePenSquare_data();
    void showsThePenSquare();
    void coloursMakeDifferentPointers();
};

void TestPenCursor::showsThePenSquare_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("y");  // in device pixels
    QTest::addColumn<QString>("row");

    const QColor black(Qt::black);
    const QColor white(Qt::white);  // the eraser
    const QColor red(220, 0, 0);
    const QColor yellow(240, 220, 0);
    // clang-format off
    QTest::newRow("black 4, through the middle") << 4 << black << 1.0 << 3 << "DWDDWD";
    QTest::newRow("black 4, top edge") << 4 << black << 1.0 << 1 << "DWWWWD";
    QTest::newRow("black 4, rim") << 4 << black << 1.0 << 0 << "DDDDDD";
    QTest::newRow("black 30, through the middle") << 30 << black << 1.0 << 16 << "DW" + repeat('D', 28) + "WD";
    QTest::newRow("black 30, bottom edge") << 30 << black << 1.0 << 30 << "D" + repeat('W', 30) + "D";
    QTest::newRow("red 30, through the middle") << 30 << red << 1.0 << 16 << "DW" + repeat('R', 28) + "WD";
    // Yellow is light to the eye, though no lighter than red by the numbers.
    QTest::newRow("yellow 30, through the middle") << 30 << yellow << 1.0 << 16 << "WD" + repeat('Y', 28) + "DW";
    QTest::newRow("eraser 30, through the middle") << 30 << white << 1.0 << 16 << "WD" + repeat('W', 28) + "DW";
    QTest::newRow("eraser 30, top edge") << 30 << white << 1.0 << 1 << "W" + repeat('D', 30) + "W";
    QTest::newRow("black 2, cross-hair through the dot")
        << 2 << black << 1.0 << 10 << "WDDDDDDWWDDWWDDDDDDW";
    QTest::newRow("red 2, cross-hair through the dot")
        << 2 << red << 1.0 << 10 << "WDDDDDDWWRRWWDDDDDDW";
    QTest::newRow("black 2, end of the upper arm") << 2 << black << 1.0 << 0 << "........WWWW........";
    QTest::newRow("black 2, upper arm") << 2 << black << 1.0 << 3 << "........WDDW........";
    QTest::newRow("black 2, above the dot") << 2 << black << 1.0 << 8 << repeat('W', 20);
    QTest::newRow("eraser 2, above the dot") << 2 << white << 1.0 << 8 << "WWWWWWWWDDDDWWWWWWWW";
    QTest::newRow("eraser 2, cross-hair through the dot")
        << 2 << white << 1.0 << 10 << "WDDDDDDWDWWDWDDDDDDW";
    QTest::newRow("black 8, twice as dense") << 8 << black << 2.0 << 10 << ".DW" + repeat('D', 14) + "WD.";
    // clang-format on
}

void TestPenCursor::showsThePenSquare()
{
    QFETCH(int, p);
    QFETCH(QColor, colour);
    QFETCH(qreal, dpr);
    QFETCH(int, y);
    QFETCH(QString, row);
    const PenSize size = PenSize::atMost(p);
    const QImage picture = PenCursor::picture(size, colour, dpr);
    const int side = p == 2 ? PenCursor::kCrossSide : p + 2;
    QCOMPARE(picture.size(), QSize(side, side) * dpr);
    QCOMPARE(picture.devicePixelRatio(), dpr);
    QCOMPARE(rowOf(picture, y), row);
    // The pen covers the p pixels from p/2 left of the pointer: the square
    // starts one device pixel in from the rim.
    const QPoint hot = PenCursor::hotSpot(size);
    const QString middle = rowOf(picture, int((hot.y() - 1) * dpr));
    if (p > 2)
        QCOMPARE(middle.indexOf(QRegularExpression(QStringLiteral("[^.]"))) + 1,
                 int((hot.x() - p / 2) * dpr));
}

void TestPenCursor::coloursMakeDifferentPointers()
{
    // Black, red and white pens of one size each have a pointer of their own.
    for (const int p : {2, 16}) {
        const PenSize size = PenSize::atMost(p);
        const QImage black = PenCursor::picture(size, Qt::black);
        QVERIFY(black != PenCursor::picture(size, QColor(220, 0, 0)));
        QVERIFY(black != PenCursor::picture(size, Qt::white));
    }
}

DOODLE_TEST_MAIN(TestPenCursor)
#include "tst_pencursor.moc"
