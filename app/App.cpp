/*
 * Carries start-up and the Help menu. Event_Open checks the host's system version and quits with a
 * message when it falls short; otherwise it sets the shared globals and the interface font.
 * bindMenuHandlers wires the About and Help items to actions that bring their windows forward, and
 * the enabling pass turns both items on.
 */
#include "App.h"

#include "AboutWindow.h"
#include "Globals.h"
#include "HelpWindow.h"
#include "MenuBar.h"
#include "Platform.h"
#include "SystemRequirement.h"

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
}

void App::Event_Open()
{
    // The message has already been shown by the check; returning right after the quit leaves the
    // globals and font unset.
    if (!mMacSystemRequirementMet()) {
        platform().quit(0);
        return;
    }
    mSetGlobals();
    mSetFont();
}

void App::Event_EnableMenuItems(MenuBar& bar)
{
    bar.enableItem(QStringLiteral("HelpHelp"), true);
    bar.enableItem(QStringLiteral("HelpAbout"), true);
}

namespace {

// Shows `window` in front, as it was: an open window keeps what it shows.
void bringForward(QWidget* window)
{
    // Only the minimized flag is cleared, so a maximised or full-screen state is kept.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void App::_HelpAbout_Action()
{
    bringForward(wAbout());
}

void App::_HelpHelp_Action()
{
    bringForward(wHelp());
}

void App::bindMenuHandlers(MenuBar& bar)
{
    bar.bindApplicationHandler(QStringLiteral("HelpAbout"), [this] { _HelpAbout_Action(); });
    bar.bindApplicationHandler(QStringLiteral("HelpHelp"), [this] { _HelpHelp_Action(); });
    bar.setApplicationEnabling([this](MenuBar& b) { Event_EnableMenuItems(b); });
}

void App::mSetGlobals()
{
    mGlobals.iLessonNumber = 1;
    mGlobals.iTabPanels = 0;
}

bool App::mMacSystemRequirementMet()
{
    const SystemRequirement requirement = SystemRequirement::current();
    if (requirement.isMetBy(platform().systemVersion()))
        return true;
    platform().showMessage(requirement.message());
    return false;
}

void App::mSetFont()
{
    mGlobals.sTheFont = QStringLiteral("Geneva");
    mGlobals.iTheFontSize = 12;
}
