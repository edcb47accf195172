#pragma once

#include <QPixmap>
#include <QWidget>

class PictureItem;

// A canvas with no drawing of its own: it shows its backdrop picture at its
// own size from the top-left corner, cut off at the canvas's edges. Without
// a backdrop it is see-through.
class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent = nullptr);
    // A canvas at `geometry` showing an installed picture, named after it;
    // empty when the picture is not installed.
    BackdropCanvas(PictureItem& picture, const QRect& geometry, QWidget* parent);

    void setBackdrop(QPixmap picture);
    void clearBackdrop();
    const QPixmap& backdrop() const { return mBackdrop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mBackdrop;
};
