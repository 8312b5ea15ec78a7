#pragma once
#include "info/InfoForm.h"

#include <QColor>
#include <QLine>
#include <QRect>
#include <array>
#include <span>
#include <vector>

class QLabel;

// One fixed text of an explanation page: place and size in twips, Arial bold, transparent.
struct PageText {
    QRect twips;
    QRgb colour;
    double points;
    const char* text; // UTF-8
    bool centred = false;
    bool underlined = false;
};

// An information screen of fixed texts and pictures. The pictures come from the Beeld folder
// when the page opens and are stretched to their frames; a missing picture leaves its frame
// empty.
class ExplanationPage : public InfoForm {
    Q_OBJECT
  public:
    using InfoForm::InfoForm;
    void Form_Load() override;

  protected:
    // The page's texts, named lblTekst_0, lblTekst_1, ... in the order given.
    void addTexts(std::span<const PageText> texts);
    QLabel* addText(const QString& name, const PageText& text);
    // A picture frame that shows `file` from the Beeld folder once the page opens.
    ImageControl* addPicture(const QString& name, const QRect& twips, const QString& file);
    // A picture frame for one of the page's own drawings (Beeld/design).
    ImageControl* addDesignPicture(const QString& name, const QRect& twips, const QString& file);
    // An arrow of lines `width` pixels wide: the shaft, and two strokes from `wings` that meet at
    // `tip`; named Line_0, Line_1, ... in the order drawn.
    void addArrow(QLine shaft, QPoint tip, std::array<QPoint, 2> wings, const QColor& colour,
                  int width);
    // A rectangle with a black border and a solid fill.
    ShapeControl* addBox(const QString& name, const QRect& twips, const QColor& fill);

  private:
    struct PendingPicture {
        ImageControl* control;
        QString file;
        bool design;
    };
    std::vector<PendingPicture> pictures_;
    int textCount_ = 0;
    int lineCount_ = 0;
};
