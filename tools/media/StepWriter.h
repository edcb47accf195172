#pragma once

#include "LessonSteps.h"

#include <QString>
#include <optional>

class LessonSource;

// Builds a lesson's step file (resources/lessons/FORMAT.md, "Step files")
// from its source: every page's text and the strokes of the drawing up to
// it, as Qt's SVG renderer draws them, flattened to within kTolerance of the
// curves. What a later white fill hides on a page is left out of that page.
class StepWriter {
public:
    // Flattening (0.2) plus rounding to a tenth (0.071) plus Qt's cubics for
    // arcs and ellipses (0.00027 of the radius: 0.1 for the largest circle a
    // page holds) keeps every point within half a pixel of the curve.
    static constexpr double kTolerance = 0.2;
    // All lessons' step files together, installed.
    static constexpr qint64 kMostInstalledBytes = 2'000'000;

    // On a broken source (an unknown or unfit id to rub out) returns nothing
    // and sets `error` to a message naming the file, the page and the fault.
    static std::optional<LessonSteps> build(const LessonSource& source, const QString& path, QString* error);
};
