#include "platform/HelpViewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

QtHelpViewer::~QtHelpViewer() {
    delete window_.data();
}

void QtHelpViewer::showContents(const QString& path) {
    if (!QFileInfo(path).isReadable())
        return;
    if (window_ && window_->isVisible() && shown_ == path) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    if (!window_) {
        window_ = new QTextBrowser;
        window_->setObjectName(QStringLiteral("helpViewer"));
        window_->setWindowTitle(QStringLiteral("Zorvali - Help"));
        window_->setOpenExternalLinks(false);
        window_->resize(760, 640);
    }
    window_->setSource(QUrl::fromLocalFile(path));
    shown_ = path;
    window_->show();
    window_->raise();
}
