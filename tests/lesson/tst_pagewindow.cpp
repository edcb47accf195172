/*
 * Qt Test cases for the lesson page window, each opening the window the way the application does
 * and checking its layout, accessible names, fonts, page turning, tip timer, drawing and how
 * unusable resource packs or entries are reported. Before every test, init builds a fresh fake
 * bundle whose pack holds pages 1 to 283, enough for every lesson row below (lesson 50 ends at
 * 283), and clears the recording platform. Sounds, beeps, messages and quits then show up as
 * strings in testPlatform().events, which the tests compare whole. A menu bar installed once for
 * the whole run sends its commands to whichever window mWindow holds, so menu and button routes
 * can share the same checks.
 */
#include "ColourStrip.h"
#include "Controls.h"
#include "FakeBundle.h"
#include "Globals.h"
#include "HandMadePack.h"
#include "LessonLayout.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "PackFixture.h"
#include "PageArea.h"
#include "PageLoader.h"
#include "SketchCanv.h"
#include "StartedGlobals.h"
#include "TestMain.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

// Lets HandMadePack::Entry travel through a QTest data column, as
// unusableEntryLeavesPageEmpty_data needs.
Q_DECLARE_METATYPE(HandMadePack::Entry)

using PackFixture::pageColour;
using Layout = LessonEntry::Layout;

namespace {

// Finds a push button by object name through control<>, turning the Latin-1 name into a QString
// first.
QPushButton* button(const LessonPageWindow* window, const char* name)
{
    return control<QPushButton>(window, QString::fromLatin1(name));
}

PageArea* pageArea(const LessonPageWindow* window)
{
    return control<PageArea>(window, QStringLiteral("cvGraphic"));
}

// Where a control lies in the window's content area, whatever group holds it.
QRect inContent(const LessonPageWindow* window, const QWidget* c)
{
    // mapTo adds up the offsets of every parent between the control and the content widget, so a
    // button inside a group box still gets content coordinates; the size is kept as is.
    return QRect(c->mapTo(window->content(), QPoint(0, 0)), c->size());
}

// The colour at the page area's top-left, as the learner sees it.
QColor shownColour(LessonPageWindow* window)
{
    // Takes geometry().topLeft() as a point in the grabbed content image, which matches only while
    // the page area is a direct child of the content widget.
    return window->content()->grab().toImage().pixelColor(pageArea(window)->geometry().topLeft());
}

QString sound(const char* item, int volume)
{
    // For example sound("SelectCongaHi", 100) gives "SelectCongaHi:100"; callers put "sound:" in
    // front to match one platform event.
    return QStringLiteral("%1:%2").arg(QLatin1String(item)).arg(volume);
}

}  // namespace

class TestPageWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsInPlace_data();
    void controlsInPlace();
    void fontsFollowTheSharedState();
    void controlsHaveNames_data();
    void controlsHaveNames();
    void opensOnFirstPage_data();
    void opensOnFirstPage();
    void navigation_data();
    void navigation();
    void pageDrawnUnscaledAndClipped();
    void returnToIndex_data();
    void returnToIndex();
    void closesOnlyForTheProgram();
    void tipGoesAfterItsTime();
    void drawingUntouchedByPageTurns();
    void packUnusableOnOpening_data();
    void packUnusableOnOpening();
    void packSpoiledBetweenPageTurns_data();
    void packSpoiledBetweenPageTurns();
    void unusableEntryLeavesPageEmpty_data();
    void unusableEntryLeavesPageEmpty();

private:
    LessonPageWindow* open(int lesson);

    // Rebuilt in every init and dropped in cleanup, so each test reads its own pack.
    std::unique_ptr<FakeBundle> mBundle;
    // Made once in initTestCase and kept for the whole run.
    std::unique_ptr<MenuBar> mMenuBar;
    // A QPointer, so it goes null when the window is deleted, including the deferred delete in
    // closesOnlyForTheProgram, and the delete calls on it stay harmless.
    QPointer<LessonPageWindow> mWindow;
};

void TestPageWindow::initTestCase()
{
    // Installed before any test, so menu commands in navigation and returnToIndex have a bar to go
    // through.
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    // Menu commands go to the page window under test.
    mMenuBar->setFrontmostProvider([this]() -> QWidget* { return mWindow.data(); });
}

void TestPageWindow::init()
{
    useStartedGlobals();
    mBundle = std::make_unique<FakeBundle>();
    // Writes pages 1 to 283; tests that need other contents overwrite this pack or replace the
    // bundle.
    QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 283));
    // Clears anything recorded while setting up, so a test sees only the events its own steps
    // cause.
    testPlatform().clear();
}

void TestPageWindow::cleanup()
{
    // Deletes the window before the bundle goes; a window already gone leaves a null pointer, and
    // deleting null does nothing.
    delete mWindow.data();
    mBundle.reset();
}

// The window as the application opens it for `lesson`.
LessonPageWindow* TestPageWindow::open(int lesson)
{
    // Only one window lives at a time; opening twice in one test replaces the first.
    delete mWindow.data();
    // Set before construction because the window reads the lesson number only while opening;
    // opensOnFirstPage checks that a later change has no effect.
    mGlobals.iLessonNumber = lesson;
    mWindow = new LessonPageWindow(LessonCatalogue::lookup(lesson).layout);
    // Event_Open runs before show, so the first page is loaded and any pack failure reported
    // before the window appears.
    mWindow->Event_Open();
    mWindow->show();
    return mWindow;
}

void TestPageWindow::controlsInPlace_data()
{
    // clang-format off
    QTest::addColumn<int>("lesson");
    // The rows are named after the layout, but the test reads kind() itself rather than trusting
    // the name.
    QTest::newRow("wide") << 1;
    QTest::newRow("tall") << 2;
    // clang-format on
}

void TestPageWindow::controlsInPlace()
{
    QFETCH(int, lesson);
    LessonPageWindow* w = open(lesson);
    // The content rectangle at the origin, against which every visible control must fit.
    const QRect content(QPoint(0, 0), LessonLayout::kContent);
    QCOMPARE(w->content()->size(), content.size());
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));

    // The inert controls lie wholly below the content, disabled and hidden
    // from everyone; all the others lie wholly inside it.
    QStringList inert{"bbPen", "bbPlus", "bbMinus", "stPenColor"};
    // The wide layout has a modeButn2 and treats it as inert; the tall layout has none, which the
    // next check insists on.
    const bool wide = w->kind() == Layout::wWide;
    if (wide)
        inert << "modeButn2";
    QCOMPARE(w->findChild<QWidget*>(QStringLiteral("modeButn2")) != nullptr, wide);
    // findChildren is recursive, so controls nested in groups are checked too.
    for (QWidget* c : w->content()->findChildren<QWidget*>()) {
        if (inert.contains(c->objectName())) {
            QVERIFY2(c->y() >= content.height(), qPrintable(c->objectName()));
            // stPenColor is the one inert control allowed to stay enabled; it must still be below
            // the content and hidden.
            QVERIFY2(!c->isEnabled() || c->objectName() == "stPenColor", qPrintable(c->objectName()));
            QVERIFY2(!c->isVisible(), qPrintable(c->objectName()));
        } else if (c->parentWidget() == w->content() || !c->objectName().isEmpty()) {
            QVERIFY2(content.contains(inContent(w, c)), qPrintable(c->objectName()));
        }
    }

    // Where controls overlap, the later one lies above.
    const auto above = [&](const char* upper, const char* lower) {
        const QRect overlap = inContent(w, button(w, upper)) & inContent(w, button(w, lower));
        QVERIFY2(!overlap.isEmpty(), upper);
        QCOMPARE(w->content()->childAt(overlap.center()), button(w, upper));
    };
    above("bbEraser", "bbClear");
    above("modeButn[0]", "bbBigger");
    above("modeButn[0]", "bbSmaller");
    above("modeButn[1]", "modeButn[0]");
    above("modeButn[2]", "modeButn[1]");

    // The buttons in use take Tab, never a click; the inert ones nothing.
    for (QPushButton* b : w->content()->findChildren<QPushButton*>())
        QCOMPARE(b->focusPolicy(), inert.contains(b->objectName()) ? Qt::NoFocus : Qt::TabFocus);
    // The pen tool starts pressed.
    QVERIFY(button(w, "modeButn[0]")->isChecked());
    QVERIFY(!control<QLabel>(w, "stPenColor")->isVisible());
}

void TestPageWindow::controlsHaveNames_data()
{
    controlsInPlace_data();
}

void TestPageWindow::controlsHaveNames()
{
    QFETCH(int, lesson);
    LessonPageWindow* w = open(lesson);
    const auto accessible = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(w->findChild<QWidget*>(QString::fromLatin1(name)));
    };
    // Everything shown is named once; what is not shown is not there.
    QStringList names;
    for (QWidget* c : w->content()->findChildren<QWidget*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        // Hidden controls need no name, so they are left out of the count.
        if (a->state().invisible)
            continue;
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
        // A description that merely repeats the name would add nothing, so it must differ.
        QVERIFY2(a->text(QAccessible::Description) != a->text(QAccessible::Name),
                 qPrintable(c->objectName()));
        names << a->text(QAccessible::Name);
    }
    // removeDuplicates returns how many it dropped, so zero means every shown name is unique.
    QCOMPARE(names.removeDuplicates(), 0);
    for (const char* inert : {"bbPen", "bbPlus", "bbMinus", "stPenColor"})
        QVERIFY2(accessible(inert)->state().invisible, inert);
    QCOMPARE(accessible("bbBigger")->text(QAccessible::Name), QStringLiteral("Bigger pen"));
    QCOMPARE(accessible("stTip")->text(QAccessible::Name), LessonPageWindow::tipText());
    QCOMPARE(accessible("cvDraw")->role(), QAccessible::Canvas);

    // The page area is named after its step, and follows the page.
    QAccessibleInterface* page = accessible("cvGraphic");
    QCOMPARE(page->role(), QAccessible::Graphic);
    // For lesson 1, pages 1 to 6, steps is 6 - 1 + 1 = 6 and the name reads "Step 1 of 6".
    const int steps = w->pages().iMaxPageNumber - w->pages().iMinPageNumber + 1;
    QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Step 1 of %1").arg(steps));
    // The same interface is read again after the turn, so the name must be computed live and not
    // stored when the window opened.
    w->mNext();
    QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Step 2 of %1").arg(steps));

    // The pen size is a value: the box holding its two buttons.
    QAccessibleInterface* size = accessible("penSize");
    QCOMPARE(size->role(), QAccessible::SpinBox);
    QCOMPARE(size->text(QAccessible::Name), QStringLiteral("Pen size"));
    // The pen size starts at 2, and one press of Bigger takes it to 4.
    QCOMPARE(size->valueInterface()->currentValue().toInt(), 2);
    button(w, "bbBigger")->click();
    QCOMPARE(size->valueInterface()->currentValue().toInt(), 4);
    QCOMPARE(size->text(QAccessible::Value), QStringLiteral("4"));
    // Smaller's description carries the current size, so it changes with every press.
    QCOMPARE(accessible("bbSmaller")->text(QAccessible::Description), QStringLiteral("Pen size 4"));

    // The colours are a list of named items.
    QAccessibleInterface* colours = accessible("cvPenColor");
    QCOMPARE(colours->role(), QAccessible::List);
    // Ten colour swatches, each a list item; index 5 and 6 are the two blues, and indexOfChild
    // must give back the index used.
    QCOMPARE(colours->childCount(), 10);
    QCOMPARE(colours->child(5)->text(QAccessible::Name), QStringLiteral("light blue"));
    QCOMPARE(colours->child(6)->text(QAccessible::Name), QStringLiteral("dark blue"));
    QCOMPARE(colours->child(5)->role(), QAccessible::ListItem);
    QCOMPARE(colours->indexOfChild(colours->child(5)), 5);

    // The tool toggles are one group of radio buttons, checked as they show
    // pressed; like the eraser they say whether they are.
    QAccessibleInterface* tools = accessible("modeButn[0]")->parent();
    QCOMPARE(tools->role(), QAccessible::Grouping);
    QCOMPARE(tools->childCount(), 3);
    // Builds one character per control, the three tools then the eraser: '?' when not checkable,
    // '1' when checked, '0' otherwise; "1000" means only the pen is pressed.
    const auto pressed = [&] {
        QString states;
        for (const char* name : {"modeButn[0]", "modeButn[1]", "modeButn[2]", "bbEraser"}) {
            const QAccessible::State state = accessible(name)->state();
            states += !state.checkable ? '?' : state.checked ? '1' : '0';
        }
        return states;
    };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tools->child(i)->role(), QAccessible::RadioButton);
    QCOMPARE(tools->child(0)->text(QAccessible::Name), QStringLiteral("Pen"));
    QCOMPARE(pressed(), QStringLiteral("1000"));
    // A click moves the check from the pen to the third tool, and the eraser then takes it from
    // all three, so tools and eraser exclude each other.
    QTest::mouseClick(button(w, "modeButn[2]"), Qt::LeftButton);
    QCOMPARE(pressed(), QStringLiteral("0010"));
    QTest::mouseClick(button(w, "bbEraser"), Qt::LeftButton);
    QCOMPARE(pressed(), QStringLiteral("0001"));
    // A press through assistive technology is a click: on the one already
    // pressed it releases all three, as a click does.
    tools->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pressed(), QStringLiteral("0100"));
    tools->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pressed(), QStringLiteral("0000"));
}

void TestPageWindow::fontsFollowTheSharedState()
{
    // Set before opening, since the window takes its font size from the globals as it builds its
    // controls.
    mGlobals.iTheFontSize = 14;
    LessonPageWindow* w = open(3);
    for (const char* name : {"bbClear", "bbNext", "bbPrevious", "bbIndex", "modeButn[0]", "modeButn[2]"})
        QCOMPARE(button(w, name)->font().pixelSize(), 14);
    // The pen-size buttons and the tip keep 12 pixels whatever the shared size is.
    for (const char* name : {"bbBigger", "bbSmaller"})
        QCOMPARE(button(w, name)->font().pixelSize(), 12);
    QCOMPARE(control<QLabel>(w, "stTip")->font().pixelSize(), 12);
    // The eraser keeps its design font; the inert buttons the system's.
    QCOMPARE(button(w, "bbEraser")->font().pixelSize(), 12);
    // The inert pen button is compared with the window's own font, the one it inherits when none
    // is set.
    QCOMPARE(button(w, "bbPen")->font(), w->font());
}

void TestPageWindow::opensOnFirstPage_data()
{
    // clang-format off
    QTest::addColumn<int>("lesson");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Each row gives a lesson's layout and its first and last page; lessons 44 and 45 are named
    // after what they draw.
    QTest::newRow("lesson 1") << 1 << Layout::wWide << 1 << 6;
    QTest::newRow("lesson 7") << 7 << Layout::wTall << 34 << 38;
    QTest::newRow("lesson 28") << 28 << Layout::wWide << 153 << 157;
    QTest::newRow("lesson 44, lips") << 44 << Layout::wWide << 248 << 253;
    QTest::newRow("lesson 45, eye") << 45 << Layout::wTall << 254 << 258;
    QTest::newRow("lesson 50") << 50 << Layout::wTall << 279 << 283;
    // clang-format on
}

void TestPageWindow::opensOnFirstPage()
{
    QFETCH(int, lesson);
    QFETCH(Layout, layout);
    QFETCH(int, first);
    QFETCH(int, last);
    LessonPageWindow* w = open(lesson);

    QCOMPARE(w->kind(), layout);
    QCOMPARE(w->windowTitle(), QStringLiteral("Doodlewise - Lesson %1").arg(lesson));
    QCOMPARE(w->pages().iMinPageNumber, first);
    QCOMPARE(w->pages().iPageNumber, first);
    QCOMPARE(w->pages().iMaxPageNumber, last);
    // The fixture paints each page in its own colour, so the colour on show identifies the page.
    QCOMPARE(shownColour(w), pageColour(first));
    QVERIFY(!button(w, "bbPrevious")->isEnabled());
    QVERIFY(button(w, "bbNext")->isEnabled());
    QVERIFY(control<QLabel>(w, "stTip")->isVisible());
    // Opening makes no sound.
    QVERIFY(testPlatform().events.isEmpty());

    // The lesson was read once, as the window opened.
    mGlobals.iLessonNumber = 3;
    w->mNext();
    QCOMPARE(w->windowTitle(), QStringLiteral("Doodlewise - Lesson %1").arg(lesson));
    QCOMPARE(w->pages().iMaxPageNumber, last);
}

void TestPageWindow::navigation_data()
{
    // clang-format off
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("buttons") << false;
    QTest::newRow("menu") << true;
    // clang-format on
}

void TestPageWindow::navigation()
{
    QFETCH(bool, byMenu);
    LessonPageWindow* w = open(9);  // pages 45 to 51
    // Goes forward by menu command or by button, as the row says, so one set of checks covers both
    // routes.
    const auto next = [&] {
        if (byMenu)
            mMenuBar->choose(QStringLiteral("NavigationNextPage"));
        else
            button(w, "bbNext")->click();
    };
    const auto previous = [&] {
        if (byMenu)
            mMenuBar->choose(QStringLiteral("NavigationPreviousPage"));
        else
            button(w, "bbPrevious")->click();
    };
    // Checks page number and colour, then the enabled state at both ends, first of the buttons and
    // then of the menu items after an enabling pass updates them; Return to Index stays enabled on
    // every page.
    const auto check = [&](int page) {
        QCOMPARE(w->pages().iPageNumber, page);
        QCOMPARE(shownColour(w), pageColour(page));
        QCOMPARE(button(w, "bbPrevious")->isEnabled(), page != 45);
        QCOMPARE(button(w, "bbNext")->isEnabled(), page != 51);
        mMenuBar->runEnablingPass();
        QCOMPARE(mMenuBar->isEnabled(QStringLiteral("NavigationPreviousPage")), page != 45);
        QCOMPARE(mMenuBar->isEnabled(QStringLiteral("NavigationNextPage")), page != 51);
        QVERIFY(mMenuBar->isEnabled(QStringLiteral("FileReturntoIndex")));
    };
    check(45);

    // Each forward step must produce exactly one event, the high conga at volume 100.
    for (int page = 46; page <= 51; ++page) {
        testPlatform().clear();
        next();
        QCOMPARE(testPlatform().events, QStringList{"sound:" + sound("SelectCongaHi", 100)});
        check(page);
    }
    // On the last page a step forward only sounds the alert; button and
    // menu item are disabled, so only a direct call gets there.
    testPlatform().clear();
    w->mNext();
    QCOMPARE(testPlatform().events, QStringList{"beep"});
    check(51);

    // Each backward step must produce the low conga at volume 100 and nothing else.
    for (int page = 50; page >= 45; --page) {
        testPlatform().clear();
        previous();
        QCOMPARE(testPlatform().events, QStringList{"sound:" + sound("SelectCongaLow", 100)});
        check(page);
    }
    testPlatform().clear();
    w->mPrevious();
    QCOMPARE(testPlatform().events, QStringList{"beep"});
    check(45);
}

void TestPageWindow::pageDrawnUnscaledAndClipped()
{
    // A page bigger than the area, red with a blue column and row just
    // inside the area's right and bottom edges.
    QImage big(1100, 400, QImage::Format_RGB32);
    big.fill(Qt::red);
    for (int y = 0; y < big.height(); ++y)
        big.setPixelColor(981, y, Qt::blue);
    for (int x = 0; x < big.width(); ++x)
        big.setPixelColor(x, 340, Qt::blue);
    // Replaces the whole pack with a single stored page 1, which lesson 1 opens on.
    QVERIFY(writePack(mBundle->packPath(), {{QStringLiteral("1.bmp"), bmpBytes(big)}}, PackStorage::Stored));

    LessonPageWindow* w = open(1);
    const QImage shot = w->content()->grab().toImage();
    const QPoint origin = pageArea(w)->geometry().topLeft();
    QCOMPARE(shot.pixelColor(origin), QColor(Qt::red));
    // The pixel just before both blue lines is still red.
    QCOMPARE(shot.pixelColor(origin + QPoint(980, 339)), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(origin + QPoint(981, 100)), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(origin + QPoint(100, 340)), QColor(Qt::blue));
    // Nothing of it beyond the area: the sketch area below stays white.
    QCOMPARE(shot.pixelColor(control<SketchCanv>(w, "cvDraw")->geometry().topLeft()), QColor(Qt::white));
    // One column past the area's edge the page's red must not show.
    QVERIFY(shot.pixelColor(origin + QPoint(982, 100)) != QColor(Qt::red));
    // Covered whole, the area need not have the window painted under it first.
    QVERIFY(pageArea(w)->testAttribute(Qt::WA_OpaquePaintEvent));
}

void TestPageWindow::returnToIndex_data()
{
    // clang-format off
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Index button") << false;
    QTest::newRow("Return to Index") << true;
    // clang-format on
}

void TestPageWindow::returnToIndex()
{
    QFETCH(bool, byMenu);
    // Lesson 34 is arbitrary; any lesson has the Index button and menu item.
    LessonPageWindow* w = open(34);
    QSignalSpy asked(w, &LessonPageWindow::returnToIndex);
    testPlatform().clear();

    if (byMenu)
        mMenuBar->choose(QStringLiteral("FileReturntoIndex"));
    else
        button(w, "bbIndex")->click();

    // The sound first; opening the index and closing this window is the
    // application's answer to the request.
    QCOMPARE(testPlatform().events, QStringList{"sound:" + sound("BreathDown", 50)});
    // The request is made exactly once, and the window stays shown until the application acts on
    // it.
    QCOMPARE(asked.size(), 1);
    QVERIFY(w->isVisible());
}

void TestPageWindow::closesOnlyForTheProgram()
{
    LessonPageWindow* w = open(3);
    QSignalSpy asked(w, &LessonPageWindow::returnToIndex);
    // A close from the window system is refused, and taken as Index once
    // it is over.
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    // Nothing happens during the refused close itself; the Index request is queued, and
    // processEvents delivers the sound and the signal.
    QVERIFY(testPlatform().events.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(testPlatform().events, QStringList{"sound:" + sound("BreathDown", 50)});
    QCOMPARE(asked.size(), 1);
    // Only this call really closes: the window hides and is deleted later, which sending the
    // deferred deletes makes happen, leaving the QPointer null.
    w->closeFromProgram();
    QVERIFY(!w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(mWindow.isNull());
}

void TestPageWindow::tipGoesAfterItsTime()
{
    LessonPageWindow* w = open(3);
    auto* timer = control<QTimer>(w, "Timer1");
    auto* tip = control<QLabel>(w, "stTip");
    QVERIFY(timer->isSingleShot());
    // One shot after thirty seconds, already running once the window has opened.
    QCOMPARE(timer->interval(), 30000);
    QVERIFY(timer->isActive());
    // Read before the turn so the check below can tell whether the turn restarted the timer.
    const int left = timer->remainingTime();
    w->mNext();
    QVERIFY(timer->remainingTime() <= left);  // page turns do not restart it
    QVERIFY(tip->isVisible());

    // Calls the timeout slot directly rather than waiting thirty seconds.
    w->Timer1_Action();
    QVERIFY(!tip->isVisible());
    // Turning pages forward and back must not bring the tip back.
    w->mNext();
    w->mPrevious();
    QVERIFY(!tip->isVisible());
}

void TestPageWindow::drawingUntouchedByPageTurns()
{
    LessonPageWindow* w = open(10);
    auto* canvas = control<SketchCanv>(w, "cvDraw");
    // A press, a drag and a release draw one stroke.
    canvas->Event_MouseDown(10, 10);
    canvas->Event_MouseDrag(200, 120);
    canvas->Event_MouseUp(200, 120);
    // copy() gives a deep copy, so the later comparison is against the drawing as it was and not
    // shared data that could change.
    const QImage drawing = canvas->mBigBuf.copy();
    // An all-white image of the same size proves the stroke marked the buffer.
    QImage blank(drawing.size(), drawing.format());
    blank.fill(Qt::white);
    QVERIFY(drawing != blank);

    w->mNext();
    w->mNext();
    w->mPrevious();
    // The canvas is the same object, not rebuilt by the page turns.
    QCOMPARE(control<SketchCanv>(w, "cvDraw"), canvas);
    QCOMPARE(canvas->mBigBuf, drawing);
}

void TestPageWindow::packUnusableOnOpening_data()
{
    // clang-format off
    QTest::addColumn<QString>("bundleName");
    QTest::addColumn<QByteArray>("pack");  // null: no pack file
    QTest::addColumn<QString>("message");
    // Two messages: one for a pack not found and one for a file that is not a usable pack.
    const QString missing = PageLoader::missingMessage();
    const QString broken = PageLoader::notAPackMessage();
    // "pack" and "truncate" are markers, not contents: for them the test writes a real pack of
    // pages 1 to 20, cutting the last 100 bytes for "truncate".
    QTest::newRow("no pack") << "Doodlewise.app" << QByteArray() << missing;
    // The pack is written, yet under this bundle name it is still reported as missing.
    QTest::newRow("renamed bundle") << "Sketchbook.app" << QByteArray("pack") << missing;
    QTest::newRow("not a zip") << "Doodlewise.app" << QByteArray("plain text\n") << broken;
    QTest::newRow("truncated zip") << "Doodlewise.app" << QByteArray("truncate") << broken;
    // clang-format on
}

void TestPageWindow::packUnusableOnOpening()
{
    QFETCH(QString, bundleName);
    QFETCH(QByteArray, pack);
    QFETCH(QString, message);
    // The old bundle is destroyed before the new one is made.
    mBundle.reset();
    mBundle = std::make_unique<FakeBundle>(bundleName);
    if (pack == "pack" || pack == "truncate") {
        QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 20));
        if (pack == "truncate")
            QVERIFY(QFile::resize(mBundle->packPath(), QFileInfo(mBundle->packPath()).size() - 100));
    } else if (!pack.isNull()) {
        // Any other non-null value is written as raw bytes; null means no pack file at all.
        QVERIFY(mBundle->write(QStringLiteral("ZLKResources"), pack));
    }
    testPlatform().clear();
    // ignoreMessage also fails the test if the warning never comes, so the damaged rows require
    // it.
    if (message == PageLoader::notAPackMessage())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot open the resource pack")));

    LessonPageWindow* w = open(2);
    // The message comes first and the quit with code 0 second, with nothing else recorded.
    QCOMPARE(testPlatform().events, QStringList({"message:" + message, "quit:0"}));
    QVERIFY(pageArea(w)->backdrop().isNull());
}

void TestPageWindow::packSpoiledBetweenPageTurns_data()
{
    // clang-format off
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("message");
    const QString missing = PageLoader::missingMessage();
    const QString broken = PageLoader::notAPackMessage();
    QTest::newRow("removed")                  << "remove"   << missing;
    QTest::newRow("replaced by a text file")  << "text"     << broken;
    QTest::newRow("replaced by an empty file") << "empty"   << broken;
    QTest::newRow("cut short")                << "truncate" << broken;
    QTest::newRow("replaced by a folder")     << "folder"   << broken;
    // clang-format on
}

void TestPageWindow::packSpoiledBetweenPageTurns()
{
    QFETCH(QString, spoil);
    QFETCH(QString, message);
    // Lesson 28 covers pages 153 to 157; one turn puts page 154 on show.
    LessonPageWindow* w = open(28);
    w->mNext();
    QCOMPARE(shownColour(w), pageColour(154));
    const QString pack = mBundle->packPath();
    // Every way of spoiling except cutting short first removes the pack, and "remove" leaves it at
    // that.
    if (spoil != QLatin1String("truncate"))
        QVERIFY(QFile::remove(pack));
    if (spoil == QLatin1String("text"))
        QVERIFY(mBundle->write(QStringLiteral("ZLKResources"), "plain text\n"));
    else if (spoil == QLatin1String("empty"))
        QVERIFY(mBundle->write(QStringLiteral("ZLKResources"), ""));
    else if (spoil == QLatin1String("truncate"))
        QVERIFY(QFile::resize(pack, QFileInfo(pack).size() / 2));
    else if (spoil == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(pack));
    testPlatform().clear();
    if (message == PageLoader::notAPackMessage())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot open the resource pack")));

    // The turn's sound still plays before the message and the quit.
    w->mNext();
    QCOMPARE(testPlatform().events,
             QStringList({"sound:" + sound("SelectCongaHi", 100), "message:" + message, "quit:0"}));
    // The page on show stays as it was until the program has gone.
    QCOMPARE(shownColour(w), pageColour(154));
}

void TestPageWindow::unusableEntryLeavesPageEmpty_data()
{
    // clang-format off
    QTest::addColumn<HandMadePack::Entry>("damaged");  // page 154
    const QByteArray page = PackFixture::pagePicture(154);
    HandMadePack::Entry crc = HandMadePack::entry("154.bmp", page);
    // Flips the lowest bit of the stored CRC so the checksum no longer matches the data.
    crc.crc ^= 1;
    HandMadePack::Entry cut = HandMadePack::entry("154.bmp", page);
    // Keeps only the first half of the entry's bytes.
    cut.data.chop(cut.data.size() / 2);
    QTest::newRow("not a bitmap") << HandMadePack::entry("154.bmp", "not a bitmap", 0);
    QTest::newRow("CRC mismatch") << crc;
    QTest::newRow("stream ends early") << cut;
    // Fields are name, method, CRC, size and data: method 8 is deflate, and it claims the real
    // page's size while its stream inflates to 1 + 258 × 100,000 = 25,800,001 zero bytes, going by
    // the zeros row in the resource pack test.
    QTest::newRow("bomb") << HandMadePack::Entry{"154.bmp", 8, 0, quint32(page.size()),
                                                  HandMadePack::zeroBomb(100'000)};
    // clang-format on
}

void TestPageWindow::unusableEntryLeavesPageEmpty()
{
    QFETCH(HandMadePack::Entry, damaged);
    QFile pack(mBundle->packPath());
    QVERIFY(pack.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Page 154 is the damaged entry and page 155 has no entry at all, while 153 and 156 are whole.
    pack.write(HandMadePack::zip({HandMadePack::entry("153.bmp", PackFixture::pagePicture(153)), damaged,
                                  HandMadePack::entry("156.bmp", PackFixture::pagePicture(156))}));
    pack.close();
    LessonPageWindow* w = open(28);
    PageArea* area = pageArea(w);
    // Fixture pages are 24 by 12 pixels, so the point 500, 200 lies outside page 153's picture and
    // shows the area's own background, used as the empty colour.
    const QColor empty = [&] {
        QImage shot = w->content()->grab().toImage();
        return shot.pixelColor(area->geometry().topLeft() + QPoint(500, 200));
    }();
    testPlatform().clear();

    w->mNext();  // 154: unusable
    QVERIFY(area->backdrop().isNull());
    QVERIFY(area->isUnreadable());
    // With no picture covering it, the area is no longer opaque, so what lies under it is painted
    // first.
    QVERIFY(!area->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(shownColour(w), empty);
    // The learner is told, in the middle of the area itself.
    const QImage shot = w->content()->grab().toImage();
    const QRect r = area->geometry();
    // Counts columns where the middle row differs from the row 20 pixels below the top; more than
    // 20 such columns means lettering runs across the middle.
    int lettering = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        lettering += shot.pixelColor(x, r.center().y()) != shot.pixelColor(x, r.top() + 20);
    QVERIFY(lettering > 20);
    w->mNext();  // 155: not in the pack
    QVERIFY(area->isUnreadable());
    w->mNext();  // 156: there again
    QVERIFY(!area->isUnreadable());
    QCOMPARE(shownColour(w), pageColour(156));
    // A bad entry, unlike a bad pack, neither shows a message nor quits, and both directions stay
    // open.
    QVERIFY(testPlatform().messages().isEmpty());
    QVERIFY(testPlatform().quits().isEmpty());
    QVERIFY(button(w, "bbNext")->isEnabled() && button(w, "bbPrevious")->isEnabled());
}

DOODLE_TEST_MAIN(TestPageWindow)
#include "tst_pagewindow.moc"
