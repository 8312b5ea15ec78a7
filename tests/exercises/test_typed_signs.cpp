// The temperature bank as it ships, answered on its screen as a child types a temperature: a warm
// one bare, with its plus sign against the digits or apart from them, blanks around it; a cold
// one with its minus against the digits or apart. Every line the screen reads is ticked each way.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "ChildHands.h"
#include "exercises/frame/ExerciseForm.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"

#include <QSet>
#include <QTest>

namespace {

// What the child types for the answer the line writes first ("27", "-9", "0"), one way of
// typing a warm and a cold temperature; nought as it is.
QString typedFor(const QString& firstForm, const QString& warm, const QString& cold) {
    const QString number = firstForm.trimmed();
    if (number.startsWith(QLatin1Char('-')))
        return cold.arg(number.mid(1));
    return number == QLatin1String("0") ? number : warm.arg(number);
}

} // namespace

class TestTypedSigns : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyShippedLineTakesItsSign_data() {
        QTest::addColumn<QString>("warm"); // %1: the digits
        QTest::addColumn<QString>("cold");
        const char* const ways[][2] = {
            {"%1", "-%1"}, {"+%1", "- %1"}, {"+ %1", " -%1 "}, {" +%1 ", " - %1 "}};
        for (const auto& way : ways)
            QTest::newRow(qPrintable(QStringLiteral("'%1' '%2'").arg(way[0], way[1])))
                << QString::fromLatin1(way[0]) << QString::fromLatin1(way[1]);
    }
    void everyShippedLineTakesItsSign() {
        QFETCH(QString, warm);
        QFETCH(QString, cold);
        AppFixture app;
        app.fakes.random.values = {0.0, 0.9999}; // the two series start at lines 2 and 16
        auto* form = qobject_cast<ExerciseForm*>(screens().show(QStringLiteral("frmTemperatuur3")));
        QVERIFY(form);
        const QString bank =
            Paths::underCurrent(QStringLiteral("Data/") + form->bankSpec().level1File);
        QSet<int> judged;
        int signed_ = 0;
        for (int series = 0; series < 2; ++series) {
            clickIfThere(form, "cmdStarten");
            while (form->questionOpen()) {
                const int line = form->currentLine();
                const QString first = shippedFields(bank, line).value(2);
                const QString typed = typedFor(first, warm, cold);
                signed_ += first.trimmed() != QLatin1String("0");
                ChildHands::typeInto(form, "txtAntwoord", typed);
                const int right = form->correctAnswers();
                pressJuist(form);
                QVERIFY2(
                    form->correctAnswers() == right + 1,
                    qPrintable(QStringLiteral("line %1: \"%2\" crossed").arg(line).arg(typed)));
                judged.insert(line);
                clickIfThere(form, "cmdVolgende");
            }
        }
        QCOMPARE(judged.size(), form->bankSpec().lastLine); // every line the screen reads
        QVERIFY(signed_ > 0);
        for (const MessageBoxRequest& box : app.fakes.boxes.shown) // no line refused
            QCOMPARE(box.title, QStringLiteral("EINDE VAN DE OEFENING !"));
    }
};

QTEST_MAIN(TestTypedSigns)
#include "test_typed_signs.moc"
