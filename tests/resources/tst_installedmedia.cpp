/*
 * Checks the media the build installed under DOODLE_RESOURCES_DIR against the tables and catalogue
 * it was made from. initTestCase collects the catalogue rows of the lessons that have a
 * lesson-NN.svg source, and the page-pack test expects exactly those lessons' pages in the zipped
 * pack. Each page must be deflated, an 8-bit indexed BMP, and the page size of its layout. The
 * other tests check the sizes and bit depth of the index pictures and decorations, the colour
 * strip against the colour table column by column, a dark corner of the logo, and that every
 * synthesised sound is a short mono 16-bit PCM WAV.
 */
#include "MediaCatalogue.h"
#include "MediaTables.h"
#include "SoundSynth.h"
#include "TestMain.h"
#include "WavCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <zip.h>

// What the build installed into the bundle: the page pack, the index
// pictures, the decorations and the sounds.
namespace {

// DOODLE_RESOURCES_DIR is a string literal, so it is joined to "/" at compile time and the name is
// appended at run time.
QString installed(const QString& name)
{
    return QStringLiteral(DOODLE_RESOURCES_DIR "/") + name;
}

QImage picture(const QString& name)
{
    // A missing or unreadable file gives a null QImage of size 0×0, so the size comparisons fail
    // instead of crashing.
    return QImage(installed(name));
}

quint16 bitsPerPixel(const QByteArray& bmp)
{
    // In a BMP the bits-per-pixel field is the little-endian 16-bit value at byte offset 28. Data
    // of 30 bytes or fewer gives 0, which every comparison with 8 rejects.
    return bmp.size() > 30 ? qFromLittleEndian<quint16>(bmp.constData() + 28) : 0;
}

}  // namespace

class TestInstalledMedia : public QObject {
    Q_OBJECT

    MediaCatalogue m_catalogue;
    // Only lessons with a source file are checked, in the order QDir lists the sources.
    QList<const LessonRow*> m_authored;

private slots:
    void initTestCase()
    {
        m_catalogue = MediaCatalogue::lessons();
        // Exactly two digits are captured: "lesson-03.svg" yields lesson 3, while "lesson-3.svg"
        // or "lesson-03.svg.bak" are skipped.
        static const QRegularExpression name(QStringLiteral("^lesson-(\\d\\d)\\.svg$"));
        for (const QString& file : QDir(QStringLiteral(DOODLE_LESSON_SOURCES_DIR)).entryList(QDir::Files)) {
            const auto match = name.match(file);
            if (match.hasMatch())
                m_authored << m_catalogue.lesson(match.captured(1).toInt());
        }
        // With no authored lessons every loop below would pass without checking anything.
        QVERIFY(!m_authored.isEmpty());
    }

    void packHoldsThePagesOfTheAuthoredLessons()
    {
        // Maps an entry name to its page size: a row with pages 13 to 17 adds "13.bmp" to
        // "17.bmp", all with its layout's size.
        QMap<QString, QSize> expected;
        for (const LessonRow* row : m_authored)
            for (int page = row->firstPage; page <= row->lastPage; ++page)
                expected.insert(QStringLiteral("%1.bmp").arg(page), MediaCatalogue::pageSize(row->layout));

        int code = 0;
        zip_t* zip = zip_open(DOODLE_RESOURCES_DIR "/ZLKResources", ZIP_RDONLY, &code);
        QVERIFY(zip);
        QSet<QString> names;
        // Every entry must be deflated, 8-bit, decode as Indexed8, carry an expected name, and
        // have that name's size.
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(zip, zip_uint64_t(i), 0, &st);
            const QString entry = QString::fromUtf8(st.name);
            names.insert(entry);
            QVERIFY2(st.comp_method == ZIP_CM_DEFLATE, qPrintable(entry));
            // The buffer is sized from the uncompressed size that zip_stat_index reports, and the
            // read must fill it exactly.
            QByteArray bytes(qsizetype(st.size), '\0');
            zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(i), 0);
            QCOMPARE(zip_fread(file, bytes.data(), st.size), zip_int64_t(st.size));
            zip_fclose(file);
            QCOMPARE(bitsPerPixel(bytes), quint16(8));
            const QImage page = QImage::fromData(bytes, "BMP");
            QCOMPARE(page.format(), QImage::Format_Indexed8);
            QVERIFY2(expected.contains(entry), qPrintable(entry));
            QCOMPARE(page.size(), expected.value(entry));
        }
        // The archive was opened read-only, so it is freed without writing anything back.
        zip_discard(zip);
        // Comparing the name sets catches expected pages absent from the pack, which the per-entry
        // loop cannot see.
        QCOMPARE(names, QSet<QString>(expected.keyBegin(), expected.keyEnd()));
        // All 283 pages in a download-sized pack.
        const qint64 packSize = QFileInfo(installed(QStringLiteral("ZLKResources"))).size();
        QVERIFY2(packSize <= 8'000'000, qPrintable(QString::number(packSize)));
    }

    void everyAuthoredLessonHasItsIndexPicture()
    {
        for (const LessonRow* row : m_authored) {
            const QImage image = picture(row->indexPicture);
            QVERIFY2(image.size() == QSize(128, 128), qPrintable(row->indexPicture));
            QVERIFY2(image.format() == QImage::Format_Indexed8, qPrintable(row->indexPicture));
        }
    }

    void decorationsHaveTheirSizes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
// X-macro: DOODLE_DECORATION_TABLE expands this once per decoration, giving a data row tagged with
// the item's name.
#define DOODLE_DECORATION_ROW(item, file, width, height) \
    QTest::newRow(#item) << QStringLiteral(file) << QSize(width, height);
        DOODLE_DECORATION_TABLE(DOODLE_DECORATION_ROW)
#undef DOODLE_DECORATION_ROW
        // clang-format on
    }
    void decorationsHaveTheirSizes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFile bmp(installed(file));
        QVERIFY2(bmp.open(QIODevice::ReadOnly), qPrintable(file));
        // The first 64 bytes hold the header, which includes the bit-depth field at offset 28.
        QCOMPARE(bitsPerPixel(bmp.read(64)), quint16(8));
        QCOMPARE(picture(file).size(), size);
    }

    void colourStripHasCrispSwatchesInsideItsBorder()
    {
        const QImage strip = picture(QStringLiteral("pallette.bmp")).convertToFormat(QImage::Format_RGB32);
        // The pick area reaches x 120 and y 24, and the border check below also reads column 121.
        QVERIFY(strip.width() >= 121 && strip.height() >= 25);
        // The pick area is x 2..120, y 2..24; each column is one solid colour.
        QList<QRgb> swatches;
        QList<int> widths;
        // Runs of equal columns become one swatch. If columns 2–13 are red and 14–25 orange,
        // swatches is red, orange and widths is 12, 12.
        for (int x = 2; x <= 120; ++x) {
            const QRgb c = strip.pixel(x, 2);
            for (int y = 3; y <= 24; ++y)
                QVERIFY2(strip.pixel(x, y) == c, qPrintable(QStringLiteral("column %1 is not solid").arg(x)));
            if (swatches.isEmpty() || swatches.last() != c) {
                swatches << c;
                widths << 0;
            }
            ++widths.last();
        }
        // The colours of the table the strip's names come from, in its order.
        QList<QRgb> named;
// The same X-macro pattern builds the table's colours, parsed by QColor, in table order.
#define DOODLE_COLOUR_SWATCH(name, colour) named << QColor(QStringLiteral(colour)).rgb();
        DOODLE_COLOUR_TABLE(DOODLE_COLOUR_SWATCH)
#undef DOODLE_COLOUR_SWATCH
        QCOMPARE(swatches, named);
        // No colour may come back in a second, separate run.
        QCOMPARE(QSet<QRgb>(swatches.begin(), swatches.end()).size(), swatches.size());
        QVERIFY(swatches.contains(qRgb(0, 0, 0)));
        // Each swatch must be at least 6 columns wide.
        QVERIFY(*std::min_element(widths.begin(), widths.end()) >= 6);
        // Outside the pick area is border, not a swatch.
        for (int y = 0; y < strip.height(); ++y)
            QVERIFY(!swatches.contains(strip.pixel(0, y)) && !swatches.contains(strip.pixel(121, y)));
    }

    void logoLeavesADarkCornerForTheVersion()
    {
        const QImage logo = picture(QStringLiteral("pLogoSmall.bmp"));
        // Samples every second pixel of the area x 216–285, y 70–89. Each gray level must be below
        // 110 of 255.
        for (int y = 70; y < 90; y += 2)
            for (int x = 216; x < 286; x += 2)
                QVERIFY(qGray(logo.pixel(x, y)) < 110);
    }

    void soundsAreShortMonoPcm_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        // One data row per name from SoundSynth::names(), tagged with that name.
        for (const QString& name : SoundSynth::names())
            QTest::newRow(qPrintable(name)) << name;
        // clang-format on
    }
    void soundsAreShortMonoPcm()
    {
        QFETCH(QString, name);
        QFile file(installed(name + QStringLiteral(".wav")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        // The offsets read below hold only for a 44-byte canonical header. The size check further
        // down enforces that the data follows it directly.
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
        // Offset 20 is the audio format (1 = PCM), 22 the channel count, and 34 the bits per
        // sample.
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1));
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1));
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
        const quint32 rate = qFromLittleEndian<quint32>(wav.constData() + 24);
        const quint32 bytes = qFromLittleEndian<quint32>(wav.constData() + 40);
        QCOMPARE(int(bytes) + 44, wav.size());
        // Two bytes per mono 16-bit sample: at 22050 Hz, at most 22050 data bytes fit in half a
        // second.
        QVERIFY(double(bytes) / 2 / rate <= 0.5);
        // The program's own check lets it through to the speakers.
        QVERIFY(WavCheck::isPlayable(wav));
    }
};

DOODLE_TEST_MAIN(TestInstalledMedia)
#include "tst_installedmedia.moc"
