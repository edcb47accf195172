#include "StepWriter.h"

#include "LessonSource.h"
#include "PathFlattener.h"
#include "PathRecorder.h"
#include "SvgProps.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>

namespace {

const QStringList kShapeTags = {QStringLiteral("path"),    QStringLiteral("line"), QStringLiteral("polyline"),
                                QStringLiteral("polygon"), QStringLiteral("rect"), QStringLiteral("circle"),
                                QStringLiteral("ellipse")};
const QString kRubOut = QStringLiteral("data-rub-out");

// One drawing element of a step layer.
struct Shape {
    int step = 0;
    bool guide = false;
    int unit = 0;  // the shapes of a named group are one stroke
    QString name;
    bool inked = false;     // stroked, or filled with a colour other than white
    bool occluder = false;  // filled white: hides what lies under it
    int rubbedAt = INT_MAX;
    QPainterPath outline;
};

QString titleOf(const QDomElement& e)
{
    return e.firstChildElement(QStringLiteral("title")).text().simplified();
}

// The colour that tells the recorder which shape it is being given.
QString codeOf(size_t index)
{
    const auto code = int(index + 1);
    return QColor(qRgb((code >> 16) & 0xff, (code >> 8) & 0xff, code & 0xff)).name();
}

int indexOfCode(QRgb rgb)
{
    return ((qRed(rgb) << 16) | (qGreen(rgb) << 8) | qBlue(rgb)) - 1;
}

// Walks a step layer, noting each shape and painting it in its code colour;
// every id on the way lists the shapes it holds, for the rubbing out.
class Collector {
public:
    std::vector<Shape> shapes;
    QHash<QString, std::vector<size_t>> shapesOfId;
    QHash<QString, int> stepOfId;

    void walk(QDomElement parent, int step, bool guide, int unit, const QString& name)
    {
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            if (tag == QLatin1String("desc") || tag == QLatin1String("title"))
                continue;
            const bool isGuide = guide || LessonSource::isGuide(e);
            const QString title = titleOf(e);
            const QString id = e.attribute(QStringLiteral("id"));
            if (!id.isEmpty()) {
                m_ids.push_back(id);
                stepOfId.insert(id, step);
            }
            // A shape with a name of its own, or outside any named group,
            // is a stroke by itself; a named group is one stroke.
            if (kShapeTags.contains(tag))
                addShape(e, step, isGuide, title.isEmpty() && unit ? unit : ++m_units,
                         title.isEmpty() ? name : title);
            else if (!title.isEmpty())
                walk(e, step, isGuide, ++m_units, title);
            else
                walk(e, step, isGuide, unit, name);
            if (!id.isEmpty())
                m_ids.pop_back();
        }
    }

private:
    void addShape(QDomElement e, int step, bool guide, int unit, const QString& name)
    {
        const QString stroke = SvgProps::inherited(e, QStringLiteral("stroke"), QStringLiteral("none"));
        const QString fill = SvgProps::inherited(e, QStringLiteral("fill"), QStringLiteral("black"));
        Shape shape;
        shape.step = step;
        shape.guide = guide;
        shape.unit = unit;
        shape.name = name;
        shape.occluder = SvgProps::isWhite(fill);
        shape.inked = SvgProps::isPaint(stroke) || (SvgProps::isPaint(fill) && !shape.occluder);
        const QString code = codeOf(shapes.size());
        SvgProps props(e);
        // Always stroked, unseen where the source strokes nothing, so that
        // every shape reaches the recorder with its code.
        props.set(QStringLiteral("stroke"), code);
        if (!SvgProps::isPaint(stroke))
            props.set(QStringLiteral("stroke-opacity"), QStringLiteral("0"));
        props.set(QStringLiteral("fill"), shape.occluder            ? QStringLiteral("#ffffff")
                                          : SvgProps::isPaint(fill) ? code
                                                                    : QStringLiteral("none"));
        props.commit();
        for (const QString& id : m_ids)
            shapesOfId[id].push_back(shapes.size());
        shapes.push_back(shape);
    }

    int m_units = 0;
    QStringList m_ids;
};

// Where a point hides under a white fill: inside it by more than the width
// of its own outline, which stays ink.
bool hiddenBy(const QPainterPath& fill, const QRectF& bounds, QPointF p)
{
    constexpr double kEdge = 1.5;
    if (!bounds.contains(p))
        return false;
    for (const QPointF d :
         {QPointF(0, 0), QPointF(kEdge, 0), QPointF(-kEdge, 0), QPointF(0, kEdge), QPointF(0, -kEdge)})
        if (!fill.contains(p + d))
            return false;
    return true;
}

// The pieces of `line` that no fill of `fills` hides, cut to within a pixel
// of where a fill begins; the pieces keep the line's own points.
std::vector<QPolygonF> visiblePieces(const QPolygonF& line, const std::vector<const QPainterPath*>& fills)
{
    if (fills.empty())
        return {line};
    std::vector<QRectF> bounds;
    for (const QPainterPath* f : fills)
        bounds.push_back(f->boundingRect());
    struct Sample {
        QPointF p;
        bool vertex;
        bool seen;
    };
    auto sample = [&](QPointF p, bool vertex) {
        for (size_t i = 0; i < fills.size(); ++i)
            if (hiddenBy(*fills[i], bounds[i], p))
                return Sample{p, vertex, false};
        return Sample{p, vertex, true};
    };
    std::vector<Sample> samples{sample(line.first(), true)};
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        const int steps = std::max(1, int(std::ceil(QLineF(a, b).length())));
        for (int s = 1; s < steps; ++s)
            samples.push_back(sample(a + (b - a) * (double(s) / steps), false));
        samples.push_back(sample(b, true));
    }
    std::vector<QPolygonF> pieces;
    for (size_t i = 0; i < samples.size();) {
        if (!samples[i].seen) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end + 1 < samples.size() && samples[end + 1].seen)
            ++end;
        QPolygonF piece{samples[i].p};
        for (size_t k = i + 1; k < end; ++k)
            if (samples[k].vertex)
                piece.append(samples[k].p);
        if (end > i)
            piece.append(samples[end].p);
        if (piece.size() >= 2 || line.size() == 1)
            pieces.push_back(piece);
        i = end + 1;
    }
    return pieces;
}

}  // namespace

std::optional<LessonSteps> StepWriter::build(const LessonSource& source, const QString& path, QString* error)
{
    const LessonRow& row = source.row();
    const QSize pageSize = MediaCatalogue::pageSize(row.layout);
    auto fail = [&](const QString& why) {
        *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    };

    QDomDocument doc = source.document().cloneNode(true).toDocument();
    const QList<QDomElement> layers = LessonSource::stepLayers(doc);
    QDomElement root = doc.documentElement();
    // Anywhere but on a step layer the attribute would be ignored silently.
    const std::function<QDomElement(const QDomElement&)> misplaced = [&](const QDomElement& parent) {
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.hasAttribute(kRubOut) && !layers.contains(e))
                return e;
            if (const QDomElement below = misplaced(e); !below.isNull())
                return below;
        }
        return QDomElement();
    };
    if (const QDomElement e = misplaced(root); !e.isNull())
        return fail(QStringLiteral("%1 belongs on a step layer, not on <%2>").arg(kRubOut, e.tagName()));
    // Only the step layers are the lesson's drawing.
    QList<QDomElement> others;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!layers.contains(e) && e.tagName() != QLatin1String("defs"))
            others.append(e);
    for (QDomElement& e : others)
        root.removeChild(e);

    Collector collector;
    for (int i = 0; i < layers.size(); ++i) {
        SvgProps visible(layers[i]);
        visible.remove(QStringLiteral("display"));
        visible.commit();
        collector.walk(layers[i], i + 1, LessonSource::isGuide(layers[i]), 0, QString());
    }
    std::vector<Shape>& shapes = collector.shapes;

    // The guides each step rubs out.
    for (int i = 0; i < layers.size(); ++i) {
        const int step = i + 1;
        for (const QString& id : layers[i].attribute(kRubOut).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString where =
                QStringLiteral("page %1 (step %2) rubs out \"%3\"").arg(row.firstPage + i).arg(step).arg(id);
            if (!collector.stepOfId.contains(id))
                return fail(where + QStringLiteral(", but no element of a step has that id"));
            if (collector.stepOfId.value(id) > step)
                return fail(where + QStringLiteral(", which a later step draws"));
            const std::vector<size_t> named = collector.shapesOfId.value(id);
            if (named.empty())
                return fail(where + QStringLiteral(", which draws nothing"));
            for (size_t s : named) {
                if (!shapes[s].guide)
                    return fail(where + QStringLiteral(", which is not a guide"));
                shapes[s].rubbedAt = std::min(shapes[s].rubbedAt, step);
            }
        }
    }
    {
        PathRecorder recorder(pageSize);
        QPainter painter(&recorder);
        QSvgRenderer(doc.toByteArray(-1)).render(&painter, QRectF(QPointF(0, 0), pageSize));
        painter.end();
        for (const PathRecorder::Shape& drawn : recorder.shapes()) {
            const std::optional<QRgb> code = drawn.pen ? drawn.pen : drawn.brush;
            const int index = code ? indexOfCode(*code) : -1;
            if (index >= 0 && size_t(index) < shapes.size())
                shapes[size_t(index)].outline.addPath(drawn.path);
        }
    }
    std::vector<std::vector<QPolygonF>> lines(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].inked)
            lines[i] = PathFlattener::flatten(shapes[i].outline, kTolerance);

    const int n = source.stepCount();
    std::vector<StepPage> pages;
    for (int step = 1; step <= n; ++step) {
        StepPage page;
        page.page = row.firstPage + step - 1;
        page.step = step;
        page.text = source.instructions().at(step - 1);
        // Strokes in the order their first shape is drawn; a named group
        // that mixes guides and lines, or rubs out part of itself, is split.
        std::map<std::tuple<int, bool, bool>, size_t> strokeOf;
        for (size_t i = 0; i < shapes.size(); ++i) {
            const Shape& shape = shapes[i];
            if (shape.step > step || lines[i].empty())
                continue;
            std::vector<const QPainterPath*> fills;
            for (size_t j = i + 1; j < shapes.size(); ++j)
                if (shapes[j].occluder && shapes[j].step <= step)
                    fills.push_back(&shapes[j].outline);
            std::vector<QPolygonF> seen;
            for (const QPolygonF& line : lines[i])
                for (QPolygonF& piece : visiblePieces(line, fills))
                    seen.push_back(std::move(piece));
            if (seen.empty())
                continue;
            // The last page shows no guides: whatever is left of them is
            // the learner's to keep or rub out.
            const bool rubbedOut = shape.guide && (shape.rubbedAt <= step || step == n);
            const auto key = std::make_tuple(shape.unit, shape.guide, rubbedOut);
            auto found = strokeOf.find(key);
            if (found == strokeOf.end()) {
                StepStroke stroke;
                stroke.step = shape.step;
                stroke.guide = shape.guide;
                stroke.rubbedOut = rubbedOut;
                stroke.name = shape.name;
                found = strokeOf.emplace(key, page.strokes.size()).first;
                page.strokes.push_back(std::move(stroke));
            }
            auto& into = page.strokes[found->second].lines;
            into.insert(into.end(), seen.begin(), seen.end());
        }
        pages.push_back(std::move(page));
    }

    // What the program would refuse fails the build here, not on a
    // learner's screen.
    LessonSteps steps(row.lesson, pageSize, std::move(pages));
    QString refused;
    const LessonSteps::Expected expected{row.lesson, row.firstPage, row.lastPage, pageSize};
    if (!LessonSteps::parse(steps.toJson(), expected, &refused))
        return fail(QStringLiteral("the program would refuse the step file: %1").arg(refused));
    return steps;
}
