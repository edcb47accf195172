/*
 * Builds the help window: a read-only plain-text field, a web link under it, and one link per
 * kHelpTopics entry in a column on the left. Activating a topic link calls showText with that
 * topic's file name. showText asks the shared helpTexts() store and shows a fixed sentence when
 * nothing could be read. mAppearanceUpdate sets the fonts and the web address. The window opens on
 * the start file through Event_Open.
 */
#include "HelpWindow.h"

#include "Globals.h"
#include "HelpLayout.h"
#include "HelpTextStore.h"
#include "HelpTopics.h"
#include "InterfaceFont.h"
#include "InterfaceScale.h"
#include "LinkLabel.h"
#include "Platform.h"
#include "ProductTexts.h"

#include <QTextEdit>

namespace {

const QColor kWebLinkColour(255, 0, 0);
const QColor kTopicLinkColour(0, 0, 255);

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : DocumentWindow(HelpLayout::kContent, parent)
{
    setWindowTitle(tr("Help"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    content()->setPalette(white);
    content()->setAutoFillBackground(true);

    EditField1 = new QTextEdit(content());
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(InterfaceScale::rect(HelpLayout::kText));
    EditField1->setReadOnly(true);
    // Together with setPlainText, this shows any markup in a help file exactly as it was typed.
    EditField1->setAcceptRichText(false);
    EditField1->setAttribute(Qt::WA_MacShowFocusRect, false);
    EditField1->setFrameShape(QFrame::Box);
    // The vertical bar is always present, so the text keeps the same width whether it overflows or
    // not. With no horizontal bar, long lines wrap.
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setAlignment(Qt::AlignLeft);
    QPalette text = EditField1->palette();
    text.setColor(QPalette::Base, Qt::white);
    text.setColor(QPalette::Text, Qt::black);
    EditField1->setPalette(text);
    EditField1->setAccessibleName(tr("Help text"));

    StaticText1 = new LinkLabel(QString(), kWebLinkColour, content());
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(InterfaceScale::rect(HelpLayout::kWebLink));
    StaticText1->setAlignment(Qt::AlignCenter);
    connect(StaticText1, &LinkLabel::activated, this, &HelpWindow::StaticText1_MouseUp);

    for (const HelpTopic& topic : kHelpTopics) {
        auto* link = new LinkLabel(tr(topic.caption), kTopicLinkColour, content());
        link->setObjectName(QString::fromLatin1(topic.control));
        // For example, "Support" with top 182 gets the design rectangle (20, 182, 175, 20) before
        // it is scaled.
        link->setGeometry(InterfaceScale::rect(HelpLayout::topic(topic.top)));
        link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // `topic` refers to an element of the inline constexpr kHelpTopics, which lives for the
        // whole run, so capturing it by reference stays valid.
        connect(link, &LinkLabel::activated, this, [this, &topic] { mShowTopic(topic); });
        mTopicLinks.push_back(link);
    }

    // Tab visits the topics from the top, then the text, then the web link.
    QWidget* previous = nullptr;
    for (QWidget* next : mTopicLinks) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    // `previous` is the last topic link here; kHelpTopics has seven entries, so it is never null.
    setTabOrder(previous, EditField1);
    setTabOrder(EditField1, StaticText1);
    closeOnEscape();
    Event_Open();
}

void HelpWindow::Event_Open()
{
    mAppearanceUpdate();
    showText(QString::fromLatin1(kHelpStartFile));
}

void HelpWindow::mAppearanceUpdate()
{
    EditField1->setFont(withInterfaceFont(EditField1->font(), mGlobals.sTheFont, mGlobals.iTheFontSize));
    StaticText1->applyFont(mGlobals.sTheFont, mGlobals.iTheFontSize);
    for (LinkLabel* link : mTopicLinks)
        link->applyFont(mGlobals.sTheFont, mGlobals.iTheFontSize);
    // The text is set after the font, and it is set again on each appearance update.
    StaticText1->setText(webAddress());
}

void HelpWindow::mShowTopic(const HelpTopic& topic)
{
    showText(QString::fromLatin1(topic.fileName));
}

void HelpWindow::showText(const QString& fileName)
{
    // The store has already decoded the text; it is shown as it came.
    const std::optional<QString> text = helpTexts().text(fileName);
    // Only a file that no candidate path could read gives nullopt; an empty file is shown as an
    // empty text, not as the message.
    EditField1->setPlainText(text ? *text : tr("This help text could not be read."));
    EditField1->viewport()->update();
}

void HelpWindow::StaticText1_MouseUp()
{
    // This opens the same address that mAppearanceUpdate puts in the label.
    platform().openUrl(webAddress());
}
