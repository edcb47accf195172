// The installation's pictures are read without Qt's image reader: the
// result must be what Qt's reader gives, and anything else must be left
// to Qt's reader.
#include "PaletteBitmap.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDir>
#include <QtEndian>

namespace {

// A small palette picture as Qt writes it: a palette of `colours`, 8 bits a
// pixel from 17 colours on, 4 below.
QByteArray paletteBmp(QSize size, int colours)
{
    QImage picture(size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table << qRgb(i * 40 % 256, 255 - i * 30 % 256, i * 70 % 256);
    picture.setColorTable(table);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, uint((x * 3 + y * 5) % colours));
    return bmpBytes(picture);
}

void put32(QByteArray& bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// The same picture stored top row first, as a negative height says.
QByteArray topDown(QByteArray bytes, QSize size)
{
    const int offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
    const int row = (size.width() + 3) & ~3;
    QByteArray flipped = bytes;
    for (int y = 0; y < size.height(); ++y)
        flipped.replace(offset + y * row, row, bytes.mid(offset + (size.height() - 1 - y) * row, row));
    put32(flipped, 22, quint32(-size.height()));
    return flipped;
}

}  // namespace

class TestPaletteBitmap : public QObject {
    Q_OBJECT
private slots:
    void installedPicturesReadAsQtReadsThem();
    void readsAsQtReads_data();
    void readsAsQtReads();
    void leavesOtherFilesToQt_data();
    void leavesOtherFilesToQt();
};

void TestPaletteBitmap::installedPicturesReadAsQtReadsThem()
{
    const QFileInfoList pictures =
        QDir(QStringLiteral(DOODLE_RESOURCES_DIR)).entryInfoList({QStringLiteral("*.bmp")}, QDir::Files);
    QVERIFY(pictures.size() >= 56);
    for (const QFileInfo& picture : pictures) {
        QFile file(picture.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage ours = PaletteBitmap::read(bytes);
        QVERIFY2(!ours.isNull(), qPrintable(picture.fileName()));
        QCOMPARE(ours, QImage::fromData(bytes, "BMP"));
    }
}

void TestPaletteBitmap::readsAsQtReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("twenty colours, rows padded") << paletteBmp({7, 5}, 20);
    QTest::newRow("a full palette")              << paletteBmp({16, 16}, 256);
    QTest::newRow("top row first")               << topDown(paletteBmp({7, 5}, 20), {7, 5});
    // clang-format on
}

void TestPaletteBitmap::readsAsQtReads()
{
    QFETCH(QByteArray, bytes);
    const QImage ours = PaletteBitmap::read(bytes);
    QCOMPARE(ours.format(), QImage::Format_Indexed8);
    QCOMPARE(ours, QImage::fromData(bytes, "BMP"));
    QCOMPARE(ours.convertToFormat(QImage::Format_RGB32),
             QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32));
}

void TestPaletteBitmap::leavesOtherFilesToQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = paletteBmp({7, 5}, 20);
    QByteArray compressed = good;
    put32(compressed, 30, 1);
    QByteArray pastPalette = good;
    pastPalette[int(qFromLittleEndian<quint32>(good.constData() + 10)) + 2] = char(20);
    // Header fields past 2^31, which read as signed numbers turn negative.
    const auto changed = [&](int at, quint32 value) {
        QByteArray bytes = good;
        put32(bytes, at, value);
        return bytes;
    };
    // clang-format off
    QTest::newRow("24 bits")            << bmpBytes({7, 5}, Qt::red);
    QTest::newRow("4 bits")             << paletteBmp({7, 5}, 3);
    QTest::newRow("run-length encoded") << compressed;
    QTest::newRow("index past palette") << pastPalette;
    QTest::newRow("cut short")          << good.left(good.size() - 3);
    QTest::newRow("not a bitmap")       << QByteArray("not a picture at all, not even close, no no no no no");
    QTest::newRow("2^31 colours")       << changed(46, 0x80000000u);
    QTest::newRow("2^32 - 1 colours")   << changed(46, 0xffffffffu);
    QTest::newRow("257 colours")        << changed(46, 257);
    QTest::newRow("width 2^31")         << changed(18, 0x80000000u);
    QTest::newRow("height -2^31")       << changed(22, 0x80000000u);
    QTest::newRow("height -5000")       << changed(22, quint32(-5000));
    QTest::newRow("data at 4 GiB - 1")  << changed(10, 0xffffffffu);
    QTest::newRow("data in the palette") << changed(10, 54);
    // Four bytes changed in an installed picture once killed the program at
    // start-up; the fuzzer keeps the same file among its seeds.
    QFile dog(QStringLiteral(DOODLE_RESOURCES_DIR "/L1-Dog.bmp"));
    dog.open(QIODevice::ReadOnly);
    QByteArray crash = dog.readAll();
    put32(crash, 46, 0x80000000u);
    QTest::newRow("the start-up crash") << crash;
    // clang-format on
}

void TestPaletteBitmap::leavesOtherFilesToQt()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(PaletteBitmap::read(bytes).isNull());
}

DOODLE_TEST_MAIN(TestPaletteBitmap)
#include "tst_palettebitmap.moc"
