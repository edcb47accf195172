/*
 * Remembers a picture's pixels, in 64-pixel tiles, as they were before a change, and reports what
 * changed since. keep copies each touched tile only once; changeTo builds each before-row from the
 * kept tiles, or from the picture where none was kept, and hands both rows to
 * PixelChange::betweenRows.
 */
#include "TileCopy.h"

#include <algorithm>

void TileCopy::keep(const QImage& picture, QRect area)
{
    area &= picture.rect();
    if (area.isEmpty())
        return;
    for (int ty = area.top() / kTile; ty <= area.bottom() / kTile; ++ty)
        for (int tx = area.left() / kTile; tx <= area.right() / kTile; ++tx) {
            // Copying a kept tile again would record pixels the stroke has already changed.
            if (mTiles.contains(key(tx, ty)))
                continue;
            std::vector<QRgb> tile(kTile * kTile);
            // Edge tiles are clipped to the picture, and the rest of their vector stays zero.
            const QRect r = QRect(tx * kTile, ty * kTile, kTile, kTile) & picture.rect();
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + r.left();
                std::copy(src, src + r.width(), tile.data() + (y - ty * kTile) * kTile);
            }
            mTiles.insert(key(tx, ty), std::move(tile));
        }
}

PixelChange TileCopy::changeTo(const QImage& picture, QRect area) const
{
    area &= picture.rect();
    std::vector<QRgb> before(std::size_t(std::max(0, area.width())));
    // Row y as it was: from the kept tiles, and from the picture where no
    // tile was kept.
    const auto beforeRow = [&](int y) {
        const auto* now = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const int ty = y / kTile;
        // Copies one tile's share per pass: from x=60 to an area right of 130, it copies 60..63,
        // then 64..127, then 128..130.
        for (int x = area.left(); x <= area.right();) {
            const int tx = x / kTile;
            const int end = std::min(area.right() + 1, (tx + 1) * kTile);
            const auto tile = mTiles.constFind(key(tx, ty));
            const QRgb* from = tile == mTiles.constEnd()
                                   ? now + x
                                   : tile->data() + (y - ty * kTile) * kTile + (x - tx * kTile);
            std::copy(from, from + (end - x), before.data() + (x - area.left()));
            x = end;
        }
        // The buffer is reused, so each row holds only until the next call.
        return static_cast<const QRgb*>(before.data());
    };
    const auto afterRow = [&](int y) {
        return reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + area.left();
    };
    return PixelChange::betweenRows(area, beforeRow, afterRow);
}
