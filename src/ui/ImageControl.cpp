#include "ui/ImageControl.h"

#include "ui/PressedFace.h"

#include <QIcon>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ImageControl::ImageControl(QWidget* parent, const QString& name, bool stretch)
    : QWidget(parent), stretch_(stretch) {
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void ImageControl::setPicture(const Picture& picture) {
    picture_ = picture;
    // Dropping both pixmaps makes the next paint render the new picture afresh.
    shown_ = QPixmap();
    greyed_ = QPixmap();
    if (!stretch_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

void ImageControl::setPressedPicture(const Picture& picture, const QString& word) {
    pressedFace_ = true;
    word_ = word;
    setPicture(picture);
}

bool ImageControl::showsStandIn() const {
    return pressedFace_ && picture_.isNull();
}

QString ImageControl::standInWord() const {
    // A word that was given wins; an empty one falls back to the tool tip's word.
    return word_.isEmpty() ? PressedFace::wordOfToolTip(toolTip()) : word_;
}

const PressedFace::Fitted& ImageControl::standIn() const {
    const QString word = standInWord();
    // Fitting is redone only when the size or word changed; the mutable cache lets this const
    // getter store it.
    if (fittedSize_ != size() || fittedWord_ != word) {
        fitted_ = PressedFace::fit(word, size());
        fittedSize_ = size();
        fittedWord_ = word;
    }
    return fitted_;
}

void ImageControl::setStretch(bool stretch) {
    stretch_ = stretch;
    setPicture(picture_);
}

void ImageControl::setKeepsLookWhenDisabled(bool keeps) {
    keepsLook_ = keeps;
    update();
}

// Drawings and stretched pictures are rendered once for each size they are shown at, and
// greyed once when they are first shown disabled.
const QPixmap& ImageControl::pixmapAt(QSize size) {
    // A new size renders again and drops the grey copy, which was made from the old pixmap.
    if (shown_.size() != size) {
        shown_ = QPixmap::fromImage(picture_.toImage(size));
        greyed_ = QPixmap();
    }
    if (isEnabled() || keepsLook_)
        return shown_;
    if (greyed_.isNull() && !shown_.isNull()) {
        // Greyed towards a neutral grey, whatever colour the screen behind it has.
        QStyleOption option;
        option.initFrom(this);
        option.palette.setColor(QPalette::Disabled, QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
        greyed_ = style()->generatedIconPixmap(QIcon::Disabled, shown_, &option);
    }
    return greyed_;
}

bool ImageControl::hasClickHandler() const {
    // A double click starts with an ordinary Click, so a double-click listener counts here too.
    return isSignalConnected(QMetaMethod::fromSignal(&ImageControl::Click)) ||
           hasDoubleClickHandler();
}

bool ImageControl::hasDoubleClickHandler() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ImageControl::DblClick));
}

void ImageControl::paintStandIn() {
    QPainter painter(this);
    PressedFace::draw(painter, this, standIn(), pressed_);
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (showsStandIn()) {
        paintStandIn();
        return;
    }
    if (picture_.isNull())
        return;
    // Unstretched, the picture keeps its own size even if the control was resized.
    const QPixmap& pixmap = pixmapAt(stretch_ ? size() : picture_.size());
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    if (showsStandIn())
        update(); // the stand-in sinks while it is held
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (showsStandIn())
        update();
    // The second click of a double click already gave DblClick; its release gives no extra Click.
    if (swallowRelease_) {
        swallowRelease_ = false;
        return;
    }
    // Both the press and the release must be on this control; releasing outside cancels the click.
    if (wasPressed && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (!hasDoubleClickHandler()) {
        // Nobody wants double clicks here: the second click is an ordinary one.
        pressed_ = true;
        return;
    }
    swallowRelease_ = true;
    Q_EMIT DblClick();
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT MouseMove(event->position().toPoint());
}
