// The product's seam and the user's home: Qt's file dialog, built as the
// save command builds it, leaves nothing in the home folder and keeps its
// history for the run only.
#include "FileTypes.h"
#include "QtPlatform.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QString gHome;

// Everything under the home folder, hidden files included.
QStringList homeContents()
{
    QStringList found;
    QDirIterator it(gHome, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

}  // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileDialogKeepsItsHistoryForTheRunOnly();
};

void TestQtPlatform::initTestCase()
{
    registerFileTypes();
    QVERIFY2(homeContents().isEmpty(), qPrintable(homeContents().join(u'\n')));
}

void TestQtPlatform::fileDialogKeepsItsHistoryForTheRunOnly()
{
    QTemporaryDir visited;
    const QString visitedUrl = QUrl::fromLocalFile(visited.path()).toString();
    {
        QtPlatform seam;
        {
            // As if the learner had gone to another folder and saved there.
            const auto dialog = QtPlatform::saveDialog(QStringLiteral("Lesson 3.jpg"), FileTypes1().JPEG);
            dialog->setDirectory(visited.path());
            dialog->setHistory({visited.path()});
        }
        QVERIFY2(homeContents().isEmpty(), qPrintable(homeContents().join(u'\n')));
        // The next dialog of the run reads the history from Qt's settings.
        const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
        QVERIFY(qt.value(QStringLiteral("FileDialog/history")).toStringList().contains(visitedUrl));
    }
    QVERIFY2(homeContents().isEmpty(), qPrintable(homeContents().join(u'\n')));

    // The next run finds no history to read.
    QtPlatform nextRun;
    const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    QVERIFY2(qt.childGroups().isEmpty(), qPrintable(qt.fileName()));
}

int main(int argc, char** argv)
{
    // A home folder of its own, set before Qt first asks where the user's
    // configuration lives.
    QTemporaryDir home;
    gHome = home.path();
    qputenv("HOME", QFile::encodeName(gHome));
    qunsetenv("XDG_CONFIG_HOME");
    return runDoodleTests<QApplication, TestQtPlatform>(argc, argv);
}

#include "tst_qtplatform.moc"
