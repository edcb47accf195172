#pragma once

#include "Platform.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QStringList>
#include <functional>

// The test seam: answers dialogs as the test set it up and records
// everything the program asked of the outside world, in order.
class RecordingPlatform final : public Platform {
public:
    // What the program did, in order: "message:<text>", "beep",
    // "sound:<item>:<volume>", "url:<address>", "save:<suggested name>",
    // "ask:<question>" (Save, Don't Save, Cancel), "offer:<question>" (Save,
    // Don't Save), "pagesetup", "print", "quit:<status>".
    QStringList events;
    // The folder each save dialog opened in, in order.
    QStringList saveFolders;
    // Each print job's document name and suggested file (a full path).
    QStringList printedDocuments;
    QStringList printFiles;

    // Answers.
    QString saveAnswer;  // empty: the learner cancels
    // The answers to the save questions, taken in order; once they run out
    // the learner says Don't Save.
    QList<SaveAnswer> saveQuestionAnswers;
    bool pageSetupAnswer = true;
    bool printAnswer = true;
    std::optional<SystemVersion> version = SystemVersion{6, 1, 0};
    QString executable;  // empty: the test binary itself
    // Runs as the save dialog closes, before the program writes: what the
    // world does meanwhile, such as another program deleting the folder.
    std::function<void()> whenSaveAnswered;

    // What came out of the printer: each sheet drawn on a page of
    // `sheetSize` (US Letter unless a test says otherwise, all of it
    // printable) at 2 pixels to the point.
    QList<QImage> sheets;
    QSizeF sheetSize{612, 792};
    static constexpr int kSheetScale = 2;

    // Convenience views of `events`.
    QStringList sounds() const;  // "<item>:<volume>"
    QStringList messages() const;
    int beeps() const;
    QList<int> quits() const;
    void clear()
    {
        events.clear();
        saveFolders.clear();
        printedDocuments.clear();
        printFiles.clear();
        sheets.clear();
        saveQuestionAnswers.clear();
        whenSaveAnswered = nullptr;
    }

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

private:
    QStringList withPrefix(const QString& prefix) const;
};

// The seam every test executable installs before its first test.
RecordingPlatform& testPlatform();
