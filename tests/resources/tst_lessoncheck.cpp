/*
 * Tests LessonCheck, LessonRules and StripColours on the lesson-03 fixture, which initTestCase
 * reads once. Each test edits a copy of its bytes, writes it with write() into a fresh numbered
 * subfolder of a temporary directory, and loads it with LessonSource::load. It then compares the
 * faults from LessonCheck::measure (given a PageRenderer of the source) and/or LessonRules::faults
 * with one expected message, where empty means the source passes. Some cases also run the media
 * tool's "lesson" command on the written file. They expect exit code 1 and the same fault on
 * stderr, with the label "fixture" replaced by the file's path.
 */
#include "LessonCheck.h"
#include "LessonRules.h"
#include "LessonSource.h"
#include "MediaCatalogue.h"
#include "PageRenderer.h"
#include "StripColours.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The fixture's step-2 line, byte for byte. QByteArray::replace matches these exact bytes only.
const QByteArray kStep2Line = "<path style=\"fill:none;stroke:#000000;stroke-width:10\" d=\"M 700 100 L 900 "
                              "100\"><title>the line</title></path>";

}  // namespace

// The lesson check on the five-step fixture (pages 13 to 17): the box of
// step 1 is 100 × 100 drawn 10 wide, step 2 a line 200 long and 10 wide.
class TestLessonCheck : public QObject {
    Q_OBJECT

    MediaCatalogue m_catalogue;
    // The unedited fixture; every test edits its own copy.
    QByteArray m_fixture;
    QTemporaryDir m_dir;
    // Counts the sources written so far. Each gets its own folder, so every file keeps the name
    // lesson-03.svg and earlier ones stay on disk.
    int m_sources = 0;

    QString write(const QByteArray& text)
    {
        // The third call, for example, writes <temp>/3/lesson-03.svg.
        const QString folder = m_dir.filePath(QString::number(++m_sources));
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/lesson-03.svg"));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        // The QFile closes and flushes when it goes out of scope, so the file is complete before
        // the caller loads it.
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        m_catalogue = MediaCatalogue::lessons();
        QFile f(QStringLiteral(DOODLE_FIXTURES "/lesson-03.svg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_fixture = f.readAll();
    }

    void measuresTheInkEachPageAdds()
    {
        QString error;
        const auto source = LessonSource::load(write(m_fixture), m_catalogue, &error);
        QVERIFY2(source, qPrintable(error));
        const PageRenderer renderer(*source);
        // "fixture" is the label that starts every fault and report line.
        const LessonCheck check = LessonCheck::measure(QStringLiteral("fixture"), *source, renderer);
        QVERIFY2(check.faults().isEmpty(), qPrintable(check.faults().join('\n')));
        const auto& pages = check.pages();
        QCOMPARE(int(pages.size()), 5);
        QCOMPARE(pages[0].number, 13);
        // Page 1 draws the box and a guide; page 2 a line of about 200 × 10 over nothing.
        QVERIFY(pages[0].addedInk > 4 * 100 * 10);
        // Page 14 must add about 2000 pixels, within 200.
        QVERIFY2(qAbs(pages[1].addedInk - 200 * 10) < 200, qPrintable(QString::number(pages[1].addedInk)));
        QCOMPARE(pages[1].redrawnInk, 0);
        // Page 14's finished ink is about the box's 4000 pixels, less than page 13's added ink,
        // which included the guide.
        QVERIFY(pages[1].finishedInk > 3900
                && pages[1].finishedInk < pages[0].addedInk);  // the box, not its guide
        for (const auto& page : pages)
            QCOMPARE(page.textSize, renderer.textSize());
        QVERIFY(check.report().contains(QStringLiteral("page 14\tadds ")));
    }

    void refusesStepsALearnerCannotSee_data()
    {
        QTest::addColumn<QByteArray>("step2");
        QTest::addColumn<QString>("fault");
        // An empty replacement deletes step 2's line, so page 14 draws nothing.
        QTest::newRow("an empty step") << QByteArray() << "fixture: page 14 adds nothing to the page before";
        // The rect repeats step 1's box at x 400, y 100, so page 14 redraws the whole earlier
        // picture.
        QTest::newRow("the same box again, and a line")
            << QByteArray("<rect x=\"400\" y=\"100\" width=\"100\" height=\"100\" stroke=\"#000\" "
                          "stroke-width=\"10\" fill=\"none\"><title>the line</title></rect>"
                          "<path stroke=\"#000\" stroke-width=\"10\" d=\"M 700 100 L 900 100\"><title>the "
                          "line</title></path>")
            << "fixture: page 14 draws over 100% of the picture before it";
        // Redrawing only one side of the box is still accepted.
        QTest::newRow("a side of the box again, and a line")
            << QByteArray("<path stroke=\"#000\" stroke-width=\"10\" d=\"M 400 100 L 500 100\"><title>the "
                          "line</title></path>"
                          "<path stroke=\"#000\" stroke-width=\"10\" d=\"M 700 100 L 900 100\"><title>the "
                          "line</title></path>")
            << QString();
    }
    void refusesStepsALearnerCannotSee()
    {
        QFETCH(QByteArray, step2);
        QFETCH(QString, fault);
        QByteArray text = m_fixture;
        text.replace(kStep2Line, step2);
        const QString path = write(text);
        QString error;
        const auto source = LessonSource::load(path, m_catalogue, &error);
        QVERIFY2(source, qPrintable(error));
        const QStringList faults =
            LessonCheck::measure(QStringLiteral("fixture"), *source, PageRenderer(*source)).faults();
        // At most one fault is expected in each case.
        QCOMPARE(faults, fault.isEmpty() ? QStringList() : QStringList{fault});

        // The build step fails on it, naming the source and the page.
        QProcess tool;
        tool.start(QStringLiteral(DOODLE_MEDIA_TOOL),
                   {QStringLiteral("lesson"), path, m_dir.filePath("pages"), m_dir.filePath("index")});
        // The tool gets up to 60 seconds.
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), fault.isEmpty() ? 0 : 1);
        if (!fault.isEmpty()) {
            const QString errors = QString::fromUtf8(tool.readAllStandardError());
            // QString(fault) is copied because replace changes its string in place.
            QVERIFY2(errors.contains(QString(fault).replace(QStringLiteral("fixture"), path)),
                     qPrintable(errors));
        }
    }

    void refusesSourcesThatBreakTheRules_data()
    {
        // clang-format off
        QTest::addColumn<QByteArrayList>("edits");  // from, to, from, to …
        QTest::addColumn<QString>("fault");         // empty: the source passes
        const QByteArray line = kStep2Line;
        QTest::newRow("the fixture") << QByteArrayList() << QString();
        QTest::newRow("a part without a name") << QByteArrayList{"<title>the line</title>", ""}
            << "fixture: page 14: part 1 has no <title> naming it";
        QTest::newRow("a part the text does not name") << QByteArrayList{"<title>the line</title>", "<title>the pole</title>"}
            << "fixture: page 14: the instruction does not name \"the pole\"";
        QTest::newRow("named in the plural") << QByteArrayList{"Draw a line.", "Draw the lines."} << QString();
        // Five separate copies of the line count as five parts. Six copies inside one titled <g>
        // count as one.
        QTest::newRow("five parts") << QByteArrayList{line, line.repeated(5)}
            << "fixture: page 14: the step adds 5 parts, at most 4 (a row of alike marks, in one <g>, is one)";
        QTest::newRow("a row of alike marks is one part")
            << QByteArrayList{line, "<g><title>the lines</title>" + line.repeated(6) + "</g>"} << QString();
        QTest::newRow("a dashed stroke") << QByteArrayList{"stroke-width:10\"", "stroke-width:10;stroke-dasharray:6,6\""}
            << "fixture: page 14: a dashed line: the tools draw none, so draw the dashes one by one";
        QTest::newRow("a colour off the strip") << QByteArrayList{"stroke:#000000", "stroke:#00ff00"}
            << "fixture: page 14: the colour #00ff00 is not on the colour strip";
        QTest::newRow("a colour the text does not say") << QByteArrayList{"stroke:#000000", "stroke:#8040b8"}
            << "fixture: page 14: draws in purple, but the instruction does not say so";
        QTest::newRow("a colour the text says")
            << QByteArrayList{"stroke:#000000", "stroke:#8040b8", "Draw a line.", "Draw a purple line."} << QString();
        QTest::newRow("a colour word off the strip") << QByteArrayList{"Draw a line.", "Draw a grey line."}
            << "fixture: page 14: \"grey\" is no colour of the colour strip (black, red, orange, yellow, green, "
               "light blue, dark blue, purple, pink, brown)";
        QTest::newRow("rubbing out without the Eraser") << QByteArrayList{"with the Eraser", "with a finger"}
            << "fixture: page 16: rubs out guides, but the instruction does not say so with the Eraser";
        QTest::newRow("rubbing out what no step drew")
            << QByteArrayList{"data-rub-out=\"upright\"", "data-rub-out=\"upright step-2\""}
            << "fixture: page 16: rubs out \"step-2\", which no earlier step draws as a guide";
        // Dropping data-rub-out leaves page 13's guide uncovered. In the next row the guide is
        // moved onto the finished line (x 710–890 at y 100), so it needs no rubbing out.
        QTest::newRow("a guide left on the page") << QByteArrayList{" data-rub-out=\"upright\"", ""}
            << "fixture: page 13: \"the guide line\" is a guide the finished drawing does not cover: rub it out "
               "with the Eraser in a later step, listed in its data-rub-out";
        // A guide the finished line lies on needs no rubbing out.
        QTest::newRow("a guide gone over")
            << QByteArrayList{" data-rub-out=\"upright\"", "", " Rub out the guide line with the Eraser.", "",
                              "M 600 40 L 600 300", "M 710 100 L 890 100"} << QString();
        // clang-format on
    }
    void refusesSourcesThatBreakTheRules()
    {
        QFETCH(QByteArrayList, edits);
        QFETCH(QString, fault);
        QByteArray text = m_fixture;
        // A trailing unpaired entry is ignored. The check before each replace makes sure no edit
        // silently misses the text.
        for (int i = 0; i + 1 < edits.size(); i += 2) {
            QVERIFY2(text.contains(edits[i]), edits[i].constData());
            text.replace(edits[i], edits[i + 1]);
        }
        QString error;
        const auto source = LessonSource::load(write(text), m_catalogue, &error);
        QVERIFY2(source, qPrintable(error));
        // Rule faults come first, then measured faults, and the whole list is compared with the
        // single expected message.
        const QStringList faults =
            LessonRules::faults(QStringLiteral("fixture"), *source)
            + LessonCheck::measure(QStringLiteral("fixture"), *source, PageRenderer(*source)).faults();
        QCOMPARE(faults, fault.isEmpty() ? QStringList() : QStringList{fault});
    }

    void theBuildStepFailsOnABrokenRuleNamingThePage()
    {
        QByteArray text = m_fixture;
        // Dashing every 10-wide black stroke breaks a rule on page 14, and the tool's error names
        // the path and that page.
        text.replace("stroke-width:10\"", "stroke-width:10;stroke-dasharray:6,6\"");
        const QString path = write(text);
        QProcess tool;
        tool.start(QStringLiteral(DOODLE_MEDIA_TOOL),
                   {QStringLiteral("lesson"), path, m_dir.filePath("pages"), m_dir.filePath("index")});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 1);
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        QVERIFY2(errors.contains(path + QStringLiteral(": page 14: a dashed line")), qPrintable(errors));
    }

    void refusesADrawingThatLeavesItsBoxEmpty()
    {
        // The whole drawing shrunk to a third, in the box's corner.
        QByteArray text = m_fixture;
        // The transform goes on the layer group: it shrinks the drawing to 0.33 and shifts it by
        // (330, 20).
        text.replace("inkscape:groupmode=\"layer\"",
                     "transform=\"translate(330 20) scale(0.33)\" inkscape:groupmode=\"layer\"");
        QString error;
        const auto source = LessonSource::load(write(text), m_catalogue, &error);
        QVERIFY2(source, qPrintable(error));
        const LessonCheck check =
            LessonCheck::measure(QStringLiteral("fixture"), *source, PageRenderer(*source));
        // The shrunk drawing must fill less than 0.3 of the box in each direction.
        QVERIFY2(check.fillAcross() < 0.3 && check.fillDown() < 0.3,
                 qPrintable(QStringLiteral("%1 %2").arg(check.fillAcross()).arg(check.fillDown())));
        QVERIFY2(check.faults().join('\n').contains(QStringLiteral("fixture: page 17: the drawing fills ")),
                 qPrintable(check.faults().join('\n')));
        const LessonCheck full = LessonCheck::measure(
            QStringLiteral("fixture"), *LessonSource::load(write(m_fixture), m_catalogue, &error),
            PageRenderer(*source));
        // The unshrunk fixture fills more than 0.7 across and 0.6 down.
        QVERIFY(full.fillAcross() > 0.7 && full.fillDown() > 0.6);
    }

    void namesAndColourWords_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("named");
        // The expected words are in the order they appear, and a two-word colour such as "dark
        // red" is one entry.
        QTest::addColumn<QStringList>("strange");  // colour words of the text off the strip
        QTest::newRow("the same words") << "Draw the door." << "the door" << true << QStringList();
        // A plural in the text names a singular title, and "leaves" names "leaf".
        QTest::newRow("a plural") << "Add the ears." << "the left ear" << true << QStringList();
        QTest::newRow("leaf, leaves") << "Draw a leaf on each side." << "the leaves" << true << QStringList();
        QTest::newRow("a hyphen") << "Give him a T-shirt." << "the t-shirt" << true << QStringList();
        // Only whole words match: "doorway" does not name "the door".
        QTest::newRow("part of a word only") << "Draw the doorway." << "the door" << false << QStringList();
        QTest::newRow("the strip's names") << "Pick the dark blue, then the light blue and the orange." << "the sky"
                                           << false << QStringList();
        // "light" used without a colour sense is not reported as a colour word.
        QTest::newRow("light that is no colour") << "The light comes from the left." << "the light" << true
                                                 << QStringList();
        QTest::newRow("colours off the strip") << "A blue sky, grey clouds, a dark red roof." << "the roof" << true
                                               << QStringList{"blue", "grey", "dark red"};
        // clang-format on
    }
    void namesAndColourWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, named);
        QFETCH(QStringList, strange);
        QCOMPARE(LessonRules::names(text, title), named);
        QCOMPARE(StripColours::strip().strangeColourWords(text), strange);
    }

    void refusesALessonWhoseTextChangesSize()
    {
        std::vector<LessonCheck::Page> pages(3);
        for (int i = 0; i < 3; ++i)
            pages[size_t(i)] = {13 + i, 500, 0, 500 * i, i == 2 ? 19 : 21};
        QCOMPARE(LessonCheck(QStringLiteral("L"), pages, 1500).faults(),
                 QStringList{"L: the instruction text changes size (21 px on page 13, 21 px on page 14, 19 "
                             "px on page 15)"});
        pages[2].textSize = 21;
        // With equal sizes on all three pages there is no fault.
        QVERIFY(LessonCheck(QStringLiteral("L"), pages, 1500).faults().isEmpty());
    }
};

DOODLE_TEST_MAIN(TestLessonCheck)
#include "tst_lessoncheck.moc"
