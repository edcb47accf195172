#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// What one change did to the drawing: the pixels it altered, before and
// after. It is found by comparing two pictures within an area. Each changed
// row keeps only the span from its first to its last altered pixel, and
// keeps it as runs of one colour: the drawing is made of solid strokes on
// white, so even a long stroke costs a few runs a row, not its bounding box.
class PixelChange {
public:
    enum class Side { Before, After };

    PixelChange() = default;
    // Both pictures are Format_RGB32 and of one size; `area` is clipped to them.
    static PixelChange between(const QImage& before, const QImage& after, QRect area);

    bool isEmpty() const { return mRows.empty(); }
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
    // One altered span; its runs start at these indexes and go on to the
    // next row's.
    struct Row {
        int y;
        int x;
        quint32 firstBefore;
        quint32 firstAfter;
    };

    std::vector<Row> mRows;
    std::vector<Run> mBefore;
    std::vector<Run> mAfter;
    QRect mBounds;
};
