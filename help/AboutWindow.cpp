#include "AboutWindow.h"

#include "BackdropCanvas.h"
#include "Globals.h"
#include "InterfaceFont.h"
#include "Media.h"
#include "ProductTexts.h"

#include <QLabel>

namespace {

QLabel* makeLabel(const char* name, const QRect& geometry, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : DocumentWindow(QSize(500, 271), parent)
{
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    content()->setPalette(white);
    content()->setAutoFillBackground(true);

    // Created in this order so that later controls lie above earlier ones.
    stDevelopedBy = makeLabel("stDevelopedBy", QRect(28, 192, 423, 20), Qt::black, content());
    stIllustratedBy = makeLabel("stIllustratedBy", QRect(28, 211, 425, 20), Qt::black, content());
    stCopyright = makeLabel("stCopyright", QRect(28, 234, 444, 29), Qt::black, content());
    stCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stCopyright->setWordWrap(true);
    Canvas1 = new BackdropCanvas(Brindlecove, QRect(20, 58, 127, 127), content());
    Canvas2 = new BackdropCanvas(BrindlecoveTitle, QRect(37, 6, 385, 58), content());
    Canvas3 = new BackdropCanvas(pLogoSmall, QRect(178, 76, 286, 98), content());
    // At 394, 146 in the window: inside the logo's canvas.
    stVersion = makeLabel("stVersion", QRect(394 - 178, 146 - 76, 70, 20), Qt::white, Canvas3);

    centreOnScreen();
    Event_Open();
}

void AboutWindow::Event_Open()
{
    mAppearanceUpdate();
    stDevelopedBy->setText(developerCredit());
    stIllustratedBy->setText(artworkCredit());
    stCopyright->setText(copyrightLine());
    stVersion->setText(versionLabel());
}

void AboutWindow::mAppearanceUpdate()
{
    for (QLabel* label : {stDevelopedBy, stIllustratedBy, stCopyright, stVersion}) {
        QFont f = withInterfaceFont(label->font(), mGlobals.sTheFont, mGlobals.iTheFontSize - 2);
        f.setBold(false);
        label->setFont(f);
    }
}
