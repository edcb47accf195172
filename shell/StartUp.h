#pragma once

#include "App.h"
#include "InterfaceTranslations.h"
#include "MenuBar.h"
#include "QtPlatform.h"
#include "ScreenFit.h"

class IndexWindow;

// The program from launch to exit: its name and icon, file types, the application object, the
// seam, the menu bar and its handlers, the application's open steps, then
// the first window and the event loop. Windows still open at the end go
// before the application object does.
class StartUp {
public:
    StartUp(int& argc, char** argv);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // The open steps may already have ended the program (too old a system).
    bool quitRequested() const { return mSeam.quitRequested(); }
    int exitStatus() const { return mSeam.exitStatus(); }

    IndexWindow* openFirstWindow();
    int exec();

private:
    // What must happen before the application object exists.
    struct Preliminaries {
        Preliminaries();
    };

    Preliminaries mPreliminaries;
    App mApp;
    // Before the menu bar and the first window, which take their texts once.
    InterfaceTranslations mTranslations;
    QtPlatform mSeam;
    MenuBar mMenuBar;
    ScreenFit::Decision mScreenFit;
};
