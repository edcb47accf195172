#pragma once

#include <QFont>
#include <QString>

// A font as the windows name it: a face and a size in pixels, so that
// captions fit the controls the windows were laid out for whatever the
// screen's resolution.
QFont interfaceFont(const QString& face, int size);
// `base` with the face and size applied; an empty face or a size of 0 (the
// shared state before start-up has set it) leaves that part as it was.
QFont withInterfaceFont(QFont base, const QString& face, int size);
