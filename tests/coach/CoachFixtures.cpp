/*
 * Produces learner drawings for coach tests by replaying a step page's lines through a real
 * SketchCanv with its own press, drag and release. draw picks a kind, derives the pen size and a
 * seeded generator from the page number and kind, and then transforms the asked lines: unchanged,
 * scaled and placed by moved, bent by wobbled, taken from the previous page, or replaced by a
 * scribble that matches the trace's ink. Canvas owns the widget; it densifies each line to points
 * at most 3 pixels apart before stroking it, and counts ink per control pixel. The result is the
 * canvas's buffer at three times the page size.
 */
#include "CoachFixtures.h"

#include "LessonLayout.h"
#include "SketchCanv.h"

#include <QDir>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using CoachFixtures::askedLines;

namespace {

using Transform = std::function<QPointF(QPointF)>;

// A default QRectF is null, and uniting a null rect with another gives the other, so the box
// starts from the first line. It stays null if there are no lines.
QRectF boundsOf(const std::vector<QPolygonF>& lines)
{
    QRectF box;
    for (const QPolygonF& line : lines)
        box |= line.boundingRect();
    return box;
}

// Points no more than `spacing` apart along the line, its own points kept.
QPolygonF densified(const QPolygonF& line, double spacing)
{
    QPolygonF out{line.first()};
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        const int steps = std::max(1, int(std::ceil(QLineF(a, b).length() / spacing)));
        for (int s = 1; s <= steps; ++s)
            out.append(a + (b - a) * (double(s) / steps));
    }
    return out;
}

class Canvas {
public:
    explicit Canvas(QSize size, int pen)
    {
        // The geometry is set before Event_Open so the buffers get the page's size. The pen is set
        // after it, since a freshly opened canvas starts at 2 pixels.
        m_canvas.setGeometry(0, 0, size.width(), size.height());
        m_canvas.Event_Open();
        m_canvas.pen.iPenSize = PenSize::atMost(pen);
    }

    // One press, drag and release along the line, at whole canvas pixels.
    void stroke(const QPolygonF& line)
    {
        // Points are rounded to whole pixels. The first drag repeats the press point, which the
        // canvas ignores, and the release adds no segment.
        const QPoint first = line.first().toPoint();
        m_canvas.Event_MouseDown(first.x(), first.y());
        for (const QPointF& p : line) {
            const QPoint at = p.toPoint();
            m_canvas.Event_MouseDrag(at.x(), at.y());
        }
        const QPoint last = line.last().toPoint();
        m_canvas.Event_MouseUp(last.x(), last.y());
    }

    void draw(const std::vector<QPolygonF>& lines, const Transform& transform)
    {
        for (const QPolygonF& line : lines) {
            QPolygonF moved;
            for (const QPointF& p : densified(line, 3.0))
                moved.append(transform(p));
            stroke(moved);
        }
    }

    // Canvas pixels with ink, as the coach counts them.
    int ink() const
    {
        // A control pixel counts as inked if any of its 3 x 3 buffer pixels is not white, ignoring
        // alpha. For example, buffer (5, 7) belongs to control pixel (1, 2).
        const QImage& big = m_canvas.mBigBuf;
        const int w = m_canvas.width(), h = m_canvas.height();
        std::vector<char> inked(size_t(w) * size_t(h), 0);
        for (int y = 0; y < 3 * h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
            for (int x = 0; x < 3 * w; ++x)
                if ((line[x] & 0xffffffu) != 0xffffffu)
                    inked[size_t(y / 3) * size_t(w) + size_t(x / 3)] = 1;
        }
        return int(std::count(inked.begin(), inked.end(), 1));
    }

    QImage picture() const { return m_canvas.mBigBuf; }

private:
    SketchCanv m_canvas;
};

// Where a copy `scale` times the size goes: anywhere it fits along each
// side, or, where it cannot fit, anywhere it covers the canvas.
Alignment moved(const QRectF& box, double scale, QSize canvas, QRandomGenerator& random)
{
    // The centre may range between extent/2 and room − extent/2, whichever is smaller. With extent
    // 600 and room 982 that is 300..682, so the copy fits. With extent 1400 it is 282..700, so the
    // copy still covers the whole side.
    auto place = [&](double extent, int room) {
        const double lo = std::min(extent / 2, room - extent / 2),
                     hi = std::max(extent / 2, room - extent / 2);
        return lo + random.generateDouble() * (hi - lo);
    };
    const QPointF centre(place(box.width() * scale, canvas.width()),
                         place(box.height() * scale, canvas.height()));
    // The offset is the chosen centre minus the scaled box centre.
    return {scale, centre - box.center() * scale};
}

// Each point moved by at most `most` pixels, by waves about half the
// drawing across, so that neighbouring points move alike.
Transform wobbled(double diagonal, QRandomGenerator& random)
{
    // The greatest move is 1.5 % of the diagonal, so a diagonal of 200 allows 3 pixels.
    const double most = 0.015 * diagonal;
    struct Wave {
        double kx, ky, phase;
    };
    auto wave = [&] {
        const double angle = random.generateDouble() * 2 * std::numbers::pi;
        // The wavelength is between 0.3 and 0.7 of the diagonal, so nearby points move nearly
        // alike.
        const double k = 2 * std::numbers::pi / ((0.3 + 0.4 * random.generateDouble()) * diagonal);
        return Wave{k * std::cos(angle), k * std::sin(angle), random.generateDouble() * 2 * std::numbers::pi};
    };
    const Wave waves[4] = {wave(), wave(), wave(), wave()};
    return [=](QPointF p) {
        auto at = [&](const Wave& w) { return std::sin(w.kx * p.x() + w.ky * p.y() + w.phase); };
        // Each component within ±1, so the move is within `most`.
        const QPointF d((at(waves[0]) + at(waves[1])) / 2, (at(waves[2]) + at(waves[3])) / 2);
        // d has each component within ±1, so its length is at most √2; scaling by most / √2 keeps
        // the move within most.
        return p + d * (most / std::sqrt(2.0));
    };
}

// A scribble over the box with curving strokes, until it holds `ink`.
void scribble(Canvas& canvas, const QRectF& box, int ink, QRandomGenerator& random)
{
    QPointF at(box.left() + random.generateDouble() * box.width(),
               box.top() + random.generateDouble() * box.height());
    double heading = random.generateDouble() * 2 * std::numbers::pi;
    // Steps are at least 3 pixels, or 1 % of the box diagonal when that is larger.
    const double step = std::max(3.0, 0.01 * std::hypot(box.width(), box.height()));
    // Stops once the canvas holds the wanted ink, or after 400 strokes of 40 steps each if it
    // never gets there.
    for (int round = 0; round < 400 && canvas.ink() < ink; ++round) {
        QPolygonF line{at};
        for (int i = 0; i < 40; ++i) {
            heading += (random.generateDouble() - 0.5) * 0.9;
            QPointF next = at + QPointF(std::cos(heading), std::sin(heading)) * step;
            // Leaving the box turns the heading by at least a right angle and pulls the point back
            // onto the box's edge.
            if (!box.contains(next)) {
                heading += std::numbers::pi / 2 + random.generateDouble();
                next = QPointF(std::clamp(next.x(), box.left(), box.right()),
                               std::clamp(next.y(), box.top(), box.bottom()));
            }
            at = next;
            line.append(at);
        }
        canvas.stroke(line);
    }
}

}  // namespace

std::vector<QPolygonF> CoachFixtures::askedLines(const StepPage& page)
{
    std::vector<QPolygonF> lines;
    for (const StepStroke& stroke : page.strokes)
        if (!stroke.rubbedOut)
            lines.insert(lines.end(), stroke.lines.begin(), stroke.lines.end());
    return lines;
}

// Returns an empty name for a value outside the enum.
const char* CoachFixtures::nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Trace:
        return "trace in place";
    case Kind::Small:
        return "copy at 60 %";
    case Kind::Large:
        return "copy at 140 %";
    case Kind::Wobbly:
        return "wobbly copy";
    case Kind::Previous:
        return "previous page only";
    case Kind::Scribble:
        return "scribble";
    case Kind::Nothing:
        return "nothing";
    }
    return "";
}

QSize CoachFixtures::canvasSize(const LessonEntry& lesson)
{
    return LessonLayout::of(lesson.layout).cvDraw.size();
}

std::optional<LessonSteps> CoachFixtures::installedSteps(const QString& resources, const LessonEntry& lesson,
                                                         QString* error)
{
    // The step file must match the lesson's number, its first and last pages and its canvas size.
    const LessonSteps::Expected expected{lesson.iLessonNumber, lesson.iFirstPage, lesson.iLastPage,
                                         canvasSize(lesson)};
    return LessonSteps::load(
        QDir(resources).filePath(QStringLiteral("steps/") + LessonSteps::fileName(lesson.iLessonNumber)),
        expected, error);
}

std::optional<QImage> CoachFixtures::draw(Kind kind, const LessonSteps& steps, int pageNumber,
                                          Alignment* where)
{
    const StepPage* page = steps.page(pageNumber);
    if (!page)
        return std::nullopt;
    // The pen cycles with the page number: page 13 gives 4, page 16 gives 2.
    const int pen = 2 + 2 * (pageNumber % 4);
    // The seed depends only on the page and the kind, so every run draws the same pictures.
    QRandomGenerator random(quint32(pageNumber * 7919 + int(kind)));
    Canvas canvas(steps.pageSize(), pen);
    const std::vector<QPolygonF> lines = askedLines(*page);
    const QRectF box = boundsOf(lines);
    const auto inPlace = [](QPointF p) { return p; };
    // The default alignment is also what Trace, Wobbly, Previous, Scribble and Nothing report.
    if (where)
        *where = Alignment{};
    switch (kind) {
    case Kind::Trace:
        canvas.draw(lines, inPlace);
        break;
    case Kind::Small:
    case Kind::Large: {
        const Alignment a = moved(box, kind == Kind::Small ? 0.6 : 1.4, steps.pageSize(), random);
        canvas.draw(lines, [a](QPointF p) { return a.toCanvas(p); });
        if (where)
            *where = a;
        break;
    }
    case Kind::Wobbly:
        canvas.draw(lines, wobbled(std::hypot(box.width(), box.height()), random));
        break;
    case Kind::Previous: {
        const StepPage* previous = steps.page(pageNumber - 1);
        // The first page has no previous page, so this kind gives nothing there.
        if (!previous)
            return std::nullopt;
        canvas.draw(askedLines(*previous), inPlace);
        break;
    }
    case Kind::Scribble: {
        // The trace is drawn on a separate canvas with the same pen only to measure its ink; the
        // scribble then aims for that amount.
        Canvas trace(steps.pageSize(), pen);
        trace.draw(lines, inPlace);
        scribble(canvas, box, trace.ink(), random);
        break;
    }
    case Kind::Nothing:
        break;
    }
    return canvas.picture();
}
