// A lesson button draws the style's push button itself, with the style's
// bevel kept from one paint to the next: in every state it must look as
// the style's own push button does, and the kept bevel must follow the state.
#include "PictureButton.h"
#include "TestMain.h"

#include <QPainter>

namespace {

QPixmap picture()
{
    QPixmap p(120, 120);
    p.fill(QColor(30, 140, 60));
    QPainter g(&p);
    g.setBrush(QColor(250, 200, 40));
    g.drawEllipse(10, 20, 90, 70);
    return p;
}

// Both buttons on one blue panel, so the bevel's rounded corners blend
// with what is under them.
struct Pair {
    QWidget panel;
    PictureButton* ours = new PictureButton(&panel);
    QPushButton* style = new QPushButton(&panel);

    Pair()
    {
        QPalette blue = panel.palette();
        blue.setColor(QPalette::Window, QColor(0x0000ff));
        panel.setPalette(blue);
        panel.setAutoFillBackground(true);
        panel.resize(300, 150);
        for (QPushButton* b : {static_cast<QPushButton*>(ours), style}) {
            b->setIcon(QIcon(picture()));
            b->setIconSize(QSize(120, 120));
            b->setFocusPolicy(Qt::NoFocus);
        }
        ours->setGeometry(10, 10, 128, 128);
        style->setGeometry(160, 10, 128, 128);
    }
};

}  // namespace

class TestPictureButton : public QObject {
    Q_OBJECT
private slots:
    void looksAsTheStylesPushButton_data();
    void looksAsTheStylesPushButton();
};

void TestPictureButton::looksAsTheStylesPushButton_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("isDefault");
    // clang-format off
    QTest::newRow("resting")  << false << true  << false;
    QTest::newRow("pressed")  << true  << true  << false;
    QTest::newRow("disabled") << false << false << false;
    QTest::newRow("default")  << false << true  << true;
    // clang-format on
}

void TestPictureButton::looksAsTheStylesPushButton()
{
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    QFETCH(bool, isDefault);
    Pair pair;
    pair.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pair.panel));
    // A first paint at rest, so a kept bevel of another state is there to be wrongly reused.
    pair.panel.grab();
    for (QPushButton* b : {static_cast<QPushButton*>(pair.ours), pair.style}) {
        b->setDown(down);
        b->setEnabled(enabled);
        b->setDefault(isDefault);
    }
    const QImage shot = pair.panel.grab().toImage();
    QCOMPARE(shot.copy(pair.ours->geometry()), shot.copy(pair.style->geometry()));
}

DOODLE_TEST_MAIN(TestPictureButton)
#include "tst_picturebutton.moc"
