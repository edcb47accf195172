// The lesson catalogue the build generates from resources/lessons.tsv.
#include "LessonCatalogue.h"
#include "Media.h"
#include "TestMain.h"

#include <map>
#include <set>

using Layout = LessonEntry::Layout;

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void generatedTableKeepsItsInvariants();
    void lookUpByNumber();
};

void TestCatalogue::generatedTableKeepsItsInvariants()
{
    // Pages run from 1 to 283 without a gap or an overlap.
    int expectedFirst = 1;
    std::map<int, int> lessonsOfSize;
    std::map<Layout, int> lessonsOfLayout;
    std::set<const PictureItem*> pictures;
    // Entries are checked in catalogue order, each required to start one page past the previous
    // one's last, so any gap or overlap fails here.
    for (const LessonEntry& entry : LessonCatalogue::entries()) {
        QCOMPARE(entry.iFirstPage, expectedFirst);
        expectedFirst = entry.iLastPage + 1;
        ++lessonsOfSize[entry.pageCount()];
        ++lessonsOfLayout[entry.layout];
        pictures.insert(entry.picture);
        // A subject of one byte or less fails.
        QVERIFY(QByteArray(entry.subject).size() > 1);

        // Every picture is the lesson's own ("L<n>-..."), except that 44 and
        // 45 show each other's.
        int shown = entry.iLessonNumber;
        if (shown == 44 || shown == 45)
            shown = 89 - shown;
        QVERIFY2(QString::fromLatin1(entry.picture->fileName()).startsWith(QStringLiteral("L%1-").arg(shown)),
                 entry.picture->fileName());
    }
    QCOMPARE(expectedFirst - 1, LessonCatalogue::kPages);
    // Fifty lessons: 28 of five pages, 11 of six and 11 of seven, so 140 + 66 + 77 = 283 pages.
    QCOMPARE(lessonsOfSize, (std::map<int, int>{{5, 28}, {6, 11}, {7, 11}}));
    QCOMPARE(lessonsOfLayout, (std::map<Layout, int>{{Layout::wWide, 26}, {Layout::wTall, 24}}));
    // A set drops duplicates, so this proves each lesson has a picture of its own.
    QCOMPARE(pictures.size(), std::size_t(LessonCatalogue::kLessons));
    QCOMPARE(LessonCatalogue::lookup(44).picture, &L45Lips);
    QCOMPARE(LessonCatalogue::lookup(45).picture, &L44Eye);
}

void TestCatalogue::lookUpByNumber()
{
    // Looking up each number from 1 to kLessons must give back the entry with that number.
    for (int lesson = 1; lesson <= LessonCatalogue::kLessons; ++lesson)
        QCOMPARE(LessonCatalogue::lookup(lesson).iLessonNumber, lesson);
    QCOMPARE(QByteArray(LessonCatalogue::lookup(28).subject), QByteArray("Buildings"));
}

DOODLE_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
