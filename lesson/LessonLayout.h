#pragma once

#include "LessonCatalogue.h"

#include <QRect>
#include <QSize>
#include <array>
#include <optional>

// Where a lesson page window puts its controls, in pixels of its content
// area. The two layouts differ only in these numbers (and the wide one has
// one control more); the behaviour is shared. Controls placed below the
// 765-pixel content area are never seen.
struct LessonLayout {
    QRect cvGraphic;
    QRect cvDraw;
    QRect bbClear;
    QRect bbPrevious;
    QRect bbNext;
    QRect stTip;
    QRect bbIndex;
    QRect bbPen;
    QRect bbEraser;
    QRect bbPlus;
    QRect bbMinus;
    QRect cvPenColor;
    QRect stPenColor;
    QRect bbBigger;
    QRect bbSmaller;
    std::array<QRect, 3> modeButn;
    std::optional<QRect> modeButn2;
    // The coach's Check button, in the gap of the button row between Next
    // Page and the pen size, three pixels from each as Previous is from Next.
    QRect bbCheck;

    static constexpr QSize kContent{1005, 765};

    static const LessonLayout& wide();
    static const LessonLayout& tall();
    static const LessonLayout& of(LessonEntry::Layout kind)
    {
        return kind == LessonEntry::Layout::wWide ? wide() : tall();
    }
};
