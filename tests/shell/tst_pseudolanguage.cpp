// Every window in a made-up language whose texts are all 40 % longer and
// accented (tests/support/PseudoTranslator.h): a text there that shows a
// plain English word bypasses the translations. Then every window in
// German, French and Spanish as the build installed them: no caption or
// label is cut off. The windows are drawn into pseudo-<window>.png and
// <lang>-<window>.png beside the test, to be looked at.
#include "AboutWindow.h"
#include "HelpTextStore.h"
#include "HelpWindow.h"
#include "IndexWindow.h"
#include "Installation.h"
#include "InterfaceTranslations.h"
#include "Languages.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "ProductTexts.h"
#include "ProgramStyle.h"
#include "PseudoTranslator.h"
#include "StartedGlobals.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QStyleOptionButton>
#include <QTabBar>
#include <memory>

namespace {

struct Shown {
    QString where;
    QString text;
    bool fits = true;
};

QString withoutMnemonic(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(u'\x01', u'&');
}

// What a window shows and says: captions, labels, tabs, its title, and what
// a screen reader or a tooltip tells; each with whether it fits its control.
QList<Shown> textsOf(QWidget* window)
{
    QList<Shown> shown{{QStringLiteral("title"), window->windowTitle()},
                       {QStringLiteral("accessible name"), window->accessibleName()}};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        shown << Shown{name + QStringLiteral(" (accessible)"), w->accessibleName()}
              << Shown{name + QStringLiteral(" (description)"), w->accessibleDescription()}
              << Shown{name + QStringLiteral(" (tooltip)"), w->toolTip()};
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
            shown << Shown{name, button->text(), needed <= room.width()};
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            const QRect room = label->contentsRect();
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(room.width()) <= room.height()
                                  : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
            shown << Shown{name, label->text(), fits};
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // A tab fits when its caption does and the tab stays inside the bar.
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                const int needed = tabs->fontMetrics().horizontalAdvance(withoutMnemonic(tabs->tabText(i)));
                shown << Shown{name, tabs->tabText(i), needed < tab.width() && tab.right() < tabs->width()};
            }
        }
    }
    return shown;
}

// Texts that are the same in every language: the product's and maker's
// names, the web address and the version.
QString withoutNames(QString text)
{
    for (const QString& name : {webAddress(), versionLabel(), productName(), makerName()})
        text.remove(name);
    return text;
}

}  // namespace

class TestPseudoLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyTextTranslated_data() { windows(); }
    void everyTextTranslated();
    void nothingCutOff_data();
    void nothingCutOff();

private:
    static void windows();
    static DocumentWindow* open(const QString& window);
    // Puts the menu bar up again, so that it takes its captions anew.
    void newMenuBar();

    std::unique_ptr<MenuBar> mMenuBar;
};

void TestPseudoLanguage::initTestCase()
{
    testPlatform().executable = QStringLiteral(DOODLE_BUNDLE_EXECUTABLE);
    QApplication::setStyle(new ProgramStyle);
}

void TestPseudoLanguage::cleanup()
{
    DocumentWindow::deleteAll();
    installMenuBar(nullptr);
    mMenuBar.reset();
}

void TestPseudoLanguage::newMenuBar()
{
    installMenuBar(nullptr);
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
}

void TestPseudoLanguage::windows()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"index", "lesson-wide", "lesson-tall", "help", "about"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

DocumentWindow* TestPseudoLanguage::open(const QString& window)
{
    useStartedGlobals(window == QLatin1String("lesson-tall") ? 2 : 28);
    DocumentWindow* shown = nullptr;
    if (window == QLatin1String("index")) {
        auto* index = new IndexWindow;
        index->Event_Open();
        shown = index;
    } else if (window.startsWith(QLatin1String("lesson"))) {
        auto* page = new LessonPageWindow(LessonCatalogue::lookup(mGlobals.iLessonNumber).layout);
        page->Event_Open();
        shown = page;
    } else if (window == QLatin1String("help")) {
        shown = new HelpWindow;
    } else {
        shown = new AboutWindow;
    }
    shown->show();
    return shown;
}

void TestPseudoLanguage::everyTextTranslated()
{
    QFETCH(QString, window);
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    newMenuBar();
    DocumentWindow* shown = open(window);
    shown->grab().save(QStringLiteral("pseudo-%1.png").arg(window));

    QList<Shown> texts = textsOf(shown);
    for (QMenu* menu : mMenuBar->menus()) {
        texts << Shown{QStringLiteral("menu"), menu->title()};
        for (QAction* item : menu->actions())
            texts << Shown{QStringLiteral("menu item"), item->text()};
    }
    QStringList untranslated, cutOff;
    for (const Shown& s : texts) {
        // The page's instruction is the lesson's, from its step file: the
        // made-up language has none, so it stays English.
        if (s.where == QLatin1String("cvGraphic (description)"))
            continue;
        if (PseudoTranslator::hasPlainWord(withoutNames(s.text)))
            untranslated << s.where + QStringLiteral(": ") + s.text;
        if (!s.fits)
            cutOff << s.where;
    }
    QCoreApplication::removeTranslator(&pseudo);
    // Too long for its control in a long language: worth a look, no fault.
    if (!cutOff.isEmpty())
        qInfo("Would not fit 40 %% longer: %s", qPrintable(cutOff.join(QStringLiteral(", "))));
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void TestPseudoLanguage::nothingCutOff_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char* language : {"en", "de", "fr", "es"})
        for (const char* window : {"index", "lesson-wide", "lesson-tall", "help", "about"})
            QTest::addRow("%s %s", language, window)
                << QString::fromLatin1(language) << QString::fromLatin1(window);
}

void TestPseudoLanguage::nothingCutOff()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    // The pages and help texts in the language too, as the learner sees them.
    const QStringList languages = language == QLatin1String("en") ? QStringList() : QStringList{language};
    Languages::setPreferred(languages);
    HelpTextStore texts(&HelpTextStore::installedFolder);
    setHelpTexts(&texts);
    const InterfaceTranslations translations(Installation::resourceFolder(),
                                             language == QLatin1String("en") ? QStringList()
                                                                             : QStringList{language},
                                             InterfaceTranslations::qtTranslationsFolder());
    QCOMPARE(translations.loaded().size(), language == QLatin1String("en") ? 0 : 1);
    newMenuBar();
    DocumentWindow* shown = open(window);
    shown->grab().save(QStringLiteral("%1-%2.png").arg(language, window));
    QStringList cutOff;
    for (const Shown& s : textsOf(shown))
        if (!s.fits)
            cutOff << s.where + QStringLiteral(": ") + s.text;
    DocumentWindow::deleteAll();
    setHelpTexts(nullptr);
    Languages::useSystem();
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('\n'))));
}

DOODLE_TEST_MAIN(TestPseudoLanguage)
#include "tst_pseudolanguage.moc"
