#include "InterfaceScale.h"

#include "AreaAverage.h"

#include <algorithm>
#include <cmath>

namespace {

double current = 1.0;

// Halves round up on both sides of zero, so a rectangle moved by a whole
// number of design pixels keeps its shown size.
int rounded(double v)
{
    return int(std::floor(v + 0.5));
}

}  // namespace

double InterfaceScale::factor()
{
    return current;
}

void InterfaceScale::set(double factor)
{
    current = std::min(factor, 1.0);
}

int InterfaceScale::length(int design)
{
    return rounded(design * current);
}

QRect InterfaceScale::rect(const QRect& design)
{
    const int left = length(design.x());
    const int top = length(design.y());
    return QRect(left, top, length(design.x() + design.width()) - left,
                 length(design.y() + design.height()) - top);
}

QSize InterfaceScale::size(QSize design)
{
    return QSize(length(design.width()), length(design.height()));
}

int InterfaceScale::pixels(int designPixels)
{
    return std::max(1, length(designPixels));
}

QImage InterfaceScale::smaller(const QImage& picture, QSize shown)
{
    if (picture.isNull() || picture.size() == shown || shown.isEmpty())
        return picture;
    return AreaAverage::shrink(picture, shown);
}
