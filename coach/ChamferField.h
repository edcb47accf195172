#pragma once

#include <QPointF>
#include <QSize>

#include <cstdint>
#include <vector>

// How far each pixel of a grid lies from the nearest marked pixel: the
// 5-7-11 chamfer distance (Borgefors 1986), within 2 % of the straight-line
// distance, in two passes over the grid.
class ChamferField {
public:
    ChamferField() = default;
    // `marks` holds a byte a pixel, row by row; non-zero is marked. With no
    // mark at all every distance is the grid's far limit.
    ChamferField(const std::vector<std::uint8_t>& marks, QSize size);

    QSize size() const { return m_size; }
    // In pixels, at a pixel.
    double at(int x, int y) const { return m_steps[size_t(y * m_size.width() + x)] * kPixel; }
    // In pixels, between pixel centres; off the grid, the distance to the
    // grid's edge is added to the edge's own.
    double at(QPointF p) const;

private:
    static constexpr double kPixel = 1.0 / 5.0;
    QSize m_size;
    std::vector<std::uint16_t> m_steps;  // fifths of a pixel
};
