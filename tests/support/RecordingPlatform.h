#pragma once

#include "Platform.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

// The test seam: answers dialogs as the test set it up and records
// everything the program asked of the outside world, in order.
class RecordingPlatform final : public Platform {
public:
    // What the program did, in order: "message:<text>", "beep",
    // "sound:<item>:<volume>", "url:<address>", "save:<suggested name>",
    // "pagesetup", "print", "quit:<status>".
    QStringList events;

    // Answers.
    QString saveAnswer;                       // empty: the learner cancels
    bool pageSetupAnswer = true;
    bool printAnswer = true;
    std::function<void(QPrinter&)> preparePrinter;  // e.g. print to a PDF file
    std::optional<SystemVersion> version = SystemVersion{6, 1, 0};
    QString executable;                       // empty: the test binary itself

    // Convenience views of `events`.
    QStringList sounds() const;               // "<item>:<volume>"
    QStringList messages() const;
    int beeps() const;
    QList<int> quits() const;
    void clear() { events.clear(); }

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

private:
    QStringList withPrefix(const QString& prefix) const;
};

// The seam every test executable installs before its first test.
RecordingPlatform& testPlatform();
