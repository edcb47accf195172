// The floor of the start-up and memory budgets: a bare Qt window of the
// index window's size, built like the program but linking only Qt Widgets.
// It exits once the window has been painted.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (mPainted)
            return;
        mPainted = true;
        // Queued, so the window finishes painting and is flushed first.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }

private:
    bool mPainted = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(1005, 550);
    window.show();
    return app.exec();
}
