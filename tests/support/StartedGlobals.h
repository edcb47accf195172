#pragma once

#include "Globals.h"
#include "InterfaceFont.h"

// The shared state as start-up leaves it, with `lesson` chosen: what every
// window test opens its window on.
inline void useStartedGlobals(int lesson = 1)
{
    mGlobals = Globals{lesson, 0, QString::fromLatin1(kInterfaceFace), kInterfaceSize};
}
