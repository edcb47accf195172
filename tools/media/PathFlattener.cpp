/*
 * Flattens painter paths into polylines. flatten walks the path's elements, starting a new
 * polyline at each move and appending line ends. It hands each cubic to addCubic, which halves the
 * curve de Casteljau style until chordBound puts its chord within the tolerance.
 */
#include "PathFlattener.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace {

double length(QPointF p)
{
    return std::hypot(p.x(), p.y());
}

// Halves the curve until its chord is close enough; 20 halvings reach a
// millionth of its length, past any page's need.
void addCubic(QPolygonF& out, QPointF p0, QPointF p1, QPointF p2, QPointF p3, double tolerance, int depth = 0)
{
    // Only the end point is appended, because the start is already the polyline's last point. The
    // depth cap limits one cubic to at most 2^20 segments.
    if (depth >= 20 || PathFlattener::chordBound(p0, p1, p2, p3) <= tolerance) {
        out.append(p3);
        return;
    }
    // Midpoints of the control polygon at t = 1/2; m lies on the curve and splits it into two
    // cubics.
    const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
    const QPointF d = (a + b) / 2, e = (b + c) / 2;
    const QPointF m = (d + e) / 2;
    addCubic(out, p0, a, d, m, tolerance, depth + 1);
    addCubic(out, m, e, c, p3, tolerance, depth + 1);
}

}  // namespace

double PathFlattener::chordBound(QPointF p0, QPointF p1, QPointF p2, QPointF p3)
{
    // Example: p0=(0,0), p1=(0,1), p2=(1,1), p3=(1,0). Both second differences, (1,-1) and
    // (-1,-1), have length √2, so the bound is 0.75·1.414 ≈ 1.06.
    return 0.75 * std::max(length(p0 - 2 * p1 + p2), length(p1 - 2 * p2 + p3));
}

std::vector<QPolygonF> PathFlattener::flatten(const QPainterPath& path, double tolerance)
{
    std::vector<QPolygonF> lines;
    QPolygonF current;
    auto finish = [&] {
        // No empty polyline is kept, but a move followed directly by another move leaves a
        // one-point polyline.
        if (!current.isEmpty())
            lines.push_back(current);
        current.clear();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            finish();
            current.append(e);
            break;
        case QPainterPath::LineToElement:
            current.append(e);
            break;
        case QPainterPath::CurveToElement:
            // A cubic: this element and the next two (control point, end).
            if (i + 2 < path.elementCount() && !current.isEmpty()) {
                addCubic(current, current.last(), e, path.elementAt(i + 1), path.elementAt(i + 2), tolerance);
                // Skips the two data elements just consumed.
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    finish();
    return lines;
}
