#pragma once

#include "Platform.h"

#include <QImage>
#include <QList>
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
    QString saveAnswer;  // empty: the learner cancels
    bool pageSetupAnswer = true;
    bool printAnswer = true;
    std::optional<SystemVersion> version = SystemVersion{6, 1, 0};
    QString executable;  // empty: the test binary itself
    // Runs as the save dialog closes, before the program writes: what the
    // world does meanwhile, such as another program deleting the folder.
    std::function<void()> whenSaveAnswered;

    // What came out of the printer: each sheet drawn on a US Letter page
    // at 2 pixels to the point.
    QList<QImage> sheets;
    static constexpr int kSheetScale = 2;

    // Convenience views of `events`.
    QStringList sounds() const;  // "<item>:<volume>"
    QStringList messages() const;
    int beeps() const;
    QList<int> quits() const;
    void clear()
    {
        events.clear();
        sheets.clear();
        whenSaveAnswered = nullptr;
    }

    void showMessage(const QString& text) override;
    QString askSaveFileName(const QString& suggestedName, const FileType& type) override;
    void printSheet(const std::function<void(QPainter&)>& paint) override;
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
