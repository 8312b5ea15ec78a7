#pragma once
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QTextBrowser;

// Shows the program's help document in one window of its own beside the screens.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Opens the document at its contents in `place` (screen pixels, the whole window with the
    // frame a window manager puts round it), or raises the window where it stands when it
    // already shows it; either way in front with the keys. Escape closes it. Failures are
    // ignored.
    virtual void showContents(const QString& path, const QRect& place) = 0;

    static constexpr QSize kSize{760, 640};  // what the window asks for
    static constexpr QSize kLeast{400, 320}; // less than this reads badly
    // Where the window opens beside `used`, the part of a screen where the child works: right of
    // it or below it within `screen`, on the side that leaves the larger window. Where neither
    // side holds the least size, it takes that size at the screen's right edge, over the edge of
    // `used` (the screens keep their answer box and buttons on the left).
    static QRect placeBeside(const QRect& used, const QRect& screen);
};

class QtHelpViewer : public HelpViewer {
  public:
    ~QtHelpViewer() override;
    void showContents(const QString& path, const QRect& place) override;

  private:
    // Opens the document in the window, made where it is not there yet.
    void open(const QString& path, const QRect& place);

    QPointer<QTextBrowser> window_;
    QString shown_;
};
