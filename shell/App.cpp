/*
 * Opens the application, binds the Help menu's commands and its enabling to a menu bar, and moves
 * the learner between the index and lesson page windows. Event_Open checks the system first and
 * sets the shared globals and font only when the check passes.
 */
#include "App.h"

#include "AboutWindow.h"
#include "DocumentWindow.h"
#include "Globals.h"
#include "HelpWindow.h"
#include "IndexWindow.h"
#include "InterfaceFont.h"
#include "LessonCatalogue.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "Platform.h"
#include "SystemRequirement.h"
#include "Windows.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

void App::Event_Open()
{
    // After a failed check the learner has already seen the message; quit(0) ends the run and the
    // globals stay unset.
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
void bringForward(DocumentWindow* window)
{
    // Clears only the minimized bit, so a maximized or full-screen window comes back as it was.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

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
    // The lambdas keep `this`, so the App must outlive the bar's handlers.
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
    mGlobals.sTheFont = QString::fromLatin1(kInterfaceFace);
    mGlobals.iTheFontSize = kInterfaceSize;
}

void App::startLesson(IndexWindow& index)
{
    // The page window reads the lesson from the shared state as it opens.
    const bool wide = LessonCatalogue::lookup(mGlobals.iLessonNumber).layout == LessonEntry::Layout::wWide;
    (wide ? wWide() : wTall())->show();
    // The page is shown before the index closes, so a window stays open throughout; returnToIndex
    // keeps the same order.
    index.closeAfterChoice();
}

void App::returnToIndex(LessonPageWindow& page)
{
    wMain()->show();
    page.closeFromProgram();
}
