// Screen code: frmSchaal6
#pragma once
#include "info/LadderScreen.h"

// The money ladder: the fifteen euro notes and coins one at a time, each with its name, its
// value in smaller money and its picture. The up arrow goes towards the 500 euro note (line
// 1), the down arrow towards the 1 cent coin (line 15).
class MoneyLadderScreen : public LadderScreen {
    Q_OBJECT
  public:
    MoneyLadderScreen();

    void imgB1_Click() override;
    void imgO1_Click() override;

  protected:
    void showFields(const LadderFile::Line& line) override;
    void showUnit() override {} // the pieces have no colours of their own

  private:
    void buildRows();
    void buildTexts();
    // The up arrow is hidden on the largest note, the down arrow on the smallest coin.

    QLabel* lblMaat1;
    QLabel* lblMaat3;
    QLabel* lblGelijk;
    ImageControl* img01;
    ImageControl* img02;
};

namespace MoneyLadder {
constexpr int kPieces = 15;
constexpr int kStartLine = 9; // 1 euro
// The path of a picture named in a line: "\" read as "/", a relative name taken from the
// current directory; empty for an empty name.
QString picturePath(const QString& field);
} // namespace MoneyLadder
