// The program's start-up, ending once the index window has been painted, so
// that whole-process runs time launch to first paint.
//   startup_probe --make-bundle DIR   puts a copy of itself in DIR/Doodlewise.app
//                                     with generated pictures, and exits
//   startup_probe --bare              shows a bare window instead, for comparison
//   startup_probe                     (inside such a bundle) the real start-up
#include "App.h"
#include "DocumentWindow.h"
#include "FileTypes.h"
#include "IndexWindow.h"
#include "LessonCatalogue.h"
#include "MediaItems.h"
#include "MenuBar.h"
#include "QtPlatform.h"

#include <QPointer>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTimer>

namespace {

// Ends the event loop after the first paint that reaches `window`.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : mWindow(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!mSeen && event->type() == QEvent::Paint && widget && widget->window() == mWindow) {
            mSeen = true;
            // Queued, so the whole window finishes painting and is flushed first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget* mWindow;
    bool mSeen = false;
};

bool writePicture(const QString& path, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 4));
    p.drawEllipse(QRect(QPoint(0, 0), size).adjusted(8, 8, -8, -8));
    p.end();
    return picture.save(path, "BMP");
}

int makeBundle(const QString& dir)
{
    const QString bundle = QDir(dir).filePath(QStringLiteral("Doodlewise.app"));
    const QString macos = bundle + QStringLiteral("/Contents/MacOS");
    const QString resources = bundle + QStringLiteral("/Contents/Resources");
    QDir().mkpath(macos);
    QDir().mkpath(resources);
    bool ok = true;
    for (const LessonEntry& entry : LessonCatalogue::entries())
        ok &= writePicture(QDir(resources).filePath(QString::fromLatin1(entry.picture->fileName())),
                           QSize(128, 128), QColor::fromHsv(entry.iLessonNumber * 7, 200, 180));
    ok &= writePicture(resources + QStringLiteral("/pQuellbrook.bmp"), QSize(73, 120), Qt::darkRed);
    ok &= writePicture(resources + QStringLiteral("/pLogoSmall.bmp"), QSize(286, 100), Qt::darkBlue);
    const QString exe = macos + QStringLiteral("/Doodlewise");
    QFile::remove(exe);
    ok &= QFile::copy(QCoreApplication::applicationFilePath(), exe);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--make-bundle" && argc == 3) {
        QCoreApplication core(argc, argv);
        return makeBundle(QString::fromLocal8Bit(argv[2]));
    }
    if (mode == "--bare") {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(1005, 550);
        FirstPaint watcher(&window);
        app.installEventFilter(&watcher);
        window.show();
        return app.exec();
    }

    // As the program's main().
    registerFileTypes();
    App app(argc, argv);
    QtPlatform seam;
    setPlatform(&seam);
    MenuBar menuBar;
    installMenuBar(&menuBar);
    app.bindMenuHandlers(menuBar);
    app.Event_Open();
    if (seam.quitRequested())
        return seam.exitStatus();
    app.setQuitOnLastWindowClosed(false);
    IndexWindow* index = wMain();
    FirstPaint watcher(index);
    app.installEventFilter(&watcher);
    const int status = app.exec();
    // The windows go before the application object. Deleting one takes its
    // own pop-ups with it, so each is checked for still being there.
    QList<QPointer<DocumentWindow>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DocumentWindow*>(widget))
            windows << window;
    for (const QPointer<DocumentWindow>& window : windows)
        delete window.data();
    return status;
}
