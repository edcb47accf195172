/*
 * Draws a check's answer and the tracing aid as unfilled, antialiased polylines with round caps
 * and joins. Each function saves the painter first and restores it after, so the caller's pen,
 * brush and hints come back unchanged.
 */
#include "CoachPainter.h"

#include "CoachCheck.h"

#include <QPainter>

namespace {

void drawLines(QPainter& p, const std::vector<QPolygonF>& lines, const QColor& colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& line : lines)
        p.drawPolyline(line);
}

}  // namespace

void CoachPainter::paintResult(QPainter& painter, const CheckResult& result)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Earlier steps go first and thinner, so this step's lines, drawn after at width 3, lie on
    // top.
    drawLines(painter, result.earlier, kEarlier, 2.0);
    drawLines(painter, result.found, kFound, 3.0);
    drawLines(painter, result.missing, kMissing, 3.0);
    painter.restore();
}

void CoachPainter::paintTracingAid(QPainter& painter, const StepPage& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const StepStroke& stroke : page.strokes)
        if (!stroke.rubbedOut)
            drawLines(painter, stroke.lines, kTracing, 2.0);
    painter.restore();
}
