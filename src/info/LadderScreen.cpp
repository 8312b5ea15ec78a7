/*
 * Runs a ladder screen that steps through the lines of a data file with two arrow buttons.
 * Subclasses register their field labels with showsField or showsQuantity before Form_Load.
 * Form_Load checks the whole file once, warns about its broken lines and loads the start line.
 * Each arrow click moves ladderPosition_, rereads that one line, fills every registered label and
 * lets the subclass add its own display through showFields and showUnit; only arrows that can
 * still move stay shown. The fit check asks fieldShownAt for each unit, so a field hidden at a
 * unit never counts as too long there.
 */
#include "info/LadderScreen.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/UnitSizes.h"
#include "services/DataWarning.h"
#include "services/SoundClips.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/PressedFace.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

QLabel* ladderLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                    double points, const QColor& colour, bool centred) {
    // Centred text is centred across its box; all text is aligned to the top and drawn bold.
    const Qt::Alignment alignment =
        centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
    return makeLabel(parent, name, text, twips, {points, true}, {colour}, alignment);
}

namespace {
constexpr FixedFile kArrowUp = FixedFiles::pressed("Beeld/design/pijl_omhoog.png");
constexpr FixedFile kArrowDown = FixedFiles::pressed("Beeld/design/pijl_omlaag.png");
} // namespace

LadderScreen::LadderScreen(const QString& name, const QString& caption, BackLook look,
                           const Ladder& ladder)
    : InfoForm(name, caption, look), ladder_(ladder) {
    // Holds "0" until Form_Load writes the start line, so unitNumber gives 0 before then.
    txtNummer = makeHiddenValue(this, QStringLiteral("txtNummer"), QStringLiteral("0"));
    imgB1 = new ImageControl(this, QStringLiteral("imgB1"));
    imgO1 = new ImageControl(this, QStringLiteral("imgO1"));
    // The arrows have no tool tip: a stand-in shows which way each goes, in a sign that can be
    // read at their small size.
    imgB1->setPressedPicture(FixedFiles::load(kArrowUp),
                             PressedFace::arrowWord(PressedFace::Arrow::Up));
    imgO1->setPressedPicture(FixedFiles::load(kArrowDown),
                             PressedFace::arrowWord(PressedFace::Arrow::Down));
    connect(imgB1, &ImageControl::Click, this, [this] { imgB1_Click(); });
    connect(imgO1, &ImageControl::Click, this, [this] { imgO1_Click(); });
}

std::vector<FixedPicture> LadderScreen::fixedPictures() const {
    std::vector<FixedPicture> pictures = InfoForm::fixedPictures();
    // Adds the two arrow pictures to those of the panel, so the list names every pressed picture
    // this screen loads.
    for (FixedPicture& arrow : FixedFiles::picturesOf(std::vector<FixedFile>{kArrowUp, kArrowDown}))
        pictures.push_back(std::move(arrow));
    return pictures;
}

void LadderScreen::placeArrows(int upLeft, int upTop, int downLeft, int downTop) {
    // Both arrows are 345 twips square; each screen chooses only where they sit.
    imgB1->setGeometry(Twips::rect(upLeft, upTop, 345, 345));
    imgO1->setGeometry(Twips::rect(downLeft, downTop, 345, 345));
}

void LadderScreen::showsField(int field, QLabel* label, const QString& words) {
    shownFields_.push_back({field, label, words});
}

void LadderScreen::showsQuantity(int field, QLabel* label, const QString& words) {
    shownFields_.push_back({field, label, words, true});
}

QString LadderScreen::shownText(const ShownField& shown, const QStringList& fields) {
    const QString text = TextFile::field(fields, shown.field);
    // A quantity field is rewritten by UnitSizes::writtenQuantity both for display and for the fit
    // check, so both work on the same text.
    return shown.quantity ? UnitSizes::writtenQuantity(text) : text;
}

bool LadderScreen::fieldShownAt(int, int) const {
    // By default every registered field shows at every unit and is checked for fit at each.
    return true;
}

void LadderScreen::showFields(const LadderFile::Line&) {}

void LadderScreen::Form_Load() {
    clickSound_ = LoadSoundFile(QStringLiteral("klik.wav"));
    // The path is kept, and each later step reads the file again from it.
    ladderFile_ = Paths::underCurrent(QStringLiteral("Data/") + ladder_.file);
    ladderPosition_ = ladder_.startLine;
    txtNummer->setText(QString::number(ladder_.startLine));
    // The check comes before the first line is shown, so its warning appears when the screen opens
    // and not on each step.
    checkLadderFile();
    LoadLadderLine();
    showUnit();
    // The arrows are left as designed: both show until the first step.
}

namespace {
// The lines as the message names them: a broken line that a reader of the file named before in
// this run (this screen, or a screen that pays with the money of the file) is left out of it;
// from now on the others are named.
std::vector<LadderFile::Line> notYetNamed(const QString& file,
                                          std::vector<LadderFile::Line> lines) {
    for (LadderFile::Line& line : lines)
        if (!line.good() && !DataWarning::lineFirstTime(file, line.number))
            line.faults.clear();
    return lines;
}
} // namespace

void LadderScreen::checkLadderFile() {
    const LadderFile::File file =
        LadderFile::readAll(ladderFile_, ladder_.lines, ladder_.fields,
                            [this](const QStringList& f) { return misfits(f); });
    const std::vector<LadderFile::Line>& lines = file.lines;
    // A file that gives no lines gets a single message and no list of lines.
    if (file.outcome != TextFile::Read::Outcome::Lines)
        DataWarning::show(LadderFile::unreadableText(ladderFile_, file.outcome));
    else if (const QString text = LadderFile::brokenLinesText(
                 ladderFile_, notYetNamed(ladderFile_, lines), ladder_.fields,
                 [this](int field) { return fieldWords(field); });
             !text.isEmpty())
        DataWarning::show(text);
}

QList<int> LadderScreen::misfits(const QStringList& fields) const {
    // The unit comes from the line's own field 0, so fieldShownAt judges the fit for the unit that
    // this line would show.
    const int unit = LadderFile::unitNumber(fields.value(0), ladder_.lines);
    QList<int> notWhole;
    for (const ShownField& shown : shownFields_)
        if (fieldShownAt(shown.field, unit) && !fileTextFits(shown.label, shownText(shown, fields)))
            notWhole << shown.field;
    return notWhole;
}

const LadderScreen::ShownField* LadderScreen::shownField(int field) const {
    for (const ShownField& shown : shownFields_)
        if (shown.field == field)
            return &shown;
    return nullptr;
}

QLabel* LadderScreen::fieldLabel(int field) const {
    const ShownField* shown = shownField(field);
    return shown ? shown->label : nullptr;
}

QString LadderScreen::fieldWords(int field) const {
    const ShownField* shown = shownField(field);
    return shown ? shown->words : QString();
}

void LadderScreen::imgB1_Click() {
    step(ladder_.upStep);
}

void LadderScreen::imgO1_Click() {
    step(-ladder_.upStep);
}

void LadderScreen::step(int delta) {
    // The click sounds even when clamping leaves the position where it was.
    PlaySoundClip(clickSound_);
    ladderPosition_ = LadderFile::stepped(ladderPosition_, delta, ladder_.lines);
    LoadLadderLine();
    showUnit();
    // Runs after every step, so the arrows show their limits from the first step on.
    UpdateLadderArrows();
}

void LadderScreen::LoadLadderLine() {
    const std::optional<LadderFile::Line> read =
        LadderFile::read(ladderFile_, ladderPosition_, ladder_.lines, ladder_.fields,
                         [this](const QStringList& f) { return misfits(f); });
    // With no file to read, an empty Line with no faults is used, so txtNummer and every label get
    // the text of absent fields.
    LadderFile::Line line = read.value_or(LadderFile::Line{});
    txtNummer->setText(line.field(0));
    // txtNummer already holds field 0 of a broken line, but its labels are given no text from it.
    if (!line.good())
        line.fields.clear(); // a broken line shows nothing of it
    for (const ShownField& shown : shownFields_)
        setFileText(shown.label, shownText(shown, line.fields));
    showFields(line);
}

void LadderScreen::UpdateLadderArrows() {
    const int top = ladder_.upStep > 0 ? ladder_.lines : 1;
    const int bottom = ladder_.upStep > 0 ? 1 : ladder_.lines;
    const bool up = ladderPosition_ != top;
    const bool down = ladderPosition_ != bottom;
    imgB1->setEnabled(up);
    // Hidden as well as disabled, so an arrow that cannot move disappears.
    imgB1->setVisible(up);
    imgO1->setEnabled(down);
    imgO1->setVisible(down);
}

int LadderScreen::unitNumber() const {
    // Read back from txtNummer, so it follows the line on show; a number that is not a whole unit
    // number gives 0.
    return LadderFile::unitNumber(txtNummer->text(), ladder_.lines);
}

ShapeControl* filledBox(QWidget* parent, const QString& name, const QRect& twips,
                        const QColor& fill) {
    auto* box = new ShapeControl(parent, name);
    // The same building as ExplanationPage::addBox, for screens that are not explanation pages.
    box->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    box->setFill(fill);
    return box;
}
