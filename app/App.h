#pragma once

#include <QApplication>

class MenuBar;

// The application object: checks the host at open, sets the shared state
// every window reads, and takes the Help menu's two commands.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);

    static App* instance() { return static_cast<App*>(QCoreApplication::instance()); }

    // Runs once when the application opens.
    void Event_Open();
    void Event_EnableMenuItems(MenuBar& bar);
    void _HelpAbout_Action();
    void _HelpHelp_Action();

    // Binds the application's menu handlers and its enabling to `bar`.
    void bindMenuHandlers(MenuBar& bar);

    void mSetGlobals();
    bool mMacSystemRequirementMet();
    void mSetFont();
};
