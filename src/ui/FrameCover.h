#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

// Frames the child opens over a screen, such as its settings, cover a text whole or not at all:
// while they are open, every text of the screen that they reach is kept from view, the one they
// would cut as well as the one they cover whole. A text is judged by where its ink lies (a button
// or box by its whole body) at each moment it is drawn, so a text that comes on view, changes or
// moves while the frames are open is judged afresh. A text kept from view draws nothing and takes
// no click; whether it is shown, its text and its place stay the screen's own, and it is drawn
// again as it then is when the frames close.
class FrameCover : public QObject {
    Q_OBJECT
  public:
    explicit FrameCover(QWidget* screen);

    // The frames are shown over the screen now; only those on view count.
    void open(const std::vector<QWidget*>& frames);
    void close();
    // Whether an open frame reaches the control's text, so that it is kept from view.
    bool keepsFromView(const QWidget* control) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool insideFrame(const QWidget* control) const;
    // Where the control's text lies, with the body it stands on, in the screen's coordinates;
    // empty when it shows none.
    QRect inkOnScreen(const QWidget* control) const;
    // The controls of the screen that show a text, outside the frames.
    std::vector<QWidget*> texts() const;

    QWidget* screen_;
    std::vector<QPointer<QWidget>> frames_;
    std::vector<QPointer<QWidget>> watched_;
};
