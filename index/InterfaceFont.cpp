/*
 * Builds a font of the given face, sized in pixels rather than points.
 */
#include "InterfaceFont.h"

QFont interfaceFont(const QString& face, int size)
{
    QFont font(face);
    font.setPixelSize(size);
    return font;
}
