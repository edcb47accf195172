#pragma once

#include <QMainWindow>
#include <functional>
#include <map>

class MenuBar;

// A fixed-size top-level window of the program. Its controls live in
// content(), whose size is the window's content area, designed in pixels
// and shown at the interface scale; the menu bar (where the platform puts
// one in each window) sits above it. A window takes menu commands by item
// name and may adjust the enabling pass.
class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(QSize designContentSize, QWidget* parent = nullptr);

    QWidget* content() const { return mContent; }

    void bindMenuHandler(const QString& item, std::function<void()> handler);
    // The handler bound to `item`, or an empty function.
    std::function<void()> menuHandler(const QString& item) const;

    // Runs during the enabling pass while this window is in front.
    virtual void Event_EnableMenuItems(MenuBar& bar);
    // Asked before the program ends (`appQuitting`) or the window goes:
    // true keeps the program and the window as they are. By default
    // nothing is lost, so nothing stops it.
    virtual bool Event_CancelClose(bool appQuitting);
    // Asks every open window in turn; true when one kept the program.
    static bool quitCancelled();

    // Centred on the main screen's free area, with the frame's top never
    // above it; a window too tall for the area shows its top part.
    void centreOnScreen();

    // Deletes every window still open, at the end of the run or of a test.
    static void deleteAll();

signals:
    // The window accepted a close; it is deleted later.
    void closed();

protected:
    bool event(QEvent* event) override;
    // Lets Escape close the window, as it closes a dialog.
    void closeOnEscape();

private:
    QWidget* mContent;
    std::map<QString, std::function<void()>> mHandlers;
};
