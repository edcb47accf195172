// The floor of the start-up and memory budgets: a bare Qt window of the
// index window's size, built like the program but linking only Qt Widgets.
// It exits once the window has been painted. With --text it shows one line
// of text as well: what starting the font system costs every window that
// shows any text, told beside the budget.
#include <QApplication>
#include <QLabel>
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
    if (argc > 1 && QByteArray(argv[1]) == "--text")
        (new QLabel(QStringLiteral("Lessons 1 to 10"), &window))->move(20, 20);
    window.show();
    return app.exec();
}
