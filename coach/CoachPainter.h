#pragma once

#include <QColor>

class QPainter;
struct CheckResult;
struct StepPage;

// Draws the coach's pictures over or under the learner's drawing, in canvas
// pixels, never into it: the answer of a check (the step's lines found in
// green, those missing in orange, the earlier steps' lines faint grey) and
// the tracing aid (the page's lines, faint, where the page has them).
namespace CoachPainter {

// clang-format off
inline const QColor kFound{0x1e, 0x9e, 0x3c};
inline const QColor kMissing{0xf0, 0x7c, 0x00};
inline const QColor kEarlier{0x9a, 0x9a, 0x9a, 0x90};
inline const QColor kTracing{0x8c, 0xaa, 0xd2, 0x70};
// clang-format on

void paintResult(QPainter& painter, const CheckResult& result);
// Guides rubbed out by this page are left out, as the page leaves them out.
void paintTracingAid(QPainter& painter, const StepPage& page);

}  // namespace CoachPainter
