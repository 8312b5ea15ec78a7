// Screen code: frmVlakte5
// The rectangle area choice: its series steps. The controls are made in RectangleAreaLayout.cpp.
#include "exercises/figures/RectangleAreaExercise.h"

#include "exercises/figures/RectangleAreaRules.h"
#include "platform/DutchNumbers.h"
#include "platform/Paths.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "services/AnimatedGifPlayer.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
const QColor kChoiceYellow(0xFF, 0xFF, 0);
const QColor kChosen(0x80, 0xFF, 0xFF);
const QColor kRight(0, 0xFF, 0);
const QColor kWrong(0xFF, 0x80, 0x80);
// Where the answer may stand: its unit (1095 wide) follows it a little apart, and ends where the
// screen's instructions end.
constexpr QRect kAnswerRoom{7680, 5040, 3380, 495};

} // namespace

int RectangleAreaExercise::level() const {
    return DutchNumbers::leadingValue(txtNiveau->text()) == 2 ? 2 : 1;
}

void RectangleAreaExercise::writeLimitCaption() {
    chkTijd->setText(QStringLiteral("%1 seconden").arg(timeLimit()));
}

void RectangleAreaExercise::kindReset() {
    imgOplossing->setPicture(FixedFiles::load(kBar));
    writeLimitCaption();
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblAntwoord3, lblAntwoord4})
        l->hide();
    animation_->start(Paths::underApp(FixedFiles::nameOf(kLaughing)));
    ArrangeToolbarForLevel();
    ClearChoices();
    ColourFigure();
}

void RectangleAreaExercise::ClearChoices() {
    shpVorm[1]->hide();
    for (QLabel* box : lblKnop)
        box->clear();
    forgetChoice();
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblAntwoord3, lblAntwoord4})
        l->hide();
    imgOplossing->hide();
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblVraag})
        l->clear();
    for (int n : {2, 3, 4, 5, 8, 9, 10, 11})
        lblVraagN[n]->clear();
    fraVormen->show();
    shpVormen->show();
}

void RectangleAreaExercise::ColourFigure() {
    const bool square = RectangleAreaRules::isSquareLine(level(), currentLine());
    shpVorm[0]->setVisible(!square);
    shpVorm[1]->setVisible(square);
    FigureShape = square ? 1 : 0;
    int draw = 1;
    if (RandomSource* random = seams().random) {
        random->seedFromClock();
        draw = RectangleAreaRules::colourDraw(random->next());
    }
    shpVorm[FigureShape]->setFill(RectangleAreaRules::figureColour(draw));
}

void RectangleAreaExercise::ArrangeToolbarForLevel() {
    const RectangleAreaRules::ToolBarPlaces places = RectangleAreaRules::toolBarForLevel(level());
    auto place = [this](const char* name, int left) {
        if (auto* icon = findChild<ImageControl*>(QString::fromLatin1(name)))
            icon->move(Twips::point(left, 7560));
    };
    if (auto* calculator = findChild<ImageControl*>(QStringLiteral("imgRekenen"))) {
        calculator->setEnabled(places.calculator);
        calculator->setVisible(places.calculator);
        if (places.calculator)
            calculator->move(Twips::point(1920, 7560));
    }
    place("imgInfo", places.info);
    place("imgInstellen", places.settings);
    place("imgVerder", places.next);
    if (auto* strip = findChild<ShapeControl*>(QStringLiteral("shp1")))
        strip->resize(Twips::rect(0, 0, places.stripWidth, 855).size());
}

void RectangleAreaExercise::kindLevelChosen() {
    writeLimitCaption();
    ArrangeToolbarForLevel();
}

void RectangleAreaExercise::forgetChoice() {
    for (QLabel* box : lblKnop)
        setTextColour(box, kChoiceYellow);
    txtAntwoord->clear();
    ChosenBox = -1;
}

void RectangleAreaExercise::kindStart() {
    forgetChoice();
    lblVraag->show();
    for (int n = 2; n <= 11; ++n)
        lblVraagN[n]->show();
}

void RectangleAreaExercise::kindLoadQuestion(const QStringList& fields) {
    for (int i = 0; i < 4; ++i)
        txtWoordA[i]->setText(fields.value(i));
    txtWoordA[4]->setText(fields.value(9));
    txtOplossing->setText(fields.value(8));
    ColourFigure();
}

// The sides with their units on the figure, the area's unit in the question and beside each
// box, the four choices; at the verdict the answer, which at level 1 works the sides out with
// their units (the longest it gets: after a time-out it leaves the units out), and its unit.
FileTexts RectangleAreaExercise::kindFileTexts(const QStringList& fields) const {
    using Role = BankFields::Role;
    FileTexts texts;
    const std::pair<int, int> sides[] = {{2, 0}, {4, 1}, {3, 2}, {5, 3}};
    for (const auto& [n, field] : sides)
        texts.question(lblVraagN[n], fields.value(field), field,
                       field < 2 ? Role::Question : Role::Caption);
    texts.question(lblVraag, fields.value(9), 9, Role::Caption);
    for (int i = 0; i < 4; ++i) {
        texts.question(lblKnop[i], fields.value(4 + i), 4 + i, Role::Choice);
        texts.question(lblVraagN[8 + i], fields.value(9), 9, Role::Caption);
    }
    texts.atVerdictWithin(lblAntwoord, kAnswerRoom, answerText(fields, true), 8);
    texts.atVerdict(lblAntwoord2, fields.value(9), 9, Role::Caption);
    return texts;
}

QString RectangleAreaExercise::answerText(const QStringList& fields, bool withUnits) const {
    return RectangleAreaRules::answerLine(level(), withUnits, fields.value(0), fields.value(2),
                                          fields.value(1), fields.value(3), fields.value(8));
}

void RectangleAreaExercise::kindNext() {
    writeLimitCaption();
    ClearChoices();
}

// A box is a choice only while a question is open and the box shows an answer.
void RectangleAreaExercise::lblKnop_Click(int index) {
    if (index < 0 || index >= int(lblKnop.size()) || !questionOpen() ||
        lblKnop[index]->text().isEmpty())
        return;
    for (QLabel* box : lblKnop)
        setTextColour(box, kChoiceYellow);
    txtAntwoord->setText(lblKnop[index]->text());
    ChosenBox = index;
    setChosenColour(lblKnop[index], kChosen);
}

// At level 2 a miss puts the conversion bar in place of the shapes panel, with the hint on
// the lines that need converting first.
void RectangleAreaExercise::showConversionHelp() {
    if (level() != 2)
        return;
    imgOplossing->show();
    fraVormen->hide();
    shpVormen->hide();
    if (RectangleAreaRules::isHintLine(currentLine()))
        lblAntwoord4->show();
}

void RectangleAreaExercise::cmdControle_Click() {
    if (!questionOpen())
        return;
    const bool right = txtAntwoord->text() == txtOplossing->text();
    if (ChosenBox >= 0) // with no box chosen no box is coloured
        setChosenColour(lblKnop[ChosenBox], right ? kRight : kWrong);
    if (!right)
        showConversionHelp();
    judgedByClick_ = true;
    RecordVerdict(right);
    judgedByClick_ = false;
}

// The frame has put the answer up, worked out with the units; after a time-out they are left out.
void RectangleAreaExercise::kindShowSolution() {
    if (!judgedByClick_) { // a time-out: the full limit shows again while the answer stands
        showConversionHelp();
        lblTijd->setText(QString::number(timeLimit()));
        lblTijd2->setText(QStringLiteral("seconden over"));
        writeLimitCaption();
        showFileTextWithin(lblAntwoord, kAnswerRoom, answerText(QuestionFields, false));
    }
    lblAntwoord->show();
    lblAntwoord3->show();
    lblAntwoord2->move(lblAntwoord->x() + lblAntwoord->width() + Twips::point(100, 0).x(),
                       lblAntwoord2->y());
    lblAntwoord2->show();
}

bool RectangleAreaExercise::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (int k = 0; k < int(lblKnop.size()); ++k)
            if (watched == lblKnop[k] &&
                lblKnop[k]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                lblKnop_Click(k);
    return ExerciseForm::eventFilter(watched, event);
}
