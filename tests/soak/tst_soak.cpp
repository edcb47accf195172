// A long session through the real windows and hand-over, with the media the
// build installed: lessons chosen on the index and left again, pages turned,
// strokes with every tool and pen size, colours, the eraser, undo and redo,
// saves and clears. Once warmed up, the memory the process holds and the
// files it has open must stay where they were, and every save must be a
// whole picture with nothing left beside it.
#include "App.h"
#include "ColourStrip.h"
#include "Controls.h"
#include "DocumentWindow.h"
#include "IndexWindow.h"
#include "LessonCatalogue.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "OpenWindows.h"
#include "SketchCanv.h"
#include "TestMain.h"
#include "Windows.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <malloc.h>
#include <string>

// Under AddressSanitizer freed memory is held back on purpose, so the
// process's size says nothing there: the sanitizer's own count of the bytes
// in use speaks instead, and its leak check at exit.
#if defined(__SANITIZE_ADDRESS__)
#define DOODLE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOODLE_SANITIZED 1
#endif
#endif
#ifdef DOODLE_SANITIZED
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// clang-format off
#ifndef DOODLE_SANITIZED
constexpr int kLessons      = 500;     // opened and closed through the index
constexpr int kWarmUp       = 100;     // lessons before the first measurement
#else
// Ten times slower under the sanitizers: every lesson once to warm up, then
// thirty more, each as busy as in the long session.
constexpr int kLessons      = 80;
constexpr int kWarmUp       = 50;
#endif
constexpr int kTurnsEach    = 10;      // page turns per lesson: 5,000 in all
constexpr int kStrokesEach  = 4;       // strokes per lesson ...
constexpr int kStepsEach    = 50;      // ... of this many drag steps: 100,000 in all
constexpr int kSaveEvery[]  = {0, 2};  // lessons i with i % 5 in here save: 200 in all
constexpr int kSaves        = kLessons / 5 * 2;
// What may be gained after the warm-up. Each lesson's drawing and its undo
// history go with its window, so nothing of them should stay; the margin is
// for the allocator's own bookkeeping.
constexpr double kRssToleranceMiB = 1.0;
constexpr int kDescriptorTolerance = 0;
// clang-format on

// The memory the process holds, once the allocator has given back to the
// system what is free: otherwise the reading depends on whether the heap's
// top happened to be trimmed, which swings it by 10 MiB. Under the
// sanitizers, the bytes allocated and not yet freed.
#ifdef DOODLE_SANITIZED
constexpr const char* kMemoryMeasure = "memory in use";
#else
constexpr const char* kMemoryMeasure = "resident memory";
#endif

double residentMiB()
{
#ifdef DOODLE_SANITIZED
    return double(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return -1;
#endif
}

// What the process has open: the targets of its descriptors.
QStringList openFiles()
{
    QStringList files;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        files << fd.symLinkTarget();
    return files;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void longSessionHoldsNothingBack();

private:
    LessonPageWindow* chooseLesson(int lesson);
    void turnPages(LessonPageWindow* page, int turns);
    void draw(LessonPageWindow* page, int stroke);
    void setPenSize(LessonPageWindow* page, int pixels);

    std::unique_ptr<MenuBar> mMenuBar;
    QTemporaryDir mSaves;
    int mSaved = 0;
};

void TestSoak::initTestCase()
{
    testPlatform().executable = QStringLiteral(DOODLE_BUNDLE_EXECUTABLE);
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    App::instance()->bindMenuHandlers(*mMenuBar);
    mMenuBar->setFrontmostProvider(frontmostOpenWindow);
    App::instance()->Event_Open();
    // Qt 6.4's pixmap cache keeps the key of every button picture it has
    // drawn, and each new window's buttons have keys of their own: about
    // 5 KB a lesson that is Qt's, not the program's. Without the cache the
    // reading is the program's own.
    QPixmapCache::setCacheLimit(0);
}

LessonPageWindow* TestSoak::chooseLesson(int lesson)
{
    IndexWindow* index = wMain();
    control<QTabWidget>(index, "TabPanel1")->setCurrentIndex((lesson - 1) / 10);
    control<QPushButton>(index, QStringLiteral("bbLessonChoice%1").arg(lesson - 1))->click();
    settle();
    return LessonCatalogue::lookup(lesson).layout == LessonEntry::Layout::wWide ? wWide() : wTall();
}

void TestSoak::turnPages(LessonPageWindow* page, int turns)
{
    // Forward to the last page and back again, as far as the turns go.
    for (int i = 0; i < turns; ++i) {
        auto* next = control<QPushButton>(page, "bbNext");
        auto* previous = control<QPushButton>(page, "bbPrevious");
        const bool forward = (i / (page->pages().iMaxPageNumber - page->pages().iMinPageNumber)) % 2 == 0;
        QPushButton* turn = forward && next->isEnabled() ? next : previous->isEnabled() ? previous : next;
        turn->click();
    }
}

void TestSoak::setPenSize(LessonPageWindow* page, int pixels)
{
    auto* canvas = control<SketchCanv>(page, "cvDraw");
    while (canvas->pen.iPenSize.pixels() < pixels)
        control<QPushButton>(page, "bbBigger")->click();
    while (canvas->pen.iPenSize.pixels() > pixels)
        control<QPushButton>(page, "bbSmaller")->click();
}

void TestSoak::draw(LessonPageWindow* page, int stroke)
{
    // Every tool with every size in turn, now and then a colour or the eraser.
    const int tool = stroke % 3;
    const int size = 2 + 2 * (stroke / 3 % 15);
    control<QPushButton>(page, QStringLiteral("modeButn[%1]").arg(tool))->click();
    setPenSize(page, size);
    if (stroke % 7 == 0)
        control<QPushButton>(page, "bbEraser")->click();
    if (stroke % 5 == 0) {
        auto* strip = control<ColourStrip>(page, "cvPenColor");
        const QPoint cell(3 + stroke * 17 % (strip->width() - 6), strip->height() / 2);
        send(strip, QEvent::MouseButtonPress, cell, Qt::LeftButton);
        send(strip, QEvent::MouseButtonRelease, cell, Qt::NoButton);
    }
    auto* canvas = control<SketchCanv>(page, "cvDraw");
    const QSize area = canvas->size();
    auto at = [&](int step) {
        const double t = (stroke * kStepsEach + step) * 0.05;
        return QPoint(int(area.width() * (0.5 + 0.45 * std::sin(t * 1.3 + stroke))),
                      int(area.height() * (0.5 + 0.45 * std::cos(t * 0.7))));
    };
    send(canvas, QEvent::MouseButtonPress, at(0), Qt::LeftButton);
    for (int step = 1; step <= kStepsEach; ++step)
        send(canvas, QEvent::MouseMove, at(step), Qt::LeftButton);
    send(canvas, QEvent::MouseButtonRelease, at(kStepsEach), Qt::NoButton);
    settle();
}

void TestSoak::longSessionHoldsNothingBack()
{
    double rssStart = 0;
    int descriptorsStart = 0;
    double rssPeak = 0;
    for (int i = 0; i < kLessons; ++i) {
        if (i == kWarmUp) {
            rssStart = residentMiB();
            descriptorsStart = int(openFiles().size());
        }
        const int lesson = 1 + i * 7 % 50;  // every lesson, in a scattered order
        LessonPageWindow* page = chooseLesson(lesson);
        QVERIFY(page);
        QCOMPARE(page->pages().iPageNumber, LessonCatalogue::lookup(lesson).iFirstPage);
        turnPages(page, kTurnsEach);
        for (int s = 0; s < kStrokesEach; ++s)
            draw(page, i * kStrokesEach + s);
        mMenuBar->choose(QStringLiteral("EditUndo"));
        mMenuBar->choose(QStringLiteral("EditUndo"));
        mMenuBar->choose(QStringLiteral("EditRedo"));
        if (i % 5 == kSaveEvery[0] || i % 5 == kSaveEvery[1]) {
            testPlatform().saveAnswer = mSaves.filePath(QStringLiteral("Lesson %1.jpg").arg(lesson));
            mMenuBar->choose(QStringLiteral("FileSave"));
            mMenuBar->choose(QStringLiteral("FileClearDrawingSpace"));
            ++mSaved;
        }
        page->mReturnToIndex();
        settle();
        QCOMPARE(openWindows().size(), 1);
        // Every save went through, nothing ended the program.
        QVERIFY2(testPlatform().messages().isEmpty(), qPrintable(testPlatform().messages().join(u'\n')));
        QVERIFY(testPlatform().quits().isEmpty());
        testPlatform().clear();
        if (i >= kWarmUp)
            rssPeak = std::max(rssPeak, residentMiB());
    }
    const double rssEnd = residentMiB();
    const QStringList files = openFiles();
    qInfo("%d lessons, %d page turns, %d drag steps, %d saves", kLessons, kLessons * kTurnsEach,
          kLessons * kStrokesEach * kStepsEach, mSaved);
    qInfo("%s after the warm-up %.1f MiB, at the end %.1f MiB, at most %.1f MiB", kMemoryMeasure, rssStart,
          rssEnd, rssPeak);
    qInfo("open descriptors after the warm-up %d, at the end %d", descriptorsStart, int(files.size()));

    QVERIFY2(int(files.size()) <= descriptorsStart + kDescriptorTolerance, qPrintable(files.join(u'\n')));
    // Neither the pack nor a saved drawing stays open.
    for (const QString& file : files)
        QVERIFY2(!file.startsWith(mSaves.path()) && !file.endsWith(QLatin1String("ZLKResources")),
                 qPrintable(file));
    QVERIFY2(rssEnd - rssStart <= kRssToleranceMiB,
             qPrintable(QStringLiteral("grew by %1 MiB").arg(rssEnd - rssStart)));
    // Every save a whole picture of the canvas, and nothing half-written beside them.
    QCOMPARE(mSaved, kSaves);
    const QStringList saved = QDir(mSaves.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(!saved.isEmpty());
    for (const QString& name : saved) {
        QVERIFY2(name.startsWith(QLatin1String("Lesson ")) && name.endsWith(QLatin1String(".jpg")),
                 qPrintable(name));
        QImageReader reader(mSaves.filePath(name));
        const QImage picture = reader.read();
        QVERIFY2(!picture.isNull(), qPrintable(name + QStringLiteral(": ") + reader.errorString()));
        const int lesson = name.mid(7).chopped(4).toInt();
        const bool wide = LessonCatalogue::lookup(lesson).layout == LessonEntry::Layout::wWide;
        QCOMPARE(picture.size(), wide ? QSize(982, 341) : QSize(488, 706));
        QVERIFY2(std::any_of(picture.constBits(), picture.constBits() + picture.sizeInBytes(),
                             [](uchar c) { return c < 200; }),
                 qPrintable(name + QStringLiteral(" holds no drawing")));
    }
}

DOODLE_TEST_MAIN_ON(App, TestSoak)
#include "tst_soak.moc"
