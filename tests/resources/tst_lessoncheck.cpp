#include "LessonCheck.h"
#include "LessonSource.h"
#include "MediaCatalogue.h"
#include "PageRenderer.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QByteArray kStep2Line = "<path style=\"fill:none;stroke:#000000;stroke-width:10\" d=\"M 700 100 L 900 "
                              "100\"><title>the line</title></path>";

}  // namespace

// The lesson check on the five-step fixture (pages 13 to 17): the box of
// step 1 is 100 × 100 drawn 10 wide, step 2 a line 200 long and 10 wide.
class TestLessonCheck : public QObject {
    Q_OBJECT

    MediaCatalogue m_catalogue;
    QByteArray m_fixture;
    QTemporaryDir m_dir;
    int m_sources = 0;

    QString write(const QByteArray& text)
    {
        const QString folder = m_dir.filePath(QString::number(++m_sources));
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/lesson-03.svg"));
        f.open(QIODevice::WriteOnly);
        f.write(text);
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
        const LessonCheck check = LessonCheck::measure(QStringLiteral("fixture"), *source, renderer);
        QVERIFY2(check.faults().isEmpty(), qPrintable(check.faults().join('\n')));
        const auto& pages = check.pages();
        QCOMPARE(int(pages.size()), 5);
        QCOMPARE(pages[0].number, 13);
        // Page 1 draws the box and a guide; page 2 a line of about 200 × 10 over nothing.
        QVERIFY(pages[0].addedInk > 4 * 100 * 10);
        QVERIFY2(qAbs(pages[1].addedInk - 200 * 10) < 200, qPrintable(QString::number(pages[1].addedInk)));
        QCOMPARE(pages[1].redrawnInk, 0);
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
        QTest::newRow("an empty step") << QByteArray() << "fixture: page 14 adds nothing to the page before";
        QTest::newRow("the same box again, and a line")
            << QByteArray("<rect x=\"400\" y=\"100\" width=\"100\" height=\"100\" stroke=\"#000\" "
                          "stroke-width=\"10\" fill=\"none\"/>"
                          "<path stroke=\"#000\" stroke-width=\"10\" d=\"M 700 100 L 900 100\"/>")
            << "fixture: page 14 draws over 100% of the picture before it";
        QTest::newRow("a side of the box again, and a line")
            << QByteArray("<path stroke=\"#000\" stroke-width=\"10\" d=\"M 400 100 L 500 100\"/>"
                          "<path stroke=\"#000\" stroke-width=\"10\" d=\"M 700 100 L 900 100\"/>")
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
        QCOMPARE(faults, fault.isEmpty() ? QStringList() : QStringList{fault});

        // The build step fails on it, naming the source and the page.
        QProcess tool;
        tool.start(QStringLiteral(DOODLE_MEDIA_TOOL),
                   {QStringLiteral("lesson"), path, m_dir.filePath("pages"), m_dir.filePath("index")});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), fault.isEmpty() ? 0 : 1);
        if (!fault.isEmpty()) {
            const QString errors = QString::fromUtf8(tool.readAllStandardError());
            QVERIFY2(errors.contains(QString(fault).replace(QStringLiteral("fixture"), path)),
                     qPrintable(errors));
        }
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
        QVERIFY(LessonCheck(QStringLiteral("L"), pages, 1500).faults().isEmpty());
    }
};

DOODLE_TEST_MAIN(TestLessonCheck)
#include "tst_lessoncheck.moc"
