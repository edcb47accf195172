#pragma once

#include <QPainterPath>
#include <QPolygonF>

#include <vector>

// Turns a path into polylines, one a subpath, that lie within `tolerance`
// of it everywhere. A cubic Bézier lies within (3/4) max |P(i) - 2 P(i+1) +
// P(i+2)| of the chord between its ends (the bound on the second
// differences of its control points, Wang 1984); each curve is halved until
// that bound is within the tolerance, so every point of a polyline is that
// close to the curve and every point of the curve that close to it.
namespace PathFlattener {

std::vector<QPolygonF> flatten(const QPainterPath& path, double tolerance);

// How far the chord of the cubic may stray from it, by the bound above.
double chordBound(QPointF p0, QPointF p1, QPointF p2, QPointF p3);

}  // namespace PathFlattener
