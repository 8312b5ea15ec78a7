// Screen code: frmTijd3
#pragma once
#include "exercises/time/TimeExercise.h"

#include <array>

class MonthCalendar;
class QLabel;
class QLineEdit;
class ShapeControl;

// The weekday calendar: a date is shown, the child pages the month calendar to it and clicks
// the yellow button with the weekday it falls on.
class WeekdayCalendarExercise : public TimeExercise {
    Q_OBJECT
  public:
    WeekdayCalendarExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void cmdControle_Click() override;
    void lblWeekdag_Click(int index);
    void ResetWeekdayButtons();
    MonthCalendar* calendar() const { return calendar_; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeQuestionMark();

    MonthCalendar* calendar_;
    std::array<QLabel*, 7> lblWeekdag{};
    std::array<ShapeControl*, 7> shpWeekdag{};
    QLabel* lblVraag;
    QLabel* lblVraag2;
    QLabel* lblVraag3;
    QLabel* lblVraag4;
    QLabel* lblAntwoord;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord3;
    QLabel* lblAntwoord4;
    QLineEdit* txtAntwoord;
    QLineEdit* txtWoordA1;
    QLineEdit* txtWoordA2;
};
