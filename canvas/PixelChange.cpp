#include "PixelChange.h"

#include <algorithm>

namespace {

const QRgb* row(const QImage& picture, int y)
{
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

template <class Run> void appendRuns(std::vector<Run>& runs, const QRgb* pixels, int count)
{
    int i = 0;
    while (i < count) {
        const QRgb colour = pixels[i];
        int end = i + 1;
        while (end < count && pixels[end] == colour)
            ++end;
        runs.push_back({quint32(end - i), colour});
        i = end;
    }
}

}  // namespace

PixelChange PixelChange::between(const QImage& before, const QImage& after, QRect area)
{
    PixelChange change;
    const QRect r = area & before.rect() & after.rect();
    if (r.isEmpty())
        return change;
    int left = r.right() + 1;
    int right = r.left() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* b = row(before, y) + r.left();
        const QRgb* a = row(after, y) + r.left();
        const int n = r.width();
        const int first = int(std::mismatch(b, b + n, a).first - b);
        if (first == n)
            continue;
        int last = n - 1;
        while (b[last] == a[last])
            --last;
        change.mRows.push_back(
            {y, r.left() + first, quint32(change.mBefore.size()), quint32(change.mAfter.size())});
        appendRuns(change.mBefore, b + first, last - first + 1);
        appendRuns(change.mAfter, a + first, last - first + 1);
        left = std::min(left, r.left() + first);
        right = std::max(right, r.left() + last);
    }
    if (change.mRows.empty())
        return change;
    change.mBounds = QRect(QPoint(left, change.mRows.front().y), QPoint(right, change.mRows.back().y));
    change.mRows.shrink_to_fit();
    change.mBefore.shrink_to_fit();
    change.mAfter.shrink_to_fit();
    return change;
}

qsizetype PixelChange::bytes() const
{
    return qsizetype(sizeof(PixelChange) + mRows.capacity() * sizeof(Row)
                     + (mBefore.capacity() + mAfter.capacity()) * sizeof(Run));
}

void PixelChange::write(QImage& picture, Side side) const
{
    const std::vector<Run>& runs = side == Side::Before ? mBefore : mAfter;
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        const Row& r = mRows[i];
        const quint32 first = side == Side::Before ? r.firstBefore : r.firstAfter;
        const quint32 end = i + 1 < mRows.size()
                                ? (side == Side::Before ? mRows[i + 1].firstBefore : mRows[i + 1].firstAfter)
                                : quint32(runs.size());
        QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(r.y)) + r.x;
        for (quint32 k = first; k < end; ++k)
            out = std::fill_n(out, runs[k].length, runs[k].colour);
    }
}
