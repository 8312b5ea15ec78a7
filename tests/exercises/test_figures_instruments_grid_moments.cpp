// The figure, instrument and conversion-grid screens keep the answer out of view while a question
// is open, at every moment one opens; the verdict shows it.
#include "AppFixture.h"
#include "QuestionMoments.h"
#include "TestHelpers.h"
#include "exercises/choice/ConversionGridExercise.h"
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A grid question is judged once a button is chosen: the first open one, answered wrong unless
// its answer is "0".
void gridVerdict(ExerciseForm* form) {
    auto* grid = qobject_cast<ConversionGridExercise*>(form);
    int chosen = -1;
    for (int k = 0; k < ConversionGrid::kButtons && chosen < 0; ++k)
        if (grid->buttonState(k) == ConversionGrid::ButtonState::Chosen)
            chosen = k;
    for (int k = 0; k < ConversionGrid::kButtons && chosen < 0; ++k)
        if (grid->buttonState(k) == ConversionGrid::ButtonState::Open)
            grid->ChooseQuestionButton(chosen = k);
    grid->answerBox()->setText(QStringLiteral("0"));
    TestHelpers::control<QPushButton>(grid, QStringLiteral("cmdControle"))->click();
}

// The next grid question opens when the child chooses another button.
void gridNext(ExerciseForm* form) {
    auto* grid = qobject_cast<ConversionGridExercise*>(form);
    for (int k = 0; k < ConversionGrid::kButtons; ++k)
        if (grid->buttonState(k) == ConversionGrid::ButtonState::Open) {
            grid->ChooseQuestionButton(k);
            return;
        }
}

} // namespace

class TestFiguresInstrumentsGridMoments : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void noAnswerOnViewWhileAQuestionIsOpen_data() {
        QTest::addColumn<QString>("screen");
        // What else gives the answer away, in pictures or in the screen's own words.
        QTest::addColumn<QStringList>("verdictOnly");
        // Whether the line's own texts tell the answer (a worked solution, the answer itself).
        QTest::addColumn<bool>("answerText");
        QTest::newRow("frmInhoudK1")
            << "frmInhoudK1" << QStringList{"lblAntwoord3", "lblAntwoord", "lblAntwoord2"} << false;
        QTest::newRow("frmInhoudK5") << "frmInhoudK5" << QStringList{"lblAntwoord2"} << true;
        QTest::newRow("frmVlakte6") << "frmVlakte6" << QStringList{"lblAntwoord2"} << true;
        QTest::newRow("frmVlakte5")
            << "frmVlakte5" << QStringList{"lblAntwoord3", "lblAntwoord2"} << true;
        QTest::newRow("frmTemperatuur1") << "frmTemperatuur1" << QStringList{} << false;
        QTest::newRow("frmTemperatuur2")
            << "frmTemperatuur2"
            << QStringList{"imgControleer1", "imgControleer2", "imgControleer3"} << false;
        QTest::newRow("frmMassa2")
            << "frmMassa2" << QStringList{"fraAntwoord", "lblAntwoord", "lblAntwoord3"} << false;
        for (const char* grid :
             {"frmLengte4", "frmMassa5", "frmInhoudL5", "frmInhoudK3", "frmVlakte3"})
            QTest::newRow(grid) << grid << QStringList{"lblAntwoord2"} << true;
    }

    void noAnswerOnViewWhileAQuestionIsOpen() {
        QFETCH(QString, screen);
        QFETCH(QStringList, verdictOnly);
        QFETCH(bool, answerText);
        AppFixture app;
        auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(form);
        QuestionMoments::Steps steps;
        if (qobject_cast<ConversionGridExercise*>(form))
            steps = {gridVerdict, gridNext};
        QStringList seen, faults;
        const QStringList unopened =
            QuestionMoments::drive(form, steps, [&](const QString& moment) {
                seen << moment;
                QStringList onView = QuestionMoments::answersOnView(form);
                for (const QString& name : verdictOnly)
                    if (TestHelpers::control(form, name)->isVisibleTo(form))
                        onView << name;
                if (!onView.isEmpty())
                    faults << moment + QStringLiteral(": ") + onView.join(QStringLiteral(", "));
            });
        QVERIFY2(unopened.isEmpty(), qPrintable(QStringLiteral("no question opened at ") +
                                                unopened.join(QStringLiteral(", "))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        for (const char* moment :
             {"the first Starten", "Volgende", "Starten after a finished series"})
            QVERIFY2(seen.contains(QLatin1String(moment)),
                     qPrintable(QStringLiteral("only ") + seen.join(QStringLiteral(", "))));

        // The verdict shows what the open question kept back.
        if (steps.verdict)
            steps.verdict(form);
        else
            form->RecordVerdict(false);
        QCOMPARE(!QuestionMoments::answersOnView(form).isEmpty(), answerText);
    }
};

QTEST_MAIN(TestFiguresInstrumentsGridMoments)
#include "test_figures_instruments_grid_moments.moc"
