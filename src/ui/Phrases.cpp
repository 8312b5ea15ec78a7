#include "ui/Phrases.h"

#include <QMap>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {
// The property that holds a control's phrase: a number shared by the controls of one phrase.
constexpr char kPhrase[] = "zorvaliPhrase";

int phraseNumberOf(const QWidget* control) {
    return control->property(kPhrase).toInt();
}
} // namespace

void declarePhrase(const std::vector<QWidget*>& members) {
    static int lastNumber = 0;
    std::vector<QWidget*> present;
    for (QWidget* member : members)
        if (member)
            present.push_back(member);
    if (present.size() < 2)
        return;
    const int number = ++lastNumber;
    // The phrases these controls already belong to become part of the new one.
    std::vector<int> joined;
    for (const QWidget* member : present)
        if (const int old = phraseNumberOf(member))
            joined.push_back(old);
    for (QWidget* control : present.front()->window()->findChildren<QWidget*>())
        if (std::find(joined.begin(), joined.end(), phraseNumberOf(control)) != joined.end())
            control->setProperty(kPhrase, number);
    for (QWidget* member : present)
        member->setProperty(kPhrase, number);
}

std::vector<std::vector<QWidget*>> phrasesOn(const QWidget* screen) {
    QMap<int, std::vector<QWidget*>> byNumber;
    for (QWidget* control : screen->findChildren<QWidget*>())
        if (const int number = phraseNumberOf(control))
            byNumber[number].push_back(control);
    return {byNumber.begin(), byNumber.end()};
}
