#pragma once

#include <QLabel>

// A label that acts as a link. Pressing the button on it and releasing it,
// wherever the release happens, activates it; the pointer turns into the
// pointing hand while it is over the label. The label never changes colour.
// Tab reaches it, Return, Enter or Space activates it, and assistive
// technology sees a link that can be pressed.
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
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mPressed = false;
};
