#pragma once

#include <QFont>
#include <QString>

// A font as the windows name it: a face and a size in pixels, so that
// captions fit the controls the windows were laid out for whatever the
// screen's resolution.
QFont interfaceFont(const QString& face, int size);
