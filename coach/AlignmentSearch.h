#pragma once

#include "Alignment.h"

#include <QRectF>
#include <vector>

class ChamferField;
class LearnerInk;
class StepModel;

// Finds where and how big the learner drew the lesson's drawing. The cost of
// an alignment is symmetric: how far the page's lines lie from the
// learner's ink, and the middle of the learner's lines from the page's,
// each distance capped at a share of the drawing's size there, so that a
// stray mark or a missing part costs its share and no more. Lines that fall
// off the canvas cost nothing while most of the drawing stays on it: a big
// copy cut by the canvas's edge is still a good copy.
//
// A coarse look at every size from 0.3 to 2.4 times the page's, around
// where the ink lies, picks a few starts; a pattern search refines each.
// When the drawing fits badly, the same search for the previous page's
// drawing alone (the earlier steps) may explain the ink better: a learner
// who has not drawn the step yet is then judged where they drew the rest.
class AlignmentSearch {
public:
    // The cap: this share of the drawing's diagonal where it is drawn.
    static constexpr double kReach = 0.08;
    // Below this cost the drawing fits well enough not to look further.
    static constexpr double kGoodFit = 0.08;

    AlignmentSearch(const StepModel& model, const LearnerInk& ink);

    Alignment best() const;

private:
    // What the ink is held against: points along lines, the distance to
    // those lines, both in page pixels, and where the lines lie.
    struct Target {
        std::vector<QPointF> points, few;
        const ChamferField* lines = nullptr;
        QRectF bounds;
    };
    struct Found {
        Alignment alignment;
        double cost = 2;
    };

    Found search(const Target& target) const;
    // 0 for a perfect match, 1 for nothing alike.
    double cost(const Alignment& a, const Target& target, bool few) const;
    Alignment refine(Alignment start, double step, const Target& target, bool few) const;

    const LearnerInk& m_ink;
    double m_diagonal;  // of the page's whole drawing, which sets the reach
    Target m_all;
    Target m_earlier;
    std::vector<QPointF> m_middle, m_fewMiddle;
};
