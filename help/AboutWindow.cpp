/*
 * Builds the about window on a white content area: three credit labels, three picture canvases,
 * and a version label placed inside the logo canvas so that it draws over the logo. The labels'
 * rectangles go through InterfaceScale, while the canvases are given the design rectangles as they
 * stand. The constructor ends in Event_Open, which sets the label fonts through mAppearanceUpdate
 * and then fills in the product texts.
 */
#include "AboutWindow.h"

#include "AboutLayout.h"
#include "BackdropCanvas.h"
#include "Globals.h"
#include "InterfaceFont.h"
#include "InterfaceScale.h"
#include "Media.h"
#include "ProductTexts.h"

#include <QLabel>

namespace {

// A label at `geometry`, in its parent's pixels as shown.
QLabel* makeLabel(const char* name, const QRect& geometry, const QColor& colour, QWidget* parent)
{
    // The label is parented to `parent`, so Qt deletes it with that widget; the window only keeps
    // the pointer.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // QLabel draws its text in the palette's WindowText colour, so changing that role colours the
    // text without a style sheet.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : DocumentWindow(AboutLayout::kContent, parent)
{
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    content()->setPalette(white);
    content()->setAutoFillBackground(true);

    // Created in this order so that later controls lie above earlier ones.
    const auto shown = [](const QRect& design) { return InterfaceScale::rect(design); };
    stDevelopedBy = makeLabel("stDevelopedBy", shown(AboutLayout::kDevelopedBy), Qt::black, content());
    stIllustratedBy = makeLabel("stIllustratedBy", shown(AboutLayout::kIllustratedBy), Qt::black, content());
    stCopyright = makeLabel("stCopyright", shown(AboutLayout::kCopyright), Qt::black, content());
    stCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stCopyright->setWordWrap(true);
    Canvas1 = new BackdropCanvas(Brindlecove, AboutLayout::kPicture, content());
    Canvas2 = new BackdropCanvas(BrindlecoveTitle, AboutLayout::kTitle, content());
    // Canvas3 must exist before stVersion, because its position is subtracted: at scale 1, with
    // the canvas at (178, 76), kVersion (394, 146) lands at (216, 70) inside it.
    Canvas3 = new BackdropCanvas(pLogoSmall, AboutLayout::kLogo, content());
    // Placed in the window, inside the logo's canvas.
    stVersion =
        makeLabel("stVersion", shown(AboutLayout::kVersion).translated(-Canvas3->pos()), Qt::white, Canvas3);

    closeOnEscape();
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
        // Every label is two sizes below the shared size, so 14 gives 12, and it is never bold.
        QFont f = withInterfaceFont(label->font(), mGlobals.sTheFont, mGlobals.iTheFontSize - 2);
        f.setBold(false);
        label->setFont(f);
    }
}
