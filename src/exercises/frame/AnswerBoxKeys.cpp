// The answer box has the keys: whenever a question opens, and whenever the screen's window comes
// back while one is open, so that no digit the child types is lost.
#include "exercises/frame/ExerciseForm.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>

namespace {
bool typeable(const QLineEdit* box) {
    return box && box->isVisible() && box->isEnabled() && !box->isReadOnly();
}
} // namespace

void ExerciseForm::addAnswerBoxes(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes)
        if (box)
            answerBoxes_.emplace_back(box);
}

QLineEdit* ExerciseForm::answerBox() const {
    return answerBoxes_.empty() ? nullptr : answerBoxes_.front().data();
}

void ExerciseForm::openQuestion() {
    setQuestionOpen(!settingsOpen_);
    answerBoxTakesKeys(false);
}

void ExerciseForm::answerBoxTakesKeys(bool keepBoxInUse) {
    QLineEdit* box = answerBox();
    if (!questionOpen_ || settingsOpen_ || !typeable(box))
        return;
    // The control of this window that has the keys, or gets them when the window is active.
    QWidget* current = focusWidget();
    const bool inAnswerBox =
        std::any_of(answerBoxes_.begin(), answerBoxes_.end(),
                    [current](const auto& b) { return b && b.data() == current && typeable(b); });
    if (keepBoxInUse && inAnswerBox)
        return;
    box->setFocus(Qt::OtherFocusReason);
}

void ExerciseForm::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        answerBoxTakesKeys(true);
}
