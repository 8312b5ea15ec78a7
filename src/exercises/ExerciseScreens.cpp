/*
 * Builds a factory for each row of the exercise screen table and hands it to the screen registry
 * under the row's entry name. The row's kind picks the exercise class. Kinds with many screens
 * also look up their own layout row by that name. A row gets no factory, and stays unregistered,
 * when its kind's table has no row for that name or when the switch has no case for its kind.
 * Every factory captures its row by reference, so the rows from exerciseScreens() must outlive the
 * factories.
 */
#include "exercises/ExerciseScreens.h"

#include "exercises/choice/ConversionGridExercise.h"
#include "exercises/choice/UnitChoiceExercise.h"
#include "exercises/figures/ContentSortExercise.h"
#include "exercises/figures/FigureMeasureExercise.h"
#include "exercises/figures/RectangleAreaExercise.h"
#include "exercises/instruments/BalanceOrderingExercise.h"
#include "exercises/instruments/ThermometerChoiceExercise.h"
#include "exercises/instruments/ThermometerSettingExercise.h"
#include "exercises/money/CashRegisterExercise.h"
#include "exercises/money/CoinCountExercise.h"
#include "exercises/money/EightCoinPayment.h"
#include "exercises/money/FifteenDenominationPayment.h"
#include "exercises/ordering/QuantityOrderExercise.h"
#include "exercises/ordering/UnitOrderExercise.h"
#include "exercises/percent/PercentGridExercise.h"
#include "exercises/percent/PercentPictureExercise.h"
#include "exercises/percent/SaleDiscountExercise.h"
#include "exercises/percent/VatChoiceExercise.h"
#include "exercises/time/ClockPhraseExercise.h"
#include "exercises/time/DigitalClockExercise.h"
#include "exercises/time/TimeWordProblemExercise.h"
#include "exercises/time/WeekdayCalendarExercise.h"
#include "exercises/typed/TypedAnswerExercise.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

namespace {

using Factory = ScreenRegistry::Factory;

// A screen of its own: its row says all it needs.
template <class Exercise> Factory own(const ExerciseScreen& s) {
    // Only a reference to the row is held, so the row's entry and frame are read when the factory
    // runs, and each call allocates a fresh exercise with new.
    return [&s] { return new Exercise(s.entry, s.frame); };
}

// A screen of a kind with many screens, laid out by its row in the kind's own table; no
// factory when that table has no row for it.
template <class Exercise, auto layoutOf> Factory laidOut(const ExerciseScreen& s) {
    // The lookup uses the row's entry name read as Latin-1, and gives a pointer into the kind's
    // table or null.
    const auto* layout = layoutOf(QString::fromLatin1(s.entry.name));
    // An empty Factory tests false, which registerExerciseScreens takes as a reason to skip the
    // row.
    if (!layout)
        return {};
    // The layout pointer is copied into the lambda and dereferenced only when the factory runs, so
    // the exercise receives the table row itself. UnitChoiceExercise keeps that reference as
    // screen_, so the row must stay in place for as long as the exercise lives.
    return [&s, layout] { return new Exercise(s.entry, s.frame, *layout); };
}

// Nine kinds go through laidOut with their own table lookup, and the other fourteen go through
// own.
Factory factoryFor(const ExerciseScreen& s) {
    using K = ExerciseKind;
    switch (s.kind) {
    case K::TypedAnswer:
        return laidOut<TypedAnswerExercise, typedScreen>(s);
    case K::UnitChoice:
        return laidOut<UnitChoiceExercise, unitChoiceScreen>(s);
    case K::ConversionGrid:
        return laidOut<ConversionGridExercise, gridScreen>(s);
    case K::UnitOrder:
        return laidOut<UnitOrderExercise, unitOrderScreen>(s);
    case K::QuantityOrder:
        return laidOut<QuantityOrderExercise, quantityOrderScreen>(s);
    case K::FigureMeasure:
        return laidOut<FigureMeasureExercise, figureMeasureScreen>(s);
    case K::CoinCount:
        return laidOut<CoinCountExercise, coinCountScreen>(s);
    case K::CashRegister:
        return laidOut<CashRegisterExercise, cashRegisterScreen>(s);
    case K::VatChoice:
        return laidOut<VatChoiceExercise, vatScreen>(s);
    case K::ContentSort:
        return own<ContentSortExercise>(s);
    case K::RectangleArea:
        return own<RectangleAreaExercise>(s);
    case K::EightCoinPayment:
        return own<EightCoinPayment>(s);
    case K::FifteenDenominationPayment:
        return own<FifteenDenominationPayment>(s);
    case K::ClockPhrase:
        return own<ClockPhraseExercise>(s);
    case K::TimeWordProblem:
        return own<TimeWordProblemExercise>(s);
    case K::WeekdayCalendar:
        return own<WeekdayCalendarExercise>(s);
    case K::DigitalClock:
        return own<DigitalClockExercise>(s);
    case K::ThermometerSetting:
        return own<ThermometerSettingExercise>(s);
    case K::ThermometerChoice:
        return own<ThermometerChoiceExercise>(s);
    case K::BalanceOrdering:
        return own<BalanceOrderingExercise>(s);
    case K::PercentPicture:
        return own<PercentPictureExercise>(s);
    case K::PercentGrid:
        return own<PercentGridExercise>(s);
    case K::SaleDiscount:
        return own<SaleDiscountExercise>(s);
    }
    // Reached only for a kind value the switch has no case for; the empty factory keeps that row
    // out of the registry.
    return {};
}

} // namespace

// Walks the table in order and registers only the rows for which factoryFor gave a callable
// factory. Each factory is moved into the registry under the row's name.
void registerExerciseScreens() {
    for (const ExerciseScreen& s : exerciseScreens())
        if (Factory factory = factoryFor(s))
            screens().setFactory(QString::fromLatin1(s.entry.name), std::move(factory));
}
