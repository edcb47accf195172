#pragma once

#include <QString>
#include <functional>
#include <optional>

class SoundItem;
struct FileType;
struct PrintJob;

// The learner's answer when a drawing with changes is about to go.
enum class SaveAnswer { Save, DontSave, Cancel };

// A host system's version, as far as the start-up check needs it.
struct SystemVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    friend auto operator<=>(const SystemVersion&, const SystemVersion&) = default;
};

// The one seam for everything that is modal or reaches outside the program:
// dialogs, sounds, the browser, the host system and quitting. The product
// installs the Qt implementation; tests install a recording fake, so no test
// ever blocks on a dialog or makes a noise.
class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box; returns once the learner has dismissed it.
    virtual void showMessage(const QString& text) = 0;
    // Modal question whether to save the drawing first: Save (the default)
    // and Don't Save, and Cancel when `canStay` (then Escape is Cancel;
    // without it Escape is Don't Save).
    virtual SaveAnswer askToSave(const QString& question, bool canStay) = 0;
    // Modal save dialog offering `type`, opening at `suggestedPath` (a full
    // path: the folder and the suggested name); the chosen path, or empty
    // on cancel.
    virtual QString askSaveFileName(const QString& suggestedPath, const FileType& type) = 0;
    // Prints `job`: the page-setup dialog, then the print dialog, both
    // without a parent window and from default settings; either cancelled
    // ends it silently.
    virtual void print(const PrintJob& job) = 0;

    virtual void beep() = 0;
    // Sets the sound's volume (0 to 100) and starts it without waiting; every
    // play of an item uses the same sound object. A sound that is not
    // installed is skipped silently.
    virtual void playSound(SoundItem& sound, int volume) = 0;
    virtual void openUrl(const QString& address) = 0;

    // Nothing when the host does not say.
    virtual std::optional<SystemVersion> systemVersion() = 0;
    // Absolute path of the running executable, symlinks resolved.
    virtual QString executablePath() = 0;
    // Ends the event loop with `status`; callers return right after.
    virtual void quit(int status) = 0;
};

Platform& platform();
// Installs the seam in use; the caller keeps ownership.
void setPlatform(Platform* seam);
