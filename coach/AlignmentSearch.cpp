#include "AlignmentSearch.h"

#include "LearnerInk.h"
#include "StepModel.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Every k-th, for about `most` of them.
std::vector<QPointF> thinned(const std::vector<QPointF>& all, size_t most)
{
    if (all.size() <= most)
        return all;
    std::vector<QPointF> few;
    const double stride = double(all.size()) / double(most);
    for (double i = 0; size_t(i) < all.size(); i += stride)
        few.push_back(all[size_t(i)]);
    return few;
}

// Where most of the points lie, along x or y: the 2nd, 50th and 98th
// percentiles, which a stray dot does not move.
std::array<double, 3> spread(const std::vector<QPointF>& points, bool alongY)
{
    std::vector<double> v;
    v.reserve(points.size());
    for (const QPointF& p : points)
        v.push_back(alongY ? p.y() : p.x());
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[size_t(q * double(v.size() - 1) + 0.5)]; };
    return {at(0.02), at(0.5), at(0.98)};
}

// Most of the drawing must stay on the canvas: below this share, each
// share missing costs as much as a line not drawn.
constexpr double kMostlyOnCanvas = 0.4;

}  // namespace

AlignmentSearch::AlignmentSearch(const StepModel& model, const LearnerInk& ink)
    : m_ink(ink), m_diagonal(model.diagonal())
{
    for (const StepModel::Sample& s : model.samples()) {
        if (s.part != StepModel::Part::Spare)
            m_all.points.push_back(s.at);
        if (s.part == StepModel::Part::Earlier)
            m_earlier.points.push_back(s.at);
    }
    m_all.lines = &model.lines();
    m_earlier.lines = &model.earlierLines();
    for (Target* t : {&m_all, &m_earlier}) {
        t->points = thinned(t->points, 1500);
        t->few = thinned(t->points, 250);
        for (const QPointF& p : t->points)
            t->bounds |= QRectF(p, QSizeF(0.001, 0.001));
    }
    m_middle = thinned(ink.middle(), 1500);
    m_fewMiddle = thinned(m_middle, 250);
}

double AlignmentSearch::cost(const Alignment& a, const Target& target, bool few) const
{
    const std::vector<QPointF>& model = few ? target.few : target.points;
    const std::vector<QPointF>& middle = few ? m_fewMiddle : m_middle;
    if (model.empty() || middle.empty())
        return 1.0;
    const double reach = kReach * a.scale * m_diagonal;
    const QSize canvas = m_ink.size();
    double toInk = 0;
    int onCanvas = 0;
    for (const QPointF& m : model) {
        const QPointF c = a.toCanvas(m);
        if (c.x() < 0 || c.y() < 0 || c.x() > canvas.width() - 1 || c.y() > canvas.height() - 1) {
            // Cut off by the canvas where the ink runs up to its edge; left
            // out where it does not.
            if (!m_ink.mayRunOff(c)) {
                toInk += 1;
                ++onCanvas;
            }
            continue;
        }
        ++onCanvas;
        toInk += std::min(1.0, m_ink.distance().at(c) / reach);
    }
    const double share = double(onCanvas) / double(model.size());  // counted, that is
    const double drawingSide = onCanvas ? toInk / onCanvas : 1.0;
    double toLines = 0;
    for (const QPointF& q : middle)
        toLines += std::min(1.0, target.lines->at(a.toPage(q)) * a.scale / reach);
    return 0.5 * (drawingSide + toLines / double(middle.size())) + std::max(0.0, kMostlyOnCanvas - share);
}

Alignment AlignmentSearch::refine(Alignment a, double step, const Target& target, bool few) const
{
    const double extent = std::max(1.0, std::hypot(target.bounds.width(), target.bounds.height()));
    const QPointF middle = target.bounds.center();
    double best = cost(a, target, few);
    while (step > 0.25) {
        bool moved = false;
        // Grown or shrunk by `step` pixels across the drawing, about its
        // middle, which stays put.
        const double ds = step / (a.scale * extent);
        const Alignment tries[] = {
            {a.scale, a.offset + QPointF(step, 0)},
            {a.scale, a.offset - QPointF(step, 0)},
            {a.scale, a.offset + QPointF(0, step)},
            {a.scale, a.offset - QPointF(0, step)},
            {a.scale * (1 + ds), a.offset - middle * a.scale * ds},
            {a.scale * (1 - ds), a.offset + middle * a.scale * ds},
        };
        for (const Alignment& t : tries) {
            const double c = cost(t, target, few);
            if (c < best) {
                best = c;
                a = t;
                moved = true;
            }
        }
        if (!moved)
            step /= 2;
    }
    return a;
}

AlignmentSearch::Found AlignmentSearch::search(const Target& target) const
{
    if (target.points.empty() || m_middle.empty())
        return {};
    const double extent = std::max(target.bounds.width(), target.bounds.height());
    // The ink and the drawing lined up by their middles, or by an edge, as a
    // copy cut by the canvas lines up.
    const auto inkX = spread(m_middle, false), inkY = spread(m_middle, true);
    const auto drawingX = spread(target.points, false), drawingY = spread(target.points, true);

    std::vector<Found> starts;
    for (double scale = 0.3; scale < 2.45; scale *= 1.1) {
        const double step = 0.1 * scale * extent;
        for (size_t bx = 0; bx < 3; ++bx)
            for (size_t by = 0; by < 3; ++by) {
                const QPointF lined(inkX[bx] - drawingX[bx] * scale, inkY[by] - drawingY[by] * scale);
                // Around the middles, where the ink and the drawing may
                // differ most, a few neighbours as well.
                const int around = bx == 1 && by == 1 ? 1 : 0;
                for (int i = -around; i <= around; ++i)
                    for (int j = -around; j <= around; ++j) {
                        const Alignment a{scale, lined + QPointF(i * step, j * step)};
                        starts.push_back({a, cost(a, target, true)});
                    }
            }
    }
    std::sort(starts.begin(), starts.end(), [](const Found& x, const Found& y) { return x.cost < y.cost; });

    // The best few starts that are not neighbours of a better one.
    std::vector<Alignment> chosen;
    for (const Found& s : starts) {
        const bool near = std::any_of(chosen.begin(), chosen.end(), [&](const Alignment& c) {
            return std::abs(std::log(c.scale / s.alignment.scale)) < 0.15
                   && QLineF(c.offset, s.alignment.offset).length() < 0.15 * c.scale * extent;
        });
        if (!near)
            chosen.push_back(s.alignment);
        if (chosen.size() == 4)
            break;
    }
    // Each refined on the thinned points; the best two then on all of them.
    std::vector<Found> refined;
    for (const Alignment& start : chosen) {
        const Alignment coarse = refine(start, 0.05 * start.scale * extent, target, true);
        refined.push_back({coarse, cost(coarse, target, true)});
    }
    std::sort(refined.begin(), refined.end(), [](const Found& x, const Found& y) { return x.cost < y.cost; });
    Found best;
    for (size_t i = 0; i < std::min<size_t>(2, refined.size()); ++i) {
        const Alignment fine = refine(refined[i].alignment, 1.0, target, false);
        const double c = cost(fine, target, false);
        if (c < best.cost)
            best = {fine, c};
    }
    return best;
}

Alignment AlignmentSearch::best() const
{
    const Found all = search(m_all);
    if (all.cost <= kGoodFit || m_earlier.points.empty())
        return all.alignment;
    const Found earlier = search(m_earlier);
    return earlier.cost < all.cost ? earlier.alignment : all.alignment;
}
