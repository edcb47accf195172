#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

class ColourStrip;

// What assistive technology sees of the colour strip: a list of its named
// colours, each a list item that can be pressed to pick it, the chosen one
// selected and the one under the keyboard's frame focused.
class ColourStripAccessible : public QAccessibleWidget {
public:
    explicit ColourStripAccessible(ColourStrip* strip);
    ~ColourStripAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    ColourStrip* strip() const;

    // Made on first request and kept while the strip lives.
    mutable std::vector<QAccessible::Id> mCells;
};
