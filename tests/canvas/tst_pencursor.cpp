// The pointer over the sketch area: the pen's square at the size it draws,
// outlined dark with a light rim, white inside for the eraser, and a
// cross-hair at the smallest size.
#include "PenCursor.h"
#include "TestMain.h"

namespace {

// One row of a cursor picture: D dark, W white, . see-through.
QString rowOf(const QImage& picture, int y)
{
    QString row;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        row += c.alpha() == 0 ? '.' : c.lightness() < 64 ? 'D' : c.lightness() > 240 ? 'W' : '?';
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
};

void TestPenCursor::showsThePenSquare_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<bool>("eraser");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("y");  // in device pixels
    QTest::addColumn<QString>("row");

    // clang-format off
    QTest::newRow("size 4, through the middle") << 4 << false << 1.0 << 3 << "WD..DW";
    QTest::newRow("size 4, top edge") << 4 << false << 1.0 << 1 << "WDDDDW";
    QTest::newRow("size 4, rim") << 4 << false << 1.0 << 0 << "WWWWWW";
    QTest::newRow("size 30, through the middle") << 30 << false << 1.0 << 16 << "WD" + repeat('.', 28) + "DW";
    QTest::newRow("size 30, bottom edge") << 30 << false << 1.0 << 30 << "W" + repeat('D', 30) + "W";
    QTest::newRow("eraser 30, through the middle") << 30 << true << 1.0 << 16 << "WD" + repeat('W', 28) + "DW";
    QTest::newRow("eraser 30, top edge") << 30 << true << 1.0 << 1 << "W" + repeat('D', 30) + "W";
    QTest::newRow("size 2, cross-hair through the dot")
        << 2 << false << 1.0 << 10 << "WDDDDDDW....WDDDDDDW";
    QTest::newRow("size 2, end of the upper arm") << 2 << false << 1.0 << 0 << "........WWWW........";
    QTest::newRow("size 2, upper arm") << 2 << false << 1.0 << 3 << "........WDDW........";
    QTest::newRow("size 2, clear above the dot") << 2 << false << 1.0 << 8 << "WWWWWWWW....WWWWWWWW";
    QTest::newRow("eraser 2, cross-hair through the dot")
        << 2 << true << 1.0 << 10 << "WDDDDDDWDWWDWDDDDDDW";
    QTest::newRow("size 8, twice as dense") << 8 << false << 2.0 << 10 << ".WD" + repeat('.', 14) + "DW.";
    // clang-format on
}

void TestPenCursor::showsThePenSquare()
{
    QFETCH(int, p);
    QFETCH(bool, eraser);
    QFETCH(qreal, dpr);
    QFETCH(int, y);
    QFETCH(QString, row);
    const PenSize size = PenSize::atMost(p);
    const QImage picture = PenCursor::picture(size, eraser, dpr);
    const int side = p == 2 ? PenCursor::kCrossSide : p + 2;
    QCOMPARE(picture.size(), QSize(side, side) * dpr);
    QCOMPARE(picture.devicePixelRatio(), dpr);
    QCOMPARE(rowOf(picture, y), row);
    // The pen covers the p pixels from p/2 left of the pointer: the first
    // dark or white pixel of the square's middle row.
    const QPoint hot = PenCursor::hotSpot(size);
    const QString middle = rowOf(picture, int((hot.y() - 1) * dpr));
    if (p > 2)
        QCOMPARE(middle.indexOf('D'), int((hot.x() - p / 2) * dpr));
}

DOODLE_TEST_MAIN(TestPenCursor)
#include "tst_pencursor.moc"
