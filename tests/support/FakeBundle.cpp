/*
 * Builds a bundle-shaped folder tree inside a temporary directory and points the recording seam's
 * executable path into it for as long as the object lives, putting the earlier path back when it
 * goes. Resource files go in either copied from elsewhere or written from bytes.
 */
#include "FakeBundle.h"

#include "RecordingPlatform.h"

#include <QDir>
#include <QFile>

// mBundle can be built from mDir's path here because mDir is declared before it and so is
// constructed first.
FakeBundle::FakeBundle(const QString& bundleName)
    : mBundle(QDir(mDir.path()).filePath(bundleName)), mPrevious(testPlatform().executable)
{
    QDir().mkpath(mBundle + QStringLiteral("/Contents/MacOS"));
    QDir().mkpath(resources());
    testPlatform().executable = executable();
}

FakeBundle::~FakeBundle()
{
    testPlatform().executable = mPrevious;
}

QString FakeBundle::executable() const
{
    return mBundle + QStringLiteral("/Contents/MacOS/Doodlewise");
}

QString FakeBundle::resources() const
{
    return mBundle + QStringLiteral("/Contents/Resources");
}

QString FakeBundle::packPath() const
{
    return resources() + QStringLiteral("/ZLKResources");
}

bool FakeBundle::install(const QString& source, const QString& name) const
{
    const QString target = QDir(resources()).filePath(name);
    // QFile::copy will not overwrite an existing file, so an earlier copy under the same name is
    // removed first.
    QFile::remove(target);
    return QFile::copy(source, target);
}

bool FakeBundle::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(QDir(resources()).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
