#include "App.h"
#include "FileTypes.h"
#include "IndexWindow.h"
#include "MenuBar.h"
#include "QtPlatform.h"

int main(int argc, char** argv)
{
    registerFileTypes();
    App app(argc, argv);
    QtPlatform seam;
    setPlatform(&seam);

    MenuBar menuBar;
    installMenuBar(&menuBar);
    app.bindMenuHandlers(menuBar);

    app.Event_Open();
    if (seam.quitRequested())
        return seam.exitStatus();

    // The first window; its own close decides when the program ends.
    app.setQuitOnLastWindowClosed(false);
    wMain();

    const int status = app.exec();
    qDeleteAll(QApplication::topLevelWidgets());
    return status;
}
