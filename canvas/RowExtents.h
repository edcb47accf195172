#pragma once

#include <QRegion>

#include <vector>

// The columns a drawing touched in each buffer row, as one span a row from
// its leftmost to its rightmost touched pixel. A shape preview keeps these,
// so the next step restores and shows just those pixels rather than the
// bounding box of both shapes, which for a long slanted line is nearly all
// of the canvas.
class RowExtents {
public:
    // Pixels first..last of row y were touched.
    void add(int y, int first, int last);
    void unite(const RowExtents& other);
    bool isEmpty() const { return mSpans.empty(); }
    void clear();

    // Calls f(y, first, last) for every touched row, top to bottom.
    template <typename F> void forEachRow(F f) const
    {
        for (std::size_t i = 0; i < mSpans.size(); ++i)
            if (mSpans[i].first <= mSpans[i].last)
                f(mTop + int(i), mSpans[i].first, mSpans[i].last);
    }

    // The control pixels whose blocks hold a touched pixel (kScale rows and
    // columns to a block). Neighbouring rows share a rectangle where that
    // adds few pixels, since every rectangle costs its own copy to the screen.
    QRegion controlRegion() const;

private:
    struct Span {
        int first;
        int last;
    };
    int mTop = 0;
    std::vector<Span> mSpans;  // row mTop + i; first > last when untouched
};
