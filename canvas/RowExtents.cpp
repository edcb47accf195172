#include "RowExtents.h"

#include "CanvasRects.h"

#include <algorithm>
#include <climits>

namespace {

// What one more rectangle costs, in pixels that could be copied instead.
constexpr int kRectCost = 256;

}  // namespace

void RowExtents::add(int y, int first, int last)
{
    constexpr Span kUntouched{INT_MAX, INT_MIN};
    if (first > last)
        return;
    if (mSpans.empty()) {
        mTop = y;
    } else if (y < mTop) {
        mSpans.insert(mSpans.begin(), std::size_t(mTop - y), kUntouched);
        mTop = y;
    }
    const std::size_t i = std::size_t(y - mTop);
    if (i >= mSpans.size())
        mSpans.resize(i + 1, kUntouched);
    mSpans[i].first = std::min(mSpans[i].first, first);
    mSpans[i].last = std::max(mSpans[i].last, last);
}

void RowExtents::unite(const RowExtents& other)
{
    other.forEachRow([this](int y, int first, int last) { add(y, first, last); });
}

void RowExtents::clear()
{
    mSpans.clear();
    mTop = 0;
}

QRegion RowExtents::controlRegion() const
{
    constexpr int S = CanvasRects::kScale;
    const auto down = [](int v) { return v >= 0 ? v / S : -((-v + S - 1) / S); };
    // One span a control row, from the buffer rows of its blocks.
    std::vector<QRect> rows;
    forEachRow([&](int y, int first, int last) {
        const QRect r(QPoint(down(first), down(y)), QPoint(down(last), down(y)));
        if (!rows.empty() && rows.back().top() == r.top())
            rows.back() |= r;
        else
            rows.push_back(r);
    });
    // Neighbouring rows join while the joined rectangle costs less than the
    // rows' own pixels and their rectangles.
    std::vector<QRect> rects;
    qint64 ownPixels = 0;
    for (const QRect& r : rows) {
        if (!rects.empty() && rects.back().bottom() + 1 == r.top()) {
            const QRect joined = rects.back() | r;
            const qint64 own = ownPixels + qint64(r.width()) * r.height();
            if (qint64(joined.width()) * joined.height() <= own + kRectCost) {
                rects.back() = joined;
                ownPixels = own;
                continue;
            }
        }
        rects.push_back(r);
        ownPixels = qint64(r.width()) * r.height();
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}
