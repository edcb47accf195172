/*
 * Records each request the program makes of the outside world as a prefixed string in events, and
 * answers dialogs from fields a test set beforehand. The views filter events by prefix and strip
 * it, so "quit:3" comes back from quits() as 3. testPlatform hands out one shared instance, so
 * everything recorded stays until clear() is called.
 */
#include "RecordingPlatform.h"

#include "MediaItems.h"
#include "PrintJob.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

RecordingPlatform& testPlatform()
{
    // Created on the first call, then the same object for every later test in the executable.
    static RecordingPlatform seam;
    return seam;
}

QStringList RecordingPlatform::withPrefix(const QString& prefix) const
{
    QStringList found;
    for (const QString& e : events)
        if (e.startsWith(prefix))
            found << e.mid(prefix.size());
    return found;
}

QStringList RecordingPlatform::sounds() const
{
    return withPrefix(QStringLiteral("sound:"));
}

QStringList RecordingPlatform::messages() const
{
    return withPrefix(QStringLiteral("message:"));
}

int RecordingPlatform::beeps() const
{
    return int(events.count(QStringLiteral("beep")));
}

QList<int> RecordingPlatform::quits() const
{
    QList<int> statuses;
    for (const QString& s : withPrefix(QStringLiteral("quit:")))
        statuses << s.toInt();
    return statuses;
}

void RecordingPlatform::showMessage(const QString& text)
{
    events << QStringLiteral("message:") + text;
}

SaveAnswer RecordingPlatform::askToSave(const QString& question, bool canStay)
{
    events << (canStay ? QStringLiteral("ask:") : QStringLiteral("offer:")) + question;
    const SaveAnswer answer =
        saveQuestionAnswers.isEmpty() ? SaveAnswer::DontSave : saveQuestionAnswers.takeFirst();
    // Without Cancel, Escape means Don't Save.
    return !canStay && answer == SaveAnswer::Cancel ? SaveAnswer::DontSave : answer;
}

QString RecordingPlatform::askSaveFileName(const QString& suggestedPath, const FileType&)
{
    // A suggested "/a/b/Lesson 3.jpg" records the event "save:Lesson 3.jpg" and the folder "/a/b".
    const QFileInfo suggested(suggestedPath);
    events << QStringLiteral("save:") + suggested.fileName();
    saveFolders << suggested.absolutePath();
    // The hook runs before the answer goes back, so whatever it changes is already in place when
    // the program writes.
    if (whenSaveAnswered)
        whenSaveAnswered();
    return saveAnswer;
}

void RecordingPlatform::print(const PrintJob& job)
{
    events << QStringLiteral("pagesetup");
    // A declined page setup stops before "print" is recorded; a declined print records both events
    // but no job and no sheets.
    if (!pageSetupAnswer)
        return;
    events << QStringLiteral("print");
    if (!printAnswer)
        return;
    printedDocuments << job.documentName;
    printFiles << job.fileName;
    const int count = job.sheetCount(sheetSize);
    for (int i = 0; i < count; ++i) {
        // With the default 612 x 792 point sheet and a scale of 2, each sheet is 1224 x 1584
        // pixels, filled white; the painter is scaled so the job paints in points.
        QImage sheet((sheetSize * kSheetScale).toSize(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.scale(kSheetScale, kSheetScale);
        job.paint(painter, sheetSize, i);
        painter.end();
        sheets << sheet;
    }
}

void RecordingPlatform::beep()
{
    events << QStringLiteral("beep");
}

void RecordingPlatform::playSound(SoundItem& sound, int volume)
{
    events << QStringLiteral("sound:%1:%2").arg(QString::fromLatin1(sound.name())).arg(volume);
}

void RecordingPlatform::openUrl(const QString& address)
{
    events << QStringLiteral("url:") + address;
}

std::optional<SystemVersion> RecordingPlatform::systemVersion()
{
    return version;
}

QString RecordingPlatform::executablePath()
{
    // An empty executable falls back to the running test binary.
    return executable.isEmpty() ? QCoreApplication::applicationFilePath() : executable;
}

void RecordingPlatform::quit(int status)
{
    events << QStringLiteral("quit:%1").arg(status);
}
