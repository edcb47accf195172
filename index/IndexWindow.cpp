/*
 * Builds the lesson index. A tab panel holds five empty pages, and ten row bands and fifty picture
 * buttons are placed on the content area over it, not on the pages. showPageControls therefore
 * shows only the current page's bands and buttons, and it loads their pictures on first view. A
 * tab change plays a higher or lower sound depending on direction and records the page in
 * iTabPanels. A button records its lesson in iLessonNumber and emits lessonChosen. A close without
 * closeAfterChoice quits the program.
 */
#include "IndexWindow.h"

#include "BackdropCanvas.h"
#include "Globals.h"
#include "IndexLayout.h"
#include "InterfaceFont.h"
#include "InterfaceScale.h"
#include "LessonCatalogue.h"
#include "LinkLabel.h"
#include "Media.h"
#include "PictureButton.h"
#include "Platform.h"
#include "ProductTexts.h"
#include "RowBand.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The captions are only marked for extraction here; createControls translates them with tr() under
// the same "IndexWindow" context.
const char* const kTabCaptions[IndexLayout::kTabs] = {QT_TRANSLATE_NOOP("IndexWindow", "Lessons 1 to 10"),
                                                      QT_TRANSLATE_NOOP("IndexWindow", "Lessons 11 to 20"),
                                                      QT_TRANSLATE_NOOP("IndexWindow", "Lessons 21 to 30"),
                                                      QT_TRANSLATE_NOOP("IndexWindow", "Lessons 31 to 40"),
                                                      QT_TRANSLATE_NOOP("IndexWindow", "Lessons 41 to 50")};

}  // namespace

IndexWindow::IndexWindow() : DocumentWindow(IndexLayout::kContent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QString());
    // The title stays empty, but a screen reader needs a name for the window.
    setAccessibleName(tr("Doodlewise - Lessons"));
    QPalette palette = content()->palette();
    palette.setColor(QPalette::Window, QColor(0x0000ff));
    content()->setPalette(palette);
    content()->setAutoFillBackground(true);
    createControls();
}

void IndexWindow::createControls()
{
    // This font is used until mAppearanceUpdate applies the shared face and size to the tab panel.
    const QFont design(QString::fromLatin1(kInterfaceFace));
    TabPanel1 = new QTabWidget(content());
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(InterfaceScale::rect(IndexLayout::kTabPanel));
    // Tabs centred along the top edge, clear of the portrait that overlaps
    // the panel's left end.
    TabPanel1->setStyleSheet(QStringLiteral("QTabWidget::tab-bar { alignment: center; }"));
    TabPanel1->setFont(design);
    // Each page is an empty widget; the controls meant for it sit on content(), above the panel.
    for (const char* caption : kTabCaptions)
        TabPanel1->addTab(new QWidget, tr(caption));
    // This runs before the currentChanged connection at the end of createControls, so construction
    // plays no sound and leaves iTabPanels untouched.
    TabPanel1->setCurrentIndex(0);

    // Per page: the upper band, its row of buttons, the lower band, its row,
    // so that the buttons lie above the bands.
    for (int tab = 0; tab < IndexLayout::kTabs; ++tab) {
        for (int row = 0; row < 2; ++row) {
            const IndexLayout::Band band = IndexLayout::band(tab, row);
            // Bands are numbered from 0 across all pages; tab 3, row 1 gives r = 7, named
            // Rectangle8.
            const int r = tab * 2 + row;
            // The fill is always the same light blue; only the top-left border colour differs,
            // coming from IndexLayout::band.
            auto* rectangle = new RowBand(QColor(0x0080ff), band.topLeftBorder, content());
            rectangle->setObjectName(QStringLiteral("Rectangle%1").arg(r + 1));
            rectangle->setGeometry(InterfaceScale::rect(band.rect));
            Rectangle.at(std::size_t(r)) = rectangle;
            for (int column = 0; column < 5; ++column) {
                // For example, tab 2, row 1, column 3 gives i = 28 (lesson 29). buttonRect uses 28
                // % 10 = 8, which is row 1, column 3, at (613, 353).
                const int i = tab * IndexLayout::kButtonsPerTab + row * 5 + column;
                auto* button = new PictureButton(content());
                button->setObjectName(QStringLiteral("bbLessonChoice%1").arg(i));
                button->setGeometry(InterfaceScale::rect(IndexLayout::buttonRect(i)));
                // Tab reaches the visible row buttons in reading order (the
                // order they are made in) and Space presses one; a click
                // leaves no focus frame behind.
                button->setFocusPolicy(Qt::TabFocus);
                const LessonEntry& lesson = LessonCatalogue::lookup(i + 1);
                const QString name = LessonCatalogue::title(lesson);
                button->setAccessibleName(name);
                button->setToolTip(name);
                // Said after the name, which the tooltip would only repeat.
                button->setAccessibleDescription(tr("%n steps", nullptr, lesson.pageCount()));
                // `i` is captured by value, so each button reports its own index.
                connect(button, &QPushButton::clicked, this, [this, i] { bbLessonChoice_Action(i); });
                bbLessonChoice.at(std::size_t(i)) = button;
            }
        }
    }
    // This loads page 0's pictures and hides the other pages' controls. The canvases and link are
    // made afterwards, so they stack above the buttons and the panel; the portrait reaches y =
    // 115, over the panel's top edge at 100.
    showPageControls(0);

    Canvas1 = new BackdropCanvas(pQuellbrook, IndexLayout::kPortrait, content());
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas2 = new BackdropCanvas(pLogoSmall, IndexLayout::kLogo, content());
    Canvas2->setObjectName(QStringLiteral("Canvas2"));

    // "-" is a placeholder until mAppearanceUpdate puts in the web address.
    stWeb = new LinkLabel(QStringLiteral("-"), Qt::white, content());
    stWeb->setObjectName(QStringLiteral("stWeb"));
    stWeb->setGeometry(InterfaceScale::rect(IndexLayout::kWebLink));
    stWeb->setAlignment(Qt::AlignCenter);
    stWeb->applyFont(design.family(), 0);
    connect(stWeb, &LinkLabel::activated, this, &IndexWindow::stWeb_MouseUp);

    // The page's controls are shown before TabPanel1_Change compares the new index with the stored
    // one.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this](int page) {
        showPageControls(page);
        TabPanel1_Change();
    });
}

void IndexWindow::showPageControls(int page)
{
    // A page's pictures are read when the page is first shown: the first
    // window shows one page of five.
    for (int i = 0; i < int(bbLessonChoice.size()); ++i) {
        QPushButton* button = bbLessonChoice.at(std::size_t(i));
        // A non-null icon means the page was loaded before. A picture that failed to load leaves
        // the icon null, so it is tried again the next time its page is shown.
        if (IndexLayout::tabOf(i) != page || !button->icon().isNull())
            continue;
        PictureItem* item = LessonCatalogue::lookup(i + 1).picture;
        if (const QPixmap* picture = item->get()) {
            // Shrunk with the button, smoothed, once for the run.
            const QSize shown = InterfaceScale::size(picture->size().boundedTo(IndexLayout::kButton));
            button->setIcon(QIcon(*item->shown(shown)));
            button->setIconSize(shown);
        }
    }
    for (int i = 0; i < int(bbLessonChoice.size()); ++i)
        bbLessonChoice.at(std::size_t(i))->setVisible(IndexLayout::tabOf(i) == page);
    // Band r belongs to tab r / 2, so bands 6 and 7 show with page 3.
    for (int r = 0; r < int(Rectangle.size()); ++r)
        Rectangle.at(std::size_t(r))->setVisible(r / 2 == page);
}

void IndexWindow::Event_Open()
{
    // Reset on every opening, so a reopened index still quits on a plain close.
    mOptionPicked = false;
    mAppearanceUpdate();
    // If the stored page differs from the current one, currentChanged fires, showing that page and
    // playing its sound; if it matches, nothing else runs.
    TabPanel1->setCurrentIndex(mGlobals.iTabPanels);
}

void IndexWindow::mAppearanceUpdate()
{
    TabPanel1->setFont(interfaceFont(mGlobals.sTheFont, mGlobals.iTheFontSize));
    stWeb->setText(webAddress());
}

void IndexWindow::TabPanel1_Change()
{
    const int v = TabPanel1->currentIndex();
    // Moving to a higher page than the recorded one plays the high conga; any other move plays the
    // low one.
    if (mGlobals.iTabPanels < v)
        platform().playSound(SelectCongaHi, 100);
    else
        platform().playSound(SelectCongaLow, 100);
    // The page is stored after the comparison, so the next change compares against this page.
    mGlobals.iTabPanels = v;
}

void IndexWindow::bbLessonChoice_Action(int index)
{
    platform().playSound(sndRegSuccess, 25);
    // Button indexes 0 to 49 become lessons 1 to 50.
    mGlobals.iLessonNumber = index + 1;
    // The index stays open here; the receiver closes it through closeAfterChoice.
    emit lessonChosen();
}

void IndexWindow::closeAfterChoice()
{
    // The flag is set before close(), so Event_Close, reached from closeEvent, sees it and does
    // not quit.
    mOptionPicked = true;
    close();
}

void IndexWindow::Event_Close()
{
    if (!mOptionPicked)
        platform().quit(0);
}

void IndexWindow::closeEvent(QCloseEvent* event)
{
    Event_Close();
    // The close is always accepted; whether the program ends was decided in Event_Close.
    event->accept();
}

void IndexWindow::stWeb_MouseUp()
{
    platform().openUrl(webAddress());
}
