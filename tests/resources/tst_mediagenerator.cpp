/*
 * Tests the media build: an SVG lesson source is loaded against the lesson catalogue and rendered
 * into step pages and an index picture. Those are then encoded as plain or palette BMPs, checked
 * by PSNR, and the sounds are synthesised into WAV data. initTestCase must run first: it loads the
 * catalogue and the fixture bytes that every test edits a copy of. source() writes each edited
 * copy into a fresh numbered folder of one temporary directory. runTool runs the external build
 * tool on the same files, so its exit code and stderr can be checked against the in-process
 * result.
 */
#include "BmpFile.h"
#include "LessonSource.h"
#include "MediaCatalogue.h"
#include "PageRenderer.h"
#include "PaletteBmp.h"
#include "PaletteQuantiser.h"
#include "PictureQuality.h"
#include "SoundSynth.h"
#include "TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

namespace {

// Gives an empty array when the file cannot be opened, which initTestCase takes as a missing
// fixture.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Exact match with the renderer's paper colour, so any tint or anti-aliased edge counts as not
// paper.
bool isPaper(QRgb c)
{
    return QColor(c) == PageRenderer::baseStyle().paper;
}
bool isStrong(QRgb c)
{
    // qGray weights red, green and blue 11:16:5 out of 32, so only dark ink of any hue falls below
    // 80.
    return qGray(c) < 80;
}
// Light grey-blue: well lighter than the ink, bluer than grey, not paper.
bool isMuted(QRgb c)
{
    // For example (170, 180, 200) has grey 179 and blue 30 above red, so it counts as muted; pure
    // grey fails the blue test.
    return qGray(c) > 140 && qGray(c) < 225 && qBlue(c) > qRed(c) + 15;
}
// Any pixel of the column x, from y0 to y1, that is not paper (guides are dashed).
bool columnMarked(const QImage& image, int x, int y0, int y1)
{
    // The range is inclusive, so 140 to 170 checks 31 pixels; a span is needed because one pixel
    // may land in a gap of the dashes.
    for (int y = y0; y <= y1; ++y)
        if (!isPaper(image.pixel(x, y)))
            return true;
    return false;
}

// Every file of `dir`, by name, with its bytes.
QMap<QString, QByteArray> filesOf(const QString& dir)
{
    QMap<QString, QByteArray> files;
    // Walks subfolders too and keys each file by its path relative to `dir`, so two output roots
    // compare by name; QMap keeps the keys sorted.
    for (QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        files.insert(QDir(dir).relativeFilePath(path), readAll(path));
    }
    return files;
}

}  // namespace

class TestMediaGenerator : public QObject {
    Q_OBJECT

    MediaCatalogue m_catalogue;
    // The unedited fixture source, read once in initTestCase.
    QByteArray m_fixture;
    // Removed with the test object, which takes every written source and tool output with it.
    QTemporaryDir m_dir;

    // Writes `text` as a source named `name` in a folder of its own.
    QString source(const QString& name, const QByteArray& text)
    {
        // Pre-increment, so folders are named 1, 2, 3 and so on. Each source gets its own folder,
        // so rows can reuse one file name without overwriting each other. It also gives every
        // error a distinct path prefix.
        const QString folder = m_dir.filePath(QString::number(++m_sources));
        QDir().mkpath(folder);
        QFile f(folder + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return f.fileName();
    }
    // Counts the sources written so far; it names the next folder.
    int m_sources = 0;

    LessonSource fixtureLesson()
    {
        QString error;
        auto lesson =
            LessonSource::load(source(QStringLiteral("lesson-03.svg"), m_fixture), m_catalogue, &error);
        // Aborts the whole run rather than failing one test, because callers need a lesson to copy
        // out of the optional.
        if (!lesson)
            qFatal("fixture does not load: %s", qPrintable(error));
        return *lesson;
    }

    int runTool(const QStringList& args, QString* errors = nullptr)
    {
        QProcess tool;
        // Waits at most 60 seconds for the tool to finish.
        tool.start(QStringLiteral(DOODLE_MEDIA_TOOL), args);
        tool.waitForFinished(60000);
        if (errors)
            *errors = QString::fromUtf8(tool.readAllStandardError());
        // A crash gives -1, so a crashing tool never matches an expected 0 or 1.
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        m_catalogue = MediaCatalogue::lessons();
        // DOODLE_FIXTURES is a string macro joined to the literal at compile time.
        m_fixture = readAll(QStringLiteral(DOODLE_FIXTURES "/lesson-03.svg"));
        QVERIFY(!m_fixture.isEmpty());
    }

    void brokenSourcesAreRefusedWithTheirFault_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        // Each row replaces every occurrence of `from` with `to` in the fixture. An empty `from`
        // leaves the fixture as it is, so only the file name is under test.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reason");
        // Without its groupmode attribute the fifth group is no longer a layer, so only 4 step
        // layers remain for the catalogue's 5 pages.
        QTest::newRow("a step too few") << "lesson-03.svg" << QByteArray("inkscape:groupmode=\"layer\" id=\"step-5\"") << QByteArray("id=\"step-5\"")
                                        << "lesson 3 has 5 pages, but the source has 4 step layers";
        QTest::newRow("tall size for a wide lesson") << "lesson-03.svg" << QByteArray("width=\"982\" height=\"341\"")
                                                     << QByteArray("width=\"488\" height=\"706\"") << "must be 982 x 341";
        // The refusal repeats the width exactly as written, so the message shows 1e200 rather than
        // a converted number.
        QTest::newRow("width past any number") << "lesson-03.svg" << QByteArray("width=\"982\"") << QByteArray("width=\"1e200\"")
                                               << "must be 982 x 341, not 1e200 x 341";
        QTest::newRow("width not a number") << "lesson-03.svg" << QByteArray("width=\"982\"") << QByteArray("width=\"nan\"")
                                            << "must be 982 x 341, not nan x 341";
        QTest::newRow("other viewBox") << "lesson-03.svg" << QByteArray("viewBox=\"0 0 982 341\"")
                                       << QByteArray("viewBox=\"0 0 491 170\"") << "viewBox";
        // Deleting the only text of step 2's description leaves that layer without a <desc>.
        QTest::newRow("step without instruction") << "lesson-03.svg" << QByteArray("<desc>Draw a line.</desc>") << QByteArray()
                                                  << "step layer 2 has no <desc>";
        // Deep enough to overflow the stack in Qt's XML code.
        QTest::newRow("groups nested 5000 deep") << "lesson-03.svg" << QByteArray("<desc>Draw a line.</desc>")
                                                 << QByteArray("<g>").repeated(5000) + QByteArray("</g>").repeated(5000)
                                                        + "<desc>Draw a line.</desc>"
                                                 << "nested more than 64 deep";
        // Cutting the closing tag leaves ill-formed XML; the parser's message names a line.
        QTest::newRow("not XML") << "lesson-03.svg" << QByteArray("</svg>") << QByteArray("</sv") << "line";
        // The name needs two digits, so lesson-3 is refused by its form alone.
        QTest::newRow("no leading zero") << "lesson-3.svg" << QByteArray() << QByteArray() << "lesson-NN.svg";
        // Two digits but a lesson number that is refused, with the same message as a malformed
        // name.
        QTest::newRow("no such lesson") << "lesson-51.svg" << QByteArray() << QByteArray() << "lesson-NN.svg";
        // clang-format on
    }
    void brokenSourcesAreRefusedWithTheirFault()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reason);
        // Applies the row's edit to a copy, so m_fixture stays intact for the other rows.
        QByteArray text = m_fixture;
        if (!from.isEmpty())
            text.replace(from, to);
        const QString path = source(name, text);
        QString error;
        QVERIFY(!LessonSource::load(path, m_catalogue, &error));
        // The message must begin with the source's own path, which source() makes unique to this
        // row.
        QVERIFY2(error.startsWith(path) && error.contains(reason), qPrintable(error));

        // The build step fails with the same message.
        QString errors;
        // The tool takes a mode, the source, a pages folder and an index folder; exit code 1 is a
        // refusal.
        QCOMPARE(runTool({QStringLiteral("lesson"), path, m_dir.filePath("p"), m_dir.filePath("i")}, &errors),
                 1);
        QVERIFY2(errors.contains(reason), qPrintable(errors));
    }

    void pagesShowEarlierStepsMutedAndTheNewStepStrong()
    {
        const LessonSource lesson = fixtureLesson();
        QCOMPARE(lesson.instructions().at(1), QStringLiteral("Draw a line."));
        const PageRenderer renderer(lesson);
        QVector<QImage> pages;
        for (int step = 1; step <= 5; ++step) {
            pages << renderer.page(step);
            QCOMPARE(pages.last().size(), QSize(982, 341));
        }
        // Page coordinates of the fixture's art: the box, the line, the red dot, and a spot of the
        // box that a white fill covers from step 4 on.
        const QPoint box(400, 150), line(800, 100), dot(800, 250), covered(400, 190);
        const QRgb red = qRgb(0xe0, 0x26, 0x2b);
        // Page 1: the box is new, the line not yet there; the guide shows.
        QVERIFY(isStrong(pages[0].pixel(box)));
        QVERIFY(isPaper(pages[0].pixel(line)));
        // Column 600 crosses a dashed guide between y 140 and 170.
        QVERIFY(columnMarked(pages[0], 600, 140, 170));
        // Page 2: the box is done and muted, the line (styled by a style attribute) is new.
        QVERIFY(isMuted(pages[1].pixel(box)));
        QVERIFY(isStrong(pages[1].pixel(line)));
        QVERIFY(columnMarked(pages[1], 600, 140, 170));
        // Page 3: a colour of the strip shows as itself where it is new.
        QCOMPARE(pages[2].pixel(dot), red);
        QVERIFY(isMuted(pages[2].pixel(covered)));
        // Page 4: a white fill covers what lies behind it with paper; the
        // colour fades with the earlier steps but stays red; the guide this
        // step rubs out is gone.
        QVERIFY(isPaper(pages[3].pixel(covered)));
        const QColor faded(pages[3].pixel(dot));
        // The faded dot must be more than 30 lighter than the pure red, yet keep red at least 40
        // above green.
        QVERIFY2(faded.lightness() > QColor(red).lightness() + 30 && faded.red() > faded.green() + 40,
                 qPrintable(faded.name()));
        QVERIFY(!columnMarked(pages[3], 600, 40, 300));
        // The last page: every step strong and in its colour, a hidden layer shown, no guides.
        QVERIFY(isStrong(pages[4].pixel(box)));
        QVERIFY(isStrong(pages[4].pixel(line)));
        QCOMPARE(pages[4].pixel(dot), red);
        // (345, 300) lies on the hidden layer, which only the last page shows.
        QVERIFY(isStrong(pages[4].pixel(345, 300)));
        QVERIFY(!columnMarked(pages[4], 600, 40, 300));
        // The heading is printed in the text panel, which the art leaves alone.
        int inked = 0;
        // Counts pixels darker than 150 on row 45 from x 30 to 199; more than 10 means the heading
        // was printed.
        for (int x = 30; x < 200; ++x)
            inked += qGray(pages[0].pixel(x, 45)) < 150;
        QVERIFY(inked > 10);
    }

    void instructionsKeepOneSizeThatFits_data()
    {
        // The replacement text repeats 4 words words/4 times, so the rows give 4, 52 and 120
        // words.
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("fits");
        QTest::newRow("short texts") << 4 << true;
        QTest::newRow("one long text") << 52 << true;
        QTest::newRow("one text too long") << 120 << false;
    }
    void instructionsKeepOneSizeThatFits()
    {
        QFETCH(int, words);
        QFETCH(bool, fits);
        QByteArray text = m_fixture;
        // Every occurrence of step 3's instruction is replaced.
        text.replace("Fill a red dot.", QByteArray("Fill the red dot. ").repeated(words / 4));
        const QString path = source(QStringLiteral("lesson-03.svg"), text);
        QString error;
        const auto lesson = LessonSource::load(path, m_catalogue, &error);
        QVERIFY2(lesson, qPrintable(error));
        const PageRenderer renderer(*lesson);
        // overlongStep gives 0 when every text fits, otherwise the step that does not; here that
        // is 3, the edited one.
        QCOMPARE(renderer.overlongStep(), fits ? 0 : 3);
        QString errors;
        QCOMPARE(runTool({QStringLiteral("lesson"), path, m_dir.filePath("p"), m_dir.filePath("i")}, &errors),
                 fits ? 0 : 1);
        if (!fits) {
            // The build names the page whose text the author must shorten.
            QCOMPARE(renderer.textSize(), 0);
            // Lesson 3's pages start at 13, so step 3 is page 15.
            QVERIFY2(errors.contains(QStringLiteral("page 15 (step 3): the instruction does not fit")),
                     qPrintable(errors));
            return;
        }
        // Every page prints at the lesson's one size: the largest that fits
        // the longest text, never below the smallest.
        const int size = renderer.textSize();
        QVERIFY(size >= PageRenderer::kSmallestText && size <= PageRenderer::kLargestText);
        // Only the 4-word text is short enough to print at the largest size.
        QCOMPARE(size == PageRenderer::kLargestText, words < 10);
        for (int step = 1; step <= 5; ++step) {
            int printed = 0;
            // page() reports through `printed` the text size it used.
            renderer.page(step, &printed);
            QCOMPARE(printed, size);
        }
    }

    void indexPictureIsTheFinishedDrawingFitted()
    {
        const QImage picture = PageRenderer(fixtureLesson()).indexPicture();
        QCOMPARE(picture.size(), QSize(128, 128));
        // The corner is plain white.
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
        // With no dark pixel, right - left is -129, so the span check below fails.
        int left = 128, right = -1, dark = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (qGray(picture.pixel(x, y)) < 128) {
                    ++dark;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The art (x 330 to 900 in the page) spans nearly the whole picture.
        QVERIFY2(right - left > 100, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        QVERIFY(dark > 200);
        // The red dot keeps its colour.
        int red = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                red += QColor(picture.pixel(x, y)).red() > 180 && qGreen(picture.pixel(x, y)) < 90;
        QVERIFY(red > 4);
    }

    void bmpIsUncompressedAndRoundTrips_data()
    {
        // clang-format off
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("dataOffset");
        QTest::addColumn<int>("fileSize");

        // 5 pixels of 3 bytes make 15 bytes, padded to 16 per row.
        QImage rgb(5, 3, QImage::Format_RGB32);  // 15 bytes a row: padding needed
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                rgb.setPixel(x, y, qRgb(x * 50, y * 100, 7));
        // One byte per pixel makes 5 bytes, padded to 8 per row.
        QImage indexed(5, 3, QImage::Format_Indexed8);  // 5 bytes a row: padding needed
        indexed.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(150, 160, 200)});
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                indexed.setPixel(x, y, uint((x + y) % 3));
        // 54 header bytes (14 file, 40 info) plus 3 rows of 16 gives 102.
        QTest::newRow("24-bit") << rgb << 24 << 54 << 54 + 3 * 16;
        // The palette is written with only the 3 colours used, 4 bytes each: data starts at 66 and
        // the file is 66 + 3 * 8 = 90 bytes.
        QTest::newRow("8-bit, a palette of 3") << indexed << 8 << 54 + 3 * 4 << 54 + 3 * 4 + 3 * 8;
        // clang-format on
    }
    void bmpIsUncompressedAndRoundTrips()
    {
        QFETCH(QImage, image);
        QFETCH(int, bits);
        QFETCH(int, dataOffset);
        QFETCH(int, fileSize);
        const QByteArray bytes = BmpFile::encode(image);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // Bytes 10, 28 and 30 of a BMP hold the pixel data offset, the bits per pixel and the
        // compression; compression 0 means uncompressed.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 10), quint32(dataOffset));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(bits));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 30), quint32(0));
        QCOMPARE(bytes.size(), fileSize);
        // Read back through Qt's own BMP decoder; a 24-bit file comes back as RGB32 and an 8-bit
        // file as Indexed8.
        const QImage back = QImage::fromData(bytes, "BMP");
        QCOMPARE(back.format(), image.format());
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    }

    void psnrOfKnownDifferences_data()
    {
        // clang-format off
        QTest::addColumn<int>("everywhere");  // added to every channel of the grey
        QTest::addColumn<QRgb>("odd");        // the reduced picture's pixel (3, 4)
        QTest::addColumn<double>("psnr");
        // Equal pictures have zero error, so the PSNR is infinite.
        QTest::newRow("the same") << 0 << qRgb(100, 100, 0) << qInf();
        // One channel off by 255 among 300 channels gives MSE 255²/300, so the PSNR is 10
        // log10(255²/MSE) = 10 log10(300), about 24.8 dB.
        QTest::newRow("one channel of one pixel off by 255") << 0 << qRgb(100, 100, 255)
                                                              << 10 * std::log10(3.0 * 100);
        // The odd pixel is also off by 1 in each channel, so every channel differs by 1. That
        // gives MSE 1 and 10 log10(255²), about 48.1 dB.
        QTest::newRow("every channel off by 1") << 1 << qRgb(101, 101, 1) << 10 * std::log10(255.0 * 255.0);
        // clang-format on
    }
    void psnrOfKnownDifferences()
    {
        QFETCH(int, everywhere);
        QFETCH(QRgb, odd);
        QFETCH(double, psnr);
        // 10 x 10 grey with one pixel of no blue.
        QImage reference(10, 10, QImage::Format_RGB32);
        reference.fill(qRgb(100, 100, 100));
        reference.setPixel(3, 4, qRgb(100, 100, 0));
        QImage reduced(10, 10, QImage::Format_RGB32);
        const int level = 100 + everywhere;
        reduced.fill(qRgb(level, level, level));
        reduced.setPixel(3, 4, odd);
        const double measured = PictureQuality::psnr(reference, reduced);
        // Infinity is checked on its own because inf minus inf is NaN.
        QVERIFY2(qIsInf(psnr) ? qIsInf(measured) : qAbs(measured - psnr) < 1e-9,
                 qPrintable(QString::number(measured)));
    }

    void pagesArePaletteBmpsThatLookTheSame()
    {
        const LessonSource lesson = fixtureLesson();
        const PageRenderer renderer(lesson);
        for (int step = 1; step <= lesson.stepCount(); ++step) {
            const QImage render = renderer.page(step);
            QString error;
            // The name passed in labels the page in any error.
            const auto encoded = PaletteBmp::encode(render, QStringLiteral("page"), &error);
            QVERIFY2(encoded, qPrintable(error));
            // Offset 28 is bits per pixel: 8 means a palette BMP.
            QCOMPARE(qFromLittleEndian<quint16>(encoded->bmp.constData() + 28), quint16(8));
            const QImage shown = QImage::fromData(encoded->bmp, "BMP");
            QCOMPARE(shown.format(), QImage::Format_Indexed8);
            QCOMPARE(shown.size(), render.size());
            // Measured on what is written, through its palette or not, and over the bar.
            QCOMPARE(PictureQuality::psnr(render, shown), encoded->psnr);
            QCOMPARE(PictureQuality::psnr(render, shown.convertToFormat(QImage::Format_RGB32)),
                     encoded->psnr);
            // Every page of the fixture clears the encoder's quality bar.
            QVERIFY2(encoded->psnr >= PaletteBmp::kLeastPsnr, qPrintable(QString::number(encoded->psnr)));
            // The paper and the strongest ink come through exactly.
            for (const QPoint at : {QPoint(0, 0), QPoint(981, 340), QPoint(400, 150)})
                QCOMPARE(shown.pixel(at), render.pixel(at));
        }
    }

    void fewColoursAreKeptExactly_data()
    {
        // clang-format off
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("exact");
        QTest::newRow("a colour strip's 11") << 11 << true;
        QTest::newRow("256") << 256 << true;
        QTest::newRow("257") << 257 << false;
        // clang-format on
    }
    void fewColoursAreKeptExactly()
    {
        QFETCH(int, colours);
        QFETCH(bool, exact);
        // `colours` colours, two columns each.
        QImage picture(colours * 2, 8, QImage::Format_RGB32);
        // Column x gets colour x/2: red is that index mod 256, and green is 100 from index 256 on.
        // So 257 colours are all distinct, and index 256 is (0, 100, 30).
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                picture.setPixel(x, y, qRgb(x / 2 % 256, x / 2 / 256 * 100, 30));
        const QImage indexed = PaletteQuantiser::toPalette(picture);
        QCOMPARE(indexed.format(), QImage::Format_Indexed8);
        QVERIFY(indexed.colorCount() <= 256);
        // Up to 256 colours map to palette entries exactly; 257 forces at least two colours to
        // share one.
        QCOMPARE(indexed.convertToFormat(QImage::Format_RGB32) == picture, exact);
        // Even the inexact picture passes the quality bar.
        QVERIFY(PictureQuality::psnr(picture, indexed) >= PaletteBmp::kLeastPsnr);
    }

    void pageFarFromItsPaletteFailsTheBuildNamed()
    {
        // A photograph's worth of colours added in the last step, clear of
        // the lines before: no 256 colours can stand for them.
        QImage noise(80, 80, QImage::Format_RGB32);
        // Fixed seed 7, so the noise and the tool's result are the same on every run; ORing
        // 0xff000000 into each pixel makes it opaque.
        QRandomGenerator generator(7);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, generator.generate() | 0xff000000u);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        noise.save(&buffer, "PNG");
        QByteArray text = m_fixture;
        // Declares the xlink namespace so that the inserted xlink:href attribute is well formed.
        text.replace("<svg ", "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" ");
        // Finds the end of step-5's opening tag, so the image becomes the first child of that
        // layer.
        const int layer = text.indexOf('>', text.indexOf("id=\"step-5\"")) + 1;
        // The noise covers x 880 to 960 and y 240 to 320 of the page.
        text.insert(layer, "<image x=\"880\" y=\"240\" width=\"80\" height=\"80\" "
                           "xlink:href=\"data:image/png;base64,"
                               + png.toBase64() + "\"><title>the ground</title></image>");
        const QString path = source(QStringLiteral("lesson-03.svg"), text);

        QString errors;
        QCOMPARE(
            runTool({QStringLiteral("lesson"), path, m_dir.filePath("noisy"), m_dir.filePath("i")}, &errors),
            1);
        // Step 5 of lesson 3 is page 17; the message names the page, the file and the step, and
        // the bar.
        QVERIFY2(errors.contains(QStringLiteral("page 17 (lesson-03.svg, step 5)"))
                     && errors.contains(QStringLiteral("below 45 dB")),
                 qPrintable(errors));
    }

    void soundsAreShortCleanAndDistinct_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        // One row per sound name.
        for (const QString& name : SoundSynth::names())
            QTest::newRow(qPrintable(name)) << name;
        // clang-format on
    }
    void soundsAreShortCleanAndDistinct()
    {
        QFETCH(QString, name);
        const std::vector<float> samples = SoundSynth::synthesise(name);
        QVERIFY(samples.size() > 1000);
        // More than 1000 samples and at most half a second at the synthesiser's rate.
        QVERIFY(samples.size() <= size_t(SoundSynth::kRate / 2));
        // Faded at both ends: no click when the clip starts or stops.
        for (size_t i : {size_t(0), samples.size() - 1})
            QVERIFY(std::abs(samples[i]) < 0.01f);
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        // The loudest sample lies between 0.85 and 0.9 of full scale.
        QVERIFY(peak > 0.85f && peak <= 0.9f);
        // Every other sound must differ sample for sample.
        for (const QString& other : SoundSynth::names())
            if (other != name)
                QVERIFY(SoundSynth::synthesise(other) != samples);

        const QByteArray wav = SoundSynth::wav(samples);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        // WAV header: byte 20 is the format (1 is PCM), 22 the channel count, 24 the sample rate
        // and 34 the bits per sample.
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1));  // PCM
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1));  // mono
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(44100));
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
        // The data chunk size is two bytes per 16-bit sample, after a 44-byte header.
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(samples.size() * 2));
        QCOMPARE(wav.size(), 44 + int(samples.size()) * 2);
    }

    // Two full builds into run-a and run-b must give byte-identical files.
    void theSameSourcesGiveTheSameBytes()
    {
        const QString lesson = source(QStringLiteral("lesson-03.svg"), m_fixture);
        QStringList outputs;
        for (const QString& run : {QStringLiteral("a"), QStringLiteral("b")}) {
            const QString out = m_dir.filePath(QStringLiteral("run-") + run);
            QCOMPARE(runTool({QStringLiteral("lesson"), lesson, out + QStringLiteral("/pages"),
                              out + QStringLiteral("/index")}),
                     0);
            // Packs the pages folder, deflated, into the ZLKResources file at the run's root.
            QCOMPARE(runTool({QStringLiteral("pack"), QStringLiteral("--deflate"),
                              out + QStringLiteral("/ZLKResources"), out + QStringLiteral("/pages")}),
                     0);
            QCOMPARE(runTool({QStringLiteral("sounds"), out + QStringLiteral("/sounds")}), 0);
            outputs << out;
        }
        const auto a = filesOf(outputs[0]);
        // Lesson 3 gives pages 13 to 17 and one index picture, beside the eight sounds.
        QCOMPARE(a.keys(), (QStringList{"ZLKResources", "index/L3-Rocket.bmp", "pages/13.bmp", "pages/14.bmp",
                                        "pages/15.bmp", "pages/16.bmp", "pages/17.bmp",
                                        "sounds/BreathDown.wav", "sounds/SelectBlop.wav",
                                        "sounds/SelectCongaHi.wav", "sounds/SelectCongaLow.wav",
                                        "sounds/SelectSawSlur.wav", "sounds/SelectWhite.wav",
                                        "sounds/sndRegSuccess.wav", "sounds/sndThreeStars.wav"}));
        QVERIFY(a == filesOf(outputs[1]));
    }
};

DOODLE_TEST_MAIN(TestMediaGenerator)
#include "tst_mediagenerator.moc"
