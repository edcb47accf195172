#pragma once

#include "Platform.h"

#include <QTemporaryDir>

#include <memory>

class OutputDevices;
class QFileDialog;

// The product's seam: real dialogs, real sounds, the real browser. Sounds
// and printing come from the module DeviceModule loads at the first of
// them; without it sounds stay silent and printing says it is unavailable.
// Qt's own settings, the file dialog's history among them, last as long as
// the seam and are kept nowhere in the user's home.
class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void showMessage(const QString& text) override;
    SaveAnswer askToSave(const QString& question, bool canStay) override;
    QString askSaveFileName(const QString& suggestedPath, const FileType& type) override;
    void print(const PrintJob& job) override;
    void beep() override;
    void playSound(SoundItem& sound, int volume) override;
    void openUrl(const QString& address) override;
    std::optional<SystemVersion> systemVersion() override;
    QString executablePath() override;
    void quit(int status) override;

    // A quit asked for before the event loop started has nothing to end;
    // main() checks this before it enters the loop.
    bool quitRequested() const { return mQuitRequested; }
    int exitStatus() const { return mExitStatus; }

    // The save dialog askSaveFileName shows, opening at `suggestedPath`.
    static std::unique_ptr<QFileDialog> saveDialog(const QString& suggestedPath, const FileType& type);

private:
    // The module's devices, loaded at the first call; nullptr without it.
    OutputDevices* devices();

    // Where Qt's user settings go for this run; removed with the seam.
    QTemporaryDir mQtSettings;
    bool mQuitRequested = false;
    int mExitStatus = 0;
    bool mDevicesLooked = false;
    std::unique_ptr<OutputDevices> mDevices;
};
