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

#include <cstdlib>

StartUp::Preliminaries::Preliminaries()
{
#ifdef Q_OS_LINUX
    // While TZ is unset, glibc checks the zone file again at every date
    // conversion, and opening the pack converts one date per page: naming
    // the file once makes a page change a fifth of a millisecond quicker.
    // A TZ the user set stays.
    setenv("TZ", ":/etc/localtime", 0);
#endif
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
