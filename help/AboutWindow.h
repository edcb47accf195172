#pragma once

#include "DocumentWindow.h"

class BackdropCanvas;
class QLabel;

// The about window: the maker's two pictures, the small logo with the
// version over it, and the three credit lines. Nothing in it can be
// operated. At most one exists, reached through wAbout().
class AboutWindow : public DocumentWindow {
    Q_OBJECT
public:
    // Builds the controls, centres the window and runs the open steps.
    explicit AboutWindow(QWidget* parent = nullptr);

    void mAppearanceUpdate();

    QLabel* stDevelopedBy;
    QLabel* stIllustratedBy;
    QLabel* stCopyright;
    BackdropCanvas* Canvas1;
    BackdropCanvas* Canvas2;
    BackdropCanvas* Canvas3;
    QLabel* stVersion;  // a child of Canvas3, over the logo

private:
    void Event_Open();
};
