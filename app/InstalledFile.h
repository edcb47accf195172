#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads one file of the installation whole, taking nothing on trust: what
// lies there may have been changed, replaced or linked elsewhere since it
// was installed. Only a regular file is read (a link is followed to one);
// a device, pipe, socket or folder is refused without being read, and a
// pipe cannot hold the program up, as the file is opened without waiting.
// A file over `maxBytes` is refused by its size before anything is read,
// and one that grows past it while being read is refused too, so no more
// than `maxBytes` + 1 bytes are ever held. Each reader states its own cap
// beside it.
//
// A refusal is logged once, as a warning naming the file and the reason
// (category "doodlewise.media"); a file that is simply not there is not a
// refusal, and is logged only at the info level.
class InstalledFile {
public:
    static std::optional<QByteArray> read(const QString& path, qint64 maxBytes);
};
