#pragma once
#include <QObject>
#include <QPointer>

class QLineEdit;

// The program never selects what the child typed. Whenever a text box gets the keys other than
// by the child's own hand (a button the child pressed hid and the keys passed on, a question
// opened, a window came back, a box closed), the cursor stands after what the box holds and
// nothing is selected, so the next key lands after it. The child's own Tab selects what the box
// it reaches holds, as everywhere, and a click puts the cursor where it lands: also a click that
// brings the box's window forward, where the window system gives that window the keys only after
// the click (a bare X server).
//
// One watcher looks over the whole application.
class TextBoxFocus : public QObject {
    Q_OBJECT
  public:
    // Puts the one watcher over the application; once it is there, this does nothing.
    static void install();
    // Whether the input being handled is the child's own Tab or Shift+Tab: the focus it moves is
    // the child's doing.
    static bool childTabbing();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit TextBoxFocus(QObject* parent);
    void noteInput(const QEvent* event);

    bool childTab_ = false;
    bool givingKeys_ = false;
    // The box the child's last press landed in, until other input comes.
    QPointer<QLineEdit> pressedBox_;
};
