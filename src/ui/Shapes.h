#pragma once
#include <QColor>
#include <QLineF>
#include <QWidget>

// A drawn rectangle, rounded rectangle or ellipse. It takes no mouse events: the screen beneath
// gets them.
class ShapeControl : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Rectangle, RoundedRectangle, Ellipse };

    ShapeControl(QWidget* parent, const QString& name, Kind kind = Kind::Rectangle);
    void setFill(const QColor& colour) {
        fill_ = colour;
        update();
    }
    void setNoFill() {
        fill_ = QColor();
        update();
    }
    void setBorder(const QColor& colour, int width = 1) {
        border_ = colour;
        borderWidth_ = width;
        update();
    }
    // A border in the system's text colour, as the palette gives it when the shape is drawn.
    void setSystemTextBorder(int width = 1) { setBorder(QColor(), width); }
    void setNoBorder() {
        borderWidth_ = 0;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
    QColor fill_;
    QColor border_ = Qt::black; // none: the palette's text colour
    int borderWidth_ = 1;
};

// A straight line between two points of its parent, given in twips.
class LineControl : public QWidget {
    Q_OBJECT
  public:
    LineControl(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                const QColor& colour, int width = 1);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLineF line_;
    QColor colour_;
    int width_;
};
