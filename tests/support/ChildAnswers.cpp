#include "ChildAnswers.h"

#include "exercises/frame/ExerciseForm.h"
#include "exercises/percent/VatChoiceExercise.h"

#include <QPushButton>
#include <QTest>
#include <array>

namespace {

// One click of a choice: the control `name` (with %1 for its number), the number of the first of
// `count` such controls; or, where `repeat` is set, the one control clicked up to `count` times.
struct ChoiceClick {
    const char* name = nullptr;
    int first = 0;
    int count = 1;
    bool repeat = false;
};

// What a child clicks to answer on each kind of screen that offers choices, in turn.
struct KindChoices {
    const char* kind;
    std::array<ChoiceClick, 2> clicks;
};

// clang-format off
constexpr KindChoices kKinds[] = {
    {"PercentPictureExercise", {{{"lblKeuze%1", 1, 4}}}},
    {"PercentGridExercise", {{{"lblKeuze%1", 1, 4}}}},
    {"UnitChoiceExercise", {{{"lblKnop_%1", 0, 4}}}},
    {"RectangleAreaExercise", {{{"lblKnop_%1", 0, 4}}}},
    {"WeekdayCalendarExercise", {{{"lblWeekdag_%1", 0, 7}}}},
    {"ThermometerChoiceExercise", {{{"imgTemp%1", 1, 3}}}},
    {"VatChoiceExercise", {{{"imgVat%1", 1, 6}}}},
    {"ClockPhraseExercise", {{{"cmdTijd2_%1", 0, 6}, {"cmdTijd1_%1", 0, 12}}}},
    {"UnitOrderExercise", {{{"lblBlokje_%1", 0, 7}, {"imgRechts", 0, 1}}}},
    {"EightCoinPayment", {{{"imgGeld%1", 1, 8}, {"imgGeld%1", 1, 4}}}},
    {"FifteenDenominationPayment", {{{"imgGeld", 0, 3, true}}}},
    {"DigitalClockExercise", {{{"imgU1", 0, 24, true}, {"imgM1", 0, 12, true}}}},
};
// clang-format on

void click(QWidget* control) {
    if (control && control->isVisible() && control->isEnabled())
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

const KindChoices* choicesOf(const ExerciseForm* form) {
    for (const KindChoices& k : kKinds)
        if (qstrcmp(k.kind, form->metaObject()->className()) == 0)
            return &k;
    return nullptr;
}

} // namespace

bool offersChoices(const ExerciseForm* form) {
    return choicesOf(form);
}

bool chooseAsChild(ExerciseForm* form, int n) {
    const KindChoices* k = choicesOf(form);
    if (!k)
        return false;
    for (const ChoiceClick& c : k->clicks) {
        if (!c.name)
            break;
        QString name = QString::fromLatin1(c.name);
        if (name.contains(QLatin1String("%1")))
            name = name.arg(c.first + n % c.count);
        for (int i = 0; i <= (c.repeat ? n % c.count : 0); ++i)
            click(form->findChild<QWidget*>(name));
    }
    return true;
}

void pressJuist(ExerciseForm* form) {
    click(form->findChild<QPushButton*>(QStringLiteral("cmdControle")));
    if (auto* vats = qobject_cast<VatChoiceExercise*>(form))
        for (int tick = 0; tick < 1000 && vats->filling(); ++tick)
            vats->tmrVullen_Timer();
}
