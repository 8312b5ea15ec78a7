#pragma once
#include <QPointer>
#include <QString>

class QTextBrowser;

// Shows the program's help document in one window of its own beside the screens.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Opens the document at its contents, or raises the window when it already shows it.
    // Failures are ignored.
    virtual void showContents(const QString& path) = 0;
};

class QtHelpViewer : public HelpViewer {
  public:
    ~QtHelpViewer() override;
    void showContents(const QString& path) override;

  private:
    QPointer<QTextBrowser> window_;
    QString shown_;
};
