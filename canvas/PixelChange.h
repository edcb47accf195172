#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

// What one change did to the drawing: the pixels it altered, before and
// after. It is found by comparing two pictures within an area. A row keeps
// only the spans of altered pixels (short stretches of unaltered ones are
// kept inside a span rather than starting a new one), and keeps them as
// runs of one colour: the drawing is made of solid strokes, so even a long
// stroke costs a few runs a row, not its bounding box, and putting a side
// back writes only the pixels that differ.
class PixelChange {
public:
    enum class Side { Before, After };

    PixelChange() = default;
    // Both pictures are Format_RGB32 and of one size; `area` is clipped to them.
    static PixelChange between(const QImage& before, const QImage& after, QRect area);
    // The same where the two sides are given a row at a time: each function
    // returns row y of its side from the area's left edge, `area.width()`
    // pixels, valid until the next call.
    using Row = std::function<const QRgb*(int y)>;
    static PixelChange betweenRows(QRect area, const Row& before, const Row& after);

    bool isEmpty() const { return mSpans.empty(); }
    // The smallest rectangle holding every altered pixel.
    QRect bounds() const { return mBounds; }
    // The memory the change holds, in bytes.
    qsizetype bytes() const;
    // Puts one side's pixels back into `picture`, a picture of the compared
    // size; nothing outside the altered spans is touched.
    void write(QImage& picture, Side side) const;

private:
    struct Run {
        quint32 length;
        QRgb colour;
    };
    // One altered span of a row; its runs start at these indexes and go on
    // to the next span's.
    struct Span {
        int y;
        int x;
        quint32 firstBefore;
        quint32 firstAfter;
    };

    // Unaltered pixels between two altered ones that still leave them in
    // one span: a new span costs more than a few runs.
    static constexpr int kJoin = 8;

    void addSpan(int y, int x, const QRgb* before, const QRgb* after, int length);

    std::vector<Span> mSpans;
    std::vector<Run> mBefore;
    std::vector<Run> mAfter;
    QRect mBounds;
};
