#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

// A top-level window that shows another window shrunk by a fixed scale: the
// hosted window keeps its size, layout and pixels in its own coordinates,
// and the host's screen shows them smaller. Pointer positions reach the
// hosted controls in their own coordinates. Title, title-bar buttons and
// closing are the hosted window's.
class ScaledWindowHost : public QGraphicsView {
    Q_OBJECT
public:
    // `window` must be a top-level widget of fixed size that is not shown.
    ScaledWindowHost(QWidget* window, double scale);
    // Gives the hosted window back as a hidden top-level of its own.
    ~ScaledWindowHost() override;

    QWidget* hosted() const;
    double scale() const { return mScale; }

protected:
    // The close button asks the hosted window, which may refuse.
    void closeEvent(QCloseEvent* event) override;

private:
    QGraphicsProxyWidget* mProxy;
    double mScale;
};
