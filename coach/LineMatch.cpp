#include "LineMatch.h"

#include "LearnerInk.h"
#include "PointGrid.h"
#include "StepModel.h"

#include <algorithm>
#include <cmath>

namespace {

bool sameWay(QPointF a, QPointF b)
{
    // A dot or a blob runs every way.
    if (a.isNull() || b.isNull())
        return true;
    return std::abs(a.x() * b.x() + a.y() * b.y()) >= LineMatch::kSameWay;
}

double length(QPointF d)
{
    return std::hypot(d.x(), d.y());
}

}  // namespace

LineMatch::LineMatch(const StepModel& model, const LearnerInk& ink, const Alignment& a)
{
    using Part = StepModel::Part;
    m_diagonal = a.scale * model.diagonal();
    const double closeAt = std::max(kClosePixels, kCloseShare * m_diagonal);
    const double nearAt = std::max(kNearPixels, kNearShare * m_diagonal);
    // A sample stands for the line up to half a spacing either side of it.
    const double halfSpacing = a.scale * StepModel::kSpacing / 2;
    const QSize canvas = ink.size();

    const std::vector<StepModel::Sample>& samples = model.samples();
    std::vector<QPointF> mapped(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        mapped[i] = a.toCanvas(samples[i].at);
    // Ink an earlier line explains: within the reach of a square pen of the
    // learner's size swept along it, whichever way it runs.
    const double explained = 1.45 * ink.halfWidth() + 1.5;
    auto earlierAt = [&](QPointF canvasPoint) {
        return model.earlierLines().at(a.toPage(canvasPoint)) * a.scale;
    };
    // The rest of the ink is all that tells that a line of this step was
    // drawn.
    std::vector<std::uint8_t> newInk(size_t(canvas.width()) * size_t(canvas.height()), 0);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (ink.isInk(x, y) && earlierAt(QPointF(x, y)) > explained)
                newInk[size_t(y * canvas.width() + x)] = 1;
    const ChamferField toNewInk(newInk, canvas);

    onCanvas.assign(samples.size(), 0);
    counted.assign(samples.size(), 0);
    distinct.assign(samples.size(), 1);
    close.assign(samples.size(), 0);
    near.assign(samples.size(), 0);
    toInk.assign(samples.size(), 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        const QPointF c = mapped[i];
        onCanvas[i] = c.x() >= 0 && c.y() >= 0 && c.x() <= canvas.width() - 1 && c.y() <= canvas.height() - 1;
        counted[i] = onCanvas[i] || !ink.mayRunOff(c);
        if (!onCanvas[i]) {
            toInk[i] = ink.distance().at(c);
            continue;
        }
        // So close beside an earlier line that its ink would cover it: the
        // ink there is the line's, as far as can be told.
        const bool current = samples[i].part == Part::Current;
        distinct[i] = !current || earlierAt(c) > explained;
        toInk[i] = current && distinct[i] ? toNewInk.at(c) : ink.distance().at(c);
        close[i] = toInk[i] <= closeAt;
        near[i] = toInk[i] <= nearAt;
    }

    const std::vector<QPointF>& middle = ink.middle();
    const std::vector<QPointF>& ways = ink.directions();
    toLines.resize(middle.size());
    inkClose.assign(middle.size(), 0);
    inkNear.assign(middle.size(), 0);
    const PointGrid sampleGrid(mapped, nearAt);
    for (size_t j = 0; j < middle.size(); ++j) {
        const QPointF q = middle[j];
        // A line wider than the pen is lines drawn into one: its middle
        // lies between them.
        const double widened = std::max(0.0, ink.depths()[j] - ink.halfWidth());
        toLines[j] = std::max(0.0, model.lines().at(a.toPage(q)) * a.scale - widened);
        if (toLines[j] > nearAt)
            continue;
        sampleGrid.near(q, nearAt + halfSpacing + widened, [&](int i) {
            if (inkClose[j] || !sameWay(samples[size_t(i)].along, ways[j]))
                return;
            const double d = length(mapped[size_t(i)] - q) - halfSpacing - widened;
            inkNear[j] |= d <= nearAt;
            inkClose[j] |= d <= closeAt;
        });
    }
}
