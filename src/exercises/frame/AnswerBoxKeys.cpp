// The answer box has the keys: whenever a question opens, and whenever the screen's window comes
// back while one is open, so that no digit the child types is lost. On a screen of several
// boxes the keys come back to the box the child was typing in.
#include "exercises/frame/ExerciseForm.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

bool typeable(const QLineEdit* box) {
    return box && box->isVisible() && box->isEnabled() && !box->isReadOnly();
}

// Tells of an answer box the child chose: with a press in it, or with Tab. A press chooses its box
// whatever brought the box's window forward: where a window lies behind another, the window
// system may give it the keys before the press or after it, and then hands them to the box that
// had them before. The keys a box gets otherwise (the window system activating a window that has
// just hidden moves them on to the next box) leave the box in use as it was.
class ChildChoosesBox : public QObject {
  public:
    ChildChoosesBox(QObject* parent, std::function<void(QLineEdit*)> chosen)
        : QObject(parent), chosen_(std::move(chosen)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!chosenBy(event))
            return false;
        if (auto* box = qobject_cast<QLineEdit*>(watched); typeable(box))
            chosen_(box);
        return false;
    }

  private:
    static bool chosenBy(const QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
            return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        }
        default:
            return false;
        }
    }

    std::function<void(QLineEdit*)> chosen_;
};

} // namespace

void ExerciseForm::addAnswerBoxes(std::initializer_list<QLineEdit*> boxes) {
    auto* chooses = new ChildChoosesBox(this, [this](QLineEdit* box) { boxInUse_ = box; });
    for (QLineEdit* box : boxes)
        if (box) {
            answerBoxes_.emplace_back(box);
            box->installEventFilter(chooses);
        }
}

QLineEdit* ExerciseForm::answerBox() const {
    return answerBoxes_.empty() ? nullptr : answerBoxes_.front().data();
}

void ExerciseForm::openQuestion() {
    setQuestionOpen(!settingsOpen_);
    answerBoxTakesKeys(false);
}

void ExerciseForm::answerBoxTakesKeys(bool keepBoxInUse) {
    if (!keepBoxInUse)
        boxInUse_ = answerBox();
    QLineEdit* box = typeable(boxInUse_) ? boxInUse_.data() : answerBox();
    if (!questionOpen_ || settingsOpen_ || !typeable(box) || focusWidget() == box)
        return;
    box->setFocus(Qt::OtherFocusReason);
}

void ExerciseForm::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        answerBoxTakesKeys(true);
}
