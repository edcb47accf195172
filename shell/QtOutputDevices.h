#pragma once

#include "OutputDevices.h"

#include <QHash>
#include <memory>

class QSoundEffect;

// The sounds and the printing of the program, in the module loaded on
// first use.
class QtOutputDevices final : public OutputDevices {
public:
    QtOutputDevices();
    ~QtOutputDevices() override;

    void playSound(const QString& file, int volume) override;
    void print(const PrintJob& job) override;

private:
    // One sound object per file, made at its first play.
    QHash<QString, std::shared_ptr<QSoundEffect>> mSounds;
};
