#include "Shape.h"

#include "CanvasRects.h"
#include "OvalFill.h"
#include "ThickLine.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int S = CanvasRects::kScale;
}

const Shape& Shape::forMode(int iMode)
{
    static const LineShape line;
    static const OvalShape oval;
    static const NoShape none;
    static const Shape* const byMode[] = {&none, &line, &oval};
    if (iMode < 0 || iMode >= int(std::size(byMode)))
        return none;
    return *byMode[iMode];
}

void LineShape::draw(QImage& buffer, QPoint from, QPoint to, int p, QRgb c, QRect clip) const
{
    // The pen's top-left corner runs f = 3p/2 above and left of each point.
    const int f = S * p / 2;
    const QPoint offset(f, f);
    ThickLine::fill(buffer, from * S - offset, to * S - offset, QSize(S * p, S * p), c, clip);
}

void OvalShape::draw(QImage& buffer, QPoint from, QPoint to, int p, QRgb c, QRect clip) const
{
    const int left = std::min(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    const int width = std::abs(from.x() - to.x());
    const int height = std::abs(from.y() - to.y());
    OvalFill::fill(buffer, QRect(S * left, S * top, S * width, S * height), c, clip);
    OvalFill::fill(buffer, QRect(S * (left + p / 2), S * (top + p / 2), S * (width - p), S * (height - p)),
                   qRgb(255, 255, 255), clip);
}
