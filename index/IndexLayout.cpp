#include "IndexLayout.h"

#include <array>

QRect IndexLayout::buttonRect(int button)
{
    const int k = button % kButtonsPerTab;
    const int row = k / 5;
    const int column = k % 5;
    return QRect(QPoint(130 + 161 * column, 187 + 166 * row), kButton);
}

IndexLayout::Band IndexLayout::band(int tab, int row)
{
    // Each tab's bands start a little further right; the fourth tab's upper
    // band has a violet top-left edge.
    static constexpr std::array<int, kTabs> left = {63, 79, 102, 110, 120};
    const QRect rect(left.at(std::size_t(tab)), row == 0 ? 201 : 368, 845, 100);
    if (row != 0)
        return {rect, QColor(0x0080ff)};
    return {rect, tab == 3 ? QColor(0x400080) : QColor(0x0000ff)};
}
