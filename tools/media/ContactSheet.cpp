/*
 * Lays the added pictures out in a grid, filled row by row. Each cell is as large as the widest
 * and the tallest picture after shrinking, with the picture's label in a 22-pixel strip below it.
 * A 16-pixel gap lies around and between the cells.
 */
#include "ContactSheet.h"

#include <QPainter>

QImage ContactSheet::render(int columns, int maxWidth) const
{
    if (m_items.empty())
        return {};
    // Clamped so the grid is never wider than the number of pictures: 3 pictures in 5 columns give
    // 3 columns, and 0 columns gives 1.
    columns = std::max(1, std::min(columns, int(m_items.size())));
    int cellW = 0, cellH = 0;
    std::vector<QImage> scaled;
    for (const Item& item : m_items) {
        QImage s = item.picture.width() > maxWidth
                       ? item.picture.scaledToWidth(maxWidth, Qt::SmoothTransformation)
                       : item.picture;
        cellW = std::max(cellW, s.width());
        cellH = std::max(cellH, s.height());
        scaled.push_back(s);
    }
    const int gap = 16, label = 22;
    // Rounds up: 7 pictures in 3 columns take 3 rows.
    const int rows = (int(m_items.size()) + columns - 1) / columns;
    QImage sheet(gap + columns * (cellW + gap), gap + rows * (cellH + label + gap), QImage::Format_RGB32);
    sheet.fill(QColor(0xd9, 0xdd, 0xe3));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    for (size_t i = 0; i < scaled.size(); ++i) {
        const int x = gap + int(i) % columns * (cellW + gap);
        const int y = gap + int(i) / columns * (cellH + label + gap);
        p.drawImage(x, y, scaled[i]);
        p.setPen(QColor(0x90, 0x98, 0xa4));
        p.drawRect(QRect(x, y, scaled[i].width(), scaled[i].height()).adjusted(-1, -1, 0, 0));
        p.setPen(QColor(0x22, 0x2a, 0x33));
        p.drawText(QRect(x, y + scaled[i].height() + 2, cellW, label), Qt::AlignLeft | Qt::AlignVCenter,
                   m_items[i].label);
    }
    return sheet;
}
