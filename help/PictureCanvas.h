#pragma once

#include <QPixmap>
#include <QWidget>

class PictureItem;

// A canvas with no drawing of its own: it shows its backdrop picture unscaled
// at its top-left corner, clipped to its size. A picture that is not
// installed leaves it empty, so the window's white shows through.
class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    // The picture is taken once, when the canvas is made.
    PictureCanvas(PictureItem& backdrop, const QRect& geometry, QWidget* parent);

    const QPixmap& backdrop() const { return mBackdrop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mBackdrop;
};
