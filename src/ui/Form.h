#pragma once
#include "platform/Picture.h"
#include "ui/FixedFiles.h"

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <vector>

// A screen of the program: a top-level window with its design size, background and default button.
// Its title bar shows the caption and asks the window manager for no buttons: the window system
// cannot close it, and it closes only through the program's own buttons. What a window manager
// does with buttons it shows all the same is undone for every window alike (WindowKeeper).
class Form : public QWidget {
    Q_OBJECT
  public:
    enum class Placement { Maximised, Centred };

    Form(const QString& name, int designWidthTwips, int designHeightTwips,
         Placement placement = Placement::Maximised);

    Placement placement() const { return placement_; }
    QSize designSize() const { return designSize_; }
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setBackgroundColour(const QColor& colour);
    // Drawn from the top-left corner at its own size, the background colour beyond it; or
    // stretched over the whole window.
    void setBackgroundPicture(const Picture& picture, bool stretchToWindow = false);

    // Enter presses this button while it is enabled and not hidden, even when another covers it.
    void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    QAbstractButton* defaultButton() const { return defaultButton_; }

    // Shows the screen at its placement; a centred window is centred, with the frame a window
    // manager puts round it, when it is first shown, and stays where it was moved after that.
    void showScreen();
    // Shows the screen, minimised or covered as it may be, in front and active, where it was.
    void bringToFront();
    // Hides and deletes the screen later, never inside its own handler.
    void closeScreen();
    bool isClosing() const { return closing_; }

    // Runs once when the registry creates the screen, before it is shown.
    virtual void Form_Load() {}
    // The pictures the screen shows from files of its own, each with its part, as the screen
    // states them and shows them from: those the child presses among them are named when the
    // screen first shows, where they cannot be shown.
    virtual std::vector<FixedPicture> fixedPictures() const { return {}; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Puts the window with its frame in the middle of the screen.
    void centre();

    Placement placement_;
    QSize designSize_;
    Picture background_;
    bool stretchBackground_ = false;
    QPixmap backgroundAtSize_; // the background drawn once at the window's size
    QPointer<QAbstractButton> defaultButton_;
    bool closing_ = false;
    bool placed_ = false;       // a centred window has been centred once
    bool frameCentred_ = false; // ... and again once its frame was known
};
