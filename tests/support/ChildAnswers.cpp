#include "ChildAnswers.h"

#include "TestHelpers.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/ordering/OrderRules.h"
#include "exercises/ordering/QuantityOrderExercise.h"
#include "exercises/ordering/UnitOrderExercise.h"
#include "exercises/percent/SaleDiscountExercise.h"
#include "exercises/percent/VatChoiceExercise.h"
#include "exercises/typed/TypedAnswerExercise.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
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

QWidget* named(ExerciseForm* form, const QString& name) {
    return form->findChild<QWidget*>(name);
}

void typeInto(ExerciseForm* form, const char* box, const QString& text) {
    auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(box));
    if (edit && edit->isVisible() && edit->isEnabled())
        QTest::keyClicks(edit, text);
}

// Each block pressed, carried over the slot its rank names (the largest in the first) and let go.
void dragBlocksToTheirSlots(ExerciseForm* form, const QStringList& ranks) {
    for (int i = 0; i < OrderRules::kPlaces; ++i) {
        QWidget* block = named(form, QStringLiteral("lblBlokje_%1").arg(i));
        QWidget* slot = named(form, QStringLiteral("lblBlokjeB%1").arg(ranks.value(i).toInt() + 1));
        if (!block || !slot)
            return;
        TestHelpers::dragWithMouse(block, slot);
    }
}

// Place by place from the left, the block that belongs there clicked and moved left with the
// arrow until it stands there. The hidden rank digits say which block belongs where.
void moveUnitBlocksInOrder(ExerciseForm* form) {
    auto rankAt = [form](int place) {
        auto* digit = form->findChild<QLineEdit*>(QStringLiteral("txtBlokje_%1").arg(place));
        return digit ? digit->text() : QString();
    };
    for (int place = 0; place < OrderRules::kPlaces; ++place) {
        const QString wanted = OrderRules::kUnitOrderRight.mid(place, 1);
        int at = place;
        while (at < OrderRules::kPlaces && rankAt(at) != wanted)
            ++at;
        if (at == OrderRules::kPlaces)
            return;
        click(named(form, QStringLiteral("lblBlokje_%1").arg(at)));
        for (; at > place; --at)
            click(named(form, QStringLiteral("imgLinks")));
    }
}

} // namespace

bool answerRightAsChild(ExerciseForm* form, const ShippedFields& shipped) {
    const QStringList line = shipped(form->questionBankPath(), form->currentLine());
    if (qobject_cast<TypedAnswerExercise*>(form)) {
        typeInto(form, "txtAntwoord", line.value(2));
    } else if (auto* sale = qobject_cast<SaleDiscountExercise*>(form)) {
        const QStringList key = shipped(sale->answerKeyPath(), sale->currentAnswerLine());
        typeInto(form, "txtAntwoord", key.value(0));
        typeInto(form, "txtAntwoord2", key.value(1));
        typeInto(form, "txtAntwoord3", key.value(2));
    } else if (qobject_cast<QuantityOrderExercise*>(form)) {
        dragBlocksToTheirSlots(form, line.mid(OrderRules::kPlaces));
    } else if (qobject_cast<UnitOrderExercise*>(form)) {
        moveUnitBlocksInOrder(form);
    } else {
        return false;
    }
    return true;
}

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
