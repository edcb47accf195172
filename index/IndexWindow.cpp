#include "IndexWindow.h"

#include "BackdropCanvas.h"
#include "Globals.h"
#include "IndexLayout.h"
#include "InterfaceFont.h"
#include "LessonCatalogue.h"
#include "LessonPageWindow.h"
#include "Media.h"
#include "Platform.h"
#include "RowBand.h"
#include "SingleWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

const char* const kTabCaptions[IndexLayout::kTabs] = {
    "Lessons 1 to 10", "Lessons 11 to 20", "Lessons 21 to 30", "Lessons 31 to 40", "Lessons 41 to 50"};

} // namespace

IndexWindow* wMain()
{
    static SingleWindow<IndexWindow> open;
    return open.obtain([] {
        auto* index = new IndexWindow;
        index->centreOnScreen();
        index->Event_Open();
        index->show();
        return index;
    });
}

IndexWindow::IndexWindow() : DocumentWindow(IndexLayout::kContent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QString());
    QPalette palette = content()->palette();
    palette.setColor(QPalette::Window, QColor(0x0000ff));
    content()->setPalette(palette);
    content()->setAutoFillBackground(true);
    createControls();
}

void IndexWindow::createControls()
{
    TabPanel1 = new QTabWidget(content());
    TabPanel1->setGeometry(IndexLayout::kTabPanel);
    // Tabs centred along the top edge, clear of the portrait that overlaps
    // the panel's left end.
    TabPanel1->setStyleSheet(QStringLiteral("QTabWidget::tab-bar { alignment: center; }"));
    TabPanel1->setFont(QFont(QStringLiteral("Geneva")));
    for (const char* caption : kTabCaptions)
        TabPanel1->addTab(new QWidget, QString::fromLatin1(caption));
    TabPanel1->setCurrentIndex(0);

    // Per page: the upper band, its row of buttons, the lower band, its row,
    // so that the buttons lie above the bands.
    for (int tab = 0; tab < IndexLayout::kTabs; ++tab) {
        for (int row = 0; row < 2; ++row) {
            const IndexLayout::Band band = IndexLayout::band(tab, row);
            auto* rectangle = new RowBand(QColor(0x0080ff), band.topLeftBorder, content());
            rectangle->setGeometry(band.rect);
            Rectangle.at(std::size_t(tab * 2 + row)) = rectangle;
            for (int column = 0; column < 5; ++column) {
                const int i = tab * IndexLayout::kButtonsPerTab + row * 5 + column;
                auto* button = new QPushButton(content());
                button->setGeometry(IndexLayout::buttonRect(i));
                button->setFocusPolicy(Qt::NoFocus);
                if (const QPixmap* picture = LessonCatalogue::lookup(i + 1).picture->get()) {
                    button->setIcon(QIcon(*picture));
                    button->setIconSize(picture->size().boundedTo(IndexLayout::kButton));
                }
                connect(button, &QPushButton::clicked, this, [this, i] { bbLessonChoice_Action(i); });
                bbLessonChoice.at(std::size_t(i)) = button;
            }
        }
    }
    showPageControls(0);

    Canvas1 = new BackdropCanvas(content());
    Canvas1->setGeometry(IndexLayout::kPortrait);
    if (const QPixmap* portrait = pQuellbrook.get())
        Canvas1->setBackdrop(*portrait);
    Canvas2 = new BackdropCanvas(content());
    Canvas2->setGeometry(IndexLayout::kLogo);
    if (const QPixmap* logo = pLogoSmall.get())
        Canvas2->setBackdrop(*logo);

    stWeb = new QLabel(QStringLiteral("-"), content());
    stWeb->setGeometry(IndexLayout::kWebLink);
    stWeb->setAlignment(Qt::AlignCenter);
    stWeb->setFont(QFont(QStringLiteral("Geneva")));
    QPalette palette = stWeb->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    stWeb->setPalette(palette);
    stWeb->installEventFilter(this);

    connect(TabPanel1, &QTabWidget::currentChanged, this, [this](int page) {
        showPageControls(page);
        TabPanel1_Change();
    });
}

void IndexWindow::showPageControls(int page)
{
    for (int i = 0; i < int(bbLessonChoice.size()); ++i)
        bbLessonChoice.at(std::size_t(i))->setVisible(IndexLayout::tabOf(i) == page);
    for (int r = 0; r < int(Rectangle.size()); ++r)
        Rectangle.at(std::size_t(r))->setVisible(r / 2 == page);
}

void IndexWindow::Event_Open()
{
    bOptionPicked = false;
    mAppearanceUpdate();
    TabPanel1->setCurrentIndex(mGlobals.iTabPanels);
}

void IndexWindow::mAppearanceUpdate()
{
    TabPanel1->setFont(interfaceFont(mGlobals.sTheFont, mGlobals.iTheFontSize));
    stWeb->setText(QStringLiteral(DOODLE_WEB_ADDRESS));
    QFont font = stWeb->font();
    font.setUnderline(true);
    stWeb->setFont(font);
}

void IndexWindow::TabPanel1_Change()
{
    const int v = TabPanel1->currentIndex();
    if (mGlobals.iTabPanels < v)
        platform().playSound(SelectCongaHi, 100);
    else
        platform().playSound(SelectCongaLow, 100);
    mGlobals.iTabPanels = v;
}

void IndexWindow::bbLessonChoice_Action(int index)
{
    platform().playSound(sndRegSuccess, 25);
    mGlobals.iLessonNumber = index + 1;
    // The page window reads iLessonNumber while it opens.
    if (LessonCatalogue::lookup(mGlobals.iLessonNumber).layout == LessonEntry::Layout::wWide)
        wWide()->show();
    else
        wTall()->show();
    bOptionPicked = true;
    close();
}

void IndexWindow::Event_Close()
{
    if (!bOptionPicked)
        platform().quit(0);
}

void IndexWindow::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
}

void IndexWindow::stWeb_MouseEnter()
{
    stWeb->setCursor(Qt::PointingHandCursor);
}

void IndexWindow::stWeb_MouseExit()
{
    stWeb->setCursor(Qt::ArrowCursor);
}

bool IndexWindow::stWeb_MouseDown()
{
    return true;
}

void IndexWindow::stWeb_MouseUp()
{
    platform().openUrl(QStringLiteral(DOODLE_WEB_ADDRESS));
}

bool IndexWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == stWeb) {
        switch (event->type()) {
        case QEvent::Enter:
            stWeb_MouseEnter();
            break;
        case QEvent::Leave:
            stWeb_MouseExit();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return stWeb_MouseDown();
        case QEvent::MouseButtonRelease:
            stWeb_MouseUp();
            return true;
        default:
            break;
        }
    }
    return DocumentWindow::eventFilter(watched, event);
}
