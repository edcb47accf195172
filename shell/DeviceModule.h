#pragma once

#include <QString>

class OutputDevices;

// Finds the module of sounds and printing beside the program and makes its
// OutputDevices. The module stays loaded for the rest of the run.
class DeviceModule {
public:
    // The module's file name in `folder`.
    static QString path(const QString& folder);
    // The module's devices, or nullptr with the reason in `error` when the
    // module is missing or is not ours. The caller owns the result.
    static OutputDevices* load(const QString& folder, QString* error = nullptr);

    // What the learner is told when Print finds no module.
    static QString printingUnavailableText();
};
