#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A window's control found by its name, as the learner would find it on
// the screen; windows keep their controls to themselves. A missing control
// is a broken test, so it stops the run with its name.
template <class Control> Control* control(const QObject* window, const QString& name)
{
    auto* found = window->findChild<Control*>(name);
    if (!found)
        qFatal("no control %s of that kind in %s", qPrintable(name), window->metaObject()->className());
    return found;
}
