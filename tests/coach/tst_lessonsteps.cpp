// The step-file reader: what it keeps of a good file, and every bound it
// holds a bad one to.
#include "LessonCatalogue.h"
#include "LessonSteps.h"
#include "TestMain.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The bounds every parse in this file is held to: lesson 3, pages 13 to 17, and a 982 x 341 page.
const LessonSteps::Expected kLesson3{3, 13, 17, QSize(982, 341)};

// Lesson 3's five pages, each with one new stroke.
LessonSteps fiveSteps()
{
    // Page 12 + step carries the strokes 1 up to step, so stroke s first appears on page 12 + s.
    std::vector<StepPage> pages;
    for (int step = 1; step <= 5; ++step) {
        StepPage page{12 + step, step, QStringLiteral("Step %1: draw a line.").arg(step), {}};
        // Stroke 1 is a guide, rubbed out from step 3 on. Stroke 2 alone has a name, with quotes,
        // so that escaping is written and read. The one-point line at (−49.9, 390.9) lies 49.9
        // pixels off the page on both axes, just inside the 50-pixel margin that a later row
        // crosses.
        for (int s = 1; s <= step; ++s)
            page.strokes.push_back(
                {s,
                 s == 1,
                 s == 1 && step >= 3,
                 s == 2 ? QStringLiteral("the \"roof\"") : QString(),
                 {QPolygonF{{330.25 + s, 20}, {961.5, 320.04}}, QPolygonF{{-49.9, 390.9}}}});
        pages.push_back(page);
    }
    return LessonSteps(3, QSize(982, 341), pages);
}

// Replaces the first occurrence only. If from is absent, qFatal stops the run, so a row whose edit
// no longer matches the written JSON cannot quietly test the good file.
QByteArray edited(QByteArray json, const QByteArray& from, const QByteArray& to)
{
    if (!json.contains(from))
        qFatal("the file has no %s", from.constData());
    return json.replace(json.indexOf(from), from.size(), to);
}

}  // namespace

class TestLessonSteps : public QObject {
    Q_OBJECT
private slots:
    void aWrittenFileReadsBackToATenthOfAPixel()
    {
        const LessonSteps written = fiveSteps();
        QString error;
        const auto read = LessonSteps::parse(written.toJson(), kLesson3, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->lesson(), 3);
        QCOMPARE(read->pageSize(), QSize(982, 341));
        QCOMPARE(int(read->pages().size()), 5);
        const StepPage* last = read->page(17);
        // page() gives null outside the lesson's pages 13 to 17.
        QVERIFY(last && !read->page(12) && !read->page(18));
        QCOMPARE(last->text, QStringLiteral("Step 5: draw a line."));
        QCOMPARE(int(last->strokes.size()), 5);
        const StepStroke& first = last->strokes[0];
        // Stroke 1 belongs to step 1, so on page 17 it is not new, while stroke 5 is.
        QVERIFY(first.guide && first.rubbedOut && !last->isNew(first));
        QCOMPARE(last->strokes[1].name, QStringLiteral("the \"roof\""));
        QVERIFY(last->isNew(last->strokes[4]));
        // 331.25 reads back as 331.3 and 320.04 as 320, so coordinates keep a tenth of a pixel.
        QCOMPARE(first.lines[0], (QPolygonF{{331.3, 20}, {961.5, 320}}));
        QCOMPARE(first.lines[1], (QPolygonF{{-49.9, 390.9}}));
        // Written again, the same bytes.
        QCOMPARE(read->toJson(), written.toJson());
    }

    // Each row changes one thing in the good file and names the exact error. The edits search for
    // the JSON as toJson writes it, with no space after a colon.
    void badFilesAreRefusedWithTheirBound_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        const QByteArray good = fiveSteps().toJson();
        // The ten bytes end inside an object, so the error names byte 10, the end of the input.
        QTest::newRow("not JSON") << QByteArray("{\"format\":")
                                  << "not JSON (unterminated object at byte 10)";
        QTest::newRow("an array") << QByteArray("[]") << "the file is not one JSON object";
        QTest::newRow("another format") << edited(good, "doodlewise-steps", "doodlewise-stops")
                                        << "the format is not \"doodlewise-steps\"";
        QTest::newRow("a later version")
            << edited(good, "\"version\":1", "\"version\":2") << "only version 1 is read";
        QTest::newRow("another lesson")
            << edited(good, "\"lesson\":3", "\"lesson\":4") << "the file is not about lesson 3";
        QTest::newRow("a tall page") << edited(good, "\"width\":982", "\"width\":488")
                                     << "the page must be 982 x 341";
        // Cutting from page 13's object to the start of page 14's removes page 13 whole, with its
        // comma, which leaves four pages.
        const qsizetype page13 = good.indexOf("{\"page\":13"), page14 = good.indexOf("{\"page\":14");
        QTest::newRow("a page missing")
            << edited(good, good.mid(page13, page14 - page13), "") << "lesson 3 has 5 pages, the file 4";
        // Entries are checked by position, so a page out of the lesson is named by its entry: the
        // third must be page 15.
        QTest::newRow("a page outside the lesson") << edited(good, "{\"page\":15", "{\"page\":99")
                                                   << "entry 3 must be page 15, in the lesson's order";
        // A page's step must match its place: page 14 is step 2.
        QTest::newRow("a page's step") << edited(good, "{\"page\":14,\"step\":2", "{\"page\":14,\"step\":3")
                                       << "page 14: its step must be 2";
        QTest::newRow("no text") << edited(good, "\"Step 2: draw a line.\"", "\"\"")
                                 << "page 14: the text must have 1 to 1000 characters";
        // Both an empty text and one of 1001 characters give the same message, naming the range 1
        // to 1000.
        QTest::newRow("a text too long") << edited(good, "Step 2: draw a line.", QByteArray(1001, 'a'))
                                         << "page 14: the text must have 1 to 1000 characters";
        // Only stroke 2 has a name, so the first match is stroke 2 on page 14, whose step may not
        // exceed 2.
        QTest::newRow("a stroke of a later step")
            << edited(good, "{\"step\":2,\"name\"", "{\"step\":3,\"name\"")
            << "page 14: a stroke's step must be 1 to 2";
        // Stroke 2 is not a guide, so it may not be rubbed out.
        QTest::newRow("a line rubbed out")
            << edited(good, "{\"step\":2,\"name\"", "{\"step\":2,\"rubbedOut\":true,\"name\"")
            << "page 14: only a guide is rubbed out";
        // The name appears in the JSON with escaped quotes; 81 characters is one more than
        // allowed.
        QTest::newRow("a name too long") << edited(good, "the \\\"roof\\\"", QByteArray(81, 'n'))
                                         << "page 14: a stroke's name is longer than 80";
        // Stroke 2's first x, 332.25, is written as 332.3, so this matches stroke 2 on page 14.
        // Its points move to another key, which leaves an empty lines array in JSON that still
        // parses.
        QTest::newRow("a stroke without lines")
            << edited(good, "\"lines\":[[332.3", "\"lines\":[],\"x\":[[332.3")
            << "page 14: a stroke without lines";
        // The first match is stroke 1 on page 13; three numbers cannot make pairs.
        QTest::newRow("an odd number")
            << edited(good, "[-49.9,390.9]", "[-49.9,390.9,1]") << "page 13: a line must be pairs of x and y";
        QTest::newRow("text for a number")
            << edited(good, "[-49.9,390.9]", "[-49.9,\"390.9\"]") << "page 13: a coordinate is not a number";
        // −50.1 is 50.1 pixels left of the page, past the margin that −49.9 keeps within.
        QTest::newRow("a point far off the page") << edited(good, "[-49.9,390.9]", "[-50.1,390.9]")
                                                  << "page 13: a point lies more than 50 pixels off the page";
        // 1e300 is refused by the same margin, not by a separate error.
        QTest::newRow("a number past any double") << edited(good, "[-49.9,390.9]", "[1e300,390.9]")
                                                  << "page 13: a point lies more than 50 pixels off the page";
        // 500 extra strokes go in ahead of page 13's one stroke, making 501.
        QByteArray manyStrokes = "{\"step\":1,\"lines\":[[1,1]]},";
        QTest::newRow("too many strokes")
            << edited(good, "\"strokes\":[\n", "\"strokes\":[\n" + manyStrokes.repeated(500))
            << "page 13: more than 500 strokes";
        // 20000 repeats add 40000 numbers, which makes 20000 points, plus the existing one: 20001.
        QByteArray manyPoints = "1,1,";
        QTest::newRow("too many points")
            << edited(good, "[-49.9,390.9]", "[" + manyPoints.repeated(20000) + "-49.9,390.9]")
            << "page 13: more than 20000 points";
        // The good file plus kMostBytes spaces is over the bound, which the message gives as
        // 1048576.
        QTest::newRow("too big") << good + QByteArray(LessonSteps::kMostBytes, ' ')
                                 << "the file is bigger than 1048576 bytes";
    }
    void badFilesAreRefusedWithTheirBound()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QString why;
        // A refused file gives no result and sets why to the exact message.
        QVERIFY(!LessonSteps::parse(json, kLesson3, &why));
        QCOMPARE(why, error);
    }

    // A missing file, a good file, and then the same file past the bound. load prefixes each error
    // with the path and ": ".
    void aFileIsLoadedFromItsPathOrNamedWhereItFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(LessonSteps::fileName(3));
        QCOMPARE(LessonSteps::fileName(3), QStringLiteral("lesson-03.json"));
        QString error;
        QVERIFY(!LessonSteps::load(path, kLesson3, &error));
        QVERIFY2(error.startsWith(path + QStringLiteral(": ")), qPrintable(error));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fiveSteps().toJson());
        file.close();
        QVERIFY2(LessonSteps::load(path, kLesson3, &error), qPrintable(error));
        // A file past the bound is refused unread.
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(LessonSteps::kMostBytes, ' '));
        file.close();
        // A file past the bound logs a warning starting "Refused to read" before the error is set.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Refused to read .*lesson-03.json")));
        QVERIFY(!LessonSteps::load(path, kLesson3, &error));
        QCOMPARE(error, path + QStringLiteral(": refused (a file of at most 1048576 bytes is expected)"));
    }

    // installed() looks for the file under a steps folder of the directory it is given. On each
    // failure it warns "The coach is off for lesson 3:" and adds load's error.
    void theLessonWindowsReadingWarnsOnceWhenItCannot()
    {
        QTemporaryDir dir;
        // The folder exists but the file does not, so the failure is the missing file.
        QDir(dir.path()).mkpath(QStringLiteral("steps"));
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("The coach is off for lesson 3: %1/steps/lesson-03.json: "
                                                    "there is no such file")
                                         .arg(dir.path())));
        QVERIFY(!LessonSteps::installed(dir.path(), kLesson3));

        QFile file(dir.filePath(QStringLiteral("steps/lesson-03.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Page 15 renamed 99 is refused by entry order, and the warning carries that reason.
        file.write(fiveSteps().toJson().replace("\"page\":15", "\"page\":99"));
        file.close();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(
                              QStringLiteral("^The coach is off for lesson 3: .*: entry 3 must be page 15")));
        QVERIFY(!LessonSteps::installed(dir.path(), kLesson3));
        // From here any warning fails the test, so the installed lesson 28 file must load without
        // one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const LessonEntry& wide = LessonCatalogue::lookup(28);
        QVERIFY(LessonSteps::installed(QStringLiteral(DOODLE_RESOURCES_DIR),
                                       {28, wide.iFirstPage, wide.iLastPage, QSize(982, 341)}));
    }
};

DOODLE_TEST_MAIN(TestLessonSteps)
#include "tst_lessonsteps.moc"
