#include "ui/FrameCover.h"

#include "ui/DisabledControls.h"
#include "ui/TextMeasure.h"
#include "ui/TextRooms.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QLabel>
#include <QWidget>

namespace {
// A text this close to a frame's edge counts as reaching it: a font drawn a pixel wider on
// another screen would have the frame cut it.
constexpr int kNearEdge = 2;

// Draws the control, its body and its text, only while no open frame would cut it.
class Veil : public QGraphicsEffect {
  public:
    Veil(const FrameCover* cover, const QWidget* control) : cover_(cover), control_(control) {}

  protected:
    void draw(QPainter* painter) override {
        if (!cover_->keepsFromView(control_))
            drawSource(painter);
    }

  private:
    const FrameCover* cover_;
    const QWidget* control_;
};
} // namespace

FrameCover::FrameCover(QWidget* screen) : QObject(screen), screen_(screen) {}

void FrameCover::open(const std::vector<QWidget*>& frames) {
    close();
    for (QWidget* frame : frames)
        if (frame && frame->isVisible())
            frames_.emplace_back(frame);
    if (frames_.empty())
        return;
    for (QWidget* text : texts()) {
        text->installEventFilter(this);
        text->setGraphicsEffect(new Veil(this, text));
        watched_.emplace_back(text);
    }
}

void FrameCover::close() {
    frames_.clear();
    for (const QPointer<QWidget>& text : watched_)
        if (text) {
            text->removeEventFilter(this);
            text->setGraphicsEffect(nullptr);
        }
    watched_.clear();
}

bool FrameCover::keepsFromView(const QWidget* control) const {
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

bool FrameCover::eventFilter(QObject* watched, QEvent* event) {
    const bool pointer = isPointerEvent(event->type()) || event->type() == QEvent::ToolTip;
    if (pointer && watched->isWidgetType() && keepsFromView(static_cast<QWidget*>(watched)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool FrameCover::insideFrame(const QWidget* control) const {
    for (const QPointer<QWidget>& frame : frames_)
        if (frame && (frame == control || frame->isAncestorOf(control)))
            return true;
    return false;
}

QRect FrameCover::inkOnScreen(const QWidget* control) const {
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
        if (w->window() == screen_ && !insideFrame(w) && textRoomOf(w))
            found.push_back(w);
    return found;
}
