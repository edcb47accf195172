// doodle-screenshots OUTDIR: pictures of the program's own windows, drawn
// offscreen with the media the build installed, for the README and the
// software-centre metadata (`make screenshots`). The lesson pages carry a
// drawing made with the program's own tools.
#include "Controls.h"
#include "DocumentWindow.h"
#include "HelpWindow.h"
#include "IndexWindow.h"
#include "LessonCatalogue.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "RecordingPlatform.h"
#include "SketchCanv.h"
#include "StartedGlobals.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextStream>
#include <initializer_list>

namespace {

// One press, drag and release of the tool whose toggle is `toggle` (0 pen,
// 1 line, 2 oval), through the points given.
void draw(LessonPageWindow* page, int toggle, QColor colour, int size, std::initializer_list<QPoint> points)
{
    control<QPushButton>(page, QStringLiteral("modeButn[%1]").arg(toggle))->click();
    auto* canvas = control<SketchCanv>(page, QStringLiteral("cvDraw"));
    canvas->pen.c = colour;
    canvas->pen.iPenSize = PenSize::atMost(size);
    const QPoint first = *points.begin();
    canvas->Event_MouseDown(first.x(), first.y());
    for (const QPoint& p : points)
        canvas->Event_MouseDrag(p.x(), p.y());
    const QPoint last = *(points.end() - 1);
    canvas->Event_MouseUp(last.x(), last.y());
}

LessonPageWindow* openLesson(int lesson, int pagesOn)
{
    useStartedGlobals(lesson);
    auto* page = new LessonPageWindow(LessonCatalogue::lookup(lesson).layout);
    page->Event_Open();
    page->show();
    for (int i = 0; i < pagesOn; ++i)
        control<QPushButton>(page, QStringLiteral("bbNext"))->click();
    return page;
}

// A dog after the wide lesson's first steps: body, head, nose, eye, ear,
// legs and tail.
DocumentWindow* wideLesson()
{
    LessonPageWindow* page = openLesson(1, 3);
    const QColor brown(0x8a, 0x54, 0x28);
    draw(page, 2, brown, 4, {{360, 110}, {610, 226}});
    draw(page, 2, brown, 4, {{580, 40}, {672, 132}});
    draw(page, 2, Qt::black, 6, {{660, 74}, {722, 108}});
    for (int x : {400, 440, 530, 570})
        draw(page, 1, brown, 4, {{x, 212}, {x, 290}});
    draw(page, 0, brown, 6, {{362, 160}, {340, 140}, {326, 112}, {322, 86}});
    draw(page, 0, brown, 8, {{600, 52}, {592, 80}, {602, 104}});
    draw(page, 0, Qt::black, 12, {{640, 70}, {641, 71}});
    return page;
}

// A tree: a trunk, a crown of ovals, apples and the ground.
DocumentWindow* tallLesson()
{
    LessonPageWindow* page = openLesson(5, 2);
    const QColor brown(0x8a, 0x54, 0x28);
    const QColor green(0x3a, 0xa8, 0x45);
    draw(page, 1, Qt::black, 4, {{40, 600}, {448, 600}});
    draw(page, 1, brown, 8, {{214, 600}, {222, 380}});
    draw(page, 1, brown, 8, {{274, 600}, {266, 380}});
    draw(page, 2, green, 6, {{110, 180}, {380, 420}});
    draw(page, 2, green, 4, {{150, 120}, {330, 280}});
    for (QPoint apple : {QPoint(180, 260), QPoint(290, 300), QPoint(230, 200), QPoint(320, 220)})
        draw(page, 0, QColor(0xe0, 0x26, 0x2b), 20, {apple, apple + QPoint(1, 1)});
    draw(page, 0, green, 8, {{60, 598}, {70, 580}, {80, 598}, {90, 584}, {100, 598}});
    return page;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: doodle-screenshots OUTDIR" << Qt::endl;
        return 1;
    }
    app.setQuitOnLastWindowClosed(false);
    RecordingPlatform& seam = testPlatform();
    setPlatform(&seam);
    seam.executable = QStringLiteral(DOODLE_BUNDLE_EXECUTABLE);
    MenuBar menuBar;
    installMenuBar(&menuBar);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));

    const auto save = [&](DocumentWindow* window, const char* name) {
        window->show();
        const QString file = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        const bool saved = window->grab().save(file);
        DocumentWindow::deleteAll();
        if (!saved)
            QTextStream(stderr) << "doodle-screenshots: cannot write " << file << Qt::endl;
        return saved;
    };
    useStartedGlobals();
    auto* index = new IndexWindow;
    index->Event_Open();
    bool ok = save(index, "index");
    ok = save(wideLesson(), "lesson-wide") && ok;
    ok = save(tallLesson(), "lesson-tall") && ok;
    useStartedGlobals();
    ok = save(new HelpWindow, "help") && ok;
    if (!seam.messages().isEmpty()) {
        QTextStream(stderr) << "doodle-screenshots: " << seam.messages().join(QLatin1Char('\n')) << Qt::endl;
        return 1;
    }
    return ok ? 0 : 1;
}
