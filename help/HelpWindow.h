#pragma once

#include "DocumentWindow.h"

#include <vector>

class LinkLabel;
class QTextEdit;
struct HelpTopic;

// The help window: topic links on the left, the chosen text on the right,
// the product web page's link under it. It opens on the start text; each
// topic replaces the whole text. At most one exists, reached through wHelp().
class HelpWindow : public DocumentWindow {
    Q_OBJECT
public:
    // Builds the controls and runs the open steps.
    explicit HelpWindow(QWidget* parent = nullptr);

    void mAppearanceUpdate();

    QTextEdit* EditField1;
    LinkLabel* StaticText1;               // the web link
    std::vector<LinkLabel*> mTopicLinks;  // in the order of kHelpTopics

private:
    void Event_Open();
    void mShowTopic(const HelpTopic& topic);
    // The text of `fileName`, or a word that it could not be read.
    void showText(const QString& fileName);
    void StaticText1_MouseUp();
};
