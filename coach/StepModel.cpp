/*
 * Turns one lesson page's strokes into the model the check compares with: samples at even spacing
 * along every line, each tagged with its stroke, a line number counted across the page, and
 * whether it belongs to this step, an earlier one or a rubbed-out guide. It also builds distance
 * fields to all of the page's lines and to the earlier lines alone, and the bounds of the drawing.
 * The constructor does all of this in one pass using partOf(); diagonal() and placeOf() then read
 * the bounds. placeOf() returns an untranslated phrase that QT_TRANSLATE_NOOP only marks for the
 * CoachVerdict context.
 */
#include "StepModel.h"

#include <QCoreApplication>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// The nine places of a drawing, by thirds across and down.
// clang-format off
const char* const kPlaces[3][3] = {
    {QT_TRANSLATE_NOOP("CoachVerdict", "at the top left"), QT_TRANSLATE_NOOP("CoachVerdict", "at the top"),
     QT_TRANSLATE_NOOP("CoachVerdict", "at the top right")},
    {QT_TRANSLATE_NOOP("CoachVerdict", "on the left"), QT_TRANSLATE_NOOP("CoachVerdict", "in the middle"),
     QT_TRANSLATE_NOOP("CoachVerdict", "on the right")},
    {QT_TRANSLATE_NOOP("CoachVerdict", "at the bottom left"), QT_TRANSLATE_NOOP("CoachVerdict", "at the bottom"),
     QT_TRANSLATE_NOOP("CoachVerdict", "at the bottom right")},
};
// clang-format on

// Marks every pixel a line passes through.
void rasterise(std::vector<std::uint8_t>& marks, QSize size, const QPolygonF& line)
{
    // Rounds to the nearest pixel and skips points off the page.
    auto mark = [&](QPointF p) {
        const int x = int(std::lround(p.x())), y = int(std::lround(p.y()));
        if (x >= 0 && y >= 0 && x < size.width() && y < size.height())
            marks[size_t(y * size.width() + x)] = 1;
    };
    mark(line.first());
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        // At least two marks per pixel of length, so diagonals leave no gaps: a segment 3.2 long
        // takes 7 steps.
        const int steps = std::max(1, int(std::ceil(2 * QLineF(a, b).length())));
        for (int s = 1; s <= steps; ++s)
            mark(a + (b - a) * (double(s) / steps));
    }
}

// Points every `spacing` along the line, both ends included, with the way
// the line runs there.
template <class Add> void sampleLine(const QPolygonF& line, double spacing, Add add)
{
    auto unit = [](QPointF d) {
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? d / length : QPointF();
    };
    // A single-point line gives one sample with a null direction.
    if (line.size() == 1) {
        add(line.first(), QPointF());
        return;
    }
    add(line.first(), unit(line[1] - line[0]));
    // Distance from the last sample to the end of the previous segment, so spacing carries over
    // corners: with spacing 4, a segment 10 long samples at 4 and 8, carries 2, and the next
    // segment starts at 2.
    double carried = 0;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        const double length = QLineF(a, b).length();
        double at = spacing - carried;
        for (; at < length; at += spacing)
            add(a + (b - a) * (at / length), unit(b - a));
        carried = length - (at - spacing);
    }
    // The end is added only if it lies more than a quarter spacing past the last sample: with
    // spacing 4, a leftover of 1.5 adds it and 0.5 does not.
    if (carried > spacing / 4)
        add(line.last(), unit(line.last() - line[line.size() - 2]));
}

}  // namespace

StepModel::StepModel(const StepPage& page, QSize pageSize, const StepPage* previous) : m_page(&page)
{
    std::vector<std::uint8_t> marks(size_t(pageSize.width()) * size_t(pageSize.height()), 0);
    std::vector<std::uint8_t> earlierMarks(marks.size(), 0);
    int lineNumber = 0;
    for (int s = 0; s < int(page.strokes.size()); ++s) {
        const Part part = partOf(s);
        for (const QPolygonF& line : page.strokes[size_t(s)].lines) {
            rasterise(marks, pageSize, line);
            // Earlier strokes and rubbed-out guides both count as earlier ink.
            if (part != Part::Current)
                rasterise(earlierMarks, pageSize, line);
            // Rubbed-out guides stay out of the bounds, so the diagonal and the places ignore
            // them.
            if (part != Part::Spare)
                m_bounds |= line.boundingRect();
            sampleLine(line, kSpacing, [&](QPointF p, QPointF along) {
                m_samples.push_back({p, along, s, lineNumber, part});
            });
            ++lineNumber;
        }
    }
    // Everything the previous page drew, its new step included, counts as earlier ink too.
    if (previous)
        for (const StepStroke& stroke : previous->strokes)
            for (const QPolygonF& line : stroke.lines)
                rasterise(earlierMarks, pageSize, line);
    m_lines = ChamferField(marks, pageSize);
    m_earlierLines = ChamferField(earlierMarks, pageSize);
}

StepModel::Part StepModel::partOf(int stroke) const
{
    const StepStroke& s = m_page->strokes[size_t(stroke)];
    return s.rubbedOut ? Part::Spare : m_page->isNew(s) ? Part::Current : Part::Earlier;
}

double StepModel::diagonal() const
{
    // At least 1, so a drawing that is a single point still has a usable diagonal.
    return std::max(1.0, std::hypot(m_bounds.width(), m_bounds.height()));
}

const char* StepModel::placeOf(const QRectF& part) const
{
    auto third = [](double at, double from, double span) {
        // A flat span puts the point in the middle third; a centre 70% of the way down falls in
        // the bottom row.
        const double share = span > 0 ? (at - from) / span : 0.5;
        return share < 1.0 / 3 ? 0 : share > 2.0 / 3 ? 2 : 1;
    };
    const QPointF c = part.center();
    return kPlaces[third(c.y(), m_bounds.top(), m_bounds.height())]
                  [third(c.x(), m_bounds.left(), m_bounds.width())];
}
