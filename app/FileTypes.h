#pragma once

#include <QString>

// A kind of file the program writes, as the save dialog offers it.
struct FileType {
    QString name;
    QString extension;  // with the dot
    QString macType;
    QString macCreator;

    // "JPEG (*.jpg)", the form a file dialog's filter takes.
    QString filter() const { return name + QStringLiteral(" (*") + extension + QLatin1Char(')'); }
};

// The program's file types; the save dialog asks for FileTypes1.JPEG.
struct FileTypeSet {
    FileType JPEG;
};

// Start-up registers the set before anything else uses it.
void registerFileTypes();
const FileTypeSet& FileTypes1();
