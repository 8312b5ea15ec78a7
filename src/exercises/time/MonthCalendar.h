#pragma once
#include "ui/FixedFiles.h"

#include <QDate>
#include <QObject>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class ImageControl;

// The picture box that holds the day numbers; it draws whatever month its calendar shows, each
// time the window system asks, and keeps the keys that would move around in it to itself.
class MonthPage : public QWidget {
    Q_OBJECT
  public:
    explicit MonthPage(QWidget* parent);

  Q_SIGNALS:
    void Paint(QPainter& painter);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A page of a wall calendar on a screen: the days of one month under the weekdays from Sunday,
// the month and year above, and arrows that page by a month and by a year. Its controls lie on
// the screen that owns it.
class MonthCalendar : public QObject {
    Q_OBJECT
  public:
    explicit MonthCalendar(QWidget* screen);

    // The arrows that page back and on, which the child presses to look a date up.
    static constexpr FixedFile kBack = FixedFiles::pressed("Beeld/design/kalender_vorig.png");
    static constexpr FixedFile kOn = FixedFiles::pressed("Beeld/design/kalender_volgend.png");

    // Run by the screen's Load: today becomes the calendar's date, without a repaint.
    void setUp();
    void SetCalendarDate(const QDate& date);
    void SelectCalendarDate(const QDate& date);
    void Page(int months);
    void cmdInitialiserenDatum_Click();

    QDate calendarDate() const { return CalendarDate; }
    MonthPage* page() const { return picMaand; }

  private:
    void build(QWidget* screen);
    void buildHeaders(QWidget* screen);
    void Repaint(QPainter& painter);

    QDate CalendarDate;
    QDate drawnPage_; // the month on view, on the day shown bold
    bool drawnCurrent_ = false;
    int CellWidth = 600;
    int CellHeight = 620;
    MonthPage* picMaand;
    QLabel* lblMaand;
    QPushButton* cmdInitialiserenDatum;
    QLineEdit* txtDatum;
};
