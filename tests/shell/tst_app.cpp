// The application object's part: handing over between the index and the
// lesson page windows, the Help menu's commands and the windows' accessors.
#include "AboutWindow.h"
#include "App.h"
#include "Controls.h"
#include "FakeBundle.h"
#include "Globals.h"
#include "HelpWindow.h"
#include "IndexWindow.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "OpenWindows.h"
#include "PackFixture.h"
#include "SketchCanv.h"
#include "TestMain.h"
#include "Windows.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// Counts the top-level widgets of one window class, so a test can check that choosing a menu item
// twice still leaves only one window of that kind.
template <class Window> int windowsOf()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(w) ? 1 : 0;
    return count;
}

// Delivers pending deferred deletions, so windows that were closed and queued for deletion are
// really gone before a QPointer to them is checked.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records whether an index window was up when the watched window closed.
class CloseWatcher : public QObject {
public:
    // Set when an IndexWindow is among the open windows at the moment the watched window gets its
    // Close event.
    bool indexWasUp = false;
    bool closed = false;

protected:
    // Returns false so the close goes ahead as usual; the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            closed = true;
            for (DocumentWindow* w : openWindows())
                indexWasUp |= qobject_cast<IndexWindow*>(w) != nullptr;
        }
        return false;
    }
};

}  // namespace

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choosingALessonHandsOverToItsPageWindow_data();
    void choosingALessonHandsOverToItsPageWindow();
    void returningBuildsAFreshIndexOnTheSameTab();
    void aRestartForgetsTheTab();
    void accessorsGiveTheOpenWindow();
    void helpAndAboutOpenOrComeForward();
    void leavingALessonAsksQuittingTheIndexDoesNot();

private:
    std::unique_ptr<FakeBundle> mBundle;
    std::unique_ptr<MenuBar> mMenuBar;
};

// The pack, menu bar and menu handlers are set up once for the whole run, and the frontmost
// provider lets the menu bar find the window in front.
void TestApp::initTestCase()
{
    mBundle = std::make_unique<FakeBundle>();
    QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 283));
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    App::instance()->bindMenuHandlers(*mMenuBar);
    mMenuBar->setFrontmostProvider(frontmostOpenWindow);
}

// Each test starts from a cleared record and a freshly opened application, that is, with an index
// window up.
void TestApp::init()
{
    testPlatform().clear();
    App::instance()->Event_Open();
}

// Deletes every document window so that none is carried into the next test.
void TestApp::cleanup()
{
    DocumentWindow::deleteAll();
}

void TestApp::choosingALessonHandsOverToItsPageWindow_data()
{
    // clang-format off
    QTest::addColumn<int>("button");
    QTest::addColumn<LessonEntry::Layout>("layout");
    QTest::addColumn<int>("firstPage");
    // The button number is the lesson number minus one; the tab is button / 10, so button 43 lies
    // on tab 4.
    QTest::newRow("lesson 28") << 27 << LessonEntry::Layout::wWide << 153;
    QTest::newRow("lesson 44, the lips") << 43 << LessonEntry::Layout::wWide << 248;
    QTest::newRow("lesson 45, the eye") << 44 << LessonEntry::Layout::wTall << 254;
    // clang-format on
}

void TestApp::choosingALessonHandsOverToItsPageWindow()
{
    QFETCH(int, button);
    QFETCH(LessonEntry::Layout, layout);
    QFETCH(int, firstPage);
    QPointer<IndexWindow> index = wMain();
    control<QTabWidget>(index, "TabPanel1")->setCurrentIndex(button / 10);
    // Cleared after the tab is switched, so only what the click itself does is recorded.
    testPlatform().clear();

    control<QPushButton>(index, QStringLiteral("bbLessonChoice%1").arg(button))->click();
    QCOMPARE(testPlatform().events, QStringList{"sound:sndRegSuccess:25"});
    const QList<DocumentWindow*> open = openWindows();
    QCOMPARE(open.size(), 1);
    auto* page = qobject_cast<LessonPageWindow*>(open.first());
    QVERIFY(page);
    QCOMPARE(page->kind(), layout);
    QCOMPARE(page->pages().iPageNumber, firstPage);
    QCOMPARE(page, layout == LessonEntry::Layout::wWide ? wWide() : wTall());
    // The index goes away by deferred deletion, so its pointer is null only after settling.
    settle();
    QVERIFY(index.isNull());
}

void TestApp::returningBuildsAFreshIndexOnTheSameTab()
{
    IndexWindow* first = wMain();
    // Tab 3 holds buttons 30 to 39, and button 33 opens lesson 34.
    control<QTabWidget>(first, "TabPanel1")->setCurrentIndex(3);
    control<QPushButton>(first, "bbLessonChoice33")->click();  // lesson 34
    settle();
    QPointer<LessonPageWindow> page = wTall();
    CloseWatcher watcher;
    page->installEventFilter(&watcher);
    testPlatform().clear();

    mMenuBar->choose(QStringLiteral("FileReturntoIndex"));
    QCOMPARE(testPlatform().sounds().value(0), QStringLiteral("BreathDown:50"));
    // The new index already exists when the lesson page closes, so the application never has no
    // window open.
    QVERIFY(watcher.closed && watcher.indexWasUp);
    settle();
    QVERIFY(page.isNull());
    IndexWindow* again = wMain();
    QCOMPARE(openWindows(), QList<DocumentWindow*>{again});
    QCOMPARE(control<QTabWidget>(again, "TabPanel1")->currentIndex(), 3);
    QVERIFY(!again->bOptionPicked());
    QVERIFY(testPlatform().quits().isEmpty());

    // The same lesson again starts on its first page.
    control<QPushButton>(again, "bbLessonChoice33")->click();
    // 189 is lesson 34's first page: a fresh page window does not keep the page the last one was
    // on.
    QCOMPARE(wTall()->pages().iPageNumber, 189);
}

void TestApp::aRestartForgetsTheTab()
{
    // Event_Open sets the tab back to 0 and the lesson number back to 1, whatever they were
    // before.
    mGlobals.iTabPanels = 3;
    mGlobals.iLessonNumber = 34;
    App::instance()->Event_Open();
    QCOMPARE(control<QTabWidget>(wMain(), "TabPanel1")->currentIndex(), 0);
    QCOMPARE(mGlobals.iLessonNumber, 1);
}

void TestApp::accessorsGiveTheOpenWindow()
{
    QPointer<HelpWindow> first = wHelp();
    QCOMPARE(wHelp(), first.data());
    // The closed window is not deleted yet, but wHelp does not hand it back and builds a new one
    // instead.
    first->close();
    // Asked for again before the closed window is gone: a fresh one.
    HelpWindow* second = wHelp();
    QVERIFY(second != first.data());
    settle();
    QVERIFY(first.isNull());
    QCOMPARE(wHelp(), second);
    QCOMPARE(wAbout(), wAbout());
}

void TestApp::helpAndAboutOpenOrComeForward()
{
    // Each item is chosen twice, and the enabling pass runs before every choice so that the
    // enabled check is current.
    for (const char* item : {"HelpHelp", "HelpAbout"}) {
        for (int i = 0; i < 2; ++i) {
            mMenuBar->runEnablingPass();
            QVERIFY(mMenuBar->isEnabled(QString::fromLatin1(item)));
            mMenuBar->choose(QString::fromLatin1(item));
        }
    }
    QCOMPARE(windowsOf<HelpWindow>(), 1);
    QCOMPARE(windowsOf<AboutWindow>(), 1);
    HelpWindow* help = wHelp();
    // Choosing Help again must restore the minimised window rather than open a second one.
    help->showMinimized();
    mMenuBar->choose(QStringLiteral("HelpHelp"));
    QVERIFY(!help->isMinimized());
    QVERIFY(help->isVisible() && wAbout()->isVisible());
}

void TestApp::leavingALessonAsksQuittingTheIndexDoesNot()
{
    control<QPushButton>(wMain(), "bbLessonChoice27")->click();  // lesson 28
    settle();
    QPointer<LessonPageWindow> page = wWide();
    auto* canvas = control<SketchCanv>(page, "cvDraw");
    // One stroke on the canvas makes the drawing count as changed, so leaving the lesson asks
    // whether to save it.
    canvas->Event_MouseDown(40, 40);
    canvas->Event_MouseDrag(90, 60);
    canvas->Event_MouseUp(90, 60);
    RecordingPlatform& seam = testPlatform();
    seam.clear();

    // Cancel keeps the lesson; Don't Save hands over as ever.
    seam.saveQuestionAnswers = {SaveAnswer::Cancel, SaveAnswer::DontSave};
    mMenuBar->choose(QStringLiteral("FileReturntoIndex"));
    QCOMPARE(openWindows(), QList<DocumentWindow*>{page.data()});
    mMenuBar->choose(QStringLiteral("FileReturntoIndex"));
    settle();
    QVERIFY(page.isNull());
    const QString question = QStringLiteral("ask:Save your drawing before you leave Lesson 28?");
    // The question comes once for each attempt, and the breath sound plays only when the lesson is
    // really left.
    QCOMPARE(seam.events, (QStringList{question, question, "sound:BreathDown:50"}));

    seam.clear();
    // Quitting from the index asks nothing and quits with code 0.
    mMenuBar->choose(QStringLiteral("FileQuit"));
    QCOMPARE(seam.events, QStringList{"quit:0"});
}

DOODLE_TEST_MAIN_ON(App, TestApp)
#include "tst_app.moc"
