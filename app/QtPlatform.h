#pragma once

#include "Platform.h"

// The product's seam: real dialogs, real sounds, the real browser.
class QtPlatform final : public Platform {
public:
    void showMessage(const QString& text) override;
    QString askSaveFileName(const QString& suggestedName, const FileType& type) override;
    bool runPageSetupDialog(QPrinter& printer) override;
    bool runPrintDialog(QPrinter& printer) override;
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
    bool mQuitRequested = false;
    int mExitStatus = 0;
};
