#include "QtPlatform.h"

#include "FileTypes.h"
#include "MediaItems.h"

#include <QApplication>
#include <QAudio>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
}

QString QtPlatform::askSaveFileName(const QString& suggestedName, const FileType& type)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString start = QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(suggestedName);
    QFileDialog dialog(nullptr, QString(), start, type.filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(type.extension.mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtPlatform::printSheet(const std::function<void(QPainter&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPageSetupDialog setup(&printer, nullptr);
    if (setup.exec() != QDialog::Accepted)
        return;
    QPrintDialog print(&printer, nullptr);
    if (print.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    // A printer that cannot start the job has already told the learner.
    if (!painter.begin(&printer))
        return;
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    paint(painter);
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::playSound(SoundItem& sound, int volume)
{
    const QString file = sound.get();
    if (file.isEmpty())
        return;
    std::unique_ptr<QSoundEffect>& effect = mSounds[&sound];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));
    }
    // 0 to 100 is a loudness scale; the audio output wants linear gain.
    const float level = qBound(0, volume, 100) / 100.0f;
    effect->setVolume(
        QAudio::convertVolume(level, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
    effect->play();
}

void QtPlatform::openUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

std::optional<SystemVersion> QtPlatform::systemVersion()
{
#ifdef Q_OS_MACOS
    const auto os = QOperatingSystemVersion::current();
    if (os.majorVersion() < 0)
        return std::nullopt;
    return SystemVersion{os.majorVersion(), qMax(0, os.minorVersion()), qMax(0, os.microVersion())};
#else
    // The kernel release, for example "6.1.0-18-amd64".
    static const QRegularExpression leading(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    const auto match = leading.match(QSysInfo::kernelVersion());
    if (!match.hasMatch())
        return std::nullopt;
    return SystemVersion{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
#endif
}

QString QtPlatform::executablePath()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

void QtPlatform::quit(int status)
{
    mQuitRequested = true;
    mExitStatus = status;
    // exit() rather than quit(): it ends every running loop, modal ones
    // included, and asks no window whether it may close.
    QCoreApplication::exit(status);
}
