#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel border whose top and left edges have
// their own colour and whose bottom and right edges are black.
class RowBand : public QWidget {
    Q_OBJECT
public:
    RowBand(QColor fill, QColor topLeftBorder, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mFill;
    QColor mTopLeft;
};
