// The program in the learner's language, as the environment sets it
// (LANG=de_DE.UTF-8 …), with the media and translations the build
// installed: run once per language, DOODLE_EXPECTED_LANGUAGE naming the
// language whose pack and words lesson 28 must show ("" for English).
#include "HelpTextStore.h"
#include "HelpTopics.h"
#include "HelpWindow.h"
#include "Installation.h"
#include "InstalledFile.h"
#include "InterfaceTranslations.h"
#include "Languages.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "PageArea.h"
#include "PageLoader.h"
#include "ProgramStyle.h"
#include "StartedGlobals.h"
#include "TestMain.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <memory>

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lesson28ComesFromTheLanguagesPack();
    void everyHelpTopicIsInTheLanguage();

private:
    QString mExpected;
    std::unique_ptr<InterfaceTranslations> mTranslations;
    std::unique_ptr<MenuBar> mMenuBar;
};

void TestLanguage::initTestCase()
{
    mExpected = qEnvironmentVariable("DOODLE_EXPECTED_LANGUAGE");
    testPlatform().executable = QStringLiteral(DOODLE_BUNDLE_EXECUTABLE);
    QApplication::setStyle(new ProgramStyle);
    // As start-up does: the translations before the menu bar takes its captions.
    mTranslations =
        std::make_unique<InterfaceTranslations>(Installation::resourceFolder(), Languages::preferred(),
                                                InterfaceTranslations::qtTranslationsFolder());
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
}

void TestLanguage::lesson28ComesFromTheLanguagesPack()
{
    QCOMPARE(mTranslations->loaded().value(0), mExpected);
    const QString english = Installation::packPath();
    const QString expectedPack =
        mExpected.isEmpty() ? english : Installation::packPathFor(platform().executablePath(), mExpected);
    QCOMPARE(Installation::chosenPackPath(), expectedPack);

    useStartedGlobals(28);
    auto* window = new LessonPageWindow(LessonEntry::Layout::wWide);
    window->Event_Open();
    window->show();
    const int first = LessonCatalogue::lookup(28).iFirstPage;
    const PageLoader::Result ours = PageLoader::fetch(expectedPack, first);
    QCOMPARE(ours.outcome, PageLoader::Outcome::Loaded);
    const QImage shown = window->findChild<PageArea*>(QStringLiteral("cvGraphic"))->backdrop().toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), ours.picture.convertToFormat(QImage::Format_RGB32));
    if (!mExpected.isEmpty()) {
        // Lesson 28 is translated in every language shipped: its page is not the English one.
        const PageLoader::Result inEnglish = PageLoader::fetch(english, first);
        QVERIFY(inEnglish.picture.convertToFormat(QImage::Format_RGB32)
                != ours.picture.convertToFormat(QImage::Format_RGB32));
    }
    // The window's own words follow the same language.
    const QString next = window->findChild<QPushButton*>(QStringLiteral("bbNext"))->text();
    QCOMPARE(next == QLatin1String("Next Page >"), mExpected.isEmpty());
    QCOMPARE(mMenuBar->menus().front()->title() == QLatin1String("&File"), mExpected.isEmpty());

    // For looking at: build/…/tests/shell/language-<lang>.png.
    window->grab().save(
        QStringLiteral("language-%1.png").arg(mExpected.isEmpty() ? QStringLiteral("en") : mExpected));
    DocumentWindow::deleteAll();
}

namespace {

// The first line of an installed help text, "" when it is not there; with
// plain spaces, as the text area gives its no-break ones back.
QString firstLine(const QString& folder, const char* fileName)
{
    const std::optional<QByteArray> bytes = InstalledFile::read(
        QDir(folder).filePath(QString::fromLatin1(fileName)), HelpTextStore::kMaxFileBytes);
    return bytes ? QString::fromUtf8(*bytes)
                       .section(QLatin1Char('\n'), 0, 0)
                       .replace(QChar::Nbsp, QLatin1Char(' '))
                 : QString();
}

}  // namespace

void TestLanguage::everyHelpTopicIsInTheLanguage()
{
    HelpTextStore store(&HelpTextStore::installedFolder);
    setHelpTexts(&store);
    const QString english = HelpTextStore::installedFolder();
    const QString expectedFolder =
        mExpected.isEmpty() ? english : Languages::localisedFolder(english, mExpected);

    auto* window = new HelpWindow;
    window->show();
    const auto heading = [window] {
        return window->EditField1->toPlainText().section(QLatin1Char('\n'), 0, 0);
    };
    QCOMPARE(heading(), firstLine(expectedFolder, kHelpStartFile));
    for (const HelpTopic& topic : kHelpTopics) {
        auto* link = window->findChild<QWidget*>(QString::fromLatin1(topic.control));
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, 5));
        const QString shown = heading();
        QVERIFY2(!shown.isEmpty(), topic.fileName);
        QCOMPARE(shown, firstLine(expectedFolder, topic.fileName));
        // A language's own file, not the English one that stands in for a missing translation.
        if (!mExpected.isEmpty())
            QVERIFY2(shown != firstLine(english, topic.fileName), topic.fileName);
    }

    // For looking at: build/…/tests/shell/help-<lang>.png, on General Information.
    auto* general = window->findChild<QWidget*>(QString::fromLatin1(kHelpTopics.front().control));
    QTest::mousePress(general, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(general, Qt::LeftButton, {}, QPoint(5, 5));
    window->grab().save(
        QStringLiteral("help-%1.png").arg(mExpected.isEmpty() ? QStringLiteral("en") : mExpected));
    DocumentWindow::deleteAll();
    setHelpTexts(nullptr);
}

DOODLE_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
