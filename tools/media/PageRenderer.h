#pragma once

#include "LessonSource.h"

#include <QImage>

// Draws the pictures of a lesson: each page (heading, progress, instruction
// and the art so far) and the finished drawing for the index.
class PageRenderer {
public:
    // Instructions are printed at one size through a lesson, never below the
    // smallest, which a ten-year-old still reads easily.
    static constexpr int kLargestText = 21;
    static constexpr int kSmallestText = 18;

    // `heading` is the words over each page's instruction, "%1" the step
    // and "%2" the lesson's steps: "Step %1 of %2" in English.
    explicit PageRenderer(const LessonSource& source,
                          const QString& heading = QStringLiteral("Step %1 of %2"));

    // Page `step` (1-based) of the lesson, at the size of its layout;
    // `textSize`, when given, receives the size its instruction was printed at.
    QImage page(int step, int* textSize = nullptr) const;
    // The finished drawing, cropped to the art and fitted into `side` × `side`.
    QImage indexPicture(int side = 128) const;

    // The lesson's instruction size: the largest at which every page's text
    // fits its panel; 0 when some text is too long even at kSmallestText.
    int textSize() const { return m_textSize; }
    // The first step whose instruction does not fit at kSmallestText, or 0.
    int overlongStep() const { return m_overlongStep; }
    // Whether the heading of the last page, the longest, fits beside the
    // progress dots.
    bool headingFits() const;
    // How much of its panel's height the instruction of `step` takes at
    // kSmallestText: what is left is the room a longer translation has.
    double panelShare(int step) const;

    static ArtStyle baseStyle();

private:
    void paintPanel(QPainter& p, int step, int textSize) const;
    const LessonSource& m_source;
    QString m_heading;
    int m_textSize = 0;
    int m_overlongStep = 0;
};
