/*
 * Checks that a MenuBar runs each command on the right target, whether the command is chosen
 * directly or typed as a shortcut. For each test, init builds a fresh bar and installs it, binds
 * the two Help items as application handlers that log into appCalls, and clears the test platform;
 * cleanup uninstalls the bar before destroying it. The windows derive from DocumentWindow, bind
 * per-window handlers by command name, and may switch items off in Event_EnableMenuItems. The bar
 * finds its target window through setFrontmostProvider. The tests then compare the windows' and
 * the application's logs, the platform's recorded quits, the menu layout, where focus goes after a
 * menu closes, and the accessible menu names.
 */
#include "DocumentWindow.h"
#include "MenuBar.h"
#include "TestMain.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// A window that takes two page commands and enables one of them.
class PageLikeWindow : public DocumentWindow {
public:
    PageLikeWindow() : DocumentWindow(QSize(300, 200))
    {
        // Each handler appends one short word to calls, so a test can check both which commands
        // reached this window and how many times.
        bindMenuHandler(QStringLiteral("NavigationNextPage"), [this] { calls << "next"; });
        bindMenuHandler(QStringLiteral("NavigationPreviousPage"), [this] { calls << "previous"; });
    }
    void Event_EnableMenuItems(MenuBar& bar) override
    {
        // Only the previous-page item is switched off and next page stays on, so the tests expect
        // a choice or key press for previous page to reach no handler.
        bar.enableItem(QStringLiteral("NavigationPreviousPage"), false);
    }
    QStringList calls;
};

// A window that takes every command the bar gives a window and enables all.
class EveryCommandWindow : public DocumentWindow {
public:
    // Help items and FileQuit are skipped because the application and the platform take those, so
    // each remaining name maps to exactly one window handler that logs that same name.
    explicit EveryCommandWindow(const QStringList& names) : DocumentWindow(QSize(300, 200))
    {
        for (const QString& name : names)
            if (!name.startsWith(QLatin1String("Help")) && name != QLatin1String("FileQuit"))
                bindMenuHandler(name, [this, name] { calls << name; });
    }
    QStringList calls;
};

}  // namespace

class TestMenuBar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shortcutRunsItsCommand_data();
    void shortcutRunsItsCommand();
    void everyItemInOneMenu();
    void routesToFrontmostWindow();
    void enablingWithoutPageWindow();
    void disabledItemDoesNothing();
    void quitEndsWithStatusZero();
    void shortcutReachesFrontWindow();
    void focusComesBackWhenAMenuCloses_data();
    void focusComesBackWhenAMenuCloses();
    void menusStayReadableInTheNextWindow();

private:
    // Rebuilt in init for every test function and every data row, so neither enabling state nor
    // bound handlers carry over from one row to the next.
    std::unique_ptr<MenuBar> bar;
    QStringList appCalls;
};

void TestMenuBar::init()
{
    bar = std::make_unique<MenuBar>();
    installMenuBar(bar.get());
    appCalls.clear();
    bar->bindApplicationHandler(QStringLiteral("HelpHelp"), [this] { appCalls << "help"; });
    bar->bindApplicationHandler(QStringLiteral("HelpAbout"), [this] { appCalls << "about"; });
    // The platform record is emptied here so that quits() and events hold only what the current
    // test caused.
    testPlatform().clear();
}

void TestMenuBar::cleanup()
{
    // The bar is uninstalled first, so nothing installed still points at it while reset destroys
    // it.
    installMenuBar(nullptr);
    bar.reset();
}

// Each row gives the key sequence typed, the caption the menu must show with any '&' mnemonic
// marker kept, and the command name.
void TestMenuBar::shortcutRunsItsCommand_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("command");
    QTest::newRow("clear") << "Ctrl+N" << "Clear Drawing Space" << "FileClearDrawingSpace";
    QTest::newRow("save") << "Ctrl+S" << "Save" << "FileSave";
    QTest::newRow("print") << "Ctrl+P" << "Print" << "FilePrint";
    QTest::newRow("undo") << "Backspace" << "Undo" << "EditUndo";
    QTest::newRow("redo") << "Shift+Backspace" << "Redo" << "EditRedo";
    QTest::newRow("index") << "Ctrl+R" << "Return to Index" << "FileReturntoIndex";
    QTest::newRow("previous") << "Ctrl+Z" << "Previous Page" << "NavigationPreviousPage";
    QTest::newRow("next") << "Ctrl+X" << "Next Page" << "NavigationNextPage";
    QTest::newRow("pen") << "Ctrl+1" << "Pen" << "ToolsPen";
    QTest::newRow("line") << "Ctrl+2" << "Line" << "ToolsLine";
    QTest::newRow("oval") << "Ctrl+3" << "Oval" << "ToolsOval";
    QTest::newRow("smaller pen") << "[" << "Smaller Pen" << "ToolsSmallerPen";
    QTest::newRow("bigger pen") << "]" << "Bigger Pen" << "ToolsBiggerPen";
    QTest::newRow("check") << "Ctrl+K" << "Check My Drawing" << "ToolsCheckMyDrawing";
    QTest::newRow("step lines") << "Ctrl+T" << "Show Step Lines" << "ToolsShowStepLines";
    QTest::newRow("help") << "Ctrl+H" << "Doodlewise &Help" << "HelpHelp";
    QTest::newRow("quit") << "Ctrl+Q" << "&Quit" << "FileQuit";
    // clang-format on
}

void TestMenuBar::shortcutRunsItsCommand()
{
    // What the learner types and reads, not how the table is kept: the keys
    // typed into a window that takes every command run the one named, and
    // the menu shows it under its caption.
    QFETCH(QString, keys);
    QFETCH(QString, caption);
    QFETCH(QString, command);
    // Building the window from itemNames() gives it a handler for every command the bar can hand
    // to a window.
    EveryCommandWindow window(bar->itemNames());
    // The lambda captures the stack window by reference, so the provider is valid only while this
    // test function runs.
    bar->setFrontmostProvider([&] { return &window; });
    window.show();
    window.activateWindow();
    // Keys are typed only once the window is active, because the shortcut has to reach this
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QKeySequence sequence(keys);
    QTest::keySequence(window.windowHandle(), sequence);
    // Joining the window's log and the application's log proves the command ran exactly once and
    // nowhere else; for example, the save row must yield just {"FileSave"}.
    const QStringList heard = window.calls + appCalls;
    // FileQuit has no handler in either log, so it is checked through the platform's quit statuses
    // instead, and it must be a single quit with status 0.
    if (command == QLatin1String("FileQuit"))
        QCOMPARE(testPlatform().quits(), QList<int>({0}));
    else if (command == QLatin1String("HelpHelp"))
        QCOMPARE(heard, QStringList({"help"}));
    else
        QCOMPARE(heard, QStringList({command}));

    // Every menu is searched by objectName and the last match is kept; everyItemInOneMenu checks
    // separately that each name appears only once.
    const QAction* shown = nullptr;
    for (QMenu* menu : bar->menus())
        for (const QAction* a : menu->actions())
            if (a->objectName() == command)
                shown = a;
    QVERIFY(shown);
    QCOMPARE(shown->text(), caption);
}

void TestMenuBar::everyItemInOneMenu()
{
    // Each command shows once, in the order the bar keeps, under the five
    // menus a window's bar reads out.
    QStringList titles;
    QStringList itemsInMenus;
    for (QMenu* menu : bar->menus()) {
        // The '&' mnemonic markers are removed so that only the visible title words are compared.
        titles << menu->title().remove(QLatin1Char('&'));
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                itemsInMenus << a->objectName();
    }
    QCOMPARE(titles, QStringList({"File", "Edit", "Navigation", "Tools", "Help"}));
    QCOMPARE(itemsInMenus, bar->itemNames());
    // The set and the list are the same size only when no command appears twice.
    QCOMPARE(QSet<QString>(itemsInMenus.begin(), itemsInMenus.end()).size(), itemsInMenus.size());
}

void TestMenuBar::routesToFrontmostWindow()
{
    PageLikeWindow window;
    bar->setFrontmostProvider([&] { return &window; });
    // choose() is called without a shown window or any key event, so this tests only the routing
    // through the frontmost provider.
    bar->choose(QStringLiteral("NavigationNextPage"));
    bar->choose(QStringLiteral("HelpHelp"));  // the window takes no Help: the application does
    QCOMPARE(window.calls, QStringList({"next"}));
    QCOMPARE(appCalls, QStringList({"help"}));

    // Every window shows the same menus.
    QVERIFY(window.menuBar());
    // The count of five top-level actions corresponds to the File, Edit, Navigation, Tools and
    // Help menus.
    QCOMPARE(window.menuBar()->actions().size(), 5);
}

void TestMenuBar::enablingWithoutPageWindow()
{
    DocumentWindow plain(QSize(100, 100));
    bar->setFrontmostProvider([&] { return &plain; });
    // The plain window binds no handlers and switches nothing off, so after the pass only the
    // three application-level items should be left enabled.
    bar->runEnablingPass();
    for (const QString& name : bar->itemNames()) {
        const bool expected = name == "HelpHelp" || name == "HelpAbout" || name == "FileQuit";
        // The item's name is passed as the failure message, so a failing run shows which item was
        // wrong.
        QVERIFY2(bar->isEnabled(name) == expected, qPrintable(name));
    }
}

void TestMenuBar::disabledItemDoesNothing()
{
    PageLikeWindow window;
    bar->setFrontmostProvider([&] { return &window; });
    bar->choose(QStringLiteral("NavigationPreviousPage"));  // its enabling turns it off
    bar->choose(QStringLiteral("ToolsPen"));                // nobody takes it
    QVERIFY(window.calls.isEmpty());
    QVERIFY(appCalls.isEmpty());
    // The platform must not have recorded any event either, so neither choice leaked through to
    // the platform.
    QVERIFY(testPlatform().events.isEmpty());
}

void TestMenuBar::quitEndsWithStatusZero()
{
    // Quitting must still work when no window is frontmost.
    bar->setFrontmostProvider([] { return nullptr; });
    bar->choose(QStringLiteral("FileQuit"));
    QCOMPARE(testPlatform().quits(), QList<int>({0}));
}

void TestMenuBar::shortcutReachesFrontWindow()
{
    // No frontmost provider is set here, so the test expects the key press alone to carry the
    // command to this window's handler.
    PageLikeWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);  // disabled there: no undo, nothing
    QCOMPARE(window.calls, QStringList({"next"}));
}

void TestMenuBar::focusComesBackWhenAMenuCloses_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("opened with the mouse") << true;
    QTest::newRow("opened with Alt+F") << false;
}

void TestMenuBar::focusComesBackWhenAMenuCloses()
{
    // A menu opened and closed again with Escape gives the keyboard back to
    // the window, where it was: Tab goes on from there, and Space presses a
    // button rather than opening the menu again.
    QFETCH(bool, byMouse);
    PageLikeWindow window;
    // Both buttons are children of the window's content, so they are destroyed together with the
    // window.
    auto* first = new QPushButton(QStringLiteral("First"), window.content());
    auto* second = new QPushButton(QStringLiteral("Second"), window.content());
    // The second button is moved down so that it does not sit on top of the first.
    second->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();

    QMenuBar* menus = window.menuBar();
    if (byMouse)
        QTest::mouseClick(menus, Qt::LeftButton, {},
                          menus->actionGeometry(menus->actions().first()).center());
    else
        QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    // The popup opens asynchronously, so the QTRY_ macros poll until it appears and later until it
    // is gone.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Focus must return to the button that held it before the menu opened, not to the menu bar.
    QTRY_COMPARE(QApplication::focusWidget(), first);

    QSignalSpy pressed(second, &QPushButton::clicked);
    // If the menu still held the keyboard, Tab would not move focus on to the second button.
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    // Exactly one click shows that Space pressed the button once and did not reopen the menu.
    QCOMPARE(pressed.size(), 1);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestMenuBar::menusStayReadableInTheNextWindow()
{
    // Each window's bar shows the same menus. Once the first window that
    // showed them has gone, the next one's must still name them.
    const auto titles = [](QMenuBar* bar) {
        QStringList names;
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(bar);
        for (int i = 0; i < heard->childCount(); ++i) {
            QAccessibleInterface* title = heard->child(i);
            names << (title && title->isValid() ? title->text(QAccessible::Name) : QStringLiteral("?"));
        }
        return names;
    };
    const QStringList expected{"File", "Edit", "Navigation", "Tools", "Help"};
    // The first window is held in a unique_ptr so it can be destroyed before the second window is
    // made.
    auto first = std::make_unique<PageLikeWindow>();
    QCOMPARE(titles(first->menuBar()), expected);
    first.reset();
    PageLikeWindow second;
    QCOMPARE(titles(second.menuBar()), expected);
}

DOODLE_TEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
