#pragma once

#include "PixelChange.h"

#include <QHash>
#include <QImage>
#include <QRect>

#include <vector>

// The drawing as it was before a stroke, kept only where the stroke has
// been: the picture is cut into square tiles, and a tile is copied the
// first time the stroke is about to draw in it. A stroke across the canvas
// keeps a few hundred kilobytes, not a copy of the whole 12 MB drawing.
// Pictures are Format_RGB32; coordinates are buffer pixels.
class TileCopy {
public:
    static constexpr int kTile = 64;

    // Keeps the tiles of `picture` that `area` touches and are not kept yet;
    // call it before drawing there.
    void keep(const QImage& picture, QRect area);
    // What changed within `area` between the kept tiles and `picture` now;
    // outside the kept tiles nothing was drawn, so nothing changed there.
    PixelChange changeTo(const QImage& picture, QRect area) const;
    void clear() { mTiles.clear(); }
    bool isEmpty() const { return mTiles.isEmpty(); }
    // The pixels the kept tiles hold, in bytes.
    qsizetype bytes() const { return mTiles.size() * qsizetype(kTile * kTile * sizeof(QRgb)); }

private:
    static quint32 key(int tileX, int tileY) { return quint32(tileY) << 16 | quint32(tileX); }

    QHash<quint32, std::vector<QRgb>> mTiles;  // kTile x kTile pixels, rows one after another
};
