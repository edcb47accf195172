#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A grid of labelled pictures in one image, for looking over content.
class ContactSheet {
public:
    void add(const QString& label, const QImage& picture) { m_items.push_back({label, picture}); }
    bool isEmpty() const { return m_items.empty(); }
    // Pictures are shown at most `maxWidth` wide, never enlarged.
    QImage render(int columns, int maxWidth) const;

private:
    struct Item {
        QString label;
        QImage picture;
    };
    std::vector<Item> m_items;
};
