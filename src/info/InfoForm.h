#pragma once
#include "ui/Form.h"

class ImageControl;
class QLineEdit;
class ShapeControl;

// What every information screen shares: a maximised window in light grey with the green
// gradient, the hidden code box txtKeuze, and the yellow panel in the lower left corner with
// the music button and the back button.
class InfoForm : public Form {
    Q_OBJECT
  public:
    // How the back button looks: back to the exercise, or on to the next explanation page.
    enum class BackLook { ToExercise, NextPage };

    // panelRaise lifts the panel and its two buttons by that many twips (the cheat sheet).
    InfoForm(const QString& name, const QString& caption, BackLook look = BackLook::ToExercise,
             int panelRaise = 0);

    // The pictures of its panel, which the child presses: the music button and the back button.
    std::vector<FixedPicture> fixedPictures() const override;

    // The code this screen was opened with, as text ("0" until the opener writes it).
    QString code() const;
    void setCode(const QString& code);

    void imgMuziek_Click();
    // Goes back (or on) as the navigation says for this screen and its code.
    virtual void imgVerder_Click();

    // The shared gradient, 850 x 580 pixels, from #35C6A4 at the top to #B5F1DD at the bottom,
    // its right and bottom edges fading into the window's grey beyond it.
    static QImage backgroundImage();

  protected:
    BackLook look_;
    QLineEdit* txtKeuze;
    ShapeControl* shp1;
    ImageControl* imgMuziek;
    ImageControl* imgVerder;
};
