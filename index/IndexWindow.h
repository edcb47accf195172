#pragma once

#include "DocumentWindow.h"

#include <array>

class BackdropCanvas;
class LinkLabel;
class QPushButton;
class QTabWidget;
class RowBand;

// The lesson index: 50 picture buttons on five tab pages. Choosing one
// records the lesson in iLessonNumber and says so (lessonChosen); the
// application then opens
// the lesson's page window and closes the index with closeAfterChoice().
// Closing the index any other way ends the program.
class IndexWindow : public DocumentWindow {
    Q_OBJECT
public:
    IndexWindow();

    // Set once a lesson is chosen, so the close that follows does not quit.
    bool bOptionPicked() const { return mOptionPicked; }

    void Event_Open();
    void Event_Close();
    void mAppearanceUpdate();
    void TabPanel1_Change();
    void bbLessonChoice_Action(int index);
    void stWeb_MouseUp();

    // The close that follows a choice: it does not end the program.
    void closeAfterChoice();

signals:
    // `lesson` is 1 to 50 and already in the shared state.
    void lessonChosen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    // The bands and buttons belong to the tab pages: only the selected
    // page's are shown.
    void showPageControls(int page);

    bool mOptionPicked = false;
    QTabWidget* TabPanel1 = nullptr;
    std::array<RowBand*, 10> Rectangle{};  // Rectangle1 to Rectangle10
    std::array<QPushButton*, 50> bbLessonChoice{};
    BackdropCanvas* Canvas1 = nullptr;
    BackdropCanvas* Canvas2 = nullptr;
    LinkLabel* stWeb = nullptr;
};
