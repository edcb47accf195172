#pragma once

#include <QApplication>

class IndexWindow;
class LessonPageWindow;
class MenuBar;

// The application object: checks the host at open, sets the shared state
// every window reads, takes the Help menu's two commands and hands over
// between the index and the lesson page windows, which only say what the
// learner chose.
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

    // The learner chose the lesson in iLessonNumber in `index`: its page
    // window opens in the lesson's layout, then the index closes.
    void startLesson(IndexWindow& index);
    // The learner left `page`: a fresh index window opens, then the page
    // window closes with its drawing.
    void returnToIndex(LessonPageWindow& page);
};
