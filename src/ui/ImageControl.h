#pragma once
#include "platform/Picture.h"
#include "ui/PressedFace.h"

#include <QPixmap>
#include <QWidget>

// A picture on a screen that the child can point at and click. A click comes when the button is
// released over the picture. When something listens to DblClick, a double click gives Click and
// then DblClick; otherwise it gives two Clicks. A disabled picture is drawn greyed, unless it
// keeps its look. A picture the child presses never looks like nothing: where it cannot be shown
// the control shows a plain stand-in that says what it does, and takes the presses it took.
class ImageControl : public QWidget {
    Q_OBJECT
  public:
    ImageControl(QWidget* parent, const QString& name, bool stretch = true);

    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }
    // The face of a control the child presses: shown when it can be, else a framed button face
    // with `word`, fitted to the control (by default the word its tool tip gives: "HELP" of
    // "HELP : Uitleg").
    void setPressedPicture(const Picture& picture, const QString& word = QString());
    // Whether the control shows the stand-in for its picture, and the word on it.
    bool showsStandIn() const;
    QString standInWord() const;
    // The word as the stand-in shows it, with its font.
    const PressedFace::Fitted& standIn() const;
    // Without stretching the control takes the picture's own size.
    void setStretch(bool stretch);
    bool stretches() const { return stretch_; }
    // A measuring instrument looks the same whether it takes clicks or not.
    void setKeepsLookWhenDisabled(bool keeps);
    bool keepsLookWhenDisabled() const { return keepsLook_; }
    // Whether anything listens to the picture's clicks or double clicks; to its double clicks.
    bool hasClickHandler() const;
    bool hasDoubleClickHandler() const;

  Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseMove(QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    const QPixmap& pixmapAt(QSize size);
    void paintStandIn();

    Picture picture_;
    QPixmap shown_;  // the picture drawn once at the size it is shown
    QPixmap greyed_; // the same, greyed, drawn once when it is first shown disabled
    bool stretch_;
    bool keepsLook_ = false;
    bool pressedFace_ = false; // a control the child presses: it shows a stand-in when need be
    QString word_;
    mutable PressedFace::Fitted fitted_; // fitted once for each size and word
    mutable QSize fittedSize_;
    mutable QString fittedWord_;
    bool pressed_ = false;
    bool swallowRelease_ = false;
};
