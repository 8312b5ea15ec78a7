#include "info/LadderScreen.h"

#include "platform/Paths.h"
#include "services/SoundClips.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

QLabel* ladderLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                    double points, const QColor& colour, bool centred) {
    const Qt::Alignment alignment =
        centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
    return makeLabel(parent, name, text, twips, {points, true}, {colour}, alignment);
}

LadderScreen::LadderScreen(const QString& name, const QString& caption, BackLook look,
                           const Ladder& ladder)
    : InfoForm(name, caption, look), ladder_(ladder) {
    txtNummer = makeHiddenValue(this, QStringLiteral("txtNummer"), QStringLiteral("0"));
    imgB1 = new ImageControl(this, QStringLiteral("imgB1"));
    imgO1 = new ImageControl(this, QStringLiteral("imgO1"));
    imgB1->setPicture(Pictures::design(QStringLiteral("pijl_omhoog.png")));
    imgO1->setPicture(Pictures::design(QStringLiteral("pijl_omlaag.png")));
    connect(imgB1, &ImageControl::Click, this, [this] { imgB1_Click(); });
    connect(imgO1, &ImageControl::Click, this, [this] { imgO1_Click(); });
}

void LadderScreen::placeArrows(int upLeft, int upTop, int downLeft, int downTop) {
    imgB1->setGeometry(Twips::rect(upLeft, upTop, 345, 345));
    imgO1->setGeometry(Twips::rect(downLeft, downTop, 345, 345));
}

void LadderScreen::Form_Load() {
    clickSound_ = LoadSoundFile(QStringLiteral("klik.wav"));
    ladderFile_ = Paths::underCurrent(QStringLiteral("Data/") + ladder_.file);
    ladderPosition_ = ladder_.startLine;
    txtNummer->setText(QString::number(ladder_.startLine));
    if (auto fault = LadderFile::check(ladderFile_, ladder_.lines, ladder_.fields))
        report(*fault);
    LoadLadderLine();
    showUnit();
    // The arrows are left as designed: both show until the first step.
}

void LadderScreen::imgB1_Click() {
    step(ladder_.upStep);
}

void LadderScreen::imgO1_Click() {
    step(-ladder_.upStep);
}

void LadderScreen::step(int delta) {
    PlaySoundClip(clickSound_);
    ladderPosition_ = LadderFile::stepped(ladderPosition_, delta, ladder_.lines);
    LoadLadderLine();
    showUnit();
    UpdateLadderArrows();
}

void LadderScreen::LoadLadderLine() {
    const LadderFile::Line line = LadderFile::read(ladderFile_, ladderPosition_, ladder_.fields);
    if (line.fault)
        report(*line.fault);
    txtNummer->setText(line.field(0));
    showFields(line);
}

void LadderScreen::UpdateLadderArrows() {
    const int top = ladder_.upStep > 0 ? ladder_.lines : 1;
    const int bottom = ladder_.upStep > 0 ? 1 : ladder_.lines;
    const bool up = ladderPosition_ != top;
    const bool down = ladderPosition_ != bottom;
    imgB1->setEnabled(up);
    imgB1->setVisible(up);
    imgO1->setEnabled(down);
    imgO1->setVisible(down);
}

int LadderScreen::unitNumber() const {
    return LadderFile::unitNumber(txtNummer->text(), ladder_.lines);
}

void LadderScreen::showLineText(QLabel* label, const LadderFile::Line& line, int field) {
    if (setFileText(label, line.field(field)))
        return;
    label->clear();
    report({LadderFile::Fault::Kind::TextTooLong, ladderPosition_, field});
}

void LadderScreen::report(const LadderFile::Fault& fault) {
    if (faultReported_)
        return; // one message for a screen is enough
    faultReported_ = true;
    showMessage(LadderFile::faultText(ladderFile_, fault, ladder_.lines), QStringLiteral("Zorvali"),
                BoxIcon::Warning);
}

ShapeControl* filledBox(QWidget* parent, const QString& name, const QRect& twips,
                        const QColor& fill) {
    auto* box = new ShapeControl(parent, name);
    box->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    box->setFill(fill);
    return box;
}
