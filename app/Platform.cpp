/*
 * Keeps the installed seam in one file-local pointer that platform() dereferences.
 */
#include "Platform.h"

#include <QtGlobal>

namespace {
Platform* installed = nullptr;
}

Platform& platform()
{
    Q_ASSERT_X(installed, "platform()", "no platform seam installed");
    return *installed;
}

void setPlatform(Platform* seam)
{
    installed = seam;
}
