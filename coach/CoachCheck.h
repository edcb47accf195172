#pragma once

#include "Alignment.h"
#include "CoachVerdict.h"
#include "LessonSteps.h"

#include <QImage>
#include <QPolygonF>
#include <QString>

#include <optional>
#include <vector>

// What one check found.
struct CheckResult {
    int page = 0;
    int stars = 0;  // 0: nothing drawn yet
    QString sentence;
    double distance = 0;  // per cent of the drawing's diagonal
    Alignment alignment;  // canvas point = page point * scale + offset
    CoachVerdict::Measures measures;
    // The page's lines where the learner drew them, in canvas pixels: this
    // step's found and missing, and the earlier steps'.
    std::vector<QPolygonF> found;
    std::vector<QPolygonF> missing;
    std::vector<QPolygonF> earlier;
    double milliseconds = 0;
};

// "How did I do?": compares the learner's whole drawing with the lesson's
// drawing up to a page, wherever and at whatever size it was drawn, and
// writes one line to doodlewise.coach.
class CoachCheck {
public:
    // A stroke of the step is missing when less than this share of it is
    // drawn, and it is long enough to see.
    static constexpr double kMissingShare = 0.35;
    static constexpr double kLeastMissing = 0.05;  // of the step's lines

    // `drawing`: the canvas, at its own size or as its buffer at three times
    // it. `fixed`: the learner's frame when it is known (the step lines are
    // shown under the ink: the page's own frame), so nothing is searched.
    // Nothing when `page` is not one of the lesson's.
    static std::optional<CheckResult> run(const QImage& drawing, const LessonSteps& steps, int page,
                                          std::optional<Alignment> fixed = std::nullopt);

    // The line the check writes to the log.
    static QString logLine(const CheckResult& result);
};
