#include "ui/Form.h"

#include "ui/DisabledControls.h"
#include "ui/KeyKinds.h"
#include "ui/Twips.h"
#include "ui/WindowGrey.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {
// A title bar with the caption and no buttons: the window manager is asked for moving and sizing
// only, no minimising, maximising or closing. Some window managers show their buttons all the
// same; what they do with them is undone for every window of the program (WindowKeeper).
constexpr Qt::WindowFlags kNoControlBox =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
} // namespace

Form::Form(const QString& name, int designWidthTwips, int designHeightTwips, Placement placement)
    : QWidget(nullptr, kNoControlBox), placement_(placement) {
    guardDisabledControls();
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    designSize_ = Twips::size(designWidthTwips, designHeightTwips);
    resize(designSize_);
    // A smaller window in the middle of the screen keeps its size: a window manager offers it no
    // maximise and no resize, and nothing it lays outside its edges comes on view.
    if (placement_ == Placement::Centred)
        setFixedSize(designSize_);
    setBackgroundColour(windowGrey());
}

void Form::setBackgroundColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::setBackgroundPicture(const Picture& picture, bool stretchToWindow) {
    background_ = picture;
    stretchBackground_ = stretchToWindow;
    backgroundAtSize_ = QPixmap();
    update();
}

void Form::showScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (placement_ == Placement::Maximised) {
        // Also fills the screen where no window manager maximises windows.
        if (screen && !isVisible())
            setGeometry(screen->availableGeometry());
        showMaximized();
        return;
    }
    if (!placed_) {
        centre();
        placed_ = true;
    }
    show();
}

void Form::centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is known only once a window manager has put it round the shown window; until
    // then the window itself is centred. Moving a window places its frame.
    const QRect framed(QPoint(), frameGeometry().size());
    move(screen->availableGeometry().center() - framed.center());
}

void Form::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    showScreen();
    raise();
    activateWindow();
}

void Form::closeScreen() {
    if (closing_)
        return;
    closing_ = true;
    hide();
    deleteLater();
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The window manager has framed the window: a centred window is centred with its frame, once.
    if (placed_ && !frameCentred_ && frameGeometry().size() != size()) {
        frameCentred_ = true;
        centre();
    }
}

void Form::closeEvent(QCloseEvent* event) {
    // Only the program's own buttons leave a screen.
    event->ignore();
}

void Form::keyPressEvent(QKeyEvent* event) {
    const bool enter = KeyKinds::isEnter(event->key());
    if (enter && defaultButton_ && defaultButton_->isEnabled() && !defaultButton_->isHidden()) {
        event->accept();
        defaultButton_->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (background_.isNull())
        return;
    QSizeF size = background_.size();
    if (stretchBackground_ && !size.isEmpty()) {
        // Covers the whole window, keeping the picture's proportions.
        const qreal scale = qMax(width() / size.width(), height() / size.height());
        size *= scale;
    }
    // Scaling a large picture takes time: it is done once for each size of the window.
    const QSize pixels = size.toSize();
    if (backgroundAtSize_.size() != pixels)
        backgroundAtSize_ = QPixmap::fromImage(background_.toImage(pixels));
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundAtSize_);
}
