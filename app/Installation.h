#pragma once

#include <QString>

// Where the installed files lie. The program always runs from a bundle:
// Doodlewise.app/Contents/MacOS/<executable>, with everything it reads in
// Doodlewise.app/Contents/Resources, on every platform.
namespace Installation {

// "Resources" beside the folder holding the executable.
QString resourceFolderFor(const QString& executablePath);
// The pack, found by the bundle's name from the folder that holds the bundle;
// a renamed bundle does not find it.
QString packPathFor(const QString& executablePath);
// A language's pack, found the same way, in the bundle's folder for that
// language: Doodlewise.app/Contents/Resources/de.lproj/ZLKResources.
QString packPathFor(const QString& executablePath, const QString& language);
// The pack of the first of `languages` that has one installed, else the
// English one.
QString chosenPackPathFor(const QString& executablePath, const QStringList& languages);

// The same for the running program, asked through the platform seam.
// resourceFolder() is empty when no such folder exists.
QString resourceFolder();
QString packPath();
// For the learner's languages (Languages::preferred()).
QString chosenPackPath();

}  // namespace Installation
