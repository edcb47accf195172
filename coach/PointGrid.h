#pragma once

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

// Points sorted into square cells, to find those near a place without
// looking at all of them.
class PointGrid {
public:
    PointGrid(const std::vector<QPointF>& points, double cell) : m_points(points), m_cell(std::max(cell, 1.0))
    {
        for (const QPointF& p : points)
            m_box |= QRectF(p, QSizeF(0.001, 0.001));
        // Never more cells than a few million, however far the points spread.
        m_cell = std::max(m_cell, std::sqrt(m_box.width() * m_box.height() / 4e6));
        m_columns = int(std::floor(m_box.width() / m_cell)) + 1;
        m_rows = int(std::floor(m_box.height() / m_cell)) + 1;
        m_first.assign(size_t(m_columns) * size_t(m_rows) + 1, 0);
        for (const QPointF& p : points)
            ++m_first[cellOf(p) + 1];
        for (size_t i = 1; i < m_first.size(); ++i)
            m_first[i] += m_first[i - 1];
        m_order.resize(points.size());
        std::vector<int> next(m_first.begin(), m_first.end() - 1);
        for (int i = 0; i < int(points.size()); ++i)
            m_order[size_t(next[cellOf(points[size_t(i)])]++)] = i;
    }

    // Calls `visit(index)` for every point within `radius` of `at`, and
    // perhaps a few more a little further: the caller measures.
    template <class Visit> void near(QPointF at, double radius, Visit visit) const
    {
        if (m_points.empty())
            return;
        const int x0 = std::max(0, int(std::floor((at.x() - radius - m_box.left()) / m_cell)));
        const int x1 = std::min(m_columns - 1, int(std::floor((at.x() + radius - m_box.left()) / m_cell)));
        const int y0 = std::max(0, int(std::floor((at.y() - radius - m_box.top()) / m_cell)));
        const int y1 = std::min(m_rows - 1, int(std::floor((at.y() + radius - m_box.top()) / m_cell)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const size_t c = size_t(y) * size_t(m_columns) + size_t(x);
                for (int k = m_first[c]; k < m_first[c + 1]; ++k)
                    visit(m_order[size_t(k)]);
            }
    }

private:
    size_t cellOf(QPointF p) const
    {
        const int x = std::clamp(int((p.x() - m_box.left()) / m_cell), 0, m_columns - 1);
        const int y = std::clamp(int((p.y() - m_box.top()) / m_cell), 0, m_rows - 1);
        return size_t(y) * size_t(m_columns) + size_t(x);
    }

    const std::vector<QPointF>& m_points;
    double m_cell;
    QRectF m_box;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<int> m_first;
    std::vector<int> m_order;
};
