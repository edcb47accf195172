/*
 * Reads and writes a lesson's step file: one JSON object with format, version, lesson, page size
 * and one entry per page, each with its instruction and strokes whose lines are flat arrays of x
 * and y. installed() builds the path and calls load(), which reads the file through InstalledFile
 * within kMostBytes and passes the bytes to parse(). parse() checks the size and lets a Reader
 * walk the pages in the lesson's order. The first check that fails writes one message into the
 * caller's error string, and the whole file then yields nothing. toJson() writes the same layout
 * back, leaving out false flags and empty names, which the Reader reads back as the same defaults.
 */
#include "LessonSteps.h"

#include "CoachLog.h"
#include "InstalledFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// The value the root's "format" key must hold; toJson() writes it back.
const QLatin1String kFormat("doodlewise-steps");
// Only files with exactly this version are read, and toJson() writes it.
constexpr int kVersion = 1;

// Reads one page after another, stopping at the first fault with a message
// that says where it is.
class Reader {
public:
    // The Reader holds a reference to `expected`, so `expected` must outlive it; every failure
    // writes its message through `error`.
    Reader(const LessonSteps::Expected& expected, QString* error) : m_expected(expected), m_error(error) {}

    // Checks the root in a fixed order, and the first failing check decides the message.
    std::optional<LessonSteps> read(const QByteArray& json)
    {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
        if (doc.isNull())
            return fail(QStringLiteral("not JSON (%1 at byte %2)")
                            .arg(parseError.errorString())
                            .arg(parseError.offset));
        if (!doc.isObject())
            return fail(QStringLiteral("the file is not one JSON object"));
        const QJsonObject root = doc.object();
        if (root.value(QLatin1String("format")).toString() != kFormat)
            return fail(QStringLiteral("the format is not \"%1\"").arg(kFormat));
        // A missing or non-number "version" reads as 0 and so fails this check; "lesson", "width"
        // and "height" below behave the same way.
        if (root.value(QLatin1String("version")).toInt() != kVersion)
            return fail(QStringLiteral("only version %1 is read").arg(kVersion));
        if (root.value(QLatin1String("lesson")).toInt() != m_expected.lesson)
            return fail(QStringLiteral("the file is not about lesson %1").arg(m_expected.lesson));
        const QSize size(root.value(QLatin1String("width")).toInt(),
                         root.value(QLatin1String("height")).toInt());
        if (size != m_expected.pageSize)
            return fail(QStringLiteral("the page must be %1 x %2")
                            .arg(m_expected.pageSize.width())
                            .arg(m_expected.pageSize.height()));
        const QJsonArray pages = root.value(QLatin1String("pages")).toArray();
        // The file must list every page from firstPage to lastPage inclusive: with firstPage 12
        // and lastPage 15 that is 4 entries.
        const int count = m_expected.lastPage - m_expected.firstPage + 1;
        if (pages.size() != count)
            return fail(QStringLiteral("lesson %1 has %2 pages, the file %3")
                            .arg(m_expected.lesson)
                            .arg(count)
                            .arg(pages.size()));
        std::vector<StepPage> read;
        read.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            // A page's step is its 1-based position in the array; a failing page has already set
            // the message.
            std::optional<StepPage> page = readPage(pages[i], i + 1);
            if (!page)
                return std::nullopt;
            read.push_back(std::move(*page));
        }
        return LessonSteps(m_expected.lesson, size, std::move(read));
    }

private:
    // Returns std::nullopt_t so that any method returning an optional can end with `return
    // fail(...)`.
    std::nullopt_t fail(const QString& why)
    {
        *m_error = why;
        return std::nullopt;
    }

    std::optional<StepPage> readPage(const QJsonValue& value, int step)
    {
        // An entry that is not an object becomes an empty object, whose "page" reads as 0 and
        // fails the check below.
        const QJsonObject o = value.toObject();
        StepPage page;
        // Entry `step` must be page firstPage + step - 1: with firstPage 12, the third entry must
        // be page 14.
        page.page = m_expected.firstPage + step - 1;
        page.step = step;
        // This prefix goes on the later messages for this page; the page-number message below
        // carries its own wording instead.
        m_where = QStringLiteral("page %1: ").arg(page.page);
        if (o.value(QLatin1String("page")).toInt() != page.page)
            return fail(
                QStringLiteral("entry %1 must be page %2, in the lesson's order").arg(step).arg(page.page));
        if (o.value(QLatin1String("step")).toInt() != step)
            return fail(m_where + QStringLiteral("its step must be %1").arg(step));
        page.text = o.value(QLatin1String("text")).toString();
        if (page.text.isEmpty() || page.text.size() > LessonSteps::kMostTextLength)
            return fail(
                m_where
                + QStringLiteral("the text must have 1 to %1 characters").arg(LessonSteps::kMostTextLength));
        const QJsonArray strokes = o.value(QLatin1String("strokes")).toArray();
        if (strokes.size() > LessonSteps::kMostStrokes)
            return fail(m_where + QStringLiteral("more than %1 strokes").arg(LessonSteps::kMostStrokes));
        // The point bound is per page, so the count restarts here and runs across all of the
        // page's strokes.
        m_points = 0;
        for (const QJsonValue& s : strokes) {
            std::optional<StepStroke> stroke = readStroke(s.toObject(), step);
            if (!stroke)
                return std::nullopt;
            page.strokes.push_back(std::move(*stroke));
        }
        return page;
    }

    // A page repeats every stroke drawn so far, so a stroke's step may be any step from 1 up to
    // the page's own.
    std::optional<StepStroke> readStroke(const QJsonObject& o, int pageStep)
    {
        StepStroke stroke;
        stroke.step = o.value(QLatin1String("step")).toInt();
        // A missing "step" reads as 0 and fails.
        if (stroke.step < 1 || stroke.step > pageStep)
            return fail(m_where + QStringLiteral("a stroke's step must be 1 to %1").arg(pageStep));
        stroke.guide = o.value(QLatin1String("guide")).toBool();
        stroke.rubbedOut = o.value(QLatin1String("rubbedOut")).toBool();
        if (stroke.rubbedOut && !stroke.guide)
            return fail(m_where + QStringLiteral("only a guide is rubbed out"));
        stroke.name = o.value(QLatin1String("name")).toString();
        if (stroke.name.size() > LessonSteps::kMostNameLength)
            return fail(
                m_where
                + QStringLiteral("a stroke's name is longer than %1").arg(LessonSteps::kMostNameLength));
        const QJsonArray lines = o.value(QLatin1String("lines")).toArray();
        if (lines.isEmpty())
            return fail(m_where + QStringLiteral("a stroke without lines"));
        // The page grown by kMostOutside on every side: on an 800 x 600 page, x may run from -50
        // to 850.
        const QRectF allowed = QRectF(QPointF(0, 0), QSizeF(m_expected.pageSize))
                                   .adjusted(-LessonSteps::kMostOutside, -LessonSteps::kMostOutside,
                                             LessonSteps::kMostOutside, LessonSteps::kMostOutside);
        for (const QJsonValue& l : lines) {
            const QJsonArray xy = l.toArray();
            // A line alternates x and y, so [10,20,30,40] is two points; a single point (two
            // numbers) is accepted.
            if (xy.isEmpty() || xy.size() % 2)
                return fail(m_where + QStringLiteral("a line must be pairs of x and y"));
            // The page's running total is checked before the coordinates are read, so an oversized
            // line fails before its polygon is built.
            m_points += xy.size() / 2;
            if (m_points > LessonSteps::kMostPoints)
                return fail(m_where + QStringLiteral("more than %1 points").arg(LessonSteps::kMostPoints));
            QPolygonF polyline;
            polyline.reserve(xy.size() / 2);
            for (qsizetype i = 0; i < xy.size(); i += 2) {
                // Only JSON numbers pass: a quoted "5" is refused.
                if (!xy[i].isDouble() || !xy[i + 1].isDouble())
                    return fail(m_where + QStringLiteral("a coordinate is not a number"));
                const QPointF p(xy[i].toDouble(), xy[i + 1].toDouble());
                // NaN fails the test as well.
                if (!(p.x() >= allowed.left() && p.x() <= allowed.right() && p.y() >= allowed.top()
                      && p.y() <= allowed.bottom()))
                    return fail(m_where
                                + QStringLiteral("a point lies more than %1 pixels off the page")
                                      .arg(LessonSteps::kMostOutside));
                polyline.append(p);
            }
            stroke.lines.push_back(std::move(polyline));
        }
        return stroke;
    }

    const LessonSteps::Expected& m_expected;
    QString* m_error;
    // Prefix naming the page being read, for messages.
    QString m_where;
    // Points read so far on the current page.
    int m_points = 0;
};

// A coordinate to a tenth of a pixel, without a trailing ".0".
void appendCoordinate(QByteArray& out, double v)
{
    // Rounds to tenths and writes the sign apart: -0.5 gives -5 tenths and prints "-0.5", which
    // printing -5 / 10 = 0 would lose; 12.96 gives 130 and prints "13".
    const long tenths = std::lround(v * 10.0);
    if (tenths < 0)
        out += '-';
    const long magnitude = std::labs(tenths);
    out += QByteArray::number(qlonglong(magnitude / 10));
    // The tenths digit is written only when it is not zero, so whole values print without ".0".
    if (magnitude % 10)
        out += '.' + QByteArray::number(qlonglong(magnitude % 10));
}

QByteArray jsonString(const QString& s)
{
    // QJsonDocument escapes the text inside a one-element array, ["…"] in compact form; cutting
    // the first and last byte leaves just the quoted, escaped string.
    const QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

}  // namespace

LessonSteps::LessonSteps(int lesson, QSize pageSize, std::vector<StepPage> pages)
    : m_lesson(lesson), m_pageSize(pageSize), m_pages(std::move(pages))
{
}

std::optional<LessonSteps> LessonSteps::parse(const QByteArray& json, const Expected& expected,
                                              QString* error)
{
    // The same bound load() applies, so bytes from any source are held to it before JSON parsing.
    if (json.size() > kMostBytes) {
        *error = QStringLiteral("the file is bigger than %1 bytes").arg(kMostBytes);
        return std::nullopt;
    }
    return Reader(expected, error).read(json);
}

std::optional<LessonSteps> LessonSteps::load(const QString& path, const Expected& expected, QString* error)
{
    // A missing file gets its own message, apart from one that is present but refused.
    if (!QFileInfo::exists(path)) {
        *error = QStringLiteral("%1: there is no such file").arg(path);
        return std::nullopt;
    }
    // A file past the bound, or no regular file, is refused unread, and
    // InstalledFile says why in doodlewise.media.
    const std::optional<QByteArray> json = InstalledFile::read(path, kMostBytes);
    if (!json) {
        *error =
            QStringLiteral("%1: refused (a file of at most %2 bytes is expected)").arg(path).arg(kMostBytes);
        return std::nullopt;
    }
    QString why;
    // The parse message is prefixed with the path so the caller knows which file failed.
    std::optional<LessonSteps> steps = parse(*json, expected, &why);
    if (!steps)
        *error = QStringLiteral("%1: %2").arg(path, why);
    return steps;
}

std::optional<LessonSteps> LessonSteps::installed(const QString& folder, const Expected& expected)
{
    // Lesson 7 in folder F gives F/steps/lesson-07.json.
    const QString path = QDir(folder).filePath(QStringLiteral("steps/") + fileName(expected.lesson));
    QString error;
    std::optional<LessonSteps> steps = load(path, expected, &error);
    // Only installed() logs; load() and parse() just fill the error string.
    if (!steps)
        qCWarning(lcCoach, "The coach is off for lesson %d: %s", expected.lesson, qUtf8Printable(error));
    return steps;
}

const StepPage* LessonSteps::page(int number) const
{
    // Linear search that returns the first page with that number; the Reader gives every page a
    // distinct number.
    for (const StepPage& p : m_pages)
        if (p.page == number)
            return &p;
    return nullptr;
}

QString LessonSteps::fileName(int lesson)
{
    // Zero-padded to at least two digits: lesson 7 gives "lesson-07.json", lesson 123 gives
    // "lesson-123.json".
    return QStringLiteral("lesson-%1.json").arg(lesson, 2, 10, QLatin1Char('0'));
}

QByteArray LessonSteps::toJson() const
{
    QByteArray out;
    // The text is built by hand rather than through QJsonDocument, to keep one stroke per line and
    // the short coordinate form.
    out += "{\"format\":" + jsonString(kFormat) + ",\"version\":" + QByteArray::number(kVersion)
           + ",\"lesson\":" + QByteArray::number(m_lesson)
           + ",\"width\":" + QByteArray::number(m_pageSize.width())
           + ",\"height\":" + QByteArray::number(m_pageSize.height()) + ",\"pages\":[\n";
    // Commas go between pages and between strokes but not after the last one, and each entry ends
    // its own line.
    for (size_t p = 0; p < m_pages.size(); ++p) {
        const StepPage& page = m_pages[p];
        out += "{\"page\":" + QByteArray::number(page.page) + ",\"step\":" + QByteArray::number(page.step)
               + ",\"text\":" + jsonString(page.text) + ",\"strokes\":[\n";
        for (size_t s = 0; s < page.strokes.size(); ++s) {
            const StepStroke& stroke = page.strokes[s];
            out += "{\"step\":" + QByteArray::number(stroke.step);
            if (stroke.guide)
                out += ",\"guide\":true";
            if (stroke.rubbedOut)
                out += ",\"rubbedOut\":true";
            if (!stroke.name.isEmpty())
                out += ",\"name\":" + jsonString(stroke.name);
            out += ",\"lines\":[";
            for (size_t l = 0; l < stroke.lines.size(); ++l) {
                out += l ? ",[" : "[";
                const QPolygonF& line = stroke.lines[l];
                for (qsizetype i = 0; i < line.size(); ++i) {
                    if (i)
                        out += ',';
                    appendCoordinate(out, line[i].x());
                    out += ',';
                    appendCoordinate(out, line[i].y());
                }
                out += ']';
            }
            // Closes the stroke's lines array and the stroke object.
            out += s + 1 < page.strokes.size() ? "]},\n" : "]}\n";
        }
        out += p + 1 < m_pages.size() ? "]},\n" : "]}\n";
    }
    // Closes the pages array and the root object.
    out += "]}\n";
    return out;
}
