#pragma once

#include "Alignment.h"

#include <vector>

class LearnerInk;
class StepModel;

// How the page's lines and the learner's meet under one alignment, at two
// tolerances: close (for three stars) and near (for two).
//
// A line of the page is drawn where ink lies on it; for a line of this step
// only ink that no earlier line explains counts, so that the earlier
// drawing alone never counts for the new step. Where a line of this step
// runs so close beside an earlier one that the earlier line's ink would
// cover it, the ink tells nothing about it: such a stretch is left out of
// the step's share, and a careful trace loses nothing there.
//
// A piece of the learner's line lies on the page's where a line of the page
// runs beside its middle the same way; where the learner's line is wider
// than the pen (two lines drawn into one), by as much as it is wider. A
// scribble across the page's lines runs their way only by chance.
class LineMatch {
public:
    // Within these shares of the drawing's diagonal, or these pixels.
    static constexpr double kCloseShare = 0.008;
    static constexpr double kClosePixels = 2.5;
    static constexpr double kNearShare = 0.022;
    static constexpr double kNearPixels = 3.5;
    // Two lines run the same way within this angle's cosine (35°).
    static constexpr double kSameWay = 0.82;

    LineMatch(const StepModel& model, const LearnerInk& ink, const Alignment& alignment);

    double diagonal() const { return m_diagonal; }  // of the drawing on the canvas

    // For each sample of the model: on the canvas, counted (on it, or off
    // it where the learner's drawing was not cut by its edge), told apart
    // from the earlier lines, drawn close, drawn near, and how far the
    // nearest ink is (canvas pixels).
    std::vector<char> onCanvas, counted, distinct, close, near;
    std::vector<double> toInk;
    // For each point of the learner's middle: lies close to, near to a line
    // of the page, and how far the nearest line is (canvas pixels).
    std::vector<char> inkClose, inkNear;
    std::vector<double> toLines;

private:
    double m_diagonal = 0;
};
