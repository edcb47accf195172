#pragma once

#include "ChamferField.h"
#include "LessonSteps.h"

#include <QRectF>
#include <QString>

#include <vector>

// One page's drawing prepared for the check, in page pixels: points every
// kSpacing along each line, which part of the drawing each belongs to, and
// how far every pixel of the page lies from any of its lines.
class StepModel {
public:
    static constexpr double kSpacing = 2.0;

    enum class Part {
        Current,  // drawn by this page's step
        Earlier,  // drawn by an earlier step
        Spare     // a guide rubbed out: the learner may have left it or not
    };
    struct Sample {
        QPointF at;
        QPointF along;  // unit vector the line runs in; (0, 0) for a dot
        int stroke;     // index into the page's strokes
        int line;       // counts the lines of the page, in order
        Part part;
    };

    // `previous`, when there is one, is the page before: the lines it showed
    // that this step's white fills hide are earlier lines too, as long as
    // the learner has not covered them.
    StepModel(const StepPage& page, QSize pageSize, const StepPage* previous = nullptr);

    const StepPage& page() const { return *m_page; }
    const std::vector<Sample>& samples() const { return m_samples; }
    Part partOf(int stroke) const;
    // Distance to the nearest line of any part, in page pixels.
    const ChamferField& lines() const { return m_lines; }
    // Distance to the nearest line of an earlier step, spare ones and the
    // previous page's included.
    const ChamferField& earlierLines() const { return m_earlierLines; }
    // The drawing the learner is asked for: every line but the spare ones.
    QRectF bounds() const { return m_bounds; }
    double diagonal() const;
    // Where a part of the drawing lies in it, in words: "at the top left" …
    // (not translated: see QT_TRANSLATE_NOOP in the source).
    const char* placeOf(const QRectF& part) const;

private:
    const StepPage* m_page;
    std::vector<Sample> m_samples;
    ChamferField m_lines;
    ChamferField m_earlierLines;
    QRectF m_bounds;
};
