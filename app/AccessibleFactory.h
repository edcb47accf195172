#pragma once

#include <QAccessible>

// Makes `Interface` what assistive technology sees of every widget of class
// `Widget` (and its subclasses) from the first call on; later calls do
// nothing. `Interface` is built from a `Widget*`. Widgets call this as they
// are made, so the factory is in place before anyone asks.
template <class Widget, class Interface> void provideAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<Widget*>(object);
            return widget ? new Interface(widget) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
