#include "RecordingPlatform.h"

#include "MediaItems.h"

#include <QCoreApplication>
#include <QPainter>

RecordingPlatform& testPlatform()
{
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

QString RecordingPlatform::askSaveFileName(const QString& suggestedName, const FileType&)
{
    events << QStringLiteral("save:") + suggestedName;
    if (whenSaveAnswered)
        whenSaveAnswered();
    return saveAnswer;
}

void RecordingPlatform::printSheet(const std::function<void(QPainter&)>& paint)
{
    events << QStringLiteral("pagesetup");
    if (!pageSetupAnswer)
        return;
    events << QStringLiteral("print");
    if (!printAnswer)
        return;
    QImage sheet(612 * kSheetScale, 792 * kSheetScale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(kSheetScale, kSheetScale);
    paint(painter);
    painter.end();
    sheets << sheet;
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
    return executable.isEmpty() ? QCoreApplication::applicationFilePath() : executable;
}

void RecordingPlatform::quit(int status)
{
    events << QStringLiteral("quit:%1").arg(status);
}
