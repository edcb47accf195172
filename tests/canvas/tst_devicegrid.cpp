// The canvas on a screen whose device pixels do not line up with its
// control pixels: where control pixels fall on the device, which pixel the
// pointer stands for, and the device pixels made from the buffer.
#include "BlockReduction.h"
#include "DeviceGrid.h"
#include "PixelProbe.h"
#include "TestMain.h"

#include <utility>

using namespace probe;

namespace {

// The lesson page's sketch area on a 1366 x 768 screen: designed 982 x 341
// at 11, 352, shown 904 x 314 at 10, 324 in the content, below a 21-pixel
// menu bar.
const DeviceGrid kPageAt92(904.0 / 982, 314.0 / 341, QPointF(10, 345));

}  // namespace

class TestDeviceGrid : public QObject {
    Q_OBJECT
private slots:
    void coverAndUnder_data();
    void coverAndUnder();
    void pointerStandsForTheMiddleOfItsDevicePixel_data();
    void pointerStandsForTheMiddleOfItsDevicePixel();

    void uniformDrawingStaysUniformUpToItsEdges();
    void straddlingPixelTakesEachSideByItsShare_data();
    void straddlingPixelTakesEachSideByItsShare();
    void partPaintedAloneMatchesTheWhole_data();
    void partPaintedAloneMatchesTheWhole();
    void vectorCodeMatchesThePlainOne_data() { partPaintedAloneMatchesTheWhole_data(); }
    void vectorCodeMatchesThePlainOne();
    void finePatternIsAveragedNotSampled();
};

void TestDeviceGrid::coverAndUnder_data()
{
    QTest::addColumn<DeviceGrid>("grid");
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QRect>("cover");  // the device pixels on any of `control`
    QTest::addColumn<QRect>("under");  // the control pixels on any of `cover`
    // clang-format off
    QTest::newRow("whole, moved")   << DeviceGrid(1, QPointF(11, 352)) << QRect(0, 0, 5, 5)
                                    << QRect(11, 352, 5, 5) << QRect(0, 0, 5, 5);
    QTest::newRow("twice")          << DeviceGrid(2, QPointF()) << QRect(3, 4, 5, 6)
                                    << QRect(6, 8, 10, 12) << QRect(3, 4, 5, 6);
    QTest::newRow("page at 0.92")   << kPageAt92 << QRect(0, 0, 10, 10)
                                    << QRect(10, 345, 10, 10) << QRect(0, 0, 11, 11);
    QTest::newRow("half")           << DeviceGrid(0.5, QPointF()) << QRect(3, 3, 4, 4)
                                    << QRect(1, 1, 3, 3) << QRect(2, 2, 6, 6);
    QTest::newRow("one and a half") << DeviceGrid(1.5, QPointF(0.75, 0)) << QRect(1, 0, 2, 2)
                                    << QRect(2, 0, 4, 3) << QRect(0, 0, 4, 2);
    QTest::newRow("apart")          << DeviceGrid(0.5, 0.25, QPointF()) << QRect(4, 4, 4, 8)
                                    << QRect(2, 1, 2, 2) << QRect(4, 4, 4, 8);
    // clang-format on
}

void TestDeviceGrid::coverAndUnder()
{
    QFETCH(DeviceGrid, grid);
    QFETCH(QRect, control);
    QFETCH(QRect, cover);
    QFETCH(QRect, under);
    QCOMPARE(grid.cover(control), cover);
    QCOMPARE(grid.under(cover), under);
}

void TestDeviceGrid::pointerStandsForTheMiddleOfItsDevicePixel_data()
{
    QTest::addColumn<DeviceGrid>("grid");
    QTest::addColumn<QPointF>("position");  // as Qt reports it, in control coordinates
    QTest::addColumn<QPoint>("pixel");
    // clang-format off
    QTest::newRow("whole grid: the pixel under it") << DeviceGrid(1, QPointF(11, 352)) << QPointF(4.7, 7.2)
                                                    << QPoint(4, 7);
    QTest::newRow("twice: the pixel under it")      << DeviceGrid(2, QPointF()) << QPointF(4.25, 3.75)
                                                    << QPoint(4, 3);
    // Device pixel 3 begins at control 6 and has its middle at control 7.
    QTest::newRow("half")                           << DeviceGrid(0.5, QPointF()) << QPointF(6, 6)
                                                    << QPoint(7, 7);
    // Device pixel (100, 400): its corner at control (97.77, 59.73), its middle at (98.31, 60.27).
    QTest::newRow("page at 0.92")                   << kPageAt92
                                                    << QPointF(90 / kPageAt92.scaleX(), 55 / kPageAt92.scaleY())
                                                    << QPoint(98, 60);
    // clang-format on
}

void TestDeviceGrid::pointerStandsForTheMiddleOfItsDevicePixel()
{
    QFETCH(DeviceGrid, grid);
    QFETCH(QPointF, position);
    QFETCH(QPoint, pixel);
    QCOMPARE(grid.pointerPixel(position), pixel);
}

void TestDeviceGrid::uniformDrawingStaysUniformUpToItsEdges()
{
    // Device pixels that reach past the drawing average only what they cover.
    QImage big = white(90, 60);
    big.fill(qRgb(10, 200, 30));
    const DeviceGrid grid(0.8, QPointF(0.3, 0.7));
    const QImage shown = BlockReduction::onDevice(big, grid, grid.cover(QRect(0, 0, 30, 20)));
    QCOMPARE(shown.size(), QSize(25, 17));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixel(x, y), qRgb(10, 200, 30));
}

void TestDeviceGrid::straddlingPixelTakesEachSideByItsShare_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("grey");
    // The drawing is black left of control column 15 and white from it on;
    // at 0.8 with the grid moved by 0.2, device column 12 covers control
    // 14.75 to 16: a fifth of it black.
    // clang-format off
    QTest::newRow("all black")   << 11 << 0;
    QTest::newRow("a fifth")     << 12 << 204;
    QTest::newRow("all white")   << 13 << 255;
    // clang-format on
}

void TestDeviceGrid::straddlingPixelTakesEachSideByItsShare()
{
    QFETCH(int, column);
    QFETCH(int, grey);
    QImage big = white(90, 90);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < 45; ++x)
            big.setPixel(x, y, qRgb(0, 0, 0));
    const DeviceGrid grid(0.8, QPointF(0.2, 0));
    const QRect device(column, 5, 1, 1);
    QCOMPARE(BlockReduction::onDevice(big, grid, device).pixel(0, 0), qRgb(grey, grey, grey));
}

void TestDeviceGrid::partPaintedAloneMatchesTheWhole_data()
{
    QTest::addColumn<DeviceGrid>("grid");
    QTest::addColumn<QRect>("part");
    // clang-format off
    QTest::newRow("page at 0.92")   << kPageAt92 << QRect(7, 5, 13, 9);
    QTest::newRow("0.67")           << DeviceGrid(0.67, QPointF(7.37, 0.4)) << QRect(1, 11, 6, 17);
    QTest::newRow("1.5")            << DeviceGrid(1.5, QPointF(16.5, 0.75)) << QRect(20, 3, 9, 9);
    QTest::newRow("reaching out")   << kPageAt92 << QRect(-3, 25, 40, 20);
    QTest::newRow("apart")          << DeviceGrid(0.7, 0.55, QPointF(0.3, 0.6)) << QRect(5, 4, 11, 13);
    // clang-format on
}

void TestDeviceGrid::partPaintedAloneMatchesTheWhole()
{
    // A dirty rectangle repainted on its own leaves no seam: every device
    // pixel comes out the same whichever rectangle asked for it.
    QFETCH(DeviceGrid, grid);
    QFETCH(QRect, part);
    const QImage big = noise(120, 90, 19);
    const QRect whole = grid.cover(QRect(0, 0, 40, 30));
    const QRect device = grid.cover(part);
    const QImage all = BlockReduction::onDevice(big, grid, whole);
    const QImage alone = BlockReduction::onDevice(big, grid, device);
    const QRect overlap = device & whole;
    QVERIFY(!overlap.isEmpty());
    QCOMPARE(alone.copy(overlap.translated(-device.topLeft())),
             all.copy(overlap.translated(-whole.topLeft())));

    // The same part asked for with another rectangle in one region.
    const QRect other = grid.cover(QRect(2, 1, 3, 2));
    const QRegion region = QRegion(device) + other;
    const QImage both = BlockReduction::onDevice(big, grid, region);
    for (const QRect& r : {device, other})
        QCOMPARE(both.copy(r.translated(-region.boundingRect().topLeft())),
                 BlockReduction::onDevice(big, grid, r));
}

void TestDeviceGrid::vectorCodeMatchesThePlainOne()
{
    QFETCH(DeviceGrid, grid);
    QFETCH(QRect, part);
    // Every instruction set this processor runs, and the one picked for it,
    // against the plain code; the part's odd widths reach each vector
    // loop's tail.
    const QImage big = noise(120, 90, 23);
    const QRect device = grid.cover(part);
    const QImage plain = BlockReduction::onDevicePlain(big, grid, device);
    QCOMPARE(BlockReduction::onDevice(big, grid, device), plain);
    using Isa = BlockReduction::Isa;
    for (const auto& [isa, name] : {std::pair{Isa::Sse2, "SSE2"}, {Isa::Avx, "AVX"}, {Isa::Avx2, "AVX2"}}) {
        if (BlockReduction::supports(isa))
            QVERIFY2(BlockReduction::onDevice(big, grid, device, isa) == plain, name);
    }
}

void TestDeviceGrid::finePatternIsAveragedNotSampled()
{
    // One-pixel stripes in the buffer come out mid grey, never as whole
    // black or white pixels picked from it.
    QImage big = white(90, 60);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); x += 2)
            big.setPixel(x, y, qRgb(0, 0, 0));
    const DeviceGrid grid(0.67, QPointF(0.4, 0.4));
    const QImage shown = BlockReduction::onDevice(big, grid, grid.cover(QRect(1, 1, 28, 18)));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2(qAbs(qGray(shown.pixel(x, y)) - 128) < 32,
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

DOODLE_TEST_MAIN(TestDeviceGrid)
#include "tst_devicegrid.moc"
