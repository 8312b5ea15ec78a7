#pragma once
#include <QColor>
#include <QWidget>

// A bar with a black border whose opaque background colour shows under thin black hatch lines.
// It takes no mouse events: the screen beneath gets them.
class HatchedBar : public QWidget {
    Q_OBJECT
  public:
    enum class Hatch { Upright, FallingRight };

    HatchedBar(QWidget* parent, const QString& name, Hatch hatch = Hatch::Upright);
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Hatch hatch_;
    QColor background_ = QColor(0xFF, 0xFF, 0xC0);
};
