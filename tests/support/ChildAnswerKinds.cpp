#include "ChildAnswerKinds.h"

#include "ChildHands.h"
#include "exercises/choice/ConversionGridExercise.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/instruments/BalanceBoard.h"
#include "exercises/instruments/ThermometerSettingExercise.h"
#include "exercises/instruments/ThermometerTable.h"
#include "exercises/ordering/OrderRules.h"
#include "platform/BankFields.h"

#include <QLineEdit>
#include <QList>
#include <algorithm>

using namespace ChildHands;

namespace {

// What a hidden box of the screen holds.
QString heldIn(ExerciseForm* form, const QString& box) {
    auto* edit = form->findChild<QLineEdit*>(box);
    return edit ? edit->text() : QString();
}

bool onlyDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The number buttons whose captions, clicked one after another, write `number`; none where
// they cannot.
QList<QWidget*> numberButtonsFor(ExerciseForm* form, const QString& number) {
    for (int i = 11; i >= 0 && !number.isEmpty(); --i) { // the longest captions first
        QWidget* button = numbered(form, "cmdTijd1_%1", i);
        const QString caption = captionOf(button);
        if (caption.isEmpty() || !number.startsWith(caption))
            continue;
        if (caption.size() == number.size())
            return {button};
        const QList<QWidget*> rest = numberButtonsFor(form, number.mid(caption.size()));
        if (!rest.isEmpty())
            return QList<QWidget*>{button} + rest;
    }
    return {};
}

// The number a phrase button's caption ("kwart voor ...", "... uur") leaves for the dots in
// `phrase`; empty where the phrase is not of that button.
QString numberInPhrase(const QString& caption, const QString& phrase) {
    const QString dots = QStringLiteral("...");
    const QString words = QString(caption).remove(dots).trimmed();
    if (caption.endsWith(dots) && phrase.startsWith(words + QLatin1Char(' ')))
        return phrase.mid(words.size() + 1);
    if (caption.startsWith(dots) && phrase.endsWith(QLatin1Char(' ') + words))
        return phrase.left(phrase.size() - words.size() - 1);
    return {};
}

// The arrow clicked until the display shows `wanted`, at most `most` times.
void clickUntilShown(ExerciseForm* form, const char* arrow, const char* display,
                     const QString& wanted, int most) {
    for (int i = 0; i < most && captionOf(named(form, QString::fromLatin1(display))) != wanted; ++i)
        click(named(form, QString::fromLatin1(arrow)));
}

} // namespace

void dragBlocksToTheirSlots(ExerciseForm* form, const QStringList& line) {
    for (int i = 0; i < OrderRules::kPlaces; ++i) {
        const int rank = BankFields::integerValue(line.value(OrderRules::kPlaces + i));
        dragOnto(numbered(form, "lblBlokje_%1", i), numbered(form, "lblBlokjeB%1", rank + 1));
    }
}

// Place by place from the left, the block that belongs there clicked and moved left with the
// arrow until it stands there. The hidden rank digits say which block belongs where.
void moveUnitBlocksInOrder(ExerciseForm* form, const QStringList&) {
    auto rankAt = [form](int place) {
        return heldIn(form, QStringLiteral("txtBlokje_%1").arg(place));
    };
    for (int place = 0; place < OrderRules::kPlaces; ++place) {
        const QString wanted = OrderRules::kUnitOrderRight.mid(place, 1);
        int at = place;
        while (at < OrderRules::kPlaces && rankAt(at) != wanted)
            ++at;
        if (at == OrderRules::kPlaces)
            return;
        click(numbered(form, "lblBlokje_%1", at));
        for (; at > place; --at)
            click(named(form, QStringLiteral("imgLinks")));
    }
}

// Each button is a question of its own, its caption and answer fields 2k and 2k + 1.
void pickGridQuestion(ExerciseForm* form, const QStringList& line) {
    int chosen = -1;
    for (int k = 0; k < ConversionGrid::kButtons && chosen < 0; ++k)
        if (usable(numbered(form, "cmdKnop_%1", k)) && !onlyDigits(line.value(2 * k + 1)))
            chosen = k;
    for (int k = 0; k < ConversionGrid::kButtons && chosen < 0; ++k)
        if (usable(numbered(form, "cmdKnop_%1", k)))
            chosen = k;
    if (chosen >= 0)
        click(numbered(form, "cmdKnop_%1", chosen));
}

// The grey button is the one picked.
void answerOneGridButton(ExerciseForm* form, const QStringList& line) {
    auto* grid = qobject_cast<ConversionGridExercise*>(form);
    if (!grid)
        return;
    const auto picked = [grid] {
        for (int k = 0; k < ConversionGrid::kButtons; ++k)
            if (grid->buttonState(k) == ConversionGrid::ButtonState::Chosen)
                return k;
        return -1;
    };
    if (picked() < 0)
        pickGridQuestion(form, line);
    if (const int k = picked(); k >= 0)
        typeInto(form, "txtAntwoord", line.value(2 * k + 1));
}

// The phrase button whose words the phrase holds, and the number buttons for the dots.
void composeClockPhrase(ExerciseForm* form, const QStringList& line) {
    const QString phrase = line.value(1);
    for (int i = 0; i < 6; ++i) {
        QWidget* phraseButton = numbered(form, "cmdTijd2_%1", i);
        const QList<QWidget*> digits =
            numberButtonsFor(form, numberInPhrase(captionOf(phraseButton), phrase));
        if (digits.isEmpty())
            continue;
        for (QWidget* digit : digits)
            click(digit);
        click(phraseButton);
        return;
    }
}

// The minutes first: stepping past the hour carries into the hours.
void setDigitalClock(ExerciseForm* form, const QStringList& line) {
    const QString time = line.value(1).trimmed(); // "0705"
    clickUntilShown(form, "imgM1", "lblMinuten", time.mid(2, 2), 12);
    clickUntilShown(form, "imgU1", "lblUur", time.left(2), 24);
}

// The press on the arrow moves the thermometer a step, and while the arrow is held the screen's
// timer a step at each tick; the child lets go when it stands right. Where it stands is the
// index it holds for its picture.
void holdArrowsToIndex(ExerciseForm* form, const QStringList& line) {
    auto* thermometer = qobject_cast<ThermometerSettingExercise*>(form);
    const int wanted = BankFields::integerValue(line.value(2));
    const auto index = [form] {
        return BankFields::integerValue(heldIn(form, QStringLiteral("txtAntwoord")));
    };
    if (!thermometer || index() == wanted)
        return;
    QWidget* arrow =
        named(form, index() < wanted ? QStringLiteral("imgB1") : QStringLiteral("imgO1"));
    pressOn(arrow);
    for (int tick = 0; tick <= ThermometerTable::kHighestIndex && index() != wanted; ++tick)
        thermometer->tmrBewegen_Timer();
    letGo(arrow);
}

void dragBlocksIntoBoxes(ExerciseForm* form, const QStringList& line) {
    for (int box = 1; box <= BalanceBoard::kBlocks; ++box) {
        const int block = BankFields::integerValue(line.value(box - 1));
        dragOnto(numbered(form, "imgBlokje_%1", block), numbered(form, "imgBlokje%1", box));
    }
}

void dragObjectToItsPlace(ExerciseForm* form, const QStringList& line) {
    const bool content = BankFields::integerValue(line.value(3)) == 1;
    dragOnto(named(form, QStringLiteral("imgVoorwerp")),
             named(form, content ? QStringLiteral("imgLijst") : QStringLiteral("imgVuilbak")));
}
