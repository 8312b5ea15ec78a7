#include "ui/FrameCover.h"

#include "ui/DisabledControls.h"
#include "ui/Phrases.h"
#include "ui/TextMeasure.h"
#include "ui/TextRooms.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace {
// A text this close to a frame's edge counts as reaching it: a font drawn a pixel wider on
// another screen would have the frame cut it.
constexpr int kNearEdge = 2;

// Draws the control, its body and its text, only while no open frame keeps it from view.
class Veil : public QGraphicsEffect {
  public:
    Veil(FrameCover* cover, const QWidget* control) : cover_(cover), control_(control) {}

  protected:
    void draw(QPainter* painter) override {
        const bool kept = cover_->keepsFromView(control_);
        if (!kept)
            drawSource(painter);
        cover_->drawn(control_, kept);
    }

  private:
    FrameCover* cover_;
    const QWidget* control_;
};
// Whether the event would type into a box: a key that is not Tab, which still moves on to
// the next control, or text from an input method.
bool typesIntoBox(const QEvent* event) {
    if (event->type() == QEvent::InputMethod)
        return true;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key != Qt::Key_Tab && key != Qt::Key_Backtab;
}
} // namespace

FrameCover::FrameCover(QWidget* screen) : QObject(screen), screen_(screen) {}

void FrameCover::open(const std::vector<QWidget*>& frames) {
    close();
    focusBefore_ = screen_->focusWidget();
    for (QWidget* frame : frames)
        if (frame) {
            frame->show();
            frame->raise();
            frames_.emplace_back(frame);
        }
    if (frames_.empty())
        return;
    for (const std::vector<QWidget*>& phrase : phrasesOn(screen_))
        phrases_.emplace_back(phrase.begin(), phrase.end());
    for (QWidget* text : texts()) {
        text->installEventFilter(this);
        text->setGraphicsEffect(new Veil(this, text));
        watched_.emplace_back(text);
    }
}

void FrameCover::close() {
    giveFocusBack();
    for (const QPointer<QWidget>& frame : frames_)
        if (frame)
            frame->hide();
    frames_.clear();
    for (const QPointer<QWidget>& text : watched_)
        if (text) {
            text->removeEventFilter(this);
            text->setGraphicsEffect(nullptr);
        }
    watched_.clear();
    phrases_.clear();
    keptWhenDrawn_.clear();
}

void FrameCover::giveFocusBack() {
    QWidget* focus = screen_->focusWidget();
    if (!focus || !insideFrame(focus))
        return;
    // Hiding the frame would pass the focus on as a Tab does, and a box that gets it so selects
    // its whole text, ready to be typed over. The control that had it before the frames opened
    // gets it back as it was, its caret where it stood; else no control has it.
    QWidget* before = focusBefore_;
    if (before && !insideFrame(before) && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::OtherFocusReason);
    else
        focus->clearFocus();
}

bool FrameCover::keepsFromView(const QWidget* control) const {
    if (reaches(control))
        return true;
    for (const QWidget* mate : phraseMates(control))
        if (reaches(mate))
            return true;
    return false;
}

void FrameCover::drawn(const QWidget* control, bool kept) {
    keptWhenDrawn_.insert(control, kept);
    refreshMates(control);
}

bool FrameCover::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* control = static_cast<QWidget*>(watched);
    const bool pointer = isPointerEvent(event->type()) || event->type() == QEvent::ToolTip;
    if ((pointer || typesIntoBox(event)) && keepsFromView(control))
        return true;
    // A text that leaves the screen no longer keeps its phrase from view.
    if (event->type() == QEvent::Hide)
        refreshMates(control);
    return QObject::eventFilter(watched, event);
}

bool FrameCover::reaches(const QWidget* control) const {
    const QRect ink = inkOnScreen(control);
    if (ink.isEmpty() || insideFrame(control))
        return false;
    const QRect reach = ink.adjusted(-kNearEdge, -kNearEdge, kNearEdge, kNearEdge);
    for (const QPointer<QWidget>& frame : frames_)
        if (frame && frame->isVisible() &&
            QRect(frame->mapTo(screen_, QPoint(0, 0)), frame->size()).intersects(reach))
            return true;
    return false;
}

bool FrameCover::insideFrame(const QWidget* control) const {
    for (const QPointer<QWidget>& frame : frames_)
        if (frame && (frame == control || frame->isAncestorOf(control)))
            return true;
    return false;
}

QRect FrameCover::inkOnScreen(const QWidget* control) const {
    if (!control->isVisible())
        return {};
    const std::optional<TextRoom> room = textRoomOf(control);
    const QString text = shownTextOf(control);
    if (!room || text.trimmed().isEmpty())
        return {};
    const QPoint at = control->mapTo(screen_, QPoint(0, 0));
    // A button, box or frame draws its text on a body of its own, read with it.
    if (!qobject_cast<const QLabel*>(control))
        return QRect(at, control->size());
    return measureText(control->font(), room->rect, room->flags, text).ink.translated(at);
}

std::vector<QWidget*> FrameCover::texts() const {
    std::vector<QWidget*> found;
    for (QWidget* w : screen_->findChildren<QWidget*>())
        if (w->window() == screen_ && !insideFrame(w) && (textRoomOf(w) || inAPhrase(w)))
            found.push_back(w);
    return found;
}

bool FrameCover::inAPhrase(const QWidget* control) const {
    return std::any_of(phrases_.begin(), phrases_.end(), [control](const auto& phrase) {
        return std::find(phrase.begin(), phrase.end(), control) != phrase.end();
    });
}

std::vector<QWidget*> FrameCover::phraseMates(const QWidget* control) const {
    std::vector<QWidget*> mates;
    for (const std::vector<QPointer<QWidget>>& phrase : phrases_)
        if (std::find(phrase.begin(), phrase.end(), control) != phrase.end())
            for (const QPointer<QWidget>& mate : phrase)
                if (mate && mate != control)
                    mates.push_back(mate);
    return mates;
}

void FrameCover::refreshMates(const QWidget* control) {
    for (QWidget* mate : phraseMates(control)) {
        const auto last = keptWhenDrawn_.constFind(mate);
        if (mate->isVisible() && (last == keptWhenDrawn_.cend() || *last != keepsFromView(mate)))
            mate->update();
    }
}
