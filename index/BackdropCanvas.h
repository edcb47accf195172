#pragma once

#include <QPixmap>
#include <QWidget>

// A canvas with no drawing of its own: it shows its backdrop picture at its
// own size from the top-left corner, cut off at the canvas's edges. Without
// a backdrop it is see-through.
class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent = nullptr);

    void setBackdrop(QPixmap picture);
    void clearBackdrop();
    const QPixmap& backdrop() const { return mBackdrop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mBackdrop;
};
