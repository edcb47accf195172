#pragma once

#include <QDomElement>
#include <QList>
#include <QPair>
#include <QString>

// The painting properties of an SVG element, from its attributes and its
// style attribute alike, so both ways of writing them are read and changed.
// Changes reach the element at commit().
struct SvgProps {
    QDomElement e;
    QList<QPair<QString, QString>> style;

    explicit SvgProps(QDomElement el);
    bool has(const QString& name) const;
    QString get(const QString& name) const;
    void set(const QString& name, const QString& value);
    void remove(const QString& name);
    void commit();

    // "#fff", "#ffffff" or "white".
    static bool isWhite(const QString& value);
    // A colour, not "none" or "transparent".
    static bool isPaint(const QString& value);
    // The value that applies to `e`: its own or the nearest ancestor's;
    // `fallback` when none says (SVG fills black and strokes nothing).
    static QString inherited(const QDomElement& e, const QString& name, const QString& fallback);
};
