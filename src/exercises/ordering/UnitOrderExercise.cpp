/*
 * Seven blocks are shown, each made of a shape, a caption label over it and a hidden rank digit. A
 * left press and release over the same caption selects that block and gives it a red border. The
 * arrows swap the selected block with its neighbour, moving the caption and the digit together.
 * After each move the digits, read in place order, are written as an order string to txtAntwoord,
 * and "Juist ?" compares that string with OrderRules::kUnitOrderRight. The layout, bank file,
 * symbols, background and picture stacking all come from the screen's UnitOrderScreen values.
 */
#include "exercises/ordering/UnitOrderExercise.h"

#include "info/LadderFile.h"
#include "platform/Paths.h"
#include "services/AnimatedGifPlayer.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/PressedFace.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// The arrows that move the chosen block, and the plants and the dancers that decorate.
constexpr FixedFile kArrowLeft = FixedFiles::pressed("Beeld/design/pijl_links.png");
constexpr FixedFile kArrowRight = FixedFiles::pressed("Beeld/design/pijl_rechts.png");
constexpr FixedFile kPlants = FixedFiles::run(FixedFiles::decoration("Beeld/plant%1.gif"), 1, 2, 2);
constexpr FixedFile kDancers = FixedFiles::decoration("Beeld2/indianen.gif");
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kRed(0xFF, 0, 0);
const QColor kLightYellow(0xFF, 0xFF, 0xC0);
// Block left edges are this many twips apart. A block is 855 twips wide, which leaves a 105-twip
// gap: block 0 starts at 360 and block 6 at 360 + 6 * 960 = 6120.
constexpr int kPitch = 960;
// The largest size at which every symbol ("dam" is the widest) keeps two clear pixels inside its
// block's border.
constexpr double kSymbolPoints = 17.5;

// The fill of a rung, largest unit first.
QColor rungColour(int rung) {
    // Rung 0 is the largest unit, so the unit index counts down: with seven places, rung 0 asks
    // for unit 7 and rung 6 for unit 1. When LadderFile has no colour for that unit, the fill is
    // light yellow.
    return LadderFile::unitColour(OrderRules::kPlaces - rung).value_or(kLightYellow);
}

// markPlace is the same spot where placeFrameControls later puts imgControle.
FrameLayout layoutOf(const UnitOrderScreen& s) {
    FrameLayout layout;
    layout.actionPlace = {2040, 4680};
    layout.markPlace = {2760, 5520};
    layout.countdownTop = 4200;
    layout.decoration = s.decoration;
    layout.decorationPicture = QString::fromLatin1(s.picture);
    return layout;
}

// Seven unit symbols, then the rank digit of each block: 6 for the largest unit down to 0.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::read(0, OrderRules::kPlaces - 1, BankFields::Role::Caption),
    BankFields::sizeRanks(OrderRules::kPlaces, 2 * OrderRules::kPlaces - 1, 0,
                          BankFields::Largest::Highest)};

// The background of the screens that have one of their own: it decorates.
FixedFile ownBackground(const UnitOrderScreen& s) {
    return FixedFiles::in("Beeld/design", FixedFiles::decoration(s.background));
}

// lastLine is 10, which matches the "10 oefeningen" promised in Label2.
BankSpec bankOf(const UnitOrderScreen& s) {
    BankSpec bank;
    bank.level1File = QString::fromLatin1(s.bank);
    bank.a = 8;
    bank.b = 1;
    bank.lastLine = 10;
    bank.rules = kLineRules;
    bank.fixedFiles = {kArrowLeft, kArrowRight, kPlants, kDancers};
    // Only a screen that names a background of its own lists that picture among the fixed files.
    // Form_Load makes the same test before it loads the picture.
    if (*s.background)
        bank.fixedFiles.push_back(ownBackground(s));
    return bank;
}

// Positions in this file are in twips; Twips::rect turns them into the widget's pixel rectangle.
void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips::rect(left, top, width, height));
}
} // namespace

// screen_ is set in the initialiser list because buildSolution reads its symbols. stackPictures
// comes last because it reorders widgets that the earlier steps create.
UnitOrderExercise::UnitOrderExercise(const ExerciseEntry& entry, const FrameOptions& options,
                                     const UnitOrderScreen& screen)
    : ExerciseForm(entry, options, layoutOf(screen), bankOf(screen)), screen_(screen) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 10 oefeningen. Rangschik de blokjes van groot naar klein."),
              {360, 120, 10335, 495}, text, {kNavy});
    Label1 = makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Klik op de pijltjes om de volgorde van de blokjes te veranderen."),
        {360, 480, 10095, 495}, text, {kNavy});
    Label3 = makeLabel(this, QStringLiteral("Label3"),
                       QStringLiteral("Als je klaar bent, klik je op de knop 'Juist ?'."),
                       {360, 840, 7095, 375}, text, {kNavy});
    buildBoard();
    img2 = new ImageControl(this, QStringLiteral("img2"));
    placeTwips(img2, 120, 2040, 2055, 2175);
    img3 = new ImageControl(this, QStringLiteral("img3"));
    placeTwips(img3, 5640, 2040, 1815, 2175);
    // The dancers animation plays in this twip rectangle, under the board. kindReset starts it.
    animation_ = new AnimatedGifPlayer(this, {1320, 3120, 4455, 945});
    buildSolution();
    placeFrameControls();
    stackPictures();
}

void UnitOrderExercise::buildBoard() {
    for (int k = 0; k < OrderRules::kPlaces; ++k) {
        // Block k is placed at 360 + 960k twips, for example block 3 at 3240.
        const int left = 360 + kPitch * k;
        auto* shape = new ShapeControl(this, QStringLiteral("shpBlokje_%1").arg(k));
        placeTwips(shape, left, 1320, 855, 735);
        shape->setFill(kLightYellow);
        shape->setBorder(kDarkBlue, 3);
        shpBlokje[k] = shape;
        // The caption sits 120 twips below the shape's top and has the same width, so its centred
        // text lands in the middle of the block.
        lblBlokje[k] =
            makeLabel(this, QStringLiteral("lblBlokje_%1").arg(k), QString(),
                      {left, 1440, 855, 495}, {kSymbolPoints, true}, {kDarkBlue}, Qt::AlignCenter);
        listenForClicks(lblBlokje[k], this);
        // Each digit starts as its own place index. kindLoadQuestion overwrites it with the digit
        // from the bank line.
        txtBlokje[k] =
            makeHiddenValue(this, QStringLiteral("txtBlokje_%1").arg(k), QString::number(k));
    }
    // txtKleur holds the place to draw in red. MoveSelectedBlock writes it and MarkSelectedBlock
    // reads it.
    txtKleur = makeHiddenValue(this, QStringLiteral("txtKleur"), QString());
    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"), QString());
    txtTemp = makeHiddenValue(this, QStringLiteral("txtTemp"), QString());
    // lblTemp is never shown. It holds one caption while two captions are swapped.
    lblTemp = makeLabel(this, QStringLiteral("lblTemp"), QStringLiteral("0"), {0, 0, 0, 0}, {},
                        {Qt::black});
    lblTemp->hide();
    imgLinks = new ImageControl(this, QStringLiteral("imgLinks"), false);
    placeTwips(imgLinks, 3000, 2400, 630, 630);
    imgLinks->setPressedPicture(FixedFiles::load(kArrowLeft),
                                PressedFace::arrowWord(PressedFace::Arrow::Left));
    imgRechts = new ImageControl(this, QStringLiteral("imgRechts"), false);
    placeTwips(imgRechts, 3720, 2400, 630, 630);
    imgRechts->setPressedPicture(FixedFiles::load(kArrowRight),
                                 PressedFace::arrowWord(PressedFace::Arrow::Right));
    connect(imgLinks, &ImageControl::Click, this, &UnitOrderExercise::imgLinks_Click);
    connect(imgRechts, &ImageControl::Click, this, &UnitOrderExercise::imgRechts_Click);
    addChoiceControls({imgLinks, imgRechts}); // blocks move only while a question is open
}

// The ladder of the right order, fixed at design.
void UnitOrderExercise::buildSolution() {
    // The ladder stays hidden until kindShowSolution runs during a "Juist ?" verdict.
    fraOplossing = makeFrame(this, QStringLiteral("fraOplossing"),
                             QStringLiteral("Dit is de juiste volgorde van groot naar klein."),
                             {4680, 7200, 6975, 1095}, {14.25, true}, {kNavy, kLightYellow});
    static const char* const shapes[] = {"Shape2",  "Shape12", "Shape19", "Shape16",
                                         "Shape14", "Shape15", "Shape17"};
    static const char* const labels[] = {"Label9", "Label4", "Label12", "Label7",
                                         "Label5", "Label6", "Label8"};
    for (int k = 0; k < OrderRules::kPlaces; ++k) {
        auto* rung = new ShapeControl(fraOplossing, QString::fromLatin1(shapes[k]));
        // Each rung is 975 wide on a 960 pitch, so neighbouring rungs overlap by 15 twips. Each
        // label starts 120 twips inside its rung and is 735 wide, which centres it within the 975.
        placeTwips(rung, 120 + kPitch * k, 360, 975, 615);
        // Rung k gets the fill of place k in the right order, and the label on it shows the
        // screen's k-th symbol, largest first.
        rung->setFill(rungColour(k));
        rung->setBorder(Qt::black, 1);
        makeLabel(fraOplossing, QString::fromLatin1(labels[k]),
                  QString::fromUtf8(screen_.symbols[k]), {240 + kPitch * k, 480, 735, 375},
                  {15.75, true}, {kNavy}, Qt::AlignCenter);
    }
    fraOplossing->hide();
}

// The frame's controls stand a little differently on these screens.
void UnitOrderExercise::placeFrameControls() {
    placeTwips(lblTijd3, 720, 4200, 1935, 495);
    placeTwips(lblTijd, 2640, 4080, 495, 495);
    placeTwips(lblTijd2, 3240, 4200, 2415, 495);
    placeTwips(lbl1, 1800, 6240, 2535, 375);
    placeScoreNumber(2040, 6600);
    placeTwips(lbl2, 2640, 6600, 975, 615);
    placeTwips(lblMaxScore, 3600, 6600, 735, 615);
    placeTwips(imgControle, 2760, 5520, 615, 615);
    // chkTijd may be null, so it is placed only when it exists.
    if (chkTijd)
        placeTwips(chkTijd, 120, 360, 2295, 420);
}

void UnitOrderExercise::stackPictures() {
    // anim is the widget of the first animated picture, or null when the player has none.
    QWidget* anim =
        animation_->imgAnimGif().empty() ? nullptr : animation_->imgAnimGif().front().picture;
    if (screen_.img1Behind) {
        // lower() sends a widget to the bottom of its siblings, so img1 goes under everything
        // else.
        img1->lower();
    } else {
        // The child lies over the block shapes, the captions over the child.
        img1->lower();
        // Each lower() puts its widget at the bottom, so the last one lowered ends lowest. From
        // the bottom up, the order becomes the seven shapes, Label1, Label3, img3, the animation,
        // then img1. The captions are not lowered and stay above img1.
        for (QWidget* w : std::initializer_list<QWidget*>{anim, img3, Label3, Label1})
            if (w)
                w->lower();
        for (ShapeControl* s : shpBlokje)
            s->lower();
    }
    if (screen_.plantsInFront) {
        img2->raise();
        img3->raise();
    } else if (anim) {
        // Without plantsInFront, the plants go under everything, including the animation. When
        // there is no animation they are left where they are.
        img2->lower();
        img3->lower();
    }
}

void UnitOrderExercise::Form_Load() {
    // The frame's own load runs first. A screen with its own background then sets that picture
    // over it.
    ExerciseForm::Form_Load();
    if (*screen_.background)
        setBackgroundPicture(FixedFiles::load(ownBackground(screen_)));
}

// Each reset clears the order string, hides the ladder and empties the captions. It then reloads
// plants 1 and 2 and restarts the dancers from their path under the application.
void UnitOrderExercise::kindReset() {
    txtAntwoord->clear();
    fraOplossing->hide();
    for (QLabel* l : lblBlokje)
        l->clear();
    img2->setPicture(FixedFiles::load(kPlants, 1));
    img3->setPicture(FixedFiles::load(kPlants, 2));
    animation_->start(Paths::underApp(FixedFiles::nameOf(kDancers)));
    // The raise is repeated here, after the animation has been started.
    if (screen_.plantsInFront) {
        img2->raise();
        img3->raise();
    }
}

void UnitOrderExercise::kindLoadQuestion(const QStringList& fields) {
    // Fields 0 to 6 are captions, handled by kindFileTexts, and fields 7 to 13 are the rank
    // digits. A missing field gives an empty digit. Fills are then chosen from the captions the
    // labels hold at this moment.
    for (int i = 0; i < OrderRules::kPlaces; ++i)
        txtBlokje[i]->setText(fields.value(OrderRules::kPlaces + i));
    ColourUnitBlocks();
}

// Every block is as large as the others, so a caption fits wherever a swap takes it.
FileTexts UnitOrderExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    // Caption i comes from field i of the line.
    for (int i = 0; i < OrderRules::kPlaces; ++i)
        texts.question(lblBlokje[i], fields.value(i), i, BankFields::Role::Caption);
    return texts;
}

// Every way to "Starten" has emptied the order string already; a new series starts without one
// all the same.
void UnitOrderExercise::kindStart() {
    txtAntwoord->clear();
}

void UnitOrderExercise::kindNext() {
    fraOplossing->hide();
    txtAntwoord->clear();
}

// After "Juist ?" the ladder shows the right order; a time-out shows none.
void UnitOrderExercise::kindShowSolution() {
    // judging_ is true only while cmdControle_Click is inside RecordVerdict. The ladder is shown
    // when the solution is shown from within that call and hidden at any other time.
    fraOplossing->setVisible(judging_);
}

void UnitOrderExercise::cmdControle_Click() {
    judging_ = true;
    // The comparison is exact text: the digits must stand in the right order at every one of the
    // seven places.
    RecordVerdict(txtAntwoord->text() == OrderRules::kUnitOrderRight);
    judging_ = false;
}

// Only place red gets a red border. An index of -1, or any other value outside 0 to 6, leaves all
// seven borders dark blue.
void UnitOrderExercise::setBorders(int red) {
    for (int k = 0; k < OrderRules::kPlaces; ++k)
        shpBlokje[k]->setBorder(k == red ? kRed : kDarkBlue, 3);
}

void UnitOrderExercise::lblBlokje_Click(int place) {
    // Places outside the board are ignored, so SelectedBlock always stays within 0 to 6.
    if (place < 0 || place >= OrderRules::kPlaces)
        return;
    SelectedBlock = static_cast<qint16>(place);
    setBorders(place);
}

// Suppose block 2 is selected and neighbour() returns 3. The captions and digits of places 2 and 3
// trade through lblTemp and txtTemp. The selection follows the block to place 3, and txtKleur
// becomes "3", so place 3 gets the red border.
void UnitOrderExercise::MoveSelectedBlock(OrderRules::Direction direction) {
    const int k = SelectedBlock;
    const int n = OrderRules::neighbour(k, direction);
    lblTemp->setText(lblBlokje[k]->text());
    setFileText(lblBlokje[k], lblBlokje[n]->text());
    setFileText(lblBlokje[n], lblTemp->text());
    txtKleur->setText(QString::number(n));
    txtTemp->setText(txtBlokje[k]->text());
    txtBlokje[k]->setText(txtBlokje[n]->text());
    txtBlokje[n]->setText(txtTemp->text());
    SelectedBlock = static_cast<qint16>(n);
    // The order string is rebuilt from all seven digits in place order after every move. It is
    // therefore empty until the first move of a question.
    QStringList digits;
    for (QLineEdit* t : txtBlokje)
        digits << t->text();
    txtAntwoord->setText(OrderRules::orderString(digits));
    MarkSelectedBlock();
}

void UnitOrderExercise::MarkSelectedBlock() {
    bool ok = false;
    // An empty or non-numeric txtKleur gives -1, so no border turns red. Fills are recoloured
    // afterwards because the captions have moved.
    const int marked = txtKleur->text().toInt(&ok);
    setBorders(ok ? marked : -1);
    ColourUnitBlocks();
}

// A caption that is no symbol of this screen leaves its place's fill as it was.
void UnitOrderExercise::ColourUnitBlocks() {
    for (int k = 0; k < OrderRules::kPlaces; ++k)
        if (const auto rung = OrderRules::rungOf(lblBlokje[k]->text(), screen_.symbols))
            shpBlokje[k]->setFill(rungColour(*rung));
}

// A block is clicked when the button goes up over it.
bool UnitOrderExercise::eventFilter(QObject* watched, QEvent* event) {
    // A click needs a left press and a left release on the same caption. A release first clears
    // pressedBlock_, so the next click must begin with a new press.
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const auto it = std::find(lblBlokje.begin(), lblBlokje.end(), watched);
    if ((press || release) && it != lblBlokje.end()) {
        const int place = int(it - lblBlokje.begin());
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && press)
            pressedBlock_ = place;
        if (mouse->button() == Qt::LeftButton && release) {
            // The position is in the label's own coordinates. Qt sends the release to the label
            // that got the press, so a release that ends over another block falls outside this
            // rect and is not a click.
            const bool over = (*it)->rect().contains(mouse->position().toPoint());
            const bool click = pressedBlock_ == place && over;
            pressedBlock_ = -1;
            if (click)
                lblBlokje_Click(place);
        }
    }
    // Every event, a click included, is still passed to the frame's filter.
    return ExerciseForm::eventFilter(watched, event);
}
