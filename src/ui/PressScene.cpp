/*
 * Takes a snapshot of the program's windows and the controls on view in them, then says which
 * recorded control stood on top at a screen point. `of` stores each window as its own entry
 * followed by its controls, depth first: a parent comes before its children, and siblings come in
 * child order. The lookups walk that list from the back, so a later entry counts as lying over an
 * earlier one.
 */
#include "ui/PressScene.h"

#include "ui/ImageControl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

// The controls on view in `parent`, each after what it lies on and before what lies on it, as
// far as `shown` (the part of the parent on view, on the screen) lets them be seen.
void addControls(QWidget* parent, const QRect& shown, std::vector<PressScene::Control>& controls) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisible())
            continue;
        // The area is clipped to what the parent shows, so a child reaching past its parent keeps
        // only the overlap.
        const QRect area =
            QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).intersected(shown);
        controls.push_back({widget, area, PressScene::faceOf(widget), widget->isEnabled(),
                            !widget->testAttribute(Qt::WA_TransparentForMouseEvents)});
        // Passing the clipped area on means grandchildren are clipped by every parent above them.
        addControls(widget, area, controls);
    }
}

} // namespace

PressScene PressScene::of(const QList<QWidget*>& windowsTopFirst) {
    PressScene scene;
    for (QWidget* window : windowsTopFirst) {
        Window seen;
        seen.frame = window->frameGeometry();
        const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
        // The window's own entry always takes presses, so topAt has it as the answer of last
        // resort.
        seen.controls.push_back({window, inside, faceOf(window), window->isEnabled(), true});
        addControls(window, inside, seen.controls);
        scene.windows_.push_back(std::move(seen));
    }
    return scene;
}

PressScene::Face PressScene::faceOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return {button->text(), button->icon().cacheKey()};
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return {label->text(), label->pixmap().cacheKey()};
    if (const auto* image = qobject_cast<const ImageControl*>(widget))
        return {QString(), image->picture().cacheKey()};
    return {};
}

const PressScene::Control* PressScene::topAt(const Window& window, QPoint global) {
    // Entries whose controls let presses through are skipped, so a press lands on what lies
    // beneath them.
    for (auto c = window.controls.rbegin(); c != window.controls.rend(); ++c)
        if (c->takesPresses && c->area.contains(global))
            return &*c;
    // When no control contains the point, even outside the window, the answer is the window
    // itself.
    return &window.controls.front();
}

const PressScene::Control* PressScene::at(QPoint global) const {
    // The windows are ordered top first, so the first frame holding the point wins; a point on the
    // frame outside the client area gives the window's own entry.
    for (const Window& window : windows_)
        if (window.frame.contains(global))
            return topAt(window, global);
    return nullptr;
}

const PressScene::Control* PressScene::inWindowAt(const QWidget* window, QPoint global) const {
    for (const Window& seen : windows_)
        if (seen.controls.front().widget == window)
            return topAt(seen, global);
    return nullptr;
}

const PressScene::Control* PressScene::find(const QWidget* widget) const {
    for (const Window& window : windows_)
        for (const Control& control : window.controls)
            if (control.widget == widget)
                return &control;
    return nullptr;
}
