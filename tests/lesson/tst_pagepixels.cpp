/*
 * Checks that PagePixels::toRgb32 turns a page picture into RGB32 exactly as
 * QImage::convertToFormat does. The data covers indexed pictures with a few colours, a full
 * 256-colour table, indices beyond the table, long runs of one index with scattered marks, and a
 * picture already in RGB32.
 */
#include "PagePixels.h"
#include "TestMain.h"

// A page picture on its way to the screen: every pixel as Qt's own
// conversion would give it, in one pass.
class TestPagePixels : public QObject {
    Q_OBJECT
private slots:
    void sameAsQtsConversion_data();
    void sameAsQtsConversion();
};

namespace {

// Each pixel gets (x * 7 + y * 3) % indices: with 3 indices, pixel (1, 1) gets 10 % 3 = 1.
QImage indexed(QSize size, const QList<QRgb>& palette, int indices)
{
    QImage picture(size, QImage::Format_Indexed8);
    picture.setColorTable(palette);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.scanLine(y)[x] = uchar((x * 7 + y * 3) % indices);
    return picture;
}

}  // namespace

void TestPagePixels::sameAsQtsConversion_data()
{
    // clang-format off
    QTest::addColumn<QImage>("picture");
    QList<QRgb> full;
    for (int i = 0; i < 256; ++i)
        full << qRgb(i, 255 - i, (i * 37) % 256);
    QImage rgb(7, 3, QImage::Format_RGB32);
    rgb.fill(qRgb(10, 200, 30));
    rgb.setPixel(2, 1, qRgb(1, 2, 3));
    // Five pixels of one byte each give five-byte rows, which QImage pads to its 32-bit scanline
    // alignment.
    QTest::newRow("3 colours, rows padded") << indexed(QSize(5, 3), {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(90, 120, 200)}, 3);
    QTest::newRow("256 colours") << indexed(QSize(64, 40), full, 256);
    // Six indices against two colours, so most pixels point past the table.
    QTest::newRow("indices past the palette") << indexed(QSize(9, 4), {qRgb(1, 2, 3), qRgb(200, 100, 50)}, 6);
    // One index makes every pixel 0, the paper colour.
    QImage paper = indexed(QSize(37, 5), {qRgb(250, 248, 240), qRgb(20, 20, 20), qRgb(160, 170, 200)}, 1);
    for (int x = 9; x < 37; x += 11)
        paper.setPixel(x, 2, uint(x % 2 + 1));
    QTest::newRow("paper in runs, a few marks, a ragged end") << paper;
    QTest::newRow("24-bit page") << rgb;
    // clang-format on
}

void TestPagePixels::sameAsQtsConversion()
{
    QFETCH(QImage, picture);
    const QImage shown = PagePixels::toRgb32(picture);
    QCOMPARE(shown.format(), QImage::Format_RGB32);
    QCOMPARE(shown, picture.convertToFormat(QImage::Format_RGB32));
}

DOODLE_TEST_MAIN(TestPagePixels)
#include "tst_pagepixels.moc"
