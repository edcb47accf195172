/*
 * Drives the lesson index window the way the application opens it. initTestCase makes one fake
 * bundle holding a solid picture per lesson, a pipe in place of lesson 47's picture, a
 * row-gradient portrait and a yellow logo. Each test then opens a fresh window through open(), and
 * cleanup deletes it. init restores the started globals and clears the recording platform, so the
 * events a test sees are its own. The tests cover control placement and stacking, the ten buttons
 * each of the five tabs shows, tab sounds and the tab kept in mGlobals.iTabPanels, choosing by
 * mouse or by Tab and Space, accessibility texts, quitting on a close without a choice, and the
 * web link.
 */
#include "BackdropCanvas.h"
#include "Controls.h"
#include "FakeBundle.h"
#include "Globals.h"
#include "IndexWindow.h"
#include "LessonCatalogue.h"
#include "LinkLabel.h"
#include "Media.h"
#include "ProductTexts.h"
#include "StartedGlobals.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <algorithm>
#include <memory>
#include <sys/stat.h>

namespace {

// Each lesson picture in its own colour, so a button shows whose it is.
QColor pictureColour(const char* fileName)
{
    // Red and blue are fixed, and green is the name's hash folded into 0 to 199; the written
    // picture and the expected colour are both computed in the same run from the same name.
    return QColor(0xc0, int(qHash(QByteArray(fileName)) % 200), 0x20);
}

// The one lesson whose picture is a pipe: its button stays empty, and the
// window opens all the same.
constexpr int kRefusedLesson = 47;

QImage solid(QSize size, QColor colour)
{
    // RGB32 has no alpha channel, so every pixel is opaque.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The portrait darkens row by row, to show which of its rows is on screen.
QImage rowGradient(QSize size)
{
    // Red falls by one per row, from 255 at row 0 to 136 at row 119 for the 120-row portrait, so a
    // screen pixel tells which row it came from; the value stays in range for heights up to 256.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor(255 - y, 40, 40));
    return picture;
}

QTabWidget* tabs(const IndexWindow* w)
{
    return control<QTabWidget>(w, QStringLiteral("TabPanel1"));
}

QPushButton* lessonButton(const IndexWindow* w, int index)
{
    // Buttons are numbered from 0, so button i is lesson i + 1.
    return control<QPushButton>(w, QStringLiteral("bbLessonChoice%1").arg(index));
}

}  // namespace

class TestIndexWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsInPlace();
    void eachTabShowsItsTenLessons();
    void rowBandsAndPortrait();
    void tabSounds();
    void opensOnTheRememberedTab();
    void choosingALesson_data();
    void choosingALesson();
    void closingWithoutChoiceQuits();
    void webLink();
    void buttonsSayTheirLesson();
    void tabAndSpaceChooseALesson_data();
    void tabAndSpaceChooseALesson();

private:
    IndexWindow* open();

    // Made once in initTestCase and kept for the whole run.
    std::unique_ptr<FakeBundle> mBundle;
    // Being a QPointer, it reads null once the window is gone, and cleanup's delete of a null
    // pointer does nothing.
    QPointer<IndexWindow> mWindow;
};

void TestIndexWindow::initTestCase()
{
    // Pictures are loaded once per run, so one bundle serves every test.
    mBundle = std::make_unique<FakeBundle>();
    for (const LessonEntry& entry : LessonCatalogue::entries())
        QVERIFY(mBundle->write(QString::fromLatin1(entry.picture->fileName()),
                               bmpBytes(solid(QSize(120, 120), pictureColour(entry.picture->fileName())))));
    const QString refused =
        mBundle->resources() + QLatin1Char('/')
        + QString::fromLatin1(LessonCatalogue::lookup(kRefusedLesson).picture->fileName());
    // The BMP just written for lesson 47 is removed first, because mkfifo fails on a path that
    // already exists.
    QVERIFY(QFile::remove(refused));
    // mkfifo returns 0 on success; the pipe takes the picture's exact path inside the bundle's
    // resources.
    QCOMPARE(mkfifo(QFile::encodeName(refused).constData(), 0600), 0);
    // The portrait is 73 × 120, the size that rowBandsAndPortrait rebuilds to compare against.
    QVERIFY(mBundle->write(QStringLiteral("pQuellbrook.bmp"), bmpBytes(rowGradient(QSize(73, 120)))));
    QVERIFY(mBundle->write(QStringLiteral("pLogoSmall.bmp"), bmpBytes(solid(QSize(286, 100), Qt::yellow))));
}

void TestIndexWindow::init()
{
    // Each test starts from the started globals, so a tab remembered by one test does not carry
    // into the next.
    useStartedGlobals();
    testPlatform().clear();
}

void TestIndexWindow::cleanup()
{
    // Deletes the window the test opened; if none was opened, or it is already gone, the pointer
    // is null.
    delete mWindow.data();
}

// The window as the application opens it.
IndexWindow* TestIndexWindow::open()
{
    mWindow = new IndexWindow;
    mWindow->Event_Open();
    mWindow->show();
    return mWindow;
}

void TestIndexWindow::controlsInPlace()
{
    IndexWindow* w = open();
    QVERIFY(w->windowTitle().isEmpty());
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w->bOptionPicked());
    // Five tabs, and the window opens on the first when no other tab is remembered.
    QCOMPARE(tabs(w)->count(), 5);
    QCOMPARE(tabs(w)->currentIndex(), 0);

    // Every control lies within the content, but the portrait, which the
    // top edge cuts.
    const QRect content(QPoint(0, 0), w->content()->size());
    // Only direct children of the content are checked, because geometry() is relative to the
    // parent and so is in content coordinates for these.
    for (QWidget* c : w->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->objectName() != QLatin1String("Canvas1"))
            QVERIFY2(content.contains(c->geometry()), qPrintable(c->objectName()));

    // The pictures lie above the tab panel; the buttons above their bands.
    const auto onTop = [&](QWidget* upper, QWidget* lower) {
        // The two rectangles must overlap, and childAt, which returns the topmost child, must find
        // the upper widget at the centre of that overlap.
        const QRect overlap = upper->geometry() & lower->geometry();
        QVERIFY(!overlap.isEmpty());
        QCOMPARE(w->content()->childAt(overlap.center()), upper);
    };
    onTop(control<BackdropCanvas>(w, "Canvas1"), tabs(w));
    onTop(control<BackdropCanvas>(w, "Canvas2"), tabs(w));
    onTop(lessonButton(w, 0), control<QWidget>(w, "Rectangle1"));
    onTop(lessonButton(w, 7), control<QWidget>(w, "Rectangle2"));

    const QImage shot = w->content()->grab().toImage();
    // Expects pure blue at (5, 60), and at (500, 50) the yellow of the 286 × 100 logo written in
    // initTestCase.
    QCOMPARE(shot.pixelColor(5, 60), QColor(0x0000ff));
    QCOMPARE(shot.pixelColor(500, 50), QColor(Qt::yellow));  // the logo
}

void TestIndexWindow::eachTabShowsItsTenLessons()
{
    IndexWindow* w = open();
    // Collects the visible buttons among all 50 for each tab; exactly ten must show.
    for (int tab = 0; tab < 5; ++tab) {
        tabs(w)->setCurrentIndex(tab);
        QList<QPushButton*> shown;
        for (int i = 0; i < 50; ++i)
            if (lessonButton(w, i)->isVisible())
                shown << lessonButton(w, i);
        QCOMPARE(shown.size(), 10);
        // In reading order, two rows of five, lessons 10 tab + 1 onwards.
        QList<QPushButton*> reading = shown;
        // Sorting by (y, x) puts the buttons in reading order: row by row, then left to right
        // within a row.
        std::sort(reading.begin(), reading.end(), [](QPushButton* a, QPushButton* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(reading.at(k), lessonButton(w, tab * 10 + k));
            // Buttons k = 0 to 4 share the first row's y, and k = 5 to 9 share the second row's.
            QCOMPARE(reading.at(k)->y(), reading.at(k < 5 ? 0 : 5)->y());
            QVERIFY(reading.at(k)->text().isEmpty());
            const char* picture = LessonCatalogue::lookup(tab * 10 + k + 1).picture->fileName();
            // Lesson 47 is on tab 4 at k = 6, since 4 × 10 + 6 + 1 = 47, and its icon must be
            // null; every other icon must show its picture's colour at the centre of a 120-pixel
            // pixmap.
            if (tab * 10 + k + 1 == kRefusedLesson)
                QVERIFY(reading.at(k)->icon().isNull());
            else
                QCOMPARE(reading.at(k)->icon().pixmap(120).toImage().pixelColor(60, 60),
                         pictureColour(picture));
        }
    }
}

void TestIndexWindow::rowBandsAndPortrait()
{
    IndexWindow* w = open();
    // Tab 3 holds lessons 31 to 40.
    tabs(w)->setCurrentIndex(3);
    const QImage shot = w->content()->grab().toImage();
    // "Lessons 31 to 40": bands from x 110, the upper one edged in violet.
    QCOMPARE(shot.pixelColor(110, 201), QColor(0x400080));   // top-left border
    QCOMPARE(shot.pixelColor(115, 250), QColor(0x0080ff));   // fill
    QCOMPARE(shot.pixelColor(115, 300), QColor(Qt::black));  // bottom border
    QCOMPARE(shot.pixelColor(954, 250), QColor(Qt::black));  // right border
    QCOMPARE(shot.pixelColor(110, 368), QColor(0x0080ff));   // lower band's edge
    // The band begins exactly at x 110, because one pixel to its left shows no fill.
    QVERIFY(shot.pixelColor(109, 250) != QColor(0x0080ff));  // left of it: no band

    // The portrait starts 5 pixels above the window: its row 5 is the first seen.
    const QImage portrait = rowGradient(QSize(73, 120));
    // Screen (100, 0) is portrait (0, 5), and (172, 114) is its bottom-right corner (72, 119),
    // because 100 + 72 = 172 and 119 - 5 = 114; so the portrait lies at (100, -5).
    QCOMPARE(shot.pixelColor(100, 0), portrait.pixelColor(0, 5));
    QCOMPARE(shot.pixelColor(172, 114), portrait.pixelColor(72, 119));
}

void TestIndexWindow::tabSounds()
{
    IndexWindow* w = open();
    // Opening on the first tab makes no sound.
    QVERIFY(testPlatform().events.isEmpty());
    tabs(w)->setCurrentIndex(3);
    tabs(w)->setCurrentIndex(1);
    tabs(w)->setCurrentIndex(2);
    // Showing tabs 3, 1 and 2 in turn must give Hi, Low, Hi, each recorded with :100.
    QCOMPARE(testPlatform().sounds(),
             QStringList({"SelectCongaHi:100", "SelectCongaLow:100", "SelectCongaHi:100"}));
    // The last tab shown is kept in the globals.
    QCOMPARE(mGlobals.iTabPanels, 2);
}

void TestIndexWindow::opensOnTheRememberedTab()
{
    // Remembers the fourth tab, which holds lessons 31 to 40.
    mGlobals.iTabPanels = 3;
    IndexWindow* w = open();
    QCOMPARE(tabs(w)->currentIndex(), 3);
    QVERIFY(lessonButton(w, 30)->isVisible());
    QVERIFY(!lessonButton(w, 0)->isVisible());
    // Opening does not rewrite the remembered tab.
    QCOMPARE(mGlobals.iTabPanels, 3);
}

void TestIndexWindow::choosingALesson_data()
{
    // clang-format off
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("lesson");
    // Button 27 is on tab 2 at k = 7, so it is in the lower row (k ≥ 5), third column (7 - 5 = 2,
    // counting from 0), and it is lesson 28.
    QTest::newRow("lower row, third column of 21 to 30") << 27 << 28;
    QTest::newRow("lips") << 43 << 44;
    QTest::newRow("eye") << 44 << 45;
    QTest::newRow("first") << 0 << 1;
    QTest::newRow("last") << 49 << 50;
    // clang-format on
}

void TestIndexWindow::choosingALesson()
{
    QFETCH(int, button);
    QFETCH(int, lesson);
    IndexWindow* w = open();
    QSignalSpy chosen(w, &IndexWindow::lessonChosen);
    // Shows the button's own tab first, button / 10; for example, 43 / 10 = 4.
    tabs(w)->setCurrentIndex(button / 10);
    // Cleared after the tab change, so the tab's sound is not among the events checked.
    testPlatform().clear();

    lessonButton(w, button)->click();
    // The click must produce exactly one event, the success sound.
    QCOMPARE(testPlatform().events, QStringList{"sound:sndRegSuccess:25"});
    QCOMPARE(mGlobals.iLessonNumber, lesson);
    QCOMPARE(chosen.size(), 1);

    // The close that follows a choice does not end the program.
    w->closeAfterChoice();
    QVERIFY(w->bOptionPicked());
    QVERIFY(!w->isVisible());
    QVERIFY(testPlatform().quits().isEmpty());
}

void TestIndexWindow::buttonsSayTheirLesson()
{
    IndexWindow* w = open();
    // DOODLE_LESSONS_TSV names the table's path; blank lines and lines starting with # are skipped
    // below.
    QFile table(QStringLiteral(DOODLE_LESSONS_TSV));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int lessons = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // number, first page, last page, layout, picture, subject
        const QStringList fields = line.split('\t');
        // The tool tip and the accessible name both read "Lesson <number>: <subject>", built from
        // fields 0 and 5.
        const QString expected = QStringLiteral("Lesson %1: %2").arg(fields.at(0), fields.at(5));
        QPushButton* button = lessonButton(w, fields.at(0).toInt() - 1);
        QCOMPARE(button->toolTip(), expected);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(heard->text(QAccessible::Name), expected);
        // Said after the name, the number of steps, not the name again.
        const int steps = fields.at(2).toInt() - fields.at(1).toInt() + 1;
        QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("%1 steps").arg(steps));
        ++lessons;
    }
    // Exactly 50 data lines, one per lesson.
    QCOMPARE(lessons, 50);
    // The window's title stays empty, but it has a name to be heard by.
    QCOMPARE(w->windowTitle(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
             QStringLiteral("Doodlewise - Lessons"));
    // Pins one subject, so a table misread the same way on both sides still fails.
    QCOMPARE(lessonButton(w, 27)->toolTip(), QStringLiteral("Lesson 28: Buildings"));
}

void TestIndexWindow::tabAndSpaceChooseALesson_data()
{
    // clang-format off
    QTest::addColumn<int>("tab");
    // How many times Tab is pressed, starting from the tab bar.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("lesson");
    QTest::newRow("first of the first row") << 0 << 1 << 1;
    QTest::newRow("end of the first row") << 0 << 5 << 5;
    // From the tab bar, the first Tab reaches button tab × 10, so n presses reach button tab × 10
    // + n - 1, which is lesson tab × 10 + n; here 2 × 10 + 8 = 28.
    QTest::newRow("lesson 28, second row") << 2 << 8 << 28;
    QTest::newRow("last of all") << 4 << 10 << 50;
    // clang-format on
}

void TestIndexWindow::tabAndSpaceChooseALesson()
{
    QFETCH(int, tab);
    // This local name hides the file's tabs() helper, so the helper is called as ::tabs below.
    QFETCH(int, tabs);
    QFETCH(int, lesson);
    // The window opens on the chosen tab through the remembered tab.
    mGlobals.iTabPanels = tab;
    IndexWindow* w = open();
    w->activateWindow();
    // Key clicks go to the focus widget, which needs the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QSignalSpy chosen(w, &IndexWindow::lessonChosen);
    ::tabs(w)->setFocus();
    // The buttons of the page come in reading order, then the tabs again.
    QStringList order;
    // Ten presses walk through the ten visible buttons, and the eleventh must leave them.
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("bbLessonChoice%1").arg(tab * 10 + i);
    QCOMPARE(order.mid(0, 10), expected);
    QVERIFY(!order.at(10).startsWith(QLatin1String("bbLessonChoice")));

    ::tabs(w)->setFocus();
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused->objectName(), QStringLiteral("bbLessonChoice%1").arg(lesson - 1));
    // The focus frame shows on the button.
    const QImage withFrame = focused->grab().toImage();
    // Expects the focus frame's orange at (2, 64) on the focused button.
    QCOMPARE(withFrame.pixelColor(2, 64), QColor(255, 160, 0));
    // Space on the focused button must choose its lesson exactly once.
    QTest::keyClick(focused, Qt::Key_Space);
    QCOMPARE(chosen.size(), 1);
}

void TestIndexWindow::closingWithoutChoiceQuits()
{
    IndexWindow* w = open();
    // With no lesson chosen, the close is accepted and asks to quit with 0.
    QVERIFY(w->close());
    QCOMPARE(testPlatform().events, QStringList{"quit:0"});
}

void TestIndexWindow::webLink()
{
    IndexWindow* w = open();
    auto* link = control<LinkLabel>(w, "stWeb");
    QCOMPARE(link->text(), webAddress());
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(link->alignment(), Qt::AlignCenter);

    // The local, window and screen positions are all (5, 5), inside the link.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);

    // Pressed on the link, released far away: the page opens all the same.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(400, 10));
    QVERIFY(testPlatform().events.isEmpty());
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-300, -200));
    QCOMPARE(testPlatform().events, QStringList{"url:" + webAddress()});
    // The link stays underlined after it was opened.
    QVERIFY(link->font().underline());
}

DOODLE_TEST_MAIN(TestIndexWindow)
#include "tst_indexwindow.moc"
