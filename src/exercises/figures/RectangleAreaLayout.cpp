// Screen code: frmVlakte5
// The rectangle area choice: its controls and their places.
#include "exercises/figures/RectangleAreaExercise.h"

#include "services/AnimatedGifPlayer.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Colours shared by the screen: navy for the instructions and side labels, dark blue for headings,
// the choice boxes and the panel border, dark red for the task line and the answer, and lilac for
// the decorative panel.
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kLilac(0xC0, 0xC0, 0xFF);

// The frame's places on this screen, in twips, for the action buttons, the mark, the countdown's
// top and the decoration.
FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {1440, 4560};
    l.markPlace = {3420, 4170}; // above the answer's heading, between "Volgende" and the eyes
    l.countdownTop = 5340;
    l.decoration = QRect(0, 0, 0, 0); // no child on this screen: the animation stands there
    return l;
}

// The two sides and their units, the four choices, the right one among them, the area's unit.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::named("een zijde", BankFields::read(0, 1, BankFields::Role::Question)),
    BankFields::named("de eenheid van een zijde",
                      BankFields::read(2, 3, BankFields::Role::Caption)),
    BankFields::read(4, 7, BankFields::Role::Choice), BankFields::choice(8, 4, 7),
    BankFields::named("de eenheid van de oppervlakte",
                      BankFields::read(9, 9, BankFields::Role::Caption))};

// Level 1 reads vlakte5a.txt and level 2 reads vlakte5b.txt, each through kLineRules, and the two
// fixed pictures of the screen go with the bank.
BankSpec bank() {
    BankSpec b;
    b.level1File = QStringLiteral("vlakte5a.txt");
    b.level2File = QStringLiteral("vlakte5b.txt");
    b.a = 16;
    b.b = 2;
    b.lastLine = 25;
    b.rules = kLineRules;
    b.fixedFiles = {RectangleAreaExercise::kBar, RectangleAreaExercise::kLaughing};
    return b;
}

// Each label made here starts hidden, so only the three instruction labels built directly with
// makeLabel show before anything else is shown. The default font is 15.75 bold.
QLabel* label(QWidget* parent, const QString& name, const QRect& place, const QColor& colour,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
              const FontSpec& font = {15.75, true}, const QString& text = QString()) {
    QLabel* l = makeLabel(parent, name, text, place, font, {colour}, align);
    l->hide();
    return l;
}
} // namespace

// The lilac panel is built first because later siblings stack in front of earlier ones in Qt. The
// solution picture and the conversion hint overlap the panel and must lie in front of it.
RectangleAreaExercise::RectangleAreaExercise(const ExerciseEntry& entry,
                                             const FrameOptions& options)
    : ExerciseForm(entry, options, screenLayout(), bank()) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 20 oefeningen. Bereken de oppervlakte van de figuur."),
              {360, 120, 11415, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Kies het antwoord uit de 4 BLAUWE vakjes door erop te klikken."),
              {360, 480, 11415, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Klik daarna op de knop 'Juist ?'."),
              {360, 840, 5055, 495}, text, {kNavy});
    buildShapesPanel();
    buildQuestion();
    buildChoices();
    buildAnswer();
    // Invisible value holders: the answer, the solution, and txtWoordA1 to txtWoordA5 named
    // one-based from the loop index.
    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"), QString());
    txtOplossing = makeHiddenValue(this, QStringLiteral("txtOplossing"), QString());
    for (int i = 0; i < int(txtWoordA.size()); ++i)
        txtWoordA[i] = makeHiddenValue(this, QStringLiteral("txtWoordA%1").arg(i + 1), QString());
    // The animation takes the spot that screenLayout leaves to the decoration by giving it an
    // empty rectangle.
    animation_ = new AnimatedGifPlayer(this, {8760, 2040, 2415, 2505});
    for (QWidget* w : toolBar)
        w->raise(); // the icons lie in front of their strip
    // The countdown stands on two lines under the action buttons, clear of the conversion bar
    // to its right.
    lblTijd->move(Twips::point(2250, 5250));
    lblTijd2->move(Twips::point(360, 5760));
}

void RectangleAreaExercise::buildQuestion() {
    // The rectangle (3015 by 1695) and the square (1695 by 1695) share a top-left corner, so
    // whichever figure a line uses stands in the same place.
    shpVorm[0] = new ShapeControl(this, QStringLiteral("shpVorm_0"));
    shpVorm[0]->setGeometry(Twips::rect(1440, 2160, 3015, 1695));
    shpVorm[1] = new ShapeControl(this, QStringLiteral("shpVorm_1"));
    shpVorm[1]->setGeometry(Twips::rect(1440, 2160, 1695, 1695));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    // lblVraagN is indexed by the label's own number, so slots 0 and 1 stay null and lblVraag6
    // sits at index 6.
    lblVraagN[6] = label(this, QStringLiteral("lblVraag6"), {360, 1320, 3615, 495}, kDarkBlue,
                         Qt::AlignLeft | Qt::AlignTop, {15.75, true, true},
                         QStringLiteral("Dit is de opgave :"));
    lblVraagN[7] = label(this, QStringLiteral("lblVraag7"), {360, 1680, 4095, 495}, kDarkRed,
                         Qt::AlignLeft | Qt::AlignTop, {15.75, true},
                         QStringLiteral("Bereken de oppervlakte in"));
    lblVraag = label(this, QStringLiteral("lblVraag"), {4440, 1560, 1335, 615}, QColor(0, 0, 0xFF),
                     Qt::AlignLeft | Qt::AlignTop, {21.75, true});
    // Labels 2 and 3 stand left of the figure, right-aligned toward it; labels 4 and 5 stand under
    // it.
    lblVraagN[2] = label(this, QStringLiteral("lblVraag2"), {360, 2760, 855, 375}, kNavy, right);
    lblVraagN[3] = label(this, QStringLiteral("lblVraag3"), {360, 3120, 855, 375}, kNavy, right);
    lblVraagN[4] = label(this, QStringLiteral("lblVraag4"), {1440, 3960, 855, 375}, kNavy, right);
    lblVraagN[5] = label(this, QStringLiteral("lblVraag5"), {2400, 3960, 855, 375}, kNavy);
}

void RectangleAreaExercise::buildChoices() {
    for (int k = 0; k < 4; ++k) {
        auto* box = new ShapeControl(this, QStringLiteral("Shape%1").arg(5 + k),
                                     ShapeControl::Kind::RoundedRectangle);
        // The four boxes step down by 840 twips: box 0 spans y 1680 to 2415 and box 3 spans y 4200
        // to 4935.
        box->setGeometry(Twips::rect(5880, 1680 + 840 * k, 1455, 735));
        box->setFill(kDarkBlue);
        box->setBorder(kDarkBlue);
        // The label starts 120 twips lower than its box but ends at the same bottom, since 1800 +
        // 615 = 1680 + 735.
        lblKnop[k] = makeLabel(this, QStringLiteral("lblKnop_%1").arg(k), QString(),
                               {5880, 1800 + 840 * k, 1455, 615}, {21.75, true},
                               {QColor(0xFF, 0xFF, 0)}, Qt::AlignCenter);
        lblKnop[k]->setCursor(Qt::PointingHandCursor);
        // Clicks are watched on the label that covers the box, not on the shape behind it.
        listenForClicks(lblKnop[k], this);
        // lblVraag8 to lblVraag11 stand right of the boxes: x 7440 is past a box's right edge at
        // 7335.
        lblVraagN[8 + k] = label(this, QStringLiteral("lblVraag%1").arg(8 + k),
                                 {7440, 1800 + 840 * k, 1095, 495}, QColor(0, 0, 0xFF));
    }
    addChoiceControls(lblKnop);
}

void RectangleAreaExercise::buildAnswer() {
    lblAntwoord3 = label(this, QStringLiteral("lblAntwoord3"), {4080, 5040, 3495, 495}, kDarkBlue,
                         Qt::AlignLeft | Qt::AlignTop, {15.75, true, true},
                         QStringLiteral("Het juiste antwoord is :"));
    lblAntwoord = label(this, QStringLiteral("lblAntwoord"), {7680, 5040, 495, 495}, kDarkRed);
    lblAntwoord2 = label(this, QStringLiteral("lblAntwoord2"), {8400, 5040, 1095, 495}, kDarkRed);
    declarePhrase({lblAntwoord3, lblAntwoord, lblAntwoord2});
    lblAntwoord4 = label(this, QStringLiteral("lblAntwoord4"), {4920, 7560, 6975, 495}, kDarkRed,
                         Qt::AlignLeft | Qt::AlignTop, {15.75, true},
                         QStringLiteral("Soms moet je eerst herleiden ( x 100 of : 100 )"));
    // The solution picture starts hidden and overlaps the panel at x 5640, so it must be created
    // after the panel.
    imgOplossing = new ImageControl(this, QStringLiteral("imgOplossing"));
    imgOplossing->setGeometry(Twips::rect(4320, 5520, 7575, 1770));
    imgOplossing->hide();
}

// Ten coloured rectangles on a lilac panel that only decorate the screen.
void RectangleAreaExercise::buildShapesPanel() {
    // The panel is drawn as a shape, and fraVormen holds its contents.
    shpVormen = new ShapeControl(this, QStringLiteral("shpVormen"));
    shpVormen->setGeometry(Twips::rect(5640, 5520, 5535, 2775));
    shpVormen->setFill(kLilac);
    shpVormen->setBorder(kDarkBlue);
    fraVormen = new QWidget(this);
    fraVormen->setObjectName(QStringLiteral("fraVormen"));
    // The frame sits 120 twips inside the panel on every side: 5640 + 120 = 5760, and 5535 − 240 =
    // 5295.
    fraVormen->setGeometry(Twips::rect(5760, 5640, 5295, 2535));
    const struct {
        QRect place;
        QColor fill;
    } shapes[] = {
        {{120, 960, 2415, 855}, QColor(0, 0, 0xC0)},
        {{360, 120, 1335, 1335}, QColor(0xFF, 0, 0)},
        {{2520, 240, 615, 615}, QColor(0xFF, 0xE0, 0xC0)},
        {{2040, 600, 855, 1695}, QColor(0, 0xFF, 0)},
        {{720, 1680, 1095, 735}, QColor(0xFF, 0, 0xFF)},
        {{2640, 1440, 975, 615}, QColor(0xFF, 0x80, 0)},
        {{3960, 1320, 1095, 1095}, QColor(0xFF, 0xFF, 0)},
        {{3000, 360, 2175, 1215}, QColor(0x80, 0, 0x80)},
        {{3480, 120, 1335, 735}, QColor(0xC0, 0xFF, 0xC0)},
        {{3720, 1080, 495, 1095}, QColor(0, 0xFF, 0xFF)},
    };
    int n = 0;
    // The shapes are children of fraVormen, so their places count from the frame's corner. They
    // are named shpVormen_0 to shpVormen_9 in list order.
    for (const auto& s : shapes) {
        auto* shape = new ShapeControl(fraVormen, QStringLiteral("shpVormen_%1").arg(n++));
        shape->setGeometry(
            Twips::rect(s.place.x(), s.place.y(), s.place.width(), s.place.height()));
        shape->setFill(s.fill);
    }
}
