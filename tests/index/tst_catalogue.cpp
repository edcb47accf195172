/*
 * Checks the lesson catalogue as plain data: that the 50 page ranges run on from page 1 with no
 * gap or overlap up to the pack's last page, how many lessons have each length, which lessons are
 * wide, which picture each one shows, and a table of chosen lessons' exact ranges and layouts.
 * Every test reads the catalogue only through LessonCatalogue::lookup, entries and the counts
 * kLessons and kPages, so no test depends on another.
 */
#include "LessonCatalogue.h"
#include "Media.h"
#include "TestMain.h"

#include <algorithm>
#include <set>

using Layout = LessonEntry::Layout;

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void pagesRunWithoutGapsOrOverlaps();
    void lessonSizes();
    void layouts();
    void pictures();
    void lessons_data();
    void lessons();
};

void TestCatalogue::pagesRunWithoutGapsOrOverlaps()
{
    // Each lesson must start on the page after the previous one ends, so a gap or a shared page
    // fails at the lesson where it begins.
    int expectedFirst = 1;
    int total = 0;
    for (int lesson = 1; lesson <= LessonCatalogue::kLessons; ++lesson) {
        const LessonEntry& entry = LessonCatalogue::lookup(lesson);
        QCOMPARE(entry.iLessonNumber, lesson);
        QCOMPARE(entry.iFirstPage, expectedFirst);
        // Strictly less, so a lesson of a single page or a reversed range fails here.
        QVERIFY(entry.iFirstPage < entry.iLastPage);
        expectedFirst = entry.iLastPage + 1;
        total += entry.pageCount();
    }
    // Pins the end: with the sizes lessonSizes expects, 28 × 5 + 11 × 6 + 11 × 7 = 140 + 66 + 77 =
    // 283 pages.
    QCOMPARE(LessonCatalogue::lookup(50).iLastPage, 283);
    // With contiguous ranges from page 1 to 283, this sum equals kPages only if pageCount counts
    // both ends of each range.
    QCOMPARE(total, LessonCatalogue::kPages);
}

void TestCatalogue::lessonSizes()
{
    // Maps a page count to the number of lessons that have it; the maps compare equal only if the
    // same lengths appear with the same tallies, 50 lessons in all.
    std::map<int, int> lessonsOfSize;
    for (const LessonEntry& entry : LessonCatalogue::entries())
        ++lessonsOfSize[entry.pageCount()];
    QCOMPARE(lessonsOfSize, (std::map<int, int>{{5, 28}, {6, 11}, {7, 11}}));
}

void TestCatalogue::layouts()
{
    const std::set<int> wide{1, 3, 6, 8, 10, 12, 14, 16, 18, 20, 21, 23, 25,
                             27, 28, 29, 31, 33, 35, 37, 39, 42, 44, 46, 48, 49};
    // Guards the literal: a repeated number would shrink the set below 26 and silently turn a wide
    // lesson tall; the other 24 lessons are expected to be tall.
    QCOMPARE(wide.size(), std::size_t(26));
    for (const LessonEntry& entry : LessonCatalogue::entries())
        QCOMPARE(entry.layout, wide.count(entry.iLessonNumber) ? Layout::wWide : Layout::wTall);
}

void TestCatalogue::pictures()
{
    // Every picture is the lesson's own ("L<n>-..."), except that 44 and 45
    // show each other's.
    std::set<const PictureItem*> used;
    for (const LessonEntry& entry : LessonCatalogue::entries()) {
        int shown = entry.iLessonNumber;
        if (shown == 44 || shown == 45)
            shown = 89 - shown;
        QVERIFY2(QString::fromLatin1(entry.picture->fileName()).startsWith(QStringLiteral("L%1-").arg(shown)),
                 entry.picture->fileName());
        used.insert(entry.picture);
    }
    // Fifty distinct pointers, so no two lessons share a picture object.
    QCOMPARE(used.size(), std::size_t(50));
    QCOMPARE(LessonCatalogue::lookup(44).picture, &L45Lips);
    QCOMPARE(LessonCatalogue::lookup(45).picture, &L44Eye);
    // Lessons 2 and 7 are also pinned to their picture objects by address, beyond the prefix
    // check.
    QCOMPARE(LessonCatalogue::lookup(2).picture, &L23DCharacters);
    QCOMPARE(LessonCatalogue::lookup(7).picture, &L73DShapes);
}

void TestCatalogue::lessons_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<Layout>("layout");
    // Rows sit where the layout or the length changes between neighbours; for example, lesson 9
    // runs from 45 to 51, which is 51 - 45 + 1 = 7 pages, and lesson 10 starts at 52.
    QTest::newRow("1") << 1 << 1 << 6 << Layout::wWide;
    QTest::newRow("9, seven pages") << 9 << 45 << 51 << Layout::wTall;
    QTest::newRow("10 right after") << 10 << 52 << 58 << Layout::wWide;
    QTest::newRow("20 wide") << 20 << 106 << 111 << Layout::wWide;
    QTest::newRow("21 wide too") << 21 << 112 << 118 << Layout::wWide;
    QTest::newRow("28") << 28 << 153 << 157 << Layout::wWide;
    QTest::newRow("40 tall") << 40 << 226 << 230 << Layout::wTall;
    QTest::newRow("41 tall too") << 41 << 231 << 237 << Layout::wTall;
    QTest::newRow("44, lips") << 44 << 248 << 253 << Layout::wWide;
    QTest::newRow("45, eye") << 45 << 254 << 258 << Layout::wTall;
    QTest::newRow("50") << 50 << 279 << 283 << Layout::wTall;
}

void TestCatalogue::lessons()
{
    QFETCH(int, lesson);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(Layout, layout);
    const LessonEntry& entry = LessonCatalogue::lookup(lesson);
    QCOMPARE(entry.iFirstPage, first);
    QCOMPARE(entry.iLastPage, last);
    QCOMPARE(entry.layout, layout);
}

DOODLE_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
