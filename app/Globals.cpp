/*
 * Defines the one shared Globals instance declared in the header.
 */
#include "Globals.h"

Globals mGlobals;
