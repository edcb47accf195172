/*
 * Loads the sound-and-printing module from a folder and calls its one exported factory. path names
 * the file; load reports why it failed.
 */
#include "DeviceModule.h"

#include "OutputDevices.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

const char* const kModuleName = "doodle_devices";

}  // namespace

QString DeviceModule::path(const QString& folder)
{
    // For the folder "/opt/doodle" this gives "/opt/doodle/libdoodle_devices.so".
    return QDir(folder).filePath(QStringLiteral("lib%1.so").arg(QLatin1String(kModuleName)));
}

OutputDevices* DeviceModule::load(const QString& folder, QString* error)
{
    QLibrary module(path(folder));
    // resolve() loads the file itself. It yields null both when the file cannot load and when the
    // entry is absent, and errorString() gives the reason.
    auto create = reinterpret_cast<CreateOutputDevices>(module.resolve(DOODLE_OUTPUT_DEVICES_ENTRY));
    if (!create) {
        if (error)
            *error = module.errorString();
        return nullptr;
    }
    // QLibrary leaves the module loaded when it goes: the devices live on.
    return create();
}

QString DeviceModule::printingUnavailableText()
{
    return QCoreApplication::translate("DeviceModule",
                                       "Printing is not available: a part of Doodlewise is missing.\n\n"
                                       "Please install Doodlewise again.");
}
