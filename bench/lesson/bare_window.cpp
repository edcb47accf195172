// The floor of the start-up and memory budgets: a bare Qt window of the
// index window's size, built like the program but linking only Qt Widgets.
// It exits once the window has been painted. With --text it shows one line
// of text as well: what starting the font system costs every window that
// shows any text, told beside the budget. With --index-like it is the floor
// of the on-screen start-up: the index window's kinds of widget, a menu bar,
// a five-tab widget and ten buttons with icons.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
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
    if (argc > 1 && QByteArray(argv[1]) == "--index-like") {
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new QMenuBar(&window);
        for (const char* title : {"File", "Edit", "Help"})
            bar->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Quit"));
        layout->setMenuBar(bar);
        auto* tabs = new QTabWidget(&window);
        layout->addWidget(tabs);
        QPixmap icon(96, 96);
        for (int t = 0; t < 5; ++t) {
            auto* tab = new QWidget;
            auto* row = new QHBoxLayout(tab);
            for (int b = 0; b < 2; ++b) {
                icon.fill(QColor::fromHsv((t * 2 + b) * 36, 160, 220));
                auto* button = new QPushButton(QIcon(icon), QStringLiteral("Lesson %1").arg(t * 10 + b + 1));
                button->setIconSize(icon.size());
                row->addWidget(button);
            }
            tabs->addTab(tab, QStringLiteral("Lessons %1 to %2").arg(t * 10 + 1).arg(t * 10 + 10));
        }
    }
    window.show();
    return app.exec();
}
