#include "platform/HelpViewer.h"

#include "platform/FileReads.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

namespace {
constexpr int kGap = 8; // between the window and what it stands beside, and from the screen's edge
const QSize kFrameAllowance(8, 32); // a window manager's title bar and borders

// The help window: Escape closes it, as in any help viewer.
class HelpWindow : public QTextBrowser {
  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

int area(const QRect& r) {
    return r.isValid() ? r.width() * r.height() : 0;
}

// Moves `r` the least distance that puts it within `bounds`, as far as it fits.
QRect keptWithin(QRect r, const QRect& bounds) {
    r.moveLeft(std::clamp(r.left(), bounds.left(),
                          std::max(bounds.left(), bounds.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), bounds.top(),
                         std::max(bounds.top(), bounds.bottom() + 1 - r.height())));
    return r;
}
} // namespace

QRect HelpViewer::placeBeside(const QRect& used, const QRect& screen) {
    const QRect room = screen.adjusted(kGap, kGap, -kGap, -kGap);
    const QSize most = kSize.boundedTo(room.size());
    const QSize least = kLeast.boundedTo(room.size());
    // Right of the used part, its top level with the used part's top.
    const int rightLeft = used.right() + 1 + kGap;
    const QRect right(rightLeft, used.top(), std::min(most.width(), room.right() + 1 - rightLeft),
                      most.height());
    // Below it, its left edge under the used part's left edge.
    const int belowTop = used.bottom() + 1 + kGap;
    const QRect below(used.left(), belowTop, most.width(),
                      std::min(most.height(), room.bottom() + 1 - belowTop));
    const bool rightHolds = right.width() >= least.width();
    const bool belowHolds = below.height() >= least.height();
    if (belowHolds && (!rightHolds || area(below) > area(right)))
        return keptWithin(below, room);
    if (rightHolds)
        return keptWithin(right, room);
    // Neither side is wide enough: the least window at the right edge, where the exercise keeps
    // the least of its work.
    return keptWithin(
        QRect(room.right() + 1 - least.width(), used.top(), least.width(), most.height()), room);
}

QtHelpViewer::~QtHelpViewer() {
    delete window_.data();
}

void QtHelpViewer::showContents(const QString& path, const QRect& place) {
    if (!FileReads::stamp(path).isFile)
        return;
    if (!window_ || !window_->isVisible() || shown_ != path)
        open(path, place);
    // In front with the keys, from its first showing on.
    window_->raise();
    window_->activateWindow();
}

void QtHelpViewer::open(const QString& path, const QRect& place) {
    if (!window_) {
        window_ = new HelpWindow;
        window_->setObjectName(QStringLiteral("helpViewer"));
        window_->setWindowTitle(QStringLiteral("Zorvali - Help"));
        window_->setOpenExternalLinks(false);
    }
    window_->setSource(QUrl::fromLocalFile(path));
    shown_ = path;
    if (!window_->isVisible()) {
        // `place` holds the whole window: a window manager's title bar and borders go round the
        // text, so the frame is put at the place and the text keeps room for them below it.
        window_->resize((place.size() - kFrameAllowance).expandedTo(QSize(1, 1)));
        window_->move(place.topLeft());
    }
    window_->show();
}
