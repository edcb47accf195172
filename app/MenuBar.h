#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

// The program's one menu bar: File, Edit, Navigation, Tools and Help. Items are
// found by name; a chosen item goes to the frontmost window's handler for
// that name, else to the application's. Before a menu opens or a shortcut
// acts, an enabling pass sets which items may be chosen. A menu that closes
// without a choice gives the keyboard back to the control of its window
// that had it, so Tab and Space go on working there.
class MenuBar : public QObject {
    Q_OBJECT
public:
    MenuBar();
    ~MenuBar() override;

    QAction* item(const QString& name) const;
    QStringList itemNames() const;  // in display order
    const std::vector<QMenu*>& menus() const;

    // On platforms without a global menu bar each window shows its own view
    // of the same menus; on macOS this returns nullptr.
    QMenuBar* createBarFor(QMainWindow* window);

    void bindApplicationHandler(const QString& item, std::function<void()> handler);
    void setApplicationEnabling(std::function<void(MenuBar&)> enabling);

    void enableItem(const QString& name, bool enabled);
    bool isEnabled(const QString& name) const;
    // An on-off item's tick, which its window keeps up to its setting.
    void checkItem(const QString& name, bool checked);
    bool isChecked(const QString& name) const;

    // The enabling pass: an item is enabled when the frontmost window or the
    // application takes it; then their enabling handlers adjust the states.
    void runEnablingPass();
    // What choosing an item by mouse or shortcut does. A disabled item does nothing.
    void choose(const QString& name);

    // Who counts as frontmost; the active window unless a test says otherwise.
    void setFrontmostProvider(std::function<QWidget*()> provider);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* frontmost() const;
    void noteFocus(QWidget* now);
    void giveFocusBack();

    std::vector<QMenu*> mMenus;  // owned through mOwnedMenus
    std::vector<std::unique_ptr<QMenu>> mOwnedMenus;
    std::map<QString, QAction*> mItems;
    QStringList mOrder;
    std::map<QString, std::function<void()>> mAppHandlers;
    std::function<void(MenuBar&)> mAppEnabling;
    std::function<QWidget*()> mFrontmost;
    // The last control outside the menus that had the keyboard, and the
    // window a menu was opened from.
    QPointer<QWidget> mLastFocus;
    QPointer<QWidget> mMenuWindow;
    bool mItemChosen = false;
};

// The instance that start-up creates; nullptr before that (and in tests
// that build windows without one).
MenuBar* MenuBar1();
void installMenuBar(MenuBar* bar);
