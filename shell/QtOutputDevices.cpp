#include "QtOutputDevices.h"

#include <QAudio>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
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

void QtOutputDevices::print(const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.documentName);
    // Without a printer the dialog can only print to a file: it offers the
    // job's own name and folder rather than print.pdf where the program
    // was started. A file name would also preselect the file where there
    // are printers, so it is given only where there are none.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(job.fileName);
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
    const QSizeF area = printer.pageLayout().paintRect(QPageLayout::Point).size();
    const int sheets = job.sheetCount(area);
    for (int i = 0; i < sheets; ++i) {
        if (i > 0 && !printer.newPage())
            return;
        painter.save();
        job.paint(painter, area, i);
        painter.restore();
    }
}

extern "C" Q_DECL_EXPORT OutputDevices* doodleCreateOutputDevices()
{
    return new QtOutputDevices;
}
