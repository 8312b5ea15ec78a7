#include "exercises/money/ExactPayment.h"

#include <QLabel>
#include <QLineEdit>

void ExactPayment::showFeedback(bool shown) {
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
