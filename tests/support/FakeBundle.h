#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away Doodlewise.app in a temporary folder, with the recording seam
// pointed at its executable, so media and pack look-ups find what a test puts
// there. The previous executable path is restored when it goes.
class FakeBundle {
public:
    explicit FakeBundle(const QString& bundleName = QStringLiteral("Doodlewise.app"));
    ~FakeBundle();
    FakeBundle(const FakeBundle&) = delete;
    FakeBundle& operator=(const FakeBundle&) = delete;

    QString root() const { return mDir.path(); }
    QString executable() const;
    QString resources() const;  // <bundle>/Contents/Resources
    QString packPath() const;   // the pack inside it

    // Copies `source` into the resource folder as `name`.
    bool install(const QString& source, const QString& name) const;
    // Writes bytes into the resource folder as `name`.
    bool write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir mDir;
    QString mBundle;
    QString mPrevious;
};
