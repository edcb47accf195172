#include "PaletteQuantiser.h"

#include <QHash>
#include <algorithm>
#include <libimagequant.h>
#include <memory>
#include <omp.h>
#include <vector>

namespace {

struct LiqFree {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_histogram* p) const { liq_histogram_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};
template <class T> using LiqPtr = std::unique_ptr<T, LiqFree>;

// On the lesson pages speed 7 comes within 0.2 dB of the slowest, most
// careful setting (all above 60 dB) in a fourteenth of the time.
constexpr int kSpeed = 7;

// How often each colour occurs. Line art is long runs of paper, so runs are
// counted before they reach the table.
QHash<QRgb, unsigned> histogram(const QImage& rgb)
{
    QHash<QRgb, unsigned> counts;
    const int width = rgb.width();
    const int height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int x = 0;
        while (x < width) {
            const QRgb colour = line[x];
            const int start = x;
            while (x < width && line[x] == colour)
                ++x;
            counts[colour | 0xff000000u] += unsigned(x - start);
        }
    }
    return counts;
}

// At most 256 colours standing for those counted, chosen by libimagequant
// from the counts alone: a few thousand entries, far quicker than handing
// over every pixel. Empty if it failed.
QList<QRgb> quantised(const std::vector<liq_histogram_entry>& entries)
{
    LiqPtr<liq_attr> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), 256) != LIQ_OK || liq_set_speed(attr.get(), kSpeed) != LIQ_OK)
        return {};
    LiqPtr<liq_histogram> hist(liq_histogram_create(attr.get()));
    if (!hist
        || liq_histogram_add_colors(hist.get(), attr.get(), entries.data(), int(entries.size()), 0) != LIQ_OK)
        return {};
    liq_result* result = nullptr;
    if (liq_histogram_quantize(hist.get(), attr.get(), &result) != LIQ_OK)
        return {};
    const LiqPtr<liq_result> owned(result);
    const liq_palette* palette = liq_get_palette(result);
    QList<QRgb> colours;
    for (unsigned i = 0; i < palette->count; ++i)
        colours << qRgb(palette->entries[i].r, palette->entries[i].g, palette->entries[i].b);
    return colours;
}

int squaredDistance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

uchar nearest(QRgb colour, const QList<QRgb>& palette)
{
    int best = 0;
    int bestDistance = squaredDistance(colour, palette[0]);
    for (int i = 1; i < palette.size() && bestDistance > 0; ++i) {
        const int distance = squaredDistance(colour, palette[i]);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return uchar(best);
}

}  // namespace

QImage PaletteQuantiser::toPalette(const QImage& picture)
{
    // The quantiser sums colours per thread; one thread keeps the sums, and
    // so the palette, the same on every machine. The build runs lessons side
    // by side instead.
    omp_set_num_threads(1);

    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return {};
    const QHash<QRgb, unsigned> counts = histogram(rgb);
    // In colour order: the table's own order changes from run to run.
    std::vector<liq_histogram_entry> entries;
    entries.reserve(size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entries.push_back(
            {{uchar(qRed(it.key())), uchar(qGreen(it.key())), uchar(qBlue(it.key())), 255}, it.value()});
    std::sort(entries.begin(), entries.end(), [](const liq_histogram_entry& a, const liq_histogram_entry& b) {
        return qRgb(a.color.r, a.color.g, a.color.b) < qRgb(b.color.r, b.color.g, b.color.b);
    });

    // Few enough colours are kept exactly: a colour strip's swatches stay
    // the colours a click picks.
    QList<QRgb> colours;
    if (entries.size() <= 256) {
        for (const liq_histogram_entry& e : entries)
            colours << qRgb(e.color.r, e.color.g, e.color.b);
    } else {
        colours = quantised(entries);
    }
    if (colours.isEmpty())
        return {};

    // Each colour to its nearest in plain RGB, the measure the page is
    // judged by; then every pixel through that table.
    QHash<QRgb, uchar> index;
    index.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        index.insert(it.key(), nearest(it.key(), colours));
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    const int width = rgb.width();
    const int height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        QRgb last = line[0] | 0xff000000u;
        uchar lastIndex = index.value(last);
        for (int x = 0; x < width; ++x) {
            const QRgb colour = line[x] | 0xff000000u;
            if (colour != last) {
                last = colour;
                lastIndex = index.value(colour);
            }
            out[x] = lastIndex;
        }
    }
    return indexed;
}
