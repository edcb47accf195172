/*
 * Holds the program's one file type set as a function-local static built on first registration;
 * FileTypes1 registers it itself when start-up has not.
 */
#include "FileTypes.h"

#include <QtGlobal>

namespace {
const FileTypeSet* registered = nullptr;
}

void registerFileTypes()
{
    static const FileTypeSet types{
        FileType{QStringLiteral("JPEG"), QStringLiteral(".jpg"), QStringLiteral("JPEG"),
                 QStringLiteral("QKV9")},
    };
    registered = &types;
}

const FileTypeSet& FileTypes1()
{
    if (!registered)
        registerFileTypes();
    return *registered;
}
