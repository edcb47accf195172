/*
 * Turns a check's measures into stars and a sentence to go with them. sentence expects the count
 * that stars gave for the same measures, since its wording branches on 0, 3 and 2 stars.
 */
#include "CoachVerdict.h"

int CoachVerdict::stars(const Measures& m)
{
    if (m.nothingDrawn)
        return 0;
    // A stroke of the step left out keeps the third star away however
    // well the rest is drawn.
    const bool missing = !m.missingName.isEmpty() || !m.missingPlace.isEmpty();
    // Three stars needs every close share and the distance to clear the tighter bars; for example,
    // currentClose 0.92 with distance 1.2 fails here and falls to the two-star test.
    if (!missing && m.currentClose >= kThreeStarsClose && m.earlierClose >= kThreeStarsEarlier
        && m.inkClose >= kThreeStarsInk && m.distance <= kThreeStarsDistance)
        return 3;
    // Two stars judges the looser near-enough shares instead of the close ones.
    if (m.currentFound >= kTwoStarsFound && m.earlierFound >= kTwoStarsEarlier
        && m.inkOnLines >= kTwoStarsOnLines && m.distance <= kTwoStarsDistance)
        return 2;
    return 1;
}

QString CoachVerdict::sentence(const Measures& m, int stars)
{
    if (stars == 0)
        return tr("Draw the step first.");
    if (stars == 3)
        return m.currentName.isEmpty() ? tr("Three stars! Your lines match the page.")
                                       : tr("Three stars! You drew %1 just right.").arg(m.currentName);
    const bool nearly = stars == 2;
    // A named stroke is said in preference to a place; the check fills in only one of them.
    if (!m.missingName.isEmpty())
        return nearly ? tr("Nearly: %1 is missing.").arg(m.missingName)
                      : tr("Try again: %1 is missing.").arg(m.missingName);
    if (!m.missingPlace.isEmpty())
        return nearly ? tr("Nearly: a line %1 is missing.").arg(m.missingPlace)
                      : tr("Try again: a line %1 is missing.").arg(m.missingPlace);
    if (!nearly)
        return tr("Try again: follow the shape on the page.");
    // With nothing missing, two stars is put down to stray ink when inkClose is under the
    // three-star bar, and otherwise to lines not followed closely.
    return m.inkClose < kThreeStarsInk ? tr("Nearly: some of your lines are not on the page.")
                                       : tr("Nearly: follow the lines on the page more closely.");
}
