#pragma once

#include "Alignment.h"
#include "LessonCatalogue.h"
#include "LessonSteps.h"

#include <QImage>
#include <QRandomGenerator>
#include <QSize>

#include <optional>

// Learners' drawings made from the installed step files, drawn into a real
// sketch canvas through its own press, drag and release with the pen.
namespace CoachFixtures {

enum class Kind {
    Trace,     // the drawing so far, in place
    Small,     // the same at 60 %, anywhere it fits
    Large,     // the same at 140 %, anywhere it fits (cut by the canvas where it cannot)
    Wobbly,    // each point moved smoothly by up to 1.5 % of the drawing's diagonal
    Previous,  // the previous page's drawing only
    Scribble,  // a scribble over the drawing's place with as much ink as the trace
    Nothing,
};
inline constexpr Kind kKinds[] = {Kind::Trace,    Kind::Small,    Kind::Large,  Kind::Wobbly,
                                  Kind::Previous, Kind::Scribble, Kind::Nothing};
const char* nameOf(Kind kind);

// The lines the page asks for: every stroke but the guides rubbed out.
std::vector<QPolygonF> askedLines(const StepPage& page);

// The canvas of the lesson's layout: the page's size.
QSize canvasSize(const LessonEntry& lesson);
// The installed step file of a lesson, or nothing (with a message).
std::optional<LessonSteps> installedSteps(const QString& resources, const LessonEntry& lesson,
                                          QString* error);

// The learner's drawing of `kind` for `page`: the canvas's buffer at three
// times its size. Pen sizes go 2, 4, 6, 8 with the page; the randomness is
// the page's own, so a run repeats. Nothing when the kind does not apply
// (the first page has no previous one). `where`, when given, receives
// where the drawing went, for the kinds that are the page's drawing moved.
std::optional<QImage> draw(Kind kind, const LessonSteps& steps, int page, Alignment* where = nullptr);

}  // namespace CoachFixtures
