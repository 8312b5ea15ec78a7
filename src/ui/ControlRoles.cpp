/*
 * Records a control's roles as dynamic Qt properties on the widget itself, so any code that holds
 * the widget can ask them without a separate table. Each mark function sets a property and its
 * query reads it back; an unset property reads as false or null. takesClicks joins the mark with
 * what the widget's own type shows.
 */
#include "ui/ControlRoles.h"

#include "ui/ImageControl.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>

namespace {
const char* const kHoldsText = "holdsText";
const char* const kTakesClicks = "takesClicks";
const char* const kCaptionOf = "captionOf";
const char* const kPickedUp = "pickedUp";
} // namespace

void markHoldsText(QWidget* picture) {
    picture->setProperty(kHoldsText, true);
}

bool holdsText(const QWidget* picture) {
    return picture->property(kHoldsText).toBool();
}

void markTakesClicks(QWidget* control) {
    control->setProperty(kTakesClicks, true);
}

void listenForClicks(QWidget* control, QObject* listener) {
    control->installEventFilter(listener);
    markTakesClicks(control);
}

void markPickedUp(QWidget* control) {
    control->setProperty(kPickedUp, true);
}

bool isPickedUp(const QWidget* control) {
    return control->property(kPickedUp).toBool();
}

void markCaption(QWidget* text, QWidget* control) {
    // Stored as a QObject pointer, so isCaptionOf compares identity.
    text->setProperty(kCaptionOf, QVariant::fromValue(static_cast<QObject*>(control)));
}

bool isCaptionOf(const QWidget* text, const QWidget* control) {
    // A null control is never captioned, even by a text with no caption mark, whose property reads
    // as null.
    return control && text->property(kCaptionOf).value<QObject*>() == control;
}

bool takesClicks(const QWidget* control) {
    if (control->property(kTakesClicks).toBool() || qobject_cast<const QAbstractButton*>(control))
        return true;
    // A read-only line edit takes no typing, so it does not count.
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->isReadOnly();
    if (auto* picture = qobject_cast<const ImageControl*>(control))
        return picture->hasClickHandler();
    return false;
}
