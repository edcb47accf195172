#pragma once

#include "Platform.h"

#include <memory>

class OutputDevices;

// The product's seam: real dialogs, real sounds, the real browser. Sounds
// and printing come from the module DeviceModule loads at the first of
// them; without it sounds stay silent and printing says it is unavailable.
class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void showMessage(const QString& text) override;
    QString askSaveFileName(const QString& suggestedName, const FileType& type) override;
    void printSheet(const std::function<void(QPainter&)>& paint) override;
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

private:
    // The module's devices, loaded at the first call; nullptr without it.
    OutputDevices* devices();

    bool mQuitRequested = false;
    int mExitStatus = 0;
    bool mDevicesLooked = false;
    std::unique_ptr<OutputDevices> mDevices;
};
