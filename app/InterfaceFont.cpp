/*
 * Builds fonts sized in interface-scaled pixels. withInterfaceFont changes only what it is given:
 * an empty face keeps the base's face, and a size of zero or less keeps its size.
 */
#include "InterfaceFont.h"

#include "InterfaceScale.h"

QFont interfaceFont(const QString& face, int size)
{
    QFont font(face);
    font.setPixelSize(InterfaceScale::pixels(size));
    return font;
}

QFont withInterfaceFont(QFont base, const QString& face, int size)
{
    if (!face.isEmpty())
        base.setFamily(face);
    if (size > 0)
        base.setPixelSize(InterfaceScale::pixels(size));
    return base;
}
