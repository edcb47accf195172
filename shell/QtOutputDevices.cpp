#include "QtOutputDevices.h"

#include <QAudio>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSoundEffect>
#include <QUrl>

QtOutputDevices::QtOutputDevices() = default;
QtOutputDevices::~QtOutputDevices() = default;

void QtOutputDevices::playSound(const QString& file, int volume)
{
    std::shared_ptr<QSoundEffect>& effect = mSounds[file];
    if (!effect) {
        effect = std::make_shared<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));
    }
    // 0 to 100 is a loudness scale; the audio output wants linear gain.
    const float level = qBound(0, volume, 100) / 100.0f;
    effect->setVolume(
        QAudio::convertVolume(level, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
    effect->play();
}

void QtOutputDevices::printSheet(const std::function<void(QPainter&)>& paint)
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

extern "C" Q_DECL_EXPORT OutputDevices* doodleCreateOutputDevices()
{
    return new QtOutputDevices;
}
