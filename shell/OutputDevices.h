#pragma once

#include "PrintJob.h"

#include <QString>

// What the program reaches through Qt Multimedia and Qt Print Support:
// playing a sound and printing a sheet. Both live in a module of their own
// beside the program (DeviceModule loads it), so that starting the program
// does not load those libraries and everything they bring; the module is
// loaded at the first sound or print.
class OutputDevices {
public:
    virtual ~OutputDevices() = default;

    // Plays the WAV file at `volume` (0 to 100) without waiting; every play
    // of one file uses the same sound object.
    virtual void playSound(const QString& file, int volume) = 0;
    // The page-setup dialog, then the print dialog, then the job's sheets;
    // either dialog cancelled ends it silently.
    virtual void print(const PrintJob& job) = 0;
};

// The module's one entry point, by this name.
#define DOODLE_OUTPUT_DEVICES_ENTRY "doodleCreateOutputDevices"
using CreateOutputDevices = OutputDevices* (*)();
