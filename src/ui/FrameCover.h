#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

// Frames the child opens over a screen, such as its settings, cover a text whole or not at all:
// while they are open, every text of the screen that they reach is kept from view, the one they
// would cut as well as the one they cover whole, and with it the other texts of its phrase
// (see Phrases.h). A text is judged by where its ink lies (a button or box by its whole body) at
// each moment it is drawn, so a text that comes on view, changes or moves while the frames are
// open is judged afresh. A text kept from view draws nothing and takes no click (a box it names
// takes no typing either); whether it is shown, its text and its place stay the screen's own, and
// it is drawn again as it then is when the frames close.
class FrameCover : public QObject {
    Q_OBJECT
  public:
    explicit FrameCover(QWidget* screen);

    // Shows the frames (those that exist) over the screen and covers what they reach.
    void open(const std::vector<QWidget*>& frames);
    // Hides the frames again and shows what they kept from view; the control that had the focus
    // before they opened has it again.
    void close();
    // Whether an open frame reaches the control's text or another text of its phrase, so that
    // it is kept from view.
    bool keepsFromView(const QWidget* control) const;
    // The control was drawn, or kept from view, as `kept` says: the other texts of its phrase
    // follow it.
    void drawn(const QWidget* control, bool kept);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool reaches(const QWidget* control) const;
    bool insideFrame(const QWidget* control) const;
    // Where the control's text lies, with the body it stands on, in the screen's coordinates;
    // empty when it shows none.
    QRect inkOnScreen(const QWidget* control) const;
    // The controls of the screen that show a text, or belong to a phrase (a box with the label
    // that names it), outside the frames.
    std::vector<QWidget*> texts() const;
    bool inAPhrase(const QWidget* control) const;
    // The other controls of the phrases the control belongs to.
    std::vector<QWidget*> phraseMates(const QWidget* control) const;
    // Draws again the other texts of the control's phrase that show what they no longer should.
    void refreshMates(const QWidget* control);
    // Takes the focus out of the frames before they hide.
    void giveFocusBack();

    QWidget* screen_;
    std::vector<QPointer<QWidget>> frames_;
    QPointer<QWidget> focusBefore_;
    std::vector<QPointer<QWidget>> watched_;
    std::vector<std::vector<QPointer<QWidget>>> phrases_;
    QHash<const QWidget*, bool> keptWhenDrawn_;
};
