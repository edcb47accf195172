#include "QtPlatform.h"

#include "DeviceModule.h"
#include "FileTypes.h"
#include "MediaItems.h"
#include "OutputDevices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QUrl>

QtPlatform::QtPlatform()
{
    // Qt's file dialog writes its history, its folder and its view into
    // ~/.config/QtProject.conf whenever one closes. The program keeps no
    // settings between runs, so Qt's user settings go to a folder that lives
    // as long as the run: the dialog still remembers within it. Should no
    // such folder be had, Qt keeps its usual place.
    if (mQtSettings.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mQtSettings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mQtSettings.path());
    }
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
}

SaveAnswer QtPlatform::askToSave(const QString& question, bool canStay)
{
    // In the style of the program's other messages: no icon, no title.
    QMessageBox box(QMessageBox::NoIcon, QString(), question, QMessageBox::NoButton);
    QPushButton* save = box.addButton(QMessageBox::Save);
    QPushButton* dontSave = box.addButton(QMessageBox::Discard);
    dontSave->setText(QCoreApplication::translate("QtPlatform", "Don't Save"));
    QPushButton* cancel = canStay ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton(save);
    box.setEscapeButton(canStay ? cancel : dontSave);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == dontSave || !canStay)
        return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

std::unique_ptr<QFileDialog> QtPlatform::saveDialog(const QString& suggestedPath, const FileType& type)
{
    auto dialog = std::make_unique<QFileDialog>(nullptr, QString(), suggestedPath, type.filter());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(type.extension.mid(1));
    return dialog;
}

QString QtPlatform::askSaveFileName(const QString& suggestedPath, const FileType& type)
{
    const auto dialog = saveDialog(suggestedPath, type);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

OutputDevices* QtPlatform::devices()
{
    if (!mDevicesLooked) {
        mDevicesLooked = true;
        QString error;
        mDevices.reset(DeviceModule::load(QCoreApplication::applicationDirPath(), &error));
        if (!mDevices)
            qWarning("Doodlewise: no sounds and no printing: %s", qPrintable(error));
    }
    return mDevices.get();
}

void QtPlatform::print(const PrintJob& job)
{
    if (OutputDevices* out = devices())
        out->print(job);
    else
        showMessage(DeviceModule::printingUnavailableText());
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
    if (OutputDevices* out = devices())
        out->playSound(file, volume);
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
