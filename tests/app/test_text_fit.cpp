// Every text a child can read is whole on the screens that are not exercises: the shell, the
// information screens, the ladders, the calculator and the good-bye screen, each driven through
// the states that show texts. A fault names the screen, the control, the text and the sizes;
// texts that touch each other or lie under a picture are faults too.
#include "AppFixture.h"
#include "ScreenTexts.h"
#include "TestHelpers.h"
#include "TextFitWalk.h"
#include "app/frmEinde.h"
#include "app/frmMenu.h"
#include "calculator/frmRekenapparaat.h"
#include "info/LadderScreen.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// Every line of a ladder, from the top down.
void walkLadder(LadderScreen* ladder, TextFitCheck& check) {
    for (int i = 0; i < 100 && TestHelpers::shows(ladder, QStringLiteral("imgB1")); ++i)
        ladder->imgB1_Click();
    check.check(ladder, QStringLiteral("bovenaan"));
    for (int i = 0; i < 100 && TestHelpers::shows(ladder, QStringLiteral("imgO1")); ++i) {
        ladder->imgO1_Click();
        check.check(ladder, QStringLiteral("regel %1").arg(ladder->ladderPosition()));
    }
}

// The menu with each balloon's hover text, and with the tune panel open.
void menuStates(Form* form, TextFitCheck& check) {
    auto* menu = qobject_cast<frmMenu*>(form);
    for (const TopicEntry& topic : topicTable()) {
        menu->imgOefening_MouseMove(topic.balloon);
        check.check(menu, QString::fromLatin1(topic.topic));
    }
    menu->imgMuziek2_Click();
    check.check(menu, QStringLiteral("muziek"));
}

// The display with every kind of result up to the longest it shows: a long number typed, a
// large product in exponent form, a small negative quotient.
void calculatorResults(Form* form, TextFitCheck& check) {
    auto* calculator = qobject_cast<frmRekenapparaat*>(form);
    auto type = [calculator](const QString& keys) {
        for (QChar key : keys) {
            if (key.isDigit())
                calculator->cmdCijfer_Click(key.digitValue());
            else if (key == QLatin1Char(','))
                calculator->cmdDecimaal_Click();
            else if (key == QLatin1Char('='))
                calculator->cmdUitkomst_Click();
            else
                calculator->cmdOperator_Click(int(QStringLiteral("+-x:").indexOf(key)));
        }
    };
    const QStringList sums{QStringLiteral("88888888888888888888"),
                           QStringLiteral("8888888888,888888888"),
                           QStringLiteral("99999970000003x10000000="),
                           QStringLiteral("0-99999970000003x10000000="),
                           QStringLiteral("0-1,2345678901234:10000="),
                           QStringLiteral("0-1:300000="),
                           QStringLiteral("0-8:7="),
                           QStringLiteral("0-1:3000000000000000000="),
                           QStringLiteral("1:0=")};
    for (const QString& sum : sums) {
        calculator->cmdWissen_Click();
        type(sum);
        check.check(calculator, sum);
    }
}

// The good-bye screen with the longest name that the menu's name box shows whole, in wide
// letters.
void longestName(Form* form, TextFitCheck& check) {
    auto* goodbye = qobject_cast<frmEinde*>(form);
    auto* box =
        screens().load(QStringLiteral("frmMenu"))->findChild<QLineEdit*>(QStringLiteral("txtNaam"));
    QVERIFY(box);
    const QFontMetrics metrics(box->font());
    const int room = box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    const QString wide = QStringLiteral("Willem Maximiliaan Wouters");
    QString name;
    for (QChar c : wide)
        if (metrics.horizontalAdvance(name + c) <= room)
            name += c;
        else
            break;
    goodbye->setChildName(name);
    check.check(goodbye, QStringLiteral("naam ") + name);
}

// Texts that only a route of the screen's own shows: what the child composes or opens.
const QHash<QString, std::function<void(Form*, TextFitCheck&)>>& extraRoutes() {
    static const QHash<QString, std::function<void(Form*, TextFitCheck&)>> routes{
        {QStringLiteral("frmMenu"), menuStates},
        {QStringLiteral("frmRekenapparaat"), calculatorResults},
        {QStringLiteral("frmEinde"), longestName},
    };
    return routes;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { useProgramLook(); }

    void everyScreen_data() {
        QTest::addColumn<QString>("screen");
        AppFixture app;
        for (const QString& name : screens().names())
            if (!findExerciseScreen(name))
                QTest::newRow(qPrintable(name)) << name;
    }
    void everyScreen() {
        QFETCH(QString, screen);
        AppFixture app;
        Form* form = screens().show(screen);
        QVERIFY(form);
        TextFitCheck check = checkFor(screen);
        if (auto* ladder = qobject_cast<LadderScreen*>(form))
            walkLadder(ladder, check);
        else
            check.check(form);
        if (extraRoutes().contains(screen))
            extraRoutes()[screen](form, check);
        QVERIFY(check.textsChecked() > 0);
        QVERIFY2(check.faults().isEmpty(), qPrintable(faultList(check)));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
