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
        bindMenuHandler(QStringLiteral("NavigationNextPage"), [this] { calls << "next"; });
        bindMenuHandler(QStringLiteral("NavigationPreviousPage"), [this] { calls << "previous"; });
    }
    void Event_EnableMenuItems(MenuBar& bar) override
    {
        bar.enableItem(QStringLiteral("NavigationPreviousPage"), false);
    }
    QStringList calls;
};

}  // namespace

class TestMenuBar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void itemsInOrder_data();
    void itemsInOrder();
    void menusInOrder();
    void routesToFrontmostWindow();
    void enablingWithoutPageWindow();
    void disabledItemDoesNothing();
    void quitEndsWithStatusZero();
    void quitAsksEveryWindowFirst();
    void shortcutReachesFrontWindow();
    void focusComesBackWhenAMenuCloses_data();
    void focusComesBackWhenAMenuCloses();
    void menusStayReadableInTheNextWindow();

private:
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
    testPlatform().clear();
}

void TestMenuBar::cleanup()
{
    installMenuBar(nullptr);
    bar.reset();
}

void TestMenuBar::itemsInOrder_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("clear") << "FileClearDrawingSpace" << "Clear Drawing Space" << "Ctrl+N";
    QTest::newRow("save") << "FileSave" << "Save" << "Ctrl+S";
    QTest::newRow("print") << "FilePrint" << "Print" << "Ctrl+P";
    QTest::newRow("print steps") << "FilePrintSteps" << "Print Lesson Steps\u2026" << "";
    QTest::newRow("quit") << "FileQuit" << "&Quit" << "Ctrl+Q";
    QTest::newRow("undo") << "EditUndo" << "Undo" << "Backspace";
    QTest::newRow("redo") << "EditRedo" << "Redo" << "Shift+Backspace";
    QTest::newRow("index") << "FileReturntoIndex" << "Return to Index" << "Ctrl+R";
    QTest::newRow("previous") << "NavigationPreviousPage" << "Previous Page" << "Ctrl+Z";
    QTest::newRow("next") << "NavigationNextPage" << "Next Page" << "Ctrl+X";
    QTest::newRow("pen") << "ToolsPen" << "Pen" << "Ctrl+1";
    QTest::newRow("line") << "ToolsLine" << "Line" << "Ctrl+2";
    QTest::newRow("oval") << "ToolsOval" << "Oval" << "Ctrl+3";
    QTest::newRow("smaller pen") << "ToolsSmallerPen" << "Smaller Pen" << "[";
    QTest::newRow("bigger pen") << "ToolsBiggerPen" << "Bigger Pen" << "]";
    QTest::newRow("help") << "HelpHelp" << "Doodlewise &Help" << "Ctrl+H";
    QTest::newRow("about") << "HelpAbout" << "&About Doodlewise" << "";
    // clang-format on
}

void TestMenuBar::itemsInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QAction* action = bar->item(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
}

void TestMenuBar::menusInOrder()
{
    QStringList titles;
    QStringList itemsInMenus;
    for (QMenu* menu : bar->menus()) {
        titles << menu->objectName() + ':' + menu->title();
        for (QAction* a : menu->actions())
            itemsInMenus << a->objectName();
    }
    QCOMPARE(titles, QStringList({"FileMenu:&File", "EditMenu:&Edit", "NavigationMenu:Navigation",
                                  "ToolsMenu:Tools", "HelpMenu:Help"}));
    QCOMPARE(itemsInMenus,
             QStringList({"FileClearDrawingSpace", "FileSave", "FilePrint", "FilePrintSteps", "FileQuit",
                          "EditUndo", "EditRedo", "FileReturntoIndex", "NavigationPreviousPage",
                          "NavigationNextPage", "ToolsPen", "ToolsLine", "ToolsOval", "ToolsSmallerPen",
                          "ToolsBiggerPen", "HelpHelp", "HelpAbout"}));
    QCOMPARE(bar->itemNames(), itemsInMenus);
}

void TestMenuBar::routesToFrontmostWindow()
{
    PageLikeWindow window;
    bar->setFrontmostProvider([&] { return &window; });
    bar->choose(QStringLiteral("NavigationNextPage"));
    bar->choose(QStringLiteral("HelpHelp"));  // the window takes no Help: the application does
    QCOMPARE(window.calls, QStringList({"next"}));
    QCOMPARE(appCalls, QStringList({"help"}));

    // Every window shows the same menus.
    QVERIFY(window.menuBar());
    QCOMPARE(window.menuBar()->actions().size(), 5);
}

void TestMenuBar::enablingWithoutPageWindow()
{
    DocumentWindow plain(QSize(100, 100));
    bar->setFrontmostProvider([&] { return &plain; });
    bar->runEnablingPass();
    for (const QString& name : bar->itemNames()) {
        const bool expected = name == "HelpHelp" || name == "HelpAbout" || name == "FileQuit";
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
    QVERIFY(testPlatform().events.isEmpty());
}

void TestMenuBar::quitEndsWithStatusZero()
{
    bar->setFrontmostProvider([] { return nullptr; });
    bar->choose(QStringLiteral("FileQuit"));
    QCOMPARE(testPlatform().quits(), QList<int>({0}));
}

namespace {

// A window that has something to lose and keeps the program when asked.
class KeepingWindow : public DocumentWindow {
public:
    KeepingWindow() : DocumentWindow(QSize(100, 100)) {}
    bool Event_CancelClose(bool appQuitting) override
    {
        asked << appQuitting;
        return keep;
    }
    bool keep = true;
    QList<bool> asked;
};

}  // namespace

void TestMenuBar::quitAsksEveryWindowFirst()
{
    // Whichever window is in front: the one behind it is asked too.
    DocumentWindow front(QSize(100, 100));
    KeepingWindow behind;
    bar->setFrontmostProvider([&] { return &front; });
    bar->choose(QStringLiteral("FileQuit"));
    QCOMPARE(behind.asked, QList<bool>{true});
    QVERIFY(testPlatform().quits().isEmpty());
    behind.keep = false;
    bar->choose(QStringLiteral("FileQuit"));
    QCOMPARE(testPlatform().quits(), QList<int>({0}));
}

void TestMenuBar::shortcutReachesFrontWindow()
{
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
    auto* first = new QPushButton(QStringLiteral("First"), window.content());
    auto* second = new QPushButton(QStringLiteral("Second"), window.content());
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
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), first);

    QSignalSpy pressed(second, &QPushButton::clicked);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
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
    auto first = std::make_unique<PageLikeWindow>();
    QCOMPARE(titles(first->menuBar()), expected);
    first.reset();
    PageLikeWindow second;
    QCOMPARE(titles(second.menuBar()), expected);
}

DOODLE_TEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
