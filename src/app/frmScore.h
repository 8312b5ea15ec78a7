#pragma once
#include "ui/Form.h"

#include <QHash>

class QLineEdit;
class QPushButton;
class ImageControl;

// The score board: one cell for every exercise screen, in a row per topic.
class frmScore : public Form {
    Q_OBJECT
  public:
    frmScore();
    void Form_Load() override;

    void setCell(const QString& cell, const QString& text);
    QString cell(const QString& cell) const;
    QStringList cellNames() const { return cells_.keys(); }

    void cmdSluiten_Click();

  private:
    QHash<QString, QLineEdit*> cells_;
    ImageControl* imgMenu2;
    QPushButton* cmdSluiten;
};
