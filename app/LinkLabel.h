#pragma once

#include <QLabel>

// A label that acts as a link. Pressing the button on it and releasing it,
// wherever the release happens, activates it; the pointer turns into the
// pointing hand while it is over the label. The label never changes colour.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, const QColor& colour, QWidget* parent);

    // Sets the font face and pixel size, keeping the underline.
    void applyFont(const QString& family, int size);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool mPressed = false;
};
