/*
 * Loads a lesson SVG into a DOM and reads it as steps: each layer group directly under the root is
 * one step, its <desc> is the instruction and its other children are the parts. load and read
 * check the file name against the catalogue, then the nesting depth, the page size, the viewBox
 * and the layer count, before the document is kept. styled clones the document and restyles it
 * from an ArtStyle for one rendering: hidden layers are removed, guides are dashed or removed,
 * strip colours are kept or faded, and any other paint becomes the ink. rubbedOutBy gathers the
 * rub-out ids of the steps up to a given one.
 */
#include "LessonSource.h"

#include "StripColours.h"
#include "SvgProps.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString kInkscapeNs = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

bool isLayer(const QDomElement& e)
{
    // The groupmode attribute is looked up both through the Inkscape namespace and by its literal
    // prefixed name, so either form of the attribute marks a layer.
    return e.tagName() == QLatin1String("g")
           && (e.attributeNS(kInkscapeNs, QStringLiteral("groupmode")) == QLatin1String("layer")
               || e.attribute(QStringLiteral("inkscape:groupmode")) == QLatin1String("layer"));
}

QList<QDomElement> layersOf(const QDomElement& root)
{
    QList<QDomElement> layers;
    // Only direct children of the root are layers; a layer nested inside a group is not a step.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (isLayer(e))
            layers.append(e);
    return layers;
}

int pixels(const QString& length)
{
    // Takes a bare number or one ending in px; any other unit, and any negative or unreadable
    // value, gives -1.
    QString s = length.trimmed();
    if (s.endsWith(QLatin1String("px")))
        s.chop(2);
    bool ok = false;
    const double v = s.toDouble(&ok);
    // Within any page's reach before it is rounded: "1e200" or "nan" would
    // not fit an int, and rounding them is undefined.
    return ok && v >= 0 && v <= 1e6 ? qRound(v) : -1;
}

// A strip colour shows as itself where the step is strong and faded
// toward the paper where it is muted; any other paint becomes the ink.
QString paintFor(const QString& value, const QColor& ink, bool muted, const ArtStyle& style)
{
    const QColor colour(value.trimmed());
    // Unreadable paints, black and colours off the strip all become the ink, so only strip colours
    // keep their own hue.
    if (!colour.isValid() || StripColours::isBlack(colour) || !StripColours::strip().cellOf(colour))
        return ink.name();
    if (!muted)
        return colour.name();
    // The result is an even mix with the paper: red 255, 0, 0 on white paper gives about 255, 128,
    // 128.
    const double keep = 0.5;
    return QColor::fromRgbF(float(keep * colour.redF() + (1 - keep) * style.paper.redF()),
                            float(keep * colour.greenF() + (1 - keep) * style.paper.greenF()),
                            float(keep * colour.blueF() + (1 - keep) * style.paper.blueF()))
        .name();
}

void restyleElement(QDomElement e, const QColor& ink, bool muted, const ArtStyle& style)
{
    SvgProps p(e);
    for (const QString& prop : {QStringLiteral("stroke"), QStringLiteral("fill")}) {
        if (!p.has(prop))
            continue;
        const QString v = p.get(prop);
        if (!SvgProps::isPaint(v))
            continue;
        // A white fill becomes the paper colour rather than ink, so a white shape covers what lies
        // under it in the page's own colour.
        p.set(prop, prop == QLatin1String("fill") && SvgProps::isWhite(v) ? style.paper.name()
                                                                          : paintFor(v, ink, muted, style));
    }
    // Only an element that sets its own stroke width has it scaled here; a width given in px loses
    // its unit.
    if (style.strokeScale != 1.0 && p.has(QStringLiteral("stroke-width"))) {
        const double w = p.get(QStringLiteral("stroke-width")).remove(QStringLiteral("px")).toDouble();
        p.set(QStringLiteral("stroke-width"), QString::number(w * style.strokeScale));
    }
    p.commit();
}

void makeGuide(QDomElement e, bool current, const ArtStyle& style)
{
    SvgProps p(e);
    // Guides of a strong step take the currentGuide colour and a heavier line; guides of a muted
    // step take the guide colour.
    p.set(QStringLiteral("stroke"), (current ? style.currentGuide : style.guide).name());
    p.set(QStringLiteral("fill"), QStringLiteral("none"));
    p.set(QStringLiteral("stroke-width"), current ? QStringLiteral("2") : QStringLiteral("1.6"));
    p.set(QStringLiteral("stroke-dasharray"), QStringLiteral("6,5"));
    p.set(QStringLiteral("stroke-linecap"), QStringLiteral("butt"));
    p.commit();
}

// Restyles `e` and everything below it; removes guides when they are hidden
// and what the learner has rubbed out.
void restyleTree(QDomElement e, ArtStyle::Role role, const ArtStyle& style, bool inGuide)
{
    // Once inside a guide, every descendant is styled as a guide.
    const bool guide = inGuide || LessonSource::isGuide(e);
    if ((guide && !style.showGuides) || style.rubbedOut.contains(e.attribute(QStringLiteral("id")))
        || e.tagName() == QLatin1String("desc") || e.tagName() == QLatin1String("title")) {
        // Removing the element takes its whole subtree with it, so nothing below it is visited.
        e.parentNode().removeChild(e);
        return;
    }
    const bool muted = role == ArtStyle::Role::Muted;
    if (guide)
        makeGuide(e, !muted, style);
    else
        restyleElement(e, muted ? style.muted : style.strong, muted, style);
    // The children are listed first because the recursion may remove them, which would break a
    // walk by nextSiblingElement.
    QList<QDomElement> children;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        children.append(c);
    for (const QDomElement& c : children)
        restyleTree(c, role, style, guide);
}

// The parts of a layer: its children but the instruction and the title.
QList<QDomElement> partsOf(const QDomElement& layer)
{
    QList<QDomElement> parts;
    for (QDomElement e = layer.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() != QLatin1String("desc") && e.tagName() != QLatin1String("title"))
            parts.append(e);
    return parts;
}

bool isDashed(const SvgProps& p)
{
    const QString dashes = p.get(QStringLiteral("stroke-dasharray")).trimmed();
    return !dashes.isEmpty() && dashes != QLatin1String("none");
}

QStringList paintsOf(const SvgProps& p)
{
    QStringList paints;
    for (const QString& prop : {QStringLiteral("stroke"), QStringLiteral("fill")})
        if (p.has(prop) && SvgProps::isPaint(p.get(prop)))
            paints << p.get(prop).trimmed();
    return paints;
}

// What a step part paints with and whether it dashes, over its whole tree.
void readPaint(const QDomElement& e, StepPart* part)
{
    const SvgProps p(e);
    // Dashes and paints build up over every descendant, so a dashed line deep inside a group still
    // marks the part.
    part->dashed = part->dashed || isDashed(p);
    part->paints += paintsOf(p);
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        readPaint(c, part);
}

Step readStep(const QDomElement& layer, const QString& text)
{
    Step step;
    step.text = text;
    const SvgProps own(layer);
    step.dashed = isDashed(own);
    step.paints = paintsOf(own);
    // data-rub-out holds guide ids separated by spaces.
    step.rubOut = layer.attribute(QStringLiteral("data-rub-out")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QDomElement& e : partsOf(layer)) {
        StepPart part;
        // The title is the part's first direct <title> child, with its whitespace collapsed; a
        // part without one has an empty title.
        part.title = e.firstChildElement(QStringLiteral("title")).text().simplified();
        part.id = e.attribute(QStringLiteral("id"));
        part.guide = LessonSource::isGuide(e);
        readPaint(e, &part);
        step.parts.push_back(part);
    }
    return step;
}

// Qt's XML code walks a document by recursion: a source nested a few
// thousand deep overflows the stack, after minutes of work. A lesson's
// drawing nests a handful of groups.
constexpr int kMostNesting = 64;

// How deep the elements of `content` nest, counted no further than one past
// `most`. Malformed XML is left to the parser, which names the line.
int nesting(const QByteArray& content, int most)
{
    QXmlStreamReader xml(content);
    int depth = 0;
    int deepest = 0;
    // Reading stops once the depth passes most, so a very deep file is rejected early; a parse
    // error ends the loop, since atEnd is then true.
    while (!xml.atEnd() && deepest <= most) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            deepest = std::max(deepest, ++depth);
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return deepest;
}

// The lesson that `path` names (lesson-NN.svg), or nothing with `error` set.
const LessonRow* lessonNamed(const QString& path, const MediaCatalogue& catalogue, QString* error)
{
    static const QRegularExpression pattern(QStringLiteral("^lesson-(\\d\\d)\\.svg$"));
    const auto match = pattern.match(QFileInfo(path).fileName());
    // Only the two digits decide; the catalogue says whether that lesson exists.
    const LessonRow* row = match.hasMatch() ? catalogue.lesson(match.captured(1).toInt()) : nullptr;
    if (!row)
        *error = QStringLiteral("%1: the name must be lesson-NN.svg with NN from 01 to 50").arg(path);
    return row;
}

}  // namespace

std::optional<LessonSource> LessonSource::load(const QString& path, const MediaCatalogue& catalogue,
                                               QString* error)
{
    // The name is checked before the file is opened; read checks it again itself.
    if (!lessonNamed(path, catalogue, error))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read the file").arg(path);
        return std::nullopt;
    }
    return read(path, file.readAll(), catalogue, error);
}

std::optional<LessonSource> LessonSource::read(const QString& path, const QByteArray& content,
                                               const MediaCatalogue& catalogue, QString* error)
{
    auto fail = [&](const QString& why) {
        *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    };
    const LessonRow* row = lessonNamed(path, catalogue, error);
    if (!row)
        return std::nullopt;

    // Nesting is checked before setContent, so the DOM parser never sees a file nested too deep.
    if (nesting(content, kMostNesting) > kMostNesting)
        return fail(QStringLiteral("elements are nested more than %1 deep").arg(kMostNesting));

    LessonSource source;
    source.m_row = *row;
    QString parseError;
    int errorLine = 0;
    // Parsed with namespace processing, which the namespaced lookup in isLayer needs.
    if (!source.m_document.setContent(content, true, &parseError, &errorLine))
        return fail(QStringLiteral("line %1: %2").arg(errorLine).arg(parseError));

    const QDomElement root = source.m_document.documentElement();
    const QSize expected = MediaCatalogue::pageSize(row->layout);
    const QString layoutName =
        row->layout == PageLayout::Wide ? QStringLiteral("wide") : QStringLiteral("tall");
    if (root.tagName() != QLatin1String("svg"))
        return fail(QStringLiteral("the root element is not <svg>"));
    // Width and height must both equal the layout's page size in pixels; a missing attribute gives
    // -1 and fails.
    if (pixels(root.attribute(QStringLiteral("width"))) != expected.width()
        || pixels(root.attribute(QStringLiteral("height"))) != expected.height())
        return fail(
            QStringLiteral("lesson %1 is %2, so the page must be %3 x %4, not %5 x %6")
                .arg(row->lesson)
                .arg(layoutName)
                .arg(expected.width())
                .arg(expected.height())
                .arg(root.attribute(QStringLiteral("width")), root.attribute(QStringLiteral("height"))));
    const QString viewBox = root.attribute(QStringLiteral("viewBox")).simplified();
    // A missing viewBox is accepted; one that is given must match the page exactly once its
    // whitespace is collapsed.
    if (!viewBox.isEmpty()
        && viewBox != QStringLiteral("0 0 %1 %2").arg(expected.width()).arg(expected.height()))
        return fail(
            QStringLiteral("the viewBox must be \"0 0 %1 %2\"").arg(expected.width()).arg(expected.height()));

    const QList<QDomElement> layers = layersOf(root);
    if (layers.size() != row->pageCount())
        return fail(QStringLiteral("lesson %1 has %2 pages, but the source has %3 step layers")
                        .arg(row->lesson)
                        .arg(row->pageCount())
                        .arg(layers.size()));
    for (int i = 0; i < layers.size(); ++i) {
        // The instruction is the layer's first direct <desc>; a missing or empty one fails the
        // load.
        const QString text = layers[i].firstChildElement(QStringLiteral("desc")).text().simplified();
        if (text.isEmpty())
            return fail(QStringLiteral("step layer %1 has no <desc> instruction").arg(i + 1));
        source.m_instructions << text;
        source.m_steps.push_back(readStep(layers[i], text));
    }
    return source;
}

LessonSource LessonSource::withInstructions(const QStringList& instructions) const
{
    LessonSource copy = *this;
    // Replaces as many instructions as both lists have; extra ones are ignored, and steps beyond
    // the list keep the source text.
    for (int i = 0; i < instructions.size() && i < stepCount(); ++i) {
        copy.m_instructions[i] = instructions[i];
        copy.m_steps[size_t(i)].text = instructions[i];
    }
    return copy;
}

QByteArray LessonSource::styled(const ArtStyle& style) const
{
    // A deep clone, so each rendering starts from the document as it was loaded.
    QDomDocument doc = m_document.cloneNode(true).toDocument();
    QDomElement root = doc.documentElement();
    const QList<QDomElement> layers = layersOf(root);
    for (int i = 0; i < layers.size(); ++i) {
        // Layers beyond the roles given are hidden.
        auto role = size_t(i) < style.roles.size() ? style.roles[size_t(i)] : ArtStyle::Role::Hidden;
        // With soloStep set, every other layer is hidden, and only the part at soloPart is kept in
        // that layer.
        if (style.soloStep && style.soloStep != i + 1)
            role = ArtStyle::Role::Hidden;
        QDomElement layer = layers[i];
        if (role == ArtStyle::Role::Hidden) {
            root.removeChild(layer);
            continue;
        }
        if (style.soloStep) {
            const QList<QDomElement> parts = partsOf(layer);
            for (int k = 0; k < parts.size(); ++k)
                if (k != style.soloPart)
                    layer.removeChild(parts[k]);
        }
        // Inkscape may hide a layer while it is being edited; every page shows it.
        SvgProps visible(layer);
        visible.remove(QStringLiteral("display"));
        visible.commit();
        restyleTree(layer, role, style, false);
        // When widths are scaled, a layer without its own stroke width is given the scale itself,
        // in place of SVG's default width of 1, which its children inherit.
        if (style.strokeScale != 1.0 && !SvgProps(layer).has(QStringLiteral("stroke-width")))
            layer.setAttribute(QStringLiteral("stroke-width"), QString::number(style.strokeScale));
    }
    // An indent of -1 writes the XML with no added whitespace.
    return doc.toByteArray(-1);
}

QList<QDomElement> LessonSource::stepLayers(const QDomDocument& document)
{
    return layersOf(document.documentElement());
}

bool LessonSource::isGuide(const QDomElement& e)
{
    // class is split on single spaces, so "guide" must appear as a whole class name.
    return e.attribute(QStringLiteral("class")).split(QLatin1Char(' ')).contains(QLatin1String("guide"));
}

QSet<QString> LessonSource::rubbedOutBy(int step) const
{
    QSet<QString> ids;
    // Steps count from 1: rubbedOutBy(2) gathers the rub-outs of the first two steps, and 0 gives
    // none.
    for (int i = 0; i < step && i < stepCount(); ++i)
        for (const QString& id : m_steps[size_t(i)].rubOut)
            ids.insert(id);
    return ids;
}
