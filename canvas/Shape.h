#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// A shape the learner drags out from a press point to an end point. Shapes
// draw into a buffer at buffer scale from control coordinates, in pen size p
// and colour c, touching nothing outside `clip`.
class Shape {
public:
    virtual ~Shape() = default;

    // How far the preview's refresh rectangle reaches past the two points.
    virtual int margin(int p) const = 0;
    virtual void draw(QImage& buffer, QPoint from, QPoint to, int p, QRgb c, QRect clip) const = 0;

    // The shape of a tool number: 1 line, 2 oval; any other draws nothing.
    static const Shape& forMode(int iMode);
};

// A straight stroke: the area swept by a 3p x 3p square centred on the
// moving point, with square ends reaching p/2 beyond both points.
class LineShape final : public Shape {
public:
    int margin(int p) const override { return p / 2 + 1; }
    void draw(QImage& buffer, QPoint from, QPoint to, int p, QRgb c, QRect clip) const override;
};

// A ring in the pen colour around a white interior: the box's oval filled,
// then an oval inset by p/2 on each side filled white. An inset oval of no
// size is empty, so a shape narrower than the pen is solid.
class OvalShape final : public Shape {
public:
    int margin(int) const override { return 1; }
    void draw(QImage& buffer, QPoint from, QPoint to, int p, QRgb c, QRect clip) const override;
};

class NoShape final : public Shape {
public:
    int margin(int) const override { return 1; }
    void draw(QImage&, QPoint, QPoint, int, QRgb, QRect) const override {}
};
