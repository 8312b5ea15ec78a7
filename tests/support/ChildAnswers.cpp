#include "ChildAnswers.h"

#include "ChildAnswerKinds.h"
#include "ChildHands.h"
#include "exercises/choice/ConversionGridExercise.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/ExactPayment.h"
#include "exercises/percent/SaleDiscountExercise.h"
#include "exercises/percent/VatChoiceExercise.h"
#include "platform/BankFields.h"
#include "platform/TextFile.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <array>

using namespace ChildHands;

namespace {

// One click of a choice: the control `name` (with %1 for its number), the number of the first of
// `count` such controls; or, where `repeat` is set, the one control clicked up to `count` times.
struct ChoiceClick {
    const char* name = nullptr;
    int first = 0;
    int count = 1;
    bool repeat = false;
};

// Which of a kind's choices (its first click) is the right one: the one whose caption is the
// answer field of the line, or the one whose number the answer field holds.
enum class RightChoice { Elsewhere, ShowsAnswer, NumberedByAnswer };

// What a child clicks to answer on each kind of screen that offers choices, in turn, and which
// choice answers right where one click answers.
struct KindChoices {
    const char* kind;
    std::array<ChoiceClick, 2> clicks;
    RightChoice right = RightChoice::Elsewhere;
    int answerField = 0;
};

// clang-format off
constexpr KindChoices kKinds[] = {
    {"PercentPictureExercise", {{{"lblKeuze%1", 1, 4}}}, RightChoice::ShowsAnswer, 1},
    {"PercentGridExercise", {{{"lblKeuze%1", 1, 4}}}, RightChoice::ShowsAnswer, 1},
    {"UnitChoiceExercise", {{{"lblKnop_%1", 0, 4}}}, RightChoice::ShowsAnswer, 6},
    {"RectangleAreaExercise", {{{"lblKnop_%1", 0, 4}}}, RightChoice::ShowsAnswer, 8},
    {"WeekdayCalendarExercise", {{{"lblWeekdag_%1", 0, 7}}}, RightChoice::ShowsAnswer, 1},
    {"ThermometerChoiceExercise", {{{"imgTemp%1", 1, 3}}}, RightChoice::NumberedByAnswer, 4},
    {"VatChoiceExercise", {{{"imgVat%1", 1, 6}}}, RightChoice::NumberedByAnswer, 7},
    {"ClockPhraseExercise", {{{"cmdTijd2_%1", 0, 6}, {"cmdTijd1_%1", 0, 12}}}},
    {"UnitOrderExercise", {{{"lblBlokje_%1", 0, 7}, {"imgRechts", 0, 1}}}},
    {"EightCoinPayment", {{{"imgGeld%1", 1, 8}, {"imgGeld%1", 1, 4}}}},
    {"FifteenDenominationPayment", {{{"imgGeld", 0, 3, true}}}},
    {"DigitalClockExercise", {{{"imgU1", 0, 24, true}, {"imgM1", 0, 12, true}}}},
};
// clang-format on

// A typed answer: the box, and the field of the line that the child types into it: as written,
// or, where the screen reads a whole number, that number plainly ("07" and " 7 " as 7).
struct TypedBox {
    const char* box = nullptr;
    int field = 0;
    bool wholeNumber = false;
};

// The kinds where the child types the answers, box by box: the bank line's, or those of its
// partner line in the answer key.
struct KindBoxes {
    const char* kind;
    std::array<TypedBox, 3> boxes;
    bool fromAnswerKey = false;
};

// clang-format off
constexpr KindBoxes kTypedKinds[] = {
    {"TypedAnswerExercise", {{{"txtAntwoord", 2}}}},
    {"FigureMeasureExercise", {{{"txtAntwoord", 2}}}},
    {"TimeWordProblemExercise", {{{"txtUren", 2, true}, {"txtMinuten", 3, true}}}},
    {"SaleDiscountExercise", {{{"txtAntwoord", 0}, {"txtAntwoord2", 1}, {"txtAntwoord3", 2}}}, true},
};
// clang-format on

// The row of a kind's table for the screen, or null.
template <class Row, size_t N> const Row* rowOf(const Row (&table)[N], const ExerciseForm* form) {
    for (const Row& row : table)
        if (qstrcmp(row.kind, form->metaObject()->className()) == 0)
            return &row;
    return nullptr;
}

// Clicks the choice that the line says is right: the one that shows the answer, or the one
// with the answer's number, wherever the screen put it.
void clickRightChoice(ExerciseForm* form, const KindChoices& k, const QStringList& line) {
    const ChoiceClick& c = k.clicks.front();
    const QString answer = line.value(k.answerField);
    for (int number = c.first; number < c.first + c.count; ++number) {
        QWidget* control = numbered(form, c.name, number);
        const bool right = k.right == RightChoice::ShowsAnswer
                               ? captionOf(control) == answer
                               : number == BankFields::integerValue(answer);
        if (right) {
            click(control);
            return;
        }
    }
}

void typeBoxes(ExerciseForm* form, const KindBoxes& k, QStringList line,
               const ShippedFields& shipped) {
    if (auto* sale = qobject_cast<SaleDiscountExercise*>(form); sale && k.fromAnswerKey)
        line = shipped(sale->answerKeyPath(), sale->currentAnswerLine());
    for (const TypedBox& b : k.boxes) {
        if (!b.box)
            continue;
        const QString field = line.value(b.field);
        typeInto(form, b.box,
                 b.wholeNumber ? QString::number(BankFields::integerValue(field)) : field);
    }
}

// The kinds whose answer takes more than a click or a box, each with how the child gives it.
struct KindAnswerer {
    const char* kind;
    void (*answer)(ExerciseForm* form, const QStringList& line);
};

const KindAnswerer kAnswerers[] = {
    {"QuantityOrderExercise", dragBlocksToTheirSlots},
    {"UnitOrderExercise", moveUnitBlocksInOrder},
    {"ConversionGridExercise", answerOneGridButton},
    {"ClockPhraseExercise", composeClockPhrase},
    {"DigitalClockExercise", setDigitalClock},
    {"ThermometerSettingExercise", holdArrowsToIndex},
    {"BalanceOrderingExercise", dragBlocksIntoBoxes},
    {"ContentSortExercise", dragObjectToItsPlace},
    {"EightCoinPayment", payWithCoins},
    {"FifteenDenominationPayment", payThroughViewer},
    {"CashRegisterExercise", payAtTheTill},
    {"CoinCountExercise", countThePile},
};

} // namespace

bool answerRightAsChild(ExerciseForm* form, const ShippedFields& shipped) {
    const QStringList line = shipped(form->questionBankPath(), form->currentLine());
    if (const KindBoxes* typed = rowOf(kTypedKinds, form))
        typeBoxes(form, *typed, line, shipped);
    else if (const KindChoices* k = rowOf(kKinds, form); k && k->right != RightChoice::Elsewhere)
        clickRightChoice(form, *k, line);
    else if (const KindAnswerer* a = rowOf(kAnswerers, form))
        a->answer(form, line);
    else
        return false;
    return true;
}

bool offersChoices(const ExerciseForm* form) {
    return rowOf(kKinds, form);
}

bool chooseAsChild(ExerciseForm* form, int n) {
    const KindChoices* k = rowOf(kKinds, form);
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

QStringList shippedFields(const QString& path, int line) {
    return TextFile::splitFields(TextFile::readLines(path).value_or(QStringList()).value(line - 1));
}

void clickIfThere(ExerciseForm* form, const char* name) {
    auto* button = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}

void chooseLevel(ExerciseForm* form, int level) {
    if (level != 2)
        return;
    form->imgInstellen_Click();
    clickIfThere(form, "opt2");
    clickIfThere(form, "cmdInstellen");
}

void startAtLevel(ExerciseForm* form, int level) {
    chooseLevel(form, level);
    clickIfThere(form, "cmdStarten");
}

void pressJuist(ExerciseForm* form) {
    click(form->findChild<QPushButton*>(QStringLiteral("cmdControle")));
    if (qobject_cast<ConversionGridExercise*>(form) && !form->questionOpen())
        pickGridQuestion(form);
    if (auto* vats = qobject_cast<VatChoiceExercise*>(form))
        for (int tick = 0; tick < 1000 && vats->filling(); ++tick)
            vats->tmrVullen_Timer();
}

QString fewerThanOnView(ExerciseForm* form) {
    if (!qobject_cast<ExactPayment*>(form))
        return {};
    const auto* fewest = form->findChild<QLabel*>(QStringLiteral("lblAntwoord2"));
    const auto* used = form->findChild<QLabel*>(QStringLiteral("lblAntwoord3"));
    if (!fewest || !used || fewest->text() == used->text())
        return {};
    return QStringLiteral("line %1: \"Het kon met %2\", the fewest pieces on view %3")
        .arg(form->currentLine())
        .arg(fewest->text(), used->text());
}
