#pragma once

#include <QFont>
#include <QString>

// The interface font: every window is designed in it and applies it when it
// opens, from the shared state that start-up sets to these values.
inline constexpr char kInterfaceFace[] = "Geneva";
inline constexpr int kInterfaceSize = 12;

// A font as the windows name it: a face and a size in design pixels, so
// that captions fit the controls the windows were laid out for whatever the
// screen's resolution. The size is shown at the interface scale.
QFont interfaceFont(const QString& face, int size);
// `base` with the face and size applied; an empty face or a size of 0 (the
// shared state before start-up has set it) leaves that part as it was.
QFont withInterfaceFont(QFont base, const QString& face, int size);
