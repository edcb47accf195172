/*
 * Builds the program's parts in a fixed order. The member order puts the preliminaries before the
 * application object, and the translations before the seam and the menu bar. The constructor then
 * sets the icon, style, seam and menu handlers before the application's open steps, and scales for
 * the screen only if those steps did not ask to quit.
 */
#include "StartUp.h"

#include "DesktopIdentity.h"
#include "DocumentWindow.h"
#include "FileTypes.h"
#include "IndexWindow.h"
#include "Installation.h"
#include "Languages.h"
#include "ProgramStyle.h"
#include "ScreenScaling.h"
#include "Windows.h"

StartUp::Preliminaries::Preliminaries()
{
    DesktopIdentity::nameProgram();
    registerFileTypes();
}

StartUp::StartUp(int& argc, char** argv)
    : mApp(argc, argv),
      mTranslations(Installation::resourceFolderFor(QCoreApplication::applicationFilePath()),
                    Languages::preferred(), InterfaceTranslations::qtTranslationsFolder())
{
    mApp.setWindowIcon(DesktopIdentity::icon());
    QApplication::setStyle(new ProgramStyle);
    setPlatform(&mSeam);
    installMenuBar(&mMenuBar);
    mApp.bindMenuHandlers(mMenuBar);
    mApp.Event_Open();
    if (!quitRequested())
        mScreenFit = ScreenScaling::apply();
}

StartUp::~StartUp()
{
    // Leftover windows are deleted while the application object, a member destroyed after this
    // body, still exists.
    DocumentWindow::deleteAll();
    installMenuBar(nullptr);
}

IndexWindow* StartUp::openFirstWindow()
{
    // The index window's own close decides when the program ends.
    mApp.setQuitOnLastWindowClosed(false);
    IndexWindow* index = wMain();
    ScreenScaling::tellIfTooSmall(mScreenFit);
    return index;
}

int StartUp::exec()
{
    return mApp.exec();
}
