// doodle-pack [--deflate] OUTPUT FOLDER
// Packs every "<page>.bmp" of FOLDER into the resource pack OUTPUT.
#include "PackWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name; --deflate counts only as the first argument, before OUTPUT
    // and FOLDER.
    QStringList args = app.arguments().mid(1);
    PackStorage storage = PackStorage::Stored;
    if (!args.isEmpty() && args.first() == QLatin1String("--deflate")) {
        storage = PackStorage::Deflated;
        args.removeFirst();
    }
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: doodle-pack [--deflate] OUTPUT FOLDER\n";
        // Exit code 2 marks bad usage, 1 any other failure.
        return 2;
    }

    // Keeps only names like 12.bmp; leading zeros, as in 012.bmp or 0.bmp, do not match.
    static const QRegularExpression pageName(QStringLiteral("^[1-9][0-9]*\\.bmp$"));
    QDir folder(args.at(1));
    QStringList names = folder.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& n) { return !pageName.match(n).hasMatch(); }),
                names.end());
    // Orders numerically after chopping ".bmp", so 2.bmp precedes 10.bmp.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.chopped(4).toInt() < b.chopped(4).toInt();
    });

    std::vector<PackEntry> entries;
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        // Any unreadable page stops before writePack runs, leaving an existing pack untouched.
        if (!file.open(QIODevice::ReadOnly)) {
            err << "cannot read " << file.fileName() << "\n";
            return 1;
        }
        entries.push_back({name, file.readAll()});
    }
    QString error;
    if (!writePack(args.at(0), entries, storage, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
