// The tip line keeps every mark of its text inside the label: the dots of
// a capital Ü rise past the font's ascent and were cut off at its top.
#include "InterfaceFont.h"
#include "TestMain.h"
#include "TipLabel.h"

#include <QFontMetrics>

class TestTipLabel : public QObject {
    Q_OBJECT
private slots:
    void risingMarksStayInside_data();
    void risingMarksStayInside();
};

void TestTipLabel::risingMarksStayInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("German tip") << QString::fromUtf8("Übe oben mit den Bildern.");
    QTest::newRow("a capital É in an answer") << QString::fromUtf8("Étape réussie !");
    QTest::newRow("English keeps its place") << QStringLiteral("Use the provided examples.");
}

void TestTipLabel::risingMarksStayInside()
{
    QFETCH(QString, text);
    QWidget parent;
    auto* tip = new TipLabel(QStringLiteral("Use"), &parent);
    tip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tip->setFont(interfaceFont(QString::fromLatin1(kInterfaceFace), kInterfaceSize - 2));
    tip->resize(300, 30);
    tip->showTip(text);
    const QFontMetrics metrics(tip->font());
    // The highest mark drawn lies at or below the label's top.
    const int highest = tip->contentsRect().top() + metrics.ascent() + metrics.boundingRect(text).top();
    QVERIFY2(highest >= 0, qPrintable(QString::number(highest)));
    if (!text.startsWith(QLatin1Char('U')))
        return;
    QCOMPARE(tip->contentsMargins().top(), 0);
}

DOODLE_TEST_MAIN(TestTipLabel)
#include "tst_tiplabel.moc"
