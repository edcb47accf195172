#pragma once

#include <QIcon>
#include <QString>

// How the desktop knows the program: its name, the desktop entry it was
// installed with (so docks and task bars group its windows under that
// entry's name and icon) and the icon its windows carry.
namespace DesktopIdentity {

// The reverse-DNS name of the desktop entry, the metadata and the icon.
QString applicationId();

// Names the program. Runs before the application object exists: the X11
// platform reads the name as it connects.
void nameProgram();

// The icon at every size the build rendered, carried inside the program so
// that a window finds it wherever the program is installed.
QIcon icon();

}  // namespace DesktopIdentity
