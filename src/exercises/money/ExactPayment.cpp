/*
 * Holds what the exact-payment screens share. Field 0 of a question line is the amount to pay: it
 * is shown with its euro sign in lblVraag within amountRoom_ and kept in txtWoordA1. Field 1 is
 * the fewest pieces: it is kept in txtWoordA2 and shown in lblAntwoord2 only at the verdict. The
 * subclass makes every label and field, and showFeedback and clearTally then switch the feedback
 * and reset the tally together.
 */
#include "exercises/money/ExactPayment.h"

#include "ui/Phrases.h"

#include <QLabel>
#include <QLineEdit>

ExactPayment::ExactPayment(const ExerciseEntry& entry, const FrameOptions& options,
                           const FrameLayout& layout, const BankSpec& bank, const QRect& amountRoom)
    : ExerciseForm(entry, options, layout, bank), amountRoom_(amountRoom) {}

FileTexts ExactPayment::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    texts.questionWithin(lblVraag, amountRoom_, fields.value(0) + QStringLiteral(" €"), 0);
    texts.atVerdict(lblAntwoord2, fields.value(1), 1);
    return texts;
}

void ExactPayment::kindLoadQuestion(const QStringList& fields) {
    txtWoordA1->setText(fields.value(0));
    txtWoordA2->setText(fields.value(1));
}

void ExactPayment::declareFeedbackPhrases() {
    declarePhrase({feedbackWords[0], lblAntwoord});                    // "Je had 2,00 €"
    declarePhrase({feedbackWords[1], lblAntwoord2, feedbackWords[2]}); // "Het kon met 6 munten."
    declarePhrase({feedbackWords[3], lblAntwoord3});                   // "Jij gebruikte er 2"
}

void ExactPayment::showFeedback(bool shown) {
    // Every feedback label must exist before this runs, as each one is used without a check.
    for (QLabel* l : feedbackWords)
        l->setVisible(shown);
    lblAntwoord->setVisible(shown);
    lblAntwoord2->setVisible(shown);
    lblAntwoord3->setVisible(shown);
}

void ExactPayment::clearTally() {
    showFeedback(false);
    txtTotaal->setText(QStringLiteral("0"));
    txtAantalMunten->setText(QStringLiteral("0"));
    modeSwitch.showHints(true);
}
