#include "CoachCheck.h"

#include "AlignmentSearch.h"
#include "CoachLog.h"
#include "LearnerInk.h"
#include "LineMatch.h"
#include "StepModel.h"

#include <QElapsedTimer>

#include <algorithm>
#include <map>

namespace {

using Part = StepModel::Part;

// A distance counts up to this share of the diagonal, so that a line left
// out costs as much as one drawn far off and no more.
constexpr double kCappedShare = 0.1;
// This step's lines weigh this much of the drawing's side of the distance.
constexpr double kCurrentWeight = 0.6;

struct Tally {
    double seen = 0;
    double close = 0;
    double near = 0;
    double capped = 0;  // the sum of capped distances, as shares of the diagonal

    void add(bool isClose, bool isNear, double share)
    {
        seen += 1;
        close += isClose;
        near += isNear;
        capped += std::min(share, kCappedShare);
    }
    double closeShare() const { return seen > 0 ? close / seen : 1.0; }
    double nearShare() const { return seen > 0 ? near / seen : 1.0; }
    double meanShare() const { return seen > 0 ? capped / seen : 0.0; }
};

// The step's lines that were found, and those missing, as runs of samples
// of one line in one state, in canvas pixels; what falls off the canvas is
// left out.
void splitByFound(const std::vector<StepModel::Sample>& samples, const LineMatch& match, const Alignment& a,
                  CheckResult& result)
{
    QPolygonF run;
    int runLine = -1;
    bool runFound = false;
    auto flush = [&] {
        if (run.size() >= 2)
            (runFound ? result.found : result.missing).push_back(run);
        run.clear();
    };
    for (size_t i = 0; i < samples.size(); ++i) {
        const StepModel::Sample& s = samples[i];
        if (s.part != Part::Current)
            continue;
        // Off the canvas there is nothing to show.
        if (!match.onCanvas[i]) {
            flush();
            runLine = -1;
            continue;
        }
        const QPointF at = a.toCanvas(s.at);
        const bool f = match.near[i];
        if (s.line != runLine) {
            flush();
            runLine = s.line;
            runFound = f;
        } else if (f != runFound) {
            // The two runs meet at this point.
            run.append(at);
            flush();
            runFound = f;
        }
        run.append(at);
    }
    flush();
}

// Says which stroke of the step is clearly not there: by its name, the
// longest such stroke that has one, else by where the longest lies. When
// the whole step is missing, any stroke of it with a name, or else where the
// step goes.
void nameMissing(const StepModel& model, const std::map<int, Tally>& strokes, double stepFound,
                 const QRectF& missingBox, CoachVerdict::Measures& m)
{
    const StepPage& page = model.page();
    double seenOfStep = 0;
    for (const auto& [index, t] : strokes)
        seenOfStep += t.seen;
    const bool stepMissing = stepFound < CoachCheck::kMissingShare;
    // The longest missing stroke with a name, and the longest of all.
    int longestNamed = -1, longest = -1;
    double namedSeen = 0, seen = 0;
    for (const auto& [index, t] : strokes) {
        if (t.nearShare() >= CoachCheck::kMissingShare || t.seen < 4)
            continue;
        const bool seeable = t.seen >= CoachCheck::kLeastMissing * seenOfStep;
        if (!page.strokes[size_t(index)].name.isEmpty() && (seeable || stepMissing) && t.seen > namedSeen) {
            longestNamed = index;
            namedSeen = t.seen;
        }
        if (seeable && t.seen > seen) {
            longest = index;
            seen = t.seen;
        }
    }
    if (longestNamed >= 0) {
        m.missingName = page.strokes[size_t(longestNamed)].name;
        return;
    }
    QRectF box;
    if (stepMissing && !missingBox.isEmpty())
        box = missingBox;
    else if (longest >= 0)
        for (const QPolygonF& line : page.strokes[size_t(longest)].lines)
            box |= line.boundingRect();
    if (!box.isEmpty())
        m.missingPlace = QCoreApplication::translate("CoachVerdict", model.placeOf(box));
}

}  // namespace

std::optional<CheckResult> CoachCheck::run(const QImage& drawing, const LessonSteps& steps, int pageNumber,
                                           std::optional<Alignment> fixed)
{
    QElapsedTimer timer;
    timer.start();
    const StepPage* page = steps.page(pageNumber);
    if (!page)
        return std::nullopt;
    CheckResult result;
    result.page = pageNumber;
    const LearnerInk ink(drawing, steps.pageSize());
    const StepModel model(*page, steps.pageSize(), steps.page(pageNumber - 1));
    const std::vector<StepModel::Sample>& samples = model.samples();

    double askedLength = 0;
    for (const StepModel::Sample& s : samples)
        askedLength += s.part == Part::Spare ? 0 : StepModel::kSpacing;
    CoachVerdict::Measures& m = result.measures;
    // A dot or two is not a drawing yet.
    m.nothingDrawn = ink.inkPixels() == 0 || 2.0 * double(ink.middle().size()) < 0.01 * askedLength;
    if (!m.nothingDrawn) {
        const Alignment a = fixed ? *fixed : AlignmentSearch(model, ink).best();
        result.alignment = a;
        const LineMatch match(model, ink, a);
        const double diagonal = match.diagonal();

        Tally current, earlier;
        std::map<int, Tally> strokes;  // this step's, by index
        QRectF missingBox;             // of this step's lines not drawn, in page pixels
        for (size_t i = 0; i < samples.size(); ++i) {
            const StepModel::Sample& s = samples[i];
            // Where the learner's drawing runs off the canvas, what lies past
            // its edge is neither found nor missing.
            if (s.part == Part::Spare || !match.counted[i] || !match.distinct[i])
                continue;
            const bool isCurrent = s.part == Part::Current;
            (isCurrent ? current : earlier).add(match.close[i], match.near[i], match.toInk[i] / diagonal);
            if (isCurrent) {
                strokes[s.stroke].add(match.close[i], match.near[i], 0);
                if (!match.near[i])
                    missingBox |= QRectF(s.at, QSizeF(0.001, 0.001));
            }
        }
        Tally onLines;
        for (size_t j = 0; j < ink.middle().size(); ++j)
            onLines.add(match.inkClose[j], match.inkNear[j], match.toLines[j] / diagonal);
        m.currentClose = current.closeShare();
        m.earlierClose = earlier.closeShare();
        m.inkClose = onLines.closeShare();
        m.currentFound = current.nearShare();
        m.earlierFound = earlier.nearShare();
        m.inkOnLines = onLines.nearShare();
        const double drawingSide = earlier.seen > 0 ? kCurrentWeight * current.meanShare()
                                                          + (1 - kCurrentWeight) * earlier.meanShare()
                                                    : current.meanShare();
        m.distance = 100.0 * (drawingSide + onLines.meanShare()) / 2;

        nameMissing(model, strokes, current.nearShare(), missingBox, m);
        QStringList names;
        for (const StepStroke& stroke : page->strokes)
            if (page->isNew(stroke) && !stroke.rubbedOut && !stroke.name.isEmpty()
                && !names.contains(stroke.name))
                names << stroke.name;
        if (names.size() == 1)
            m.currentName = names.first();

        splitByFound(samples, match, a, result);
        for (const StepStroke& stroke : page->strokes) {
            if (page->isNew(stroke) || stroke.rubbedOut)
                continue;
            for (const QPolygonF& line : stroke.lines) {
                QPolygonF mapped;
                mapped.reserve(line.size());
                for (const QPointF& p : line)
                    mapped.append(a.toCanvas(p));
                result.earlier.push_back(std::move(mapped));
            }
        }
    }
    result.stars = CoachVerdict::stars(m);
    result.sentence = CoachVerdict::sentence(m, result.stars);
    result.distance = m.distance;
    result.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    qCInfo(lcCoach).noquote() << logLine(result);
    return result;
}

QString CoachCheck::logLine(const CheckResult& r)
{
    return QStringLiteral("page %1: %2 stars, distance %3 %, scale %4, offset %5 %6, %7 ms")
        .arg(r.page)
        .arg(r.stars)
        .arg(r.distance, 0, 'f', 2)
        .arg(r.alignment.scale, 0, 'f', 3)
        .arg(r.alignment.offset.x(), 0, 'f', 1)
        .arg(r.alignment.offset.y(), 0, 'f', 1)
        .arg(r.milliseconds, 0, 'f', 1);
}
