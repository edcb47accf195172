/*
 * Compares two RGB32 pictures row by row and keeps only what changed: each altered stretch of a
 * row becomes a Span, and its pixels on each side are stored as runs of one colour in two shared
 * vectors. between clips the area and hands row pointers to betweenRows, which finds spans with
 * std::mismatch and calls addSpan for each. write replays one side, and relies on spans staying in
 * the order they were appended, since a span's runs end where the next span's begin.
 */
#include "PixelChange.h"

#include <algorithm>

namespace {

const QRgb* row(const QImage& picture, int y)
{
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

// Splits count pixels into runs of equal colour, so pixels A A B become {2, A} then {1, B}.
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
    const QRect r = area & before.rect() & after.rect();
    return betweenRows(
        r, [&](int y) { return row(before, y) + r.left(); }, [&](int y) { return row(after, y) + r.left(); });
}

PixelChange PixelChange::betweenRows(QRect r, const Row& before, const Row& after)
{
    PixelChange change;
    if (r.isEmpty())
        return change;
    const int n = r.width();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* b = before(y);
        const QRgb* a = after(y);
        // Index of the first pixel at or after from where the sides differ, or n when the rest of
        // the row agrees.
        const auto nextAltered = [&](int from) {
            return int(std::mismatch(b + from, b + n, a + from).first - b);
        };
        int start = nextAltered(0);
        while (start < n) {
            // Grow the span over altered pixels and short unaltered gaps.
            int end = start;  // its last altered pixel
            int next = n;     // where the following span starts
            for (;;) {
                while (end + 1 < n && b[end + 1] != a[end + 1])
                    ++end;
                next = nextAltered(end + 1);
                // The gap is next - end - 1 unaltered pixels: with end 3 and next 12 the gap is 8,
                // kJoin, so a new span starts; with next 11 the two join.
                if (next >= n || next - end - 1 >= kJoin)
                    break;
                end = next;
            }
            change.addSpan(y, r.left() + start, b + start, a + start, end - start + 1);
            start = next;
        }
    }
    // bytes() counts capacity, so trimming makes a kept change hold and report only what it uses.
    change.mSpans.shrink_to_fit();
    change.mBefore.shrink_to_fit();
    change.mAfter.shrink_to_fit();
    return change;
}

void PixelChange::addSpan(int y, int x, const QRgb* before, const QRgb* after, int length)
{
    mSpans.push_back({y, x, quint32(mBefore.size()), quint32(mAfter.size())});
    appendRuns(mBefore, before, length);
    appendRuns(mAfter, after, length);
    mBounds |= QRect(x, y, length, 1);
}

qsizetype PixelChange::bytes() const
{
    return qsizetype(sizeof(PixelChange) + mSpans.capacity() * sizeof(Span)
                     + (mBefore.capacity() + mAfter.capacity()) * sizeof(Run));
}

void PixelChange::write(QImage& picture, Side side) const
{
    const std::vector<Run>& runs = side == Side::Before ? mBefore : mAfter;
    const auto firstRun = [side](const Span& span) {
        return side == Side::Before ? span.firstBefore : span.firstAfter;
    };
    for (std::size_t i = 0; i < mSpans.size(); ++i) {
        const Span& span = mSpans[i];
        // The last span's runs go on to the end of its side's vector.
        const quint32 end = i + 1 < mSpans.size() ? firstRun(mSpans[i + 1]) : quint32(runs.size());
        QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(span.y)) + span.x;
        for (quint32 k = firstRun(span); k < end; ++k)
            out = std::fill_n(out, runs[k].length, runs[k].colour);
    }
}
