#pragma once

class AboutWindow;
class HelpWindow;
class IndexWindow;
class LessonPageWindow;

// The program's windows, each reached through a global accessor named after
// it. An accessor gives the open window of its kind, or builds one, which
// runs its opening steps before the accessor returns. The shell wires what
// a window signals to the application object here, so no window needs to
// know another.
IndexWindow* wMain();
LessonPageWindow* wWide();
LessonPageWindow* wTall();
HelpWindow* wHelp();
AboutWindow* wAbout();
