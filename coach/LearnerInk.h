#pragma once

#include "ChamferField.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <cstdint>
#include <vector>

// The learner's drawing as the check sees it: which canvas pixels hold ink
// (anything not white, any colour), how far every pixel lies from ink, and
// the middle of the lines, where a pen of any size ran.
class LearnerInk {
public:
    // `drawing` is the canvas at its own size, or the canvas's buffer at
    // three times it (only its top-left `canvas` × 3 counts); a canvas pixel
    // holds ink when any of its buffer pixels does.
    LearnerInk(const QImage& drawing, QSize canvas);

    QSize size() const { return m_size; }
    int inkPixels() const { return m_inkPixels; }
    bool isInk(int x, int y) const { return m_ink[size_t(y * m_size.width() + x)] != 0; }
    // Distance to the nearest ink, in canvas pixels.
    const ChamferField& distance() const { return m_distance; }
    // Pixel centres along the middle of the learner's lines, at most one in
    // each 2 × 2 block of the canvas.
    const std::vector<QPointF>& middle() const { return m_middle; }
    // Which way the line runs at each point of middle(): a unit vector, or
    // none (0, 0) where it runs no one way (a blob, a crossing, a dot).
    const std::vector<QPointF>& directions() const { return m_directions; }
    // How far inside the ink each point of middle() lies, in canvas pixels:
    // half the width of the line there.
    const std::vector<double>& depths() const { return m_depths; }
    // Half the width of the learner's pen, as most of the middle says.
    double halfWidth() const { return m_halfWidth; }

    // Whether a canvas point off the canvas may be part of the drawing the
    // learner made: only past a side that the ink runs up to, where the
    // drawing was cut by the canvas's edge.
    bool mayRunOff(QPointF p) const;
    static constexpr int kEdgeReach = 4;  // ink this near a side runs up to it

private:
    QSize m_size;
    std::vector<std::uint8_t> m_ink;
    int m_inkPixels = 0;
    ChamferField m_distance;
    std::vector<QPointF> m_middle;
    std::vector<QPointF> m_directions;
    std::vector<double> m_depths;
    double m_halfWidth = 0;
    bool m_reaches[4] = {};  // left, top, right, bottom
};
