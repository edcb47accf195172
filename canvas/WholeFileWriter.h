#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Puts bytes in place of a file in one step, so that the file is always
// either the whole old one or the whole new one: they go to a hidden
// temporary file beside it first, which is renamed over it once written
// and on the disk.
//
// The target must be a regular file, a link to one (then the file it
// points to is replaced and the link stays, as editors do) or not exist
// yet. A folder, device, pipe or socket, or a link to one or to nothing,
// is refused, with words that say what it is.
//
// The temporary file is ".<name>.doodlewise-XXXXXX" beside the target, or
// ".doodlewise-<8 hex digits>-XXXXXX" (the digits from the target's name)
// where the first would be too long a name. One left behind by a save that
// was killed is removed by the next save to the same target; a save under
// way keeps its own locked, so no other save takes it for a stale one.
class WholeFileWriter {
    Q_DECLARE_TR_FUNCTIONS(WholeFileWriter)

public:
    // True when the whole file was written; otherwise `error` says why, in
    // the system's own words wherever it gave a reason.
    static bool write(const QString& path, const QByteArray& bytes, QString* error);
};
