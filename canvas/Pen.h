#pragma once

#include <QColor>

// The drawing tools, numbered as the tool toggles are.
enum class Tool { Pen = 0, Line = 1, Oval = 2 };

// One of the fifteen pen sizes: even, from 2 to 30 control pixels. Every
// value of this type is such a size, so the drawing code can halve it and
// triple it without checking.
class PenSize {
public:
    static constexpr int kSmallest = 2;
    static constexpr int kBiggest = 30;
    static constexpr int kStep = 2;

    constexpr PenSize() = default;
    // The nearest size not above `pixels`, within the range.
    static constexpr PenSize atMost(int pixels)
    {
        const int even = pixels - (pixels & 1);
        return PenSize(even < kSmallest ? kSmallest : even > kBiggest ? kBiggest : even);
    }

    constexpr int pixels() const { return mPixels; }
    constexpr int half() const { return mPixels / 2; }
    // One step up or down; at the end of the range the size stays.
    constexpr PenSize bigger() const { return atMost(mPixels + kStep); }
    constexpr PenSize smaller() const { return atMost(mPixels - kStep); }

    friend constexpr bool operator==(PenSize, PenSize) = default;

private:
    constexpr explicit PenSize(int pixels) : mPixels(pixels) {}
    int mPixels = kSmallest;
};

// What the learner draws with: a size and a colour. White is the eraser.
struct Pen {
    PenSize iPenSize;
    QColor c = Qt::black;
};
