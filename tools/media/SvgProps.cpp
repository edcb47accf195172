/*
 * Splits an element's style attribute into ordered name and value pairs when it is made, so a
 * property reads and changes the same whether it is an attribute or a style declaration. get
 * prefers the style declaration, as SVG does. set and remove change the element's attributes at
 * once, since a copied QDomElement still points at the same node, but the style attribute keeps
 * its old text until commit() writes the remaining pairs back. Call commit() after every change.
 */
#include "SvgProps.h"

#include <algorithm>

SvgProps::SvgProps(QDomElement el) : e(std::move(el))
{
    for (const QString& decl : e.attribute(QStringLiteral("style")).split(QLatin1Char(';'))) {
        const int colon = decl.indexOf(QLatin1Char(':'));
        // Requiring a name before the colon skips the empty pieces left by a trailing or doubled
        // ";", and pieces such as ":red" or a bare word.
        if (colon > 0)
            style.append({decl.left(colon).trimmed(), decl.mid(colon + 1).trimmed()});
    }
}

bool SvgProps::has(const QString& name) const
{
    if (e.hasAttribute(name))
        return true;
    return std::any_of(style.begin(), style.end(), [&](const auto& p) { return p.first == name; });
}

QString SvgProps::get(const QString& name) const
{
    for (const auto& p : style)
        if (p.first == name)
            return p.second;
    return e.attribute(name);
}

void SvgProps::set(const QString& name, const QString& value)
{
    // Every declaration of the name goes, not only the first, so after commit() the attribute set
    // below is the only place the property is written.
    style.erase(std::remove_if(style.begin(), style.end(), [&](const auto& p) { return p.first == name; }),
                style.end());
    e.setAttribute(name, value);
}

void SvgProps::remove(const QString& name)
{
    set(name, QString());
    // set() has just written an empty attribute, so dropping it leaves the property nowhere.
    e.removeAttribute(name);
}

void SvgProps::commit()
{
    QStringList decls;
    for (const auto& p : style)
        decls << p.first + QLatin1Char(':') + p.second;
    if (decls.isEmpty())
        e.removeAttribute(QStringLiteral("style"));
    else
        e.setAttribute(QStringLiteral("style"), decls.join(QLatin1Char(';')));
}

bool SvgProps::isWhite(const QString& value)
{
    const QString c = value.trimmed().toLower();
    return c == QLatin1String("#fff") || c == QLatin1String("#ffffff") || c == QLatin1String("white");
}

bool SvgProps::isPaint(const QString& value)
{
    const QString c = value.trimmed().toLower();
    return !c.isEmpty() && c != QLatin1String("none") && c != QLatin1String("transparent");
}

QString SvgProps::inherited(const QDomElement& e, const QString& name, const QString& fallback)
{
    // Climbs from `e` through its parents and stops at the first node that is not an element, such
    // as the document.
    for (QDomNode n = e; n.isElement(); n = n.parentNode()) {
        const SvgProps props(n.toElement());
        if (props.has(name))
            return props.get(name);
    }
    return fallback;
}
