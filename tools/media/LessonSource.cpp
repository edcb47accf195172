#include "LessonSource.h"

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
    return e.tagName() == QLatin1String("g")
           && (e.attributeNS(kInkscapeNs, QStringLiteral("groupmode")) == QLatin1String("layer")
               || e.attribute(QStringLiteral("inkscape:groupmode")) == QLatin1String("layer"));
}

QList<QDomElement> layersOf(const QDomElement& root)
{
    QList<QDomElement> layers;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (isLayer(e))
            layers.append(e);
    return layers;
}

int pixels(const QString& length)
{
    QString s = length.trimmed();
    if (s.endsWith(QLatin1String("px")))
        s.chop(2);
    bool ok = false;
    const double v = s.toDouble(&ok);
    // Within any page's reach before it is rounded: "1e200" or "nan" would
    // not fit an int, and rounding them is undefined.
    return ok && v >= 0 && v <= 1e6 ? qRound(v) : -1;
}

void restyleElement(QDomElement e, const QColor& ink, const ArtStyle& style)
{
    SvgProps p(e);
    const QString inkName = ink.name();
    for (const QString& prop : {QStringLiteral("stroke"), QStringLiteral("fill")}) {
        if (!p.has(prop))
            continue;
        const QString v = p.get(prop);
        if (!SvgProps::isPaint(v))
            continue;
        p.set(prop, prop == QLatin1String("fill") && SvgProps::isWhite(v) ? style.paper.name() : inkName);
    }
    if (style.strokeScale != 1.0 && p.has(QStringLiteral("stroke-width"))) {
        const double w = p.get(QStringLiteral("stroke-width")).remove(QStringLiteral("px")).toDouble();
        p.set(QStringLiteral("stroke-width"), QString::number(w * style.strokeScale));
    }
    p.commit();
}

void makeGuide(QDomElement e, bool current, const ArtStyle& style)
{
    SvgProps p(e);
    p.set(QStringLiteral("stroke"), (current ? style.currentGuide : style.guide).name());
    p.set(QStringLiteral("fill"), QStringLiteral("none"));
    p.set(QStringLiteral("stroke-width"), current ? QStringLiteral("2") : QStringLiteral("1.6"));
    p.set(QStringLiteral("stroke-dasharray"), QStringLiteral("6,5"));
    p.set(QStringLiteral("stroke-linecap"), QStringLiteral("butt"));
    p.commit();
}

// Restyles `e` and everything below it; removes guides when they are hidden.
void restyleTree(QDomElement e, const QColor& ink, const ArtStyle& style, bool inGuide)
{
    const bool guide = inGuide || LessonSource::isGuide(e);
    if (guide && !style.showGuides) {
        e.parentNode().removeChild(e);
        return;
    }
    if (e.tagName() == QLatin1String("desc") || e.tagName() == QLatin1String("title")) {
        e.parentNode().removeChild(e);
        return;
    }
    if (guide)
        makeGuide(e, ink == style.strong, style);
    else
        restyleElement(e, ink, style);
    QList<QDomElement> children;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        children.append(c);
    for (const QDomElement& c : children)
        restyleTree(c, ink, style, guide);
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
    const LessonRow* row = match.hasMatch() ? catalogue.lesson(match.captured(1).toInt()) : nullptr;
    if (!row)
        *error = QStringLiteral("%1: the name must be lesson-NN.svg with NN from 01 to 50").arg(path);
    return row;
}

}  // namespace

std::optional<LessonSource> LessonSource::load(const QString& path, const MediaCatalogue& catalogue,
                                               QString* error)
{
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

    if (nesting(content, kMostNesting) > kMostNesting)
        return fail(QStringLiteral("elements are nested more than %1 deep").arg(kMostNesting));

    LessonSource source;
    source.m_row = *row;
    QString parseError;
    int errorLine = 0;
    if (!source.m_document.setContent(content, true, &parseError, &errorLine))
        return fail(QStringLiteral("line %1: %2").arg(errorLine).arg(parseError));

    const QDomElement root = source.m_document.documentElement();
    const QSize expected = MediaCatalogue::pageSize(row->layout);
    const QString layoutName =
        row->layout == PageLayout::Wide ? QStringLiteral("wide") : QStringLiteral("tall");
    if (root.tagName() != QLatin1String("svg"))
        return fail(QStringLiteral("the root element is not <svg>"));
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
        const QString text = layers[i].firstChildElement(QStringLiteral("desc")).text().simplified();
        if (text.isEmpty())
            return fail(QStringLiteral("step layer %1 has no <desc> instruction").arg(i + 1));
        source.m_instructions << text;
    }
    return source;
}

QByteArray LessonSource::styled(const ArtStyle& style) const
{
    QDomDocument doc = m_document.cloneNode(true).toDocument();
    QDomElement root = doc.documentElement();
    const QList<QDomElement> layers = layersOf(root);
    for (int i = 0; i < layers.size(); ++i) {
        const auto role = size_t(i) < style.roles.size() ? style.roles[size_t(i)] : ArtStyle::Role::Hidden;
        QDomElement layer = layers[i];
        if (role == ArtStyle::Role::Hidden) {
            root.removeChild(layer);
            continue;
        }
        // Inkscape may hide a layer while it is being edited; every page shows it.
        SvgProps visible(layer);
        visible.remove(QStringLiteral("display"));
        visible.commit();
        restyleTree(layer, role == ArtStyle::Role::Muted ? style.muted : style.strong, style, false);
        if (style.strokeScale != 1.0 && !SvgProps(layer).has(QStringLiteral("stroke-width")))
            layer.setAttribute(QStringLiteral("stroke-width"), QString::number(style.strokeScale));
    }
    return doc.toByteArray(-1);
}

QList<QDomElement> LessonSource::stepLayers(const QDomDocument& document)
{
    return layersOf(document.documentElement());
}

bool LessonSource::isGuide(const QDomElement& e)
{
    return e.attribute(QStringLiteral("class")).split(QLatin1Char(' ')).contains(QLatin1String("guide"));
}
