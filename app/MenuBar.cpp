#include "MenuBar.h"

#include "DocumentWindow.h"
#include "Platform.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

MenuBar* installed = nullptr;

struct ItemDef {
    const char* name;
    const char* caption;
    const char* shortcut;  // "Ctrl" is Command on macOS
    QAction::MenuRole role = QAction::NoRole;
    bool checkable = false;  // an on-off setting, ticked while on
};

struct MenuDef {
    const char* name;
    const char* caption;
    std::vector<ItemDef> items;
};

const std::vector<MenuDef>& layout()
{
    // clang-format off
    static const std::vector<MenuDef> menus = {
        {"FileMenu", QT_TRANSLATE_NOOP("MenuBar", "&File"),
         {{"FileClearDrawingSpace", QT_TRANSLATE_NOOP("MenuBar", "Clear Drawing Space"), "Ctrl+N"},
          {"FileSave", QT_TRANSLATE_NOOP("MenuBar", "Save"), "Ctrl+S"},
          {"FilePrint", QT_TRANSLATE_NOOP("MenuBar", "Print"), "Ctrl+P"},
          {"FilePrintSteps", QT_TRANSLATE_NOOP("MenuBar", "Print Lesson Steps…"), ""},
          {"FileQuit", QT_TRANSLATE_NOOP("MenuBar", "&Quit"), "Ctrl+Q", QAction::QuitRole}}},
        // Ctrl+Z turns the page back, so taking back a step has keys of its own.
        {"EditMenu", QT_TRANSLATE_NOOP("MenuBar", "&Edit"),
         {{"EditUndo", QT_TRANSLATE_NOOP("MenuBar", "Undo"), "Backspace"},
          {"EditRedo", QT_TRANSLATE_NOOP("MenuBar", "Redo"), "Shift+Backspace"}}},
        {"NavigationMenu", QT_TRANSLATE_NOOP("MenuBar", "Navigation"),
         {{"FileReturntoIndex", QT_TRANSLATE_NOOP("MenuBar", "Return to Index"), "Ctrl+R"},
          {"NavigationPreviousPage", QT_TRANSLATE_NOOP("MenuBar", "Previous Page"), "Ctrl+Z"},
          {"NavigationNextPage", QT_TRANSLATE_NOOP("MenuBar", "Next Page"), "Ctrl+X"}}},
        // The pen size's keys, beside the tools, as the buttons stand beside the toggles.
        {"ToolsMenu", QT_TRANSLATE_NOOP("MenuBar", "Tools"),
         {{"ToolsPen", QT_TRANSLATE_NOOP("MenuBar", "Pen"), "Ctrl+1"}, {"ToolsLine", QT_TRANSLATE_NOOP("MenuBar", "Line"), "Ctrl+2"}, {"ToolsOval", QT_TRANSLATE_NOOP("MenuBar", "Oval"), "Ctrl+3"},
          {"ToolsSmallerPen", QT_TRANSLATE_NOOP("MenuBar", "Smaller Pen"), "["}, {"ToolsBiggerPen", QT_TRANSLATE_NOOP("MenuBar", "Bigger Pen"), "]"},
          {"ToolsCheckMyDrawing", QT_TRANSLATE_NOOP("MenuBar", "Check My Drawing"), "Ctrl+K"},
          {"ToolsShowStepLines", QT_TRANSLATE_NOOP("MenuBar", "Show Step Lines"), "Ctrl+T", QAction::NoRole, true}}},
        {"HelpMenu", QT_TRANSLATE_NOOP("MenuBar", "Help"),
         {{"HelpHelp", QT_TRANSLATE_NOOP("MenuBar", "Doodlewise &Help"), "Ctrl+H"},
          {"HelpAbout", QT_TRANSLATE_NOOP("MenuBar", "&About Doodlewise"), "", QAction::AboutRole}}},
    };
    // clang-format on
    return menus;
}

}  // namespace

MenuBar* MenuBar1()
{
    return installed;
}

void installMenuBar(MenuBar* bar)
{
    installed = bar;
}

MenuBar::MenuBar()
{
    for (const MenuDef& menuDef : layout()) {
        auto menu = std::make_unique<QMenu>(tr(menuDef.caption));
        menu->setObjectName(QString::fromLatin1(menuDef.name));
        connect(menu.get(), &QMenu::aboutToShow, this, [this] {
            if (!QApplication::activePopupWidget()) {
                mMenuWindow = QApplication::activeWindow();
                mItemChosen = false;
            }
            runEnablingPass();
        });
        // Once the menu has gone and the window has had its say.
        connect(menu.get(), &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &MenuBar::giveFocusBack); });
        for (const ItemDef& itemDef : menuDef.items) {
            const QString name = QString::fromLatin1(itemDef.name);
            auto* action = menu->addAction(tr(itemDef.caption));
            action->setObjectName(name);
            action->setCheckable(itemDef.checkable);
            action->setMenuRole(itemDef.role);
            action->setShortcut(QKeySequence(QString::fromLatin1(itemDef.shortcut)));
            // Commands reach whichever window is in front, so the shortcut
            // belongs to the application rather than to one window's bar.
            action->setShortcutContext(Qt::ApplicationShortcut);
            connect(action, &QAction::triggered, this, [this, name] { choose(name); });
            mItems.emplace(name, action);
            mOrder << name;
        }
        mMenus.push_back(menu.get());
        mOwnedMenus.push_back(std::move(menu));
    }
    // A shortcut acts on the enabled state it finds, so the pass runs first.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
}

void MenuBar::noteFocus(QWidget* now)
{
    if (now && !qobject_cast<QMenuBar*>(now) && !qobject_cast<QMenu*>(now->window()))
        mLastFocus = now;
}

void MenuBar::giveFocusBack()
{
    // Moving from one menu to the next is not closing, and a chosen item
    // may have opened a window that takes the keyboard itself.
    if (QApplication::activePopupWidget() || mItemChosen)
        return;
    const QWidget* active = QApplication::activeWindow();
    if (active && active != mMenuWindow)
        return;
    QWidget* focus = QApplication::focusWidget();
    auto* bar = qobject_cast<QMenuBar*>(focus);
    if (focus && !bar)
        return;
    QWidget* window = bar ? bar->window() : mMenuWindow.data();
    if (!window || !window->isVisible())
        return;
    if (mLastFocus && mLastFocus->window() == window && mLastFocus->isVisible() && mLastFocus->isEnabled()) {
        window->activateWindow();
        mLastFocus->setFocus(Qt::PopupFocusReason);
    } else if (bar) {
        // Nothing had the keyboard before: the bar lets go of it, and Tab
        // starts from the window's first control.
        bar->clearFocus();
    }
}

MenuBar::~MenuBar()
{
    if (installed == this)
        installed = nullptr;
}

QAction* MenuBar::item(const QString& name) const
{
    const auto it = mItems.find(name);
    return it == mItems.end() ? nullptr : it->second;
}

QStringList MenuBar::itemNames() const
{
    return mOrder;
}

const std::vector<QMenu*>& MenuBar::menus() const
{
    return mMenus;
}

QMenuBar* MenuBar::createBarFor(QMainWindow* window)
{
#ifdef Q_OS_MACOS
    Q_UNUSED(window);
    static QMenuBar* global = nullptr;
    if (!global) {
        global = new QMenuBar(nullptr);
        for (QMenu* menu : mMenus)
            global->addMenu(menu);
    }
    return nullptr;
#else
    auto* bar = new QMenuBar(window);
    for (QMenu* menu : mMenus)
        bar->addMenu(menu);
    window->setMenuBar(bar);
    // Qt keeps one accessible item per menu title, made for whichever bar
    // asked first, and it dies with that bar; the next window's bar then
    // shows assistive technology no menus. Forgetting them lets each bar
    // that asks make its own.
    connect(bar, &QObject::destroyed, this, [this] {
        for (QMenu* menu : mMenus)
            if (QAccessibleInterface* title = QAccessible::queryAccessibleInterface(menu->menuAction()))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(title));
    });
    return bar;
#endif
}

void MenuBar::bindApplicationHandler(const QString& item, std::function<void()> handler)
{
    mAppHandlers[item] = std::move(handler);
}

void MenuBar::setApplicationEnabling(std::function<void(MenuBar&)> enabling)
{
    mAppEnabling = std::move(enabling);
}

void MenuBar::enableItem(const QString& name, bool enabled)
{
    if (QAction* action = item(name))
        action->setEnabled(enabled);
}

void MenuBar::checkItem(const QString& name, bool checked)
{
    if (QAction* action = item(name))
        action->setChecked(checked);
}

bool MenuBar::isChecked(const QString& name) const
{
    const QAction* action = item(name);
    return action && action->isChecked();
}

bool MenuBar::isEnabled(const QString& name) const
{
    const QAction* action = item(name);
    return action && action->isEnabled();
}

void MenuBar::setFrontmostProvider(std::function<QWidget*()> provider)
{
    mFrontmost = std::move(provider);
}

QWidget* MenuBar::frontmost() const
{
    return mFrontmost ? mFrontmost() : QApplication::activeWindow();
}

void MenuBar::runEnablingPass()
{
    auto* window = qobject_cast<DocumentWindow*>(frontmost());
    for (const auto& [name, action] : mItems) {
        const bool taken = name == QLatin1String("FileQuit") || mAppHandlers.count(name)
                           || (window && window->menuHandler(name));
        action->setEnabled(taken);
    }
    if (mAppEnabling)
        mAppEnabling(*this);
    if (window)
        window->Event_EnableMenuItems(*this);
}

void MenuBar::choose(const QString& name)
{
    mItemChosen = true;
    runEnablingPass();
    if (!isEnabled(name))
        return;
    if (name == QLatin1String("FileQuit")) {
        // A window with something to lose asks first, and may keep the program.
        if (!DocumentWindow::quitCancelled())
            platform().quit(0);
        return;
    }
    if (auto* window = qobject_cast<DocumentWindow*>(frontmost())) {
        if (auto handler = window->menuHandler(name)) {
            handler();
            return;
        }
    }
    const auto it = mAppHandlers.find(name);
    if (it != mAppHandlers.end())
        it->second();
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride)
        runEnablingPass();
    return QObject::eventFilter(watched, event);
}
