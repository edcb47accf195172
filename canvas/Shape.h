#pragma once

#include "Pen.h"

#include "RowExtents.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// A shape the learner drags out from a press point to an end point. Shapes
// draw into a buffer at buffer scale from control coordinates, with pen
// size p and colour c, touching nothing outside `clip`, and add the rows
// they painted to `touched` when there is one.
class Shape {
public:
    virtual ~Shape() = default;

    // How far the preview's refresh rectangle reaches past the two points.
    virtual int margin(PenSize p) const = 0;
    virtual void draw(QImage& buffer, QPoint from, QPoint to, PenSize p, QRgb c, QRect clip,
                      RowExtents* touched = nullptr) const = 0;

    // The shape a tool drags out; the pen drags out none.
    static const Shape& forTool(Tool tool);
};

// A straight stroke: the area swept by a 3p x 3p square centred on the
// moving point, with square ends reaching p/2 beyond both points.
class LineShape final : public Shape {
public:
    int margin(PenSize p) const override { return p.half() + 1; }
    void draw(QImage& buffer, QPoint from, QPoint to, PenSize p, QRgb c, QRect clip,
              RowExtents* touched = nullptr) const override;
};

// A ring in the pen colour around a white interior: the box's oval filled,
// then an oval inset by p/2 on each side filled white. An inset oval of no
// size is empty, so a shape narrower than the pen is solid.
class OvalShape final : public Shape {
public:
    int margin(PenSize) const override { return 1; }
    void draw(QImage& buffer, QPoint from, QPoint to, PenSize p, QRgb c, QRect clip,
              RowExtents* touched = nullptr) const override;
};

class NoShape final : public Shape {
public:
    int margin(PenSize) const override { return 1; }
    void draw(QImage&, QPoint, QPoint, PenSize, QRgb, QRect, RowExtents* = nullptr) const override {}
};
