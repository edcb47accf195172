#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

class MenuBar;
class ScaledWindowHost;

// A fixed-size top-level window of the program. Its controls live in
// content(), whose size is the window's content area; the menu bar (where
// the platform puts one in each window) sits above it. A window takes menu
// commands by item name and may adjust the enabling pass.
//
// While the interface scale is below 1 (a screen too small for the windows),
// each window shows through a ScaledWindowHost: its own coordinates and
// pixels stay as they are, and the screen shows them smaller.
class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(QSize contentSize, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    QWidget* content() const { return mContent; }

    void bindMenuHandler(const QString& item, std::function<void()> handler);
    // The handler bound to `item`, or an empty function.
    std::function<void()> menuHandler(const QString& item) const;

    // Runs during the enabling pass while this window is in front.
    virtual void Event_EnableMenuItems(MenuBar& bar);

    // Centred on the main screen's free area, with the frame's top never
    // above it; a window too tall for the area shows its top part.
    void centreOnScreen();

    // The top-level window the learner sees: the host while the window is
    // shown scaled, else the window itself.
    QWidget* frameWindow();
    // The window that `topLevel` shows, or nullptr for other windows.
    static DocumentWindow* shownIn(QWidget* topLevel);

    // Windows shown from now on are scaled by `scale` (1 shows them as
    // they are); start-up sets it once.
    static void setInterfaceScale(double scale);
    static double interfaceScale();

    void setVisible(bool visible) override;

    // Deletes every window still open, at the end of the run or of a test.
    static void deleteAll();

signals:
    // The window accepted a close; it is deleted later.
    void closed();

protected:
    bool event(QEvent* event) override;

private:
    void ensureHost();

    QWidget* mContent;
    QPointer<ScaledWindowHost> mHost;
    bool mEmbedding = false;
    std::map<QString, std::function<void()>> mHandlers;
};
