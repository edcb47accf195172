/*
 * Draws the dragged shapes into the buffer, scaling control points by S into buffer pixels and
 * passing the filling to ThickLine and OvalFill; forTool hands out one shared, stateless shape per
 * tool.
 */
#include "Shape.h"

#include "CanvasRects.h"
#include "OvalFill.h"
#include "ThickLine.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int S = CanvasRects::kScale;
}

const Shape& Shape::forTool(Tool tool)
{
    static const LineShape line;
    static const OvalShape oval;
    static const NoShape none;
    switch (tool) {
    case Tool::Line:
        return line;
    case Tool::Oval:
        return oval;
    case Tool::Pen:
        break;
    }
    // The pen, and any other tool value, gets the shape that draws nothing.
    return none;
}

void LineShape::draw(QImage& buffer, QPoint from, QPoint to, PenSize p, QRgb c, QRect clip,
                     RowExtents* touched) const
{
    // The pen's top-left corner runs f = 3p/2 above and left of each point.
    const int f = S * p.half();
    const QPoint offset(f, f);
    const int side = S * p.pixels();
    ThickLine::fill(buffer, from * S - offset, to * S - offset, QSize(side, side), c, clip, touched);
}

void OvalShape::draw(QImage& buffer, QPoint from, QPoint to, PenSize pen, QRgb c, QRect clip,
                     RowExtents* touched) const
{
    const int left = std::min(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    // A zero width or height makes an empty box, which OvalFill paints nothing for.
    const int width = std::abs(from.x() - to.x());
    const int height = std::abs(from.y() - to.y());
    const int p = pen.pixels();
    const int inset = pen.half();
    OvalFill::fill(buffer, QRect(S * left, S * top, S * width, S * height), c, clip, touched);
    // Inset p/2 on each side shrinks the box by p: with width 20 and pen 10 the white oval covers
    // control columns left+5 to left+15.
    OvalFill::fill(buffer, QRect(S * (left + inset), S * (top + inset), S * (width - p), S * (height - p)),
                   qRgb(255, 255, 255), clip, touched);
}
