// doodle-media: builds the installed pictures, sounds and page pack from
// the sources in resources/. Run by the build; see resources/lessons/FORMAT.md.
//
//   doodle-media lesson SOURCE PAGEDIR INDEXDIR
//   doodle-media pack [--deflate] OUTPUT PAGEDIR...
//   doodle-media decoration SOURCE WIDTH HEIGHT OUTPUT
//   doodle-media sounds OUTDIR
//   doodle-media preview SOURCE OUTDIR
//   doodle-media check SOURCE...   (the ink each page adds; faults fail)
//   doodle-media sheets LESSON OUTDIR SOURCE...
//   doodle-media pictures OUT.png SCALE PICTURE...   (small ones enlarged, pixels kept)
//   doodle-media steps SOURCE OUTFILE   (the lesson's step file)
//   doodle-media steps-check STEPDIR   (every page of the catalogue has its entry)
//   doodle-media extract LANG TSFILE SOURCE...   (the lessons' texts into a language's file)
//   doodle-media translate LANG TSFILE SOURCE ENGLISHDIR PAGEDIR   (a lesson's pages in a language)
//   doodle-media steps SOURCE OUTFILE LANG TSFILE   (the step file in a language)
#include "ContactSheet.h"
#include "LessonCheck.h"
#include "LessonRules.h"
#include "LessonSource.h"
#include "LessonTexts.h"
#include "OutputFile.h"
#include "PackWriter.h"
#include "PageRenderer.h"
#include "PaletteBmp.h"
#include "SoundSynth.h"
#include "StepWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>

namespace {

// Made on first use and shared by every command, so all messages to stderr pass through the one
// stream.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Returns 1 so each command can end with `return fail(...)` and hand the failure to main as the
// exit status.
int fail(const QString& message)
{
    err() << "doodle-media: " << message << Qt::endl;
    return 1;
}

// Every installed picture is an 8-bit BMP: a third of the bytes, and the
// program decodes it in a fraction of the time a 24-bit one takes.
bool writePaletteBmp(const QImage& picture, const QString& label, const QString& path, QString* error)
{
    // When encoding fails it sets `error` and returns nothing, and the && skips the write, so
    // `error` keeps the encoder's message.
    const auto encoded = PaletteBmp::encode(picture, label, error);
    return encoded && OutputFile::write(encoded->bmp, path, error);
}

std::optional<LessonSource> loadLesson(const QString& sourcePath, QString* error)
{
    return LessonSource::load(sourcePath, MediaCatalogue::lessons(), error);
}

// What keeps a lesson out of the build: an instruction too long for its
// panel, a page that adds nothing or draws over most of the picture, a
// source that breaks the rules of FORMAT.md.
QStringList faultsOf(const QString& path, const LessonSource& source, const PageRenderer& renderer,
                     QString* report = nullptr)
{
    QStringList faults;
    // overlongStep() gives 0 when every instruction fits, otherwise a 1-based step. The page is
    // firstPage + step - 1: with firstPage 40, step 3 is page 42.
    if (const int step = renderer.overlongStep())
        faults << QStringLiteral(
                      "%1: page %2 (step %3): the instruction does not fit its panel at %4 px; shorten it")
                      .arg(path)
                      .arg(source.row().firstPage + step - 1)
                      .arg(step)
                      .arg(PageRenderer::kSmallestText);
    // The lesson is measured even when no report is wanted, because its faults join the list
    // below. The list holds the overlong instruction first, then the FORMAT.md rules, then what
    // the measuring found.
    const LessonCheck check = LessonCheck::measure(path, source, renderer);
    if (report)
        *report = check.report();
    return faults + LessonRules::faults(path, source) + check.faults();
}

int lesson(const QStringList& a)
{
    if (a.size() != 3)
        return fail(QStringLiteral("usage: lesson SOURCE PAGEDIR INDEXDIR"));
    QString error;
    const auto source = loadLesson(a[0], &error);
    if (!source)
        return fail(error);
    QDir pages(a[1]);
    // mkpath also succeeds when the directory is already there, so a rebuild into the same folders
    // works.
    if (!pages.mkpath(QStringLiteral(".")) || !QDir().mkpath(a[2]))
        return fail(QStringLiteral("cannot make %1").arg(a[1]));
    // Pages of an earlier, longer version of the lesson must not linger.
    for (const QString& stale : pages.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        pages.remove(stale);
    const PageRenderer renderer(*source);
    // Faults are checked only after the old pages are gone, so a lesson that fails leaves no pages
    // behind in PAGEDIR for pack to collect.
    if (const QStringList faults = faultsOf(a[0], *source, renderer); !faults.isEmpty())
        return fail(faults.join(QStringLiteral("\ndoodle-media: ")));
    for (int step = 1; step <= source->stepCount(); ++step) {
        const int page = source->row().firstPage + step - 1;
        const QString label =
            QStringLiteral("page %1 (%2, step %3)").arg(page).arg(QFileInfo(a[0]).fileName()).arg(step);
        // Each page is named by its number alone, the name pack reads back as the page number.
        if (!writePaletteBmp(renderer.page(step), label, pages.filePath(QStringLiteral("%1.bmp").arg(page)),
                             &error))
            return fail(error);
    }
    const QString picture = source->row().indexPicture;
    // The index picture's name is used as the file name as it stands, extension and all. preview
    // chops its last four characters to save a PNG instead.
    if (!writePaletteBmp(renderer.indexPicture(),
                         QStringLiteral("index picture %1 (%2)").arg(picture, QFileInfo(a[0]).fileName()),
                         QDir(a[2]).filePath(picture), &error))
        return fail(error);
    return 0;
}

int pack(QStringList a)
{
    PackStorage storage = PackStorage::Stored;
    // --deflate is only recognised as the first argument. `a` is taken by value so it can be
    // removed here, leaving OUTPUT at a[0].
    if (!a.isEmpty() && a.first() == QLatin1String("--deflate")) {
        storage = PackStorage::Deflated;
        a.removeFirst();
    }
    if (a.isEmpty())
        return fail(QStringLiteral("usage: pack [--deflate] OUTPUT PAGEDIR..."));
    std::vector<std::pair<int, QString>> files;
    for (const QString& dir : a.mid(1))
        for (const QFileInfo& info : QDir(dir).entryInfoList({QStringLiteral("*.bmp")}, QDir::Files))
            files.push_back({info.completeBaseName().toInt(), info.filePath()});
    // Sorting the pairs puts the entries in page order, with the path breaking ties when two
    // directories hold the same page.
    std::sort(files.begin(), files.end());
    std::vector<PackEntry> entries;
    for (const auto& [page, path] : files) {
        QFile file(path);
        if (page < 1 || !file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot pack %1").arg(path));
        // The entry name is rebuilt from the number, so a file "007.bmp" is stored as "7.bmp".
        entries.push_back({QStringLiteral("%1.bmp").arg(page), file.readAll()});
    }
    QString error;
    if (!writePack(a[0], entries, storage, &error))
        return fail(error);
    return 0;
}

int decoration(const QStringList& a)
{
    if (a.size() != 4)
        return fail(QStringLiteral("usage: decoration SOURCE WIDTH HEIGHT OUTPUT"));
    // A WIDTH or HEIGHT that is not a number becomes 0.
    const QSize size(a[1].toInt(), a[2].toInt());
    QSvgRenderer svg(a[0]);
    if (!svg.isValid())
        return fail(QStringLiteral("%1: not a readable SVG file").arg(a[0]));
    // The drawing's own size must match exactly, so it is rendered one to one and never scaled.
    if (svg.defaultSize() != size)
        return fail(QStringLiteral("%1: must be %2 x %3").arg(a[0]).arg(size.width()).arg(size.height()));
    QImage image(size, QImage::Format_RGB32);
    // The image has no alpha, so it is painted white first; whatever the SVG leaves undrawn shows
    // as paper.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), size));
    p.end();
    QString error;
    if (!writePaletteBmp(image, QStringLiteral("decoration %1").arg(QFileInfo(a[3]).fileName()), a[3],
                         &error))
        return fail(error);
    return 0;
}

int sounds(const QStringList& a)
{
    if (a.size() != 1)
        return fail(QStringLiteral("usage: sounds OUTDIR"));
    QDir().mkpath(a[0]);
    for (const QString& name : SoundSynth::names()) {
        const std::vector<float> samples = SoundSynth::synthesise(name);
        // An empty sample list means the name has no recipe. The command stops at the first such
        // name, and the sounds before it stay written.
        if (samples.empty())
            return fail(QStringLiteral("there is no recipe for the sound %1").arg(name));
        QString error;
        if (!OutputFile::write(SoundSynth::wav(samples), QDir(a[0]).filePath(name + QStringLiteral(".wav")),
                               &error))
            return fail(error);
    }
    return 0;
}

ContactSheet pageSheet(const LessonSource& source, const QString& pngDir,
                       const QString& heading = LessonTexts::stepHeading())
{
    const PageRenderer renderer(source, heading);
    ContactSheet sheet;
    for (int step = 1; step <= source.stepCount(); ++step) {
        const int page = source.row().firstPage + step - 1;
        const QImage image = renderer.page(step);
        // With an empty pngDir only the sheet is made; sheets() passes one to skip the PNGs.
        if (!pngDir.isEmpty())
            image.save(QDir(pngDir).filePath(QStringLiteral("%1.png").arg(page)));
        sheet.add(QStringLiteral("page %1 (step %2)").arg(page).arg(step), image);
    }
    return sheet;
}

int preview(const QStringList& a)
{
    if (a.size() != 2)
        return fail(QStringLiteral("usage: preview SOURCE OUTDIR"));
    QString error;
    const auto source = loadLesson(a[0], &error);
    if (!source)
        return fail(error);
    QDir().mkpath(a[1]);
    // The author previews to mend faults, so they are shown, not fatal.
    QString report;
    // Faults are printed but the preview is still made and the exit status stays 0. The report
    // goes out before them.
    const QStringList faults = faultsOf(a[0], *source, PageRenderer(*source), &report);
    err() << report;
    for (const QString& fault : faults)
        err() << "doodle-media: " << fault << Qt::endl;
    const ContactSheet sheet = pageSheet(*source, a[1]);
    const bool tall = source->row().layout == PageLayout::Tall;
    sheet.render(tall ? 4 : 2, 982).save(QDir(a[1]).filePath(QStringLiteral("sheet.png")));
    PageRenderer(*source).indexPicture().save(
        QDir(a[1]).filePath(source->row().indexPicture.chopped(4) + QStringLiteral(".png")));
    err() << "wrote " << QDir(a[1]).absolutePath() << Qt::endl;
    return 0;
}

int check(const QStringList& a)
{
    if (a.isEmpty())
        return fail(QStringLiteral("usage: check SOURCE..."));
    QString error;
    QTextStream out(stdout);
    QStringList faults;
    // Every source's faults are gathered before any is printed, so one run names the faults of
    // every lesson. A source that cannot be loaded still stops the run at once.
    for (const QString& path : a) {
        const auto source = loadLesson(path, &error);
        if (!source)
            return fail(error);
        QString report;
        faults += faultsOf(path, *source, PageRenderer(*source), &report);
        out << report;
    }
    // Reports go to stdout and faults to stderr, so the flush puts every report out before the
    // faults.
    out.flush();
    for (const QString& fault : faults)
        err() << "doodle-media: " << fault << Qt::endl;
    return faults.isEmpty() ? 0 : 1;
}

int sheets(const QStringList& a)
{
    if (a.size() < 2)
        return fail(QStringLiteral("usage: sheets LESSON OUTDIR [--texts LANG TSFILE] SOURCE..."));
    QString error;
    // A LESSON that is not a number becomes 0.
    const int chosen = a[0].toInt();
    QDir().mkpath(a[1]);
    ContactSheet index;
    QStringList sources = a.mid(2);
    // A language's sheet shows the pages as that language's pack has them,
    // untranslated steps in English, so a translator sees what is left.
    std::optional<LessonTexts> texts;
    // value(0) gives an empty string when no sources are given, so the test needs no size check.
    // LANG, sources[1], is only skipped; TSFILE is sources[2].
    if (sources.value(0) == QLatin1String("--texts")) {
        if (sources.size() < 3)
            return fail(QStringLiteral("usage: sheets LESSON OUTDIR --texts LANG TSFILE SOURCE..."));
        texts = LessonTexts::read(sources[2], &error);
        if (!texts)
            return fail(error);
        sources = sources.mid(3);
    }
    // Sorting by path keeps the index sheet in the same order whatever order the files arrive in.
    std::sort(sources.begin(), sources.end());
    bool chosenFound = false;
    for (const QString& path : sources) {
        const auto source = loadLesson(path, &error);
        if (!source)
            return fail(error);
        // Every source joins the index sheet; only the chosen lesson gets a sheet of its pages.
        index.add(
            QStringLiteral("%1  %2").arg(source->row().lesson).arg(source->row().indexPicture.chopped(4)),
            PageRenderer(*source).indexPicture());
        if (source->row().lesson == chosen) {
            chosenFound = true;
            const bool tall = source->row().layout == PageLayout::Tall;
            const QString context = LessonTexts::contextOf(chosen);
            const LessonSource shown =
                texts ? source->withInstructions(texts->translate(context, source->instructions())) : *source;
            const QString heading =
                texts ? texts->translate(LessonTexts::pageContext(), LessonTexts::stepHeading())
                      : LessonTexts::stepHeading();
            if (texts)
                err() << "lesson " << chosen << ": " << texts->finishedCount(context, source->instructions())
                      << " of " << source->stepCount() << " instructions translated" << Qt::endl;
            pageSheet(shown, {}, heading)
                .render(tall ? 4 : 2, 982)
                .save(QDir(a[1]).filePath(
                    QStringLiteral("lesson-%1.png").arg(chosen, 2, 10, QLatin1Char('0'))));
        }
    }
    if (!index.isEmpty())
        index.render(10, 128).save(QDir(a[1]).filePath(QStringLiteral("index.png")));
    // A missing chosen lesson is only noted; the exit status stays 0 and the index is still
    // written.
    if (!chosenFound)
        err() << "doodle-media: lesson " << chosen << " has no source yet" << Qt::endl;
    err() << "contact sheets in " << QDir(a[1]).absolutePath() << Qt::endl;
    return 0;
}

int pictures(const QStringList& a)
{
    if (a.size() < 3)
        return fail(QStringLiteral("usage: pictures OUT.png SCALE PICTURE..."));
    // A SCALE of 0, a negative one or one that is not a number becomes 1.
    const int scale = std::max(1, a[1].toInt());
    ContactSheet sheet;
    for (const QString& path : a.mid(2)) {
        const QImage image(path);
        if (image.isNull())
            return fail(QStringLiteral("cannot read %1").arg(path));
        sheet.add(QStringLiteral("%1  %2 x %3")
                      .arg(QFileInfo(path).fileName())
                      .arg(image.width())
                      .arg(image.height()),
                  image.width() * scale <= 800 ? image.scaled(image.size() * scale) : image);
    }
    QDir().mkpath(QFileInfo(a[0]).absolutePath());
    if (!sheet.render(3, 1005).save(a[0]))
        return fail(QStringLiteral("cannot write %1").arg(a[0]));
    return 0;
}

// The names the source gives the parts of a lesson's drawing ("the door"),
// each once: the coach says them.
QStringList partNames(const LessonSource& source)
{
    // Names keep the order in which they first appear, and untitled parts are left out.
    QStringList names;
    for (const Step& step : source.steps())
        for (const StepPart& part : step.parts)
            if (!part.title.isEmpty() && !names.contains(part.title))
                names << part.title;
    return names;
}

int steps(const QStringList& a)
{
    if (a.size() != 2 && a.size() != 4)
        return fail(QStringLiteral("usage: steps SOURCE OUTFILE [LANG TSFILE]"));
    QString error;
    const auto source = loadLesson(a[0], &error);
    if (!source)
        return fail(error);
    // The step file is built from the source's own texts first; a language, when given, replaces
    // them afterwards.
    auto steps = StepWriter::build(*source, a[0], &error);
    if (!steps)
        return fail(error);
    if (a.size() == 4) {
        const auto texts = LessonTexts::read(a[3], &error);
        if (!texts)
            return fail(error);
        // Instructions and names in the language where they are translated.
        const QString context = LessonTexts::contextOf(source->row().lesson);
        // The pages are copied and edited, then a new LessonSteps is made from them with the same
        // lesson and page size.
        std::vector<StepPage> pages = steps->pages();
        for (StepPage& page : pages) {
            page.text = texts->translate(context, page.text);
            for (StepStroke& stroke : page.strokes)
                if (!stroke.name.isEmpty())
                    stroke.name = texts->translate(context, stroke.name);
        }
        steps = LessonSteps(steps->lesson(), steps->pageSize(), std::move(pages));
    }
    QDir().mkpath(QFileInfo(a[1]).absolutePath());
    if (!OutputFile::write(steps->toJson(), a[1], &error))
        return fail(error);
    return 0;
}

// Every lesson's instructions and part names into one language's file,
// keeping what is translated; run by `update_translations`.
int extract(const QStringList& a)
{
    if (a.size() < 3)
        return fail(QStringLiteral("usage: extract LANG TSFILE SOURCE..."));
    QString error;
    auto texts = LessonTexts::read(a[1], &error);
    if (!texts)
        return fail(error);
    // The language always comes from the command line, whatever the file said before.
    texts->language = a[0];
    texts->update(LessonTexts::pageContext(), {LessonTexts::stepHeading()},
                  {QStringLiteral("Over every page's instruction: %1 is the page's step, %2 how many the "
                                  "lesson has. Keep it short: it stands beside the progress dots.")});
    for (const QString& path : a.mid(2)) {
        const auto source = loadLesson(path, &error);
        if (!source)
            return fail(error);
        const LessonRow& row = source->row();
        // sources and notes are parallel lists, one note per text: first the instructions, then
        // the part names. A lesson that starts at page 40 with 3 steps notes "Page 40: step 1 of
        // 3" up to "Page 42: step 3 of 3".
        QStringList sources = source->instructions();
        QStringList notes;
        for (int step = 1; step <= source->stepCount(); ++step)
            notes << QStringLiteral("Page %1: step %2 of %3")
                         .arg(row.firstPage + step - 1)
                         .arg(step)
                         .arg(source->stepCount());
        for (const QString& name : partNames(*source)) {
            sources << name;
            notes << QStringLiteral(
                "A part of the drawing, as the coach names it: \"Nearly: %1 is missing.\"");
        }
        texts->update(LessonTexts::contextOf(row.lesson), sources, notes);
    }
    if (!texts->write(a[1], &error))
        return fail(error);
    return 0;
}

// One lesson's pages in one language. A lesson whose every instruction is
// translated is drawn in the language; one not finished yet takes its
// English pages, so no page mixes two languages. What is translated must
// fit its card at the lesson's one size, never below 18 px.
int translate(const QStringList& a)
{
    if (a.size() != 5)
        return fail(QStringLiteral("usage: translate LANG TSFILE SOURCE ENGLISHDIR PAGEDIR"));
    const QString& language = a[0];
    QString error;
    const auto source = loadLesson(a[2], &error);
    if (!source)
        return fail(error);
    const auto texts = LessonTexts::read(a[1], &error);
    if (!texts)
        return fail(error);
    const LessonRow& row = source->row();
    const QString context = LessonTexts::contextOf(row.lesson);
    const QString heading = texts->translate(LessonTexts::pageContext(), LessonTexts::stepHeading());
    const LessonSource translated =
        source->withInstructions(texts->translate(context, source->instructions()));
    const PageRenderer renderer(translated, heading);
    const QString name = QFileInfo(a[2]).fileName();
    // The fit is checked before it is known whether the lesson is finished. A translated
    // instruction that is too long fails the run even when its pages would have been copied from
    // English.
    if (const int step = renderer.overlongStep())
        return fail(
            QStringLiteral("%1: page %2 (%3, step %4): the %1 instruction does not fit its card at %5 px; "
                           "shorten the translation")
                .arg(language)
                .arg(row.firstPage + step - 1)
                .arg(name)
                .arg(step)
                .arg(PageRenderer::kSmallestText));
    if (!renderer.headingFits())
        return fail(
            QStringLiteral("%1: %2: the heading \"%3\" does not fit beside the progress dots; shorten it")
                .arg(language, name, heading));

    QDir pages(a[4]);
    if (!pages.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make %1").arg(a[4]));
    // QFile::copy does not overwrite an existing file, so the old pages must go before the copies
    // below.
    for (const QString& stale : pages.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        pages.remove(stale);
    // Only a lesson whose every instruction is translated is drawn. With 5 of 6 done, all 6
    // English pages are copied.
    const bool finished = texts->finishedCount(context, source->instructions()) == source->stepCount();
    for (int step = 1; step <= source->stepCount(); ++step) {
        const int page = row.firstPage + step - 1;
        const QString file = QStringLiteral("%1.bmp").arg(page);
        if (!finished) {
            if (!QFile::copy(QDir(a[3]).filePath(file), pages.filePath(file)))
                return fail(QStringLiteral("cannot copy %1 from %2").arg(file, a[3]));
            continue;
        }
        const QString label =
            QStringLiteral("%1 page %2 (%3, step %4)").arg(language).arg(page).arg(name).arg(step);
        if (!writePaletteBmp(renderer.page(step), label, pages.filePath(file), &error))
            return fail(error);
    }
    return 0;
}

// Reads every lesson's installed step file as the program does.
int stepsCheck(const QStringList& a)
{
    if (a.size() != 1)
        return fail(QStringLiteral("usage: steps-check STEPDIR"));
    QStringList faults;
    qint64 bytes = 0;
    // Every row of the catalogue is checked against what the program expects: the lesson, its
    // first and last page, and the page size of its layout.
    for (const LessonRow& row : MediaCatalogue::lessons().rows()) {
        const QString path = QDir(a[0]).filePath(LessonSteps::fileName(row.lesson));
        const LessonSteps::Expected expected{row.lesson, row.firstPage, row.lastPage,
                                             MediaCatalogue::pageSize(row.layout)};
        QString error;
        if (!LessonSteps::load(path, expected, &error))
            faults << error;
        // Sizes are summed even when a file fails to load; QFileInfo reports 0 for a file that is
        // not there.
        bytes += QFileInfo(path).size();
    }
    // The limit applies to all step files together, not to each one.
    if (bytes > StepWriter::kMostInstalledBytes)
        faults << QStringLiteral("the step files come to %1 bytes, more than %2")
                      .arg(bytes)
                      .arg(StepWriter::kMostInstalledBytes);
    for (const QString& fault : faults)
        err() << "doodle-media: " << fault << Qt::endl;
    return faults.isEmpty() ? 0 : 1;
}

// Each language's step files, read as the program reads them.
int stepsCheckLanguages(const QStringList& a)
{
    if (a.isEmpty())
        return fail(QStringLiteral("usage: steps-check-languages RESOURCEDIR LANG..."));
    for (const QString& language : a.mid(1))
        if (const int status = stepsCheck({QDir(a[0]).filePath(language + QStringLiteral(".lproj/steps"))}))
            return status;
    return 0;
}

// The offscreen platform complains about a missing runtime folder it never
// uses; a build log of 60 such lines hides the messages that matter.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Every other message is passed on to the handler that was in place before this one.
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    // Fonts and SVG need a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QGuiApplication is made, so what the platform prints while starting is
    // already filtered.
    standardHandler = qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // takeFirst leaves only the command's own arguments, which is the list each command's size
    // checks count.
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("lesson"))
        return lesson(args);
    if (command == QLatin1String("pack"))
        return pack(args);
    if (command == QLatin1String("decoration"))
        return decoration(args);
    if (command == QLatin1String("sounds"))
        return sounds(args);
    if (command == QLatin1String("preview"))
        return preview(args);
    if (command == QLatin1String("pictures"))
        return pictures(args);
    if (command == QLatin1String("sheets"))
        return sheets(args);
    if (command == QLatin1String("check"))
        return check(args);
    if (command == QLatin1String("steps"))
        return steps(args);
    if (command == QLatin1String("steps-check"))
        return stepsCheck(args);
    if (command == QLatin1String("steps-check-languages"))
        return stepsCheckLanguages(args);
    if (command == QLatin1String("extract"))
        return extract(args);
    if (command == QLatin1String("translate"))
        return translate(args);
    // An unknown or missing command prints the usage and exits with 1.
    return fail(QStringLiteral("usage: doodle-media "
                               "lesson|pack|decoration|sounds|preview|check|sheets|pictures|steps|steps-"
                               "check|extract|translate ..."));
}
