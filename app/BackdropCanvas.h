#pragma once

#include <QPixmap>
#include <QWidget>

class PictureItem;

// A canvas with no drawing of its own: it shows its backdrop picture from
// the top-left corner, cut off at the canvas's edges. Without a backdrop it
// is see-through. Canvas and picture are designed in pixels and shown at
// the interface scale: the picture shrinks with the canvas, smoothed.
class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent = nullptr);
    // A canvas at `design` showing an installed picture, named after it;
    // empty when the picture is not installed.
    BackdropCanvas(PictureItem& picture, const QRect& design, QWidget* parent);

    // Puts the canvas at `design`, in its parent's design pixels.
    void place(const QRect& design);
    // The canvas's size as designed; its own size where it was never placed.
    QSize designSize() const { return mDesignSize.isEmpty() ? size() : mDesignSize; }

    void setBackdrop(QPixmap picture);
    void clearBackdrop();
    // The picture as designed, whatever size it shows at.
    const QPixmap& backdrop() const { return mBackdrop; }

    // The design pixel under the middle of the screen pixel at `position`,
    // and the part of the canvas that shows a rectangle of design pixels.
    QPoint toDesign(QPointF position) const;
    QRect toShown(const QRect& design) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // How big a picture of `design` pixels shows on this canvas.
    QSize shownSize(QSize design) const;

private:
    void setShown(QPixmap picture, QPixmap shown);

    QSize mDesignSize;
    QPixmap mBackdrop;
    QPixmap mShown;
};
