#pragma once

#include "DocumentWindow.h"

#include <array>

class BackdropCanvas;
class QLabel;
class QPushButton;
class QTabWidget;
class RowBand;

// The lesson index: 50 picture buttons on five tab pages. Choosing one
// starts that lesson in its page window and closes the index; closing the
// index any other way ends the program.
class IndexWindow : public DocumentWindow {
    Q_OBJECT
public:
    IndexWindow();

    // Set once a lesson is chosen, so the close that follows does not quit.
    bool bOptionPicked = false;

    void Event_Open();
    void Event_Close();
    void mAppearanceUpdate();
    void TabPanel1_Change();
    void bbLessonChoice_Action(int index);
    void stWeb_MouseEnter();
    void stWeb_MouseExit();
    bool stWeb_MouseDown();
    void stWeb_MouseUp();

    QTabWidget* TabPanel1 = nullptr;
    std::array<RowBand*, 10> Rectangle{};  // Rectangle1 to Rectangle10
    std::array<QPushButton*, 50> bbLessonChoice{};
    BackdropCanvas* Canvas1 = nullptr;
    BackdropCanvas* Canvas2 = nullptr;
    QLabel* stWeb = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    // The bands and buttons belong to the tab pages: only the selected
    // page's are shown.
    void showPageControls(int page);
};

// The index window, built and opened if none is open.
IndexWindow* wMain();
