/*
 * Builds the calculator window and relays its keys to CalculatorLogic. The digit, point, operator,
 * "=" and Wissen handlers pass their key to logic_ and then call showLogic. showLogic copies the
 * display text, its font size, the operator sign and the display copy into the controls. Form_Load
 * resets logic_ to its start state and loads the body picture and the whoosh sound played on
 * Wissen. registerCalculator gives the screen registry the window's factory, and showCalculator
 * loads the window through that registry and brings it to the front.
 */
#include "calculator/frmRekenapparaat.h"

#include "screens/ScreenRegistry.h"
#include "services/SoundClips.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Columns 0 to 2 hold digits and column 3 the operators; rows run top to bottom.
constexpr int kColumns[] = {240, 1200, 2160, 3360};
constexpr int kRows[] = {1680, 2640, 3600, 4560};
const QColor kKeyColour(0xE0, 0xE0, 0xE0);
} // namespace

frmRekenapparaat::frmRekenapparaat()
    : Form(QStringLiteral("frmRekenapparaat"), 4335, 6495, Placement::Centred) {
    setCaption(QStringLiteral("   REKENAPPARAATJE"));
    setBackgroundColour(QColor(0xFF, 0xE0, 0xC0));

    imgRekenboom = new ImageControl(this, QStringLiteral("imgRekenboom"));
    imgRekenboom->setGeometry(Twips::rect(0, 0, 4335, 6495));
    markHoldsText(imgRekenboom); // the calculator's body, under its display and keys

    // The digits 7 8 9 / 4 5 6 / 1 2 3 in the first three columns, 0 below the 1.
    for (int d = 0; d <= 9; ++d) {
        // 7 goes to column 0, row 0; 5 to column 1, row 1; 1 to column 0, row 2; and 0 to column
        // 0, row 3.
        const int column = d == 0 ? 0 : (d - 1) % 3;
        const int row = d == 0 ? 3 : 2 - (d - 1) / 3;
        cmdCijfer[size_t(d)] = key(QStringLiteral("cmdCijfer_%1").arg(d), QString::number(d),
                                   kColumns[column], kRows[row]);
        connect(cmdCijfer[size_t(d)], &QPushButton::clicked, this,
                [this, d] { cmdCijfer_Click(d); });
    }
    // These are in CalculatorLogic's operator order, so k passes straight to operatorKey; each
    // takes row k of the last column.
    const QString captions[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"),
                                QStringLiteral(":")};
    for (int k = 0; k < 4; ++k) {
        cmdOperator[size_t(k)] =
            key(QStringLiteral("cmdOperator_%1").arg(k), captions[k], kColumns[3], kRows[k]);
        connect(cmdOperator[size_t(k)], &QPushButton::clicked, this,
                [this, k] { cmdOperator_Click(k); });
    }
    // The key shows the Dutch comma, while CalculatorLogic writes "." into the operand.
    cmdDecimaal = key(QStringLiteral("cmdDecimaal"), QStringLiteral(","), kColumns[1], kRows[3]);
    cmdDecimaal->setToolTip(QStringLiteral("Decimaal teken bijv. 0,5"));
    connect(cmdDecimaal, &QPushButton::clicked, this, &frmRekenapparaat::cmdDecimaal_Click);
    // With 0 and the decimal key, this fills the bottom row: 0 , =.
    cmdUitkomst = key(QStringLiteral("cmdUitkomst"), QStringLiteral("="), kColumns[2], kRows[3]);
    connect(cmdUitkomst, &QPushButton::clicked, this, &frmRekenapparaat::cmdUitkomst_Click);

    cmdWissen = makeButton(this, QStringLiteral("cmdWissen"), QStringLiteral("Wissen"),
                           {240, 5520, 1695, 720}, {20.25}, QColor(0xFF, 0xC0, 0x80));
    connect(cmdWissen, &QPushButton::clicked, this, &frmRekenapparaat::cmdWissen_Click);
    cmdSluiten2 = makeButton(this, QStringLiteral("cmdSluiten2"), QStringLiteral("Sluiten"),
                             {2400, 5520, 1695, 720}, {20.25});
    connect(cmdSluiten2, &QPushButton::clicked, this, &frmRekenapparaat::cmdSluiten2_Click);
    setDefaultButton(cmdSluiten2);

    lblDisplay = makeLabel(this, QStringLiteral("lblDisplay"), QString(), {240, 840, 3375, 615},
                           {double(CalculatorLogic::kLargeFont), true},
                           {QColor(0, 0, 0xC0), QColor(0xFF, 0xFF, 0xC0)},
                           Qt::AlignRight | Qt::AlignVCenter);
    // Without wrapping, a long number stays on one line.
    lblDisplay->setWordWrap(false);
    lblDisplay->setFrameShape(QFrame::Box);
    lblOperator = makeLabel(this, QStringLiteral("lblOperator"), QString(), {3600, 720, 495, 855},
                            {36, true}, {QColor(0, 0, 0xFF)}, Qt::AlignCenter);
    lblOperator->setWordWrap(false);

    // Out of sight below the window; it keeps a copy of the display's texts.
    txtDisplay = makeTextBox(this, QStringLiteral("txtDisplay"), {240, 6600, 3375, 375}, {8.25},
                             {Qt::black, Qt::white});
    txtDisplay->setEnabled(false);
    // The body picture covers the whole window; lowering it keeps it beneath every other control.
    imgRekenboom->lower();
}

// Each key made here is 735 by 720, with the same bold font and colour.
QPushButton* frmRekenapparaat::key(const QString& name, const QString& caption, int left, int top) {
    return makeButton(this, name, caption, {left, top, 735, 720}, {27.75, true}, kKeyColour);
}

void frmRekenapparaat::Form_Load() {
    imgRekenboom->setPicture(Pictures::fromBeeld(QStringLiteral("rekenmachine.gif")));
    // A fresh CalculatorLogic shows "0" with no operands, so each load starts the calculator
    // empty.
    logic_ = CalculatorLogic();
    showLogic();
    WhooshSound = LoadSoundFile(QStringLiteral("whoosh.wav"));
}

void frmRekenapparaat::cmdCijfer_Click(int index) {
    logic_.digitKey(index);
    showLogic();
}

void frmRekenapparaat::cmdDecimaal_Click() {
    logic_.decimalKey();
    showLogic();
}

void frmRekenapparaat::cmdOperator_Click(int index) {
    logic_.operatorKey(index);
    showLogic();
}

void frmRekenapparaat::cmdUitkomst_Click() {
    logic_.resultKey();
    showLogic();
}

void frmRekenapparaat::cmdWissen_Click() {
    logic_.clearKey();
    showLogic();
    // The whoosh plays after the display is cleared.
    PlaySoundClip(WhooshSound);
}

void frmRekenapparaat::cmdSluiten2_Click() {
    closeScreen();
}

void frmRekenapparaat::showLogic() {
    lblDisplay->setText(logic_.display());
    fitFontToText(lblDisplay, logic_.displayPoints()); // the longest results need a little less
    lblOperator->setText(logic_.operatorSign());
    txtDisplay->setText(logic_.displayCopy());
}

void registerCalculator() {
    screens().setFactory(QStringLiteral("frmRekenapparaat"), [] { return new frmRekenapparaat; });
}

void showCalculator() {
    // Nothing is raised when the registry yields no window.
    if (Form* calculator = screens().load(QStringLiteral("frmRekenapparaat")))
        calculator->bringToFront();
}
