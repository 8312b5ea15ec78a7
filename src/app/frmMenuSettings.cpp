// The menu's settings: sound on or off, the tune panel and the music switch.
#include "app/frmMenu.h"

#include "platform/DutchNumbers.h"
#include "services/Muziek.h"
#include "ui/Controls.h"
#include "ui/FrameCover.h"
#include "ui/ImageControl.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Tune is the number that Option_Click and Muziek::PlayTune take, 1 to 8. Top steps 360 per row,
// so the eighth row sits at 2880, above the O.K. button at 3240.
struct TuneOption {
    int tune;
    int top; // within the panel
    const char* caption;
};

// The panel lists the tunes in this order, top to bottom.
constexpr std::array<TuneOption, frmMenu::kTunes> kTuneOptions{{
    {5, 360, "even dansen ?"},
    {1, 720, "Iers deuntje 1"},
    {2, 1080, "kleine symfonie"},
    {7, 1440, "Iers deuntje 2"},
    {4, 1800, "piano-muziek"},
    {3, 2160, "Iers deuntje 3"},
    {6, 2520, "regendansje"},
    {8, 2880, "spannend"},
}};

} // namespace

// The panel is built hidden and is only shown through tuneCover. Each button is stored at its tune
// number less one, so the first row's tune 5 lands in Option[4].
void frmMenu::buildMusicPanel() {
    const QColor yellow(0xFF, 0xFF, 0xC0);
    fraMuziek = makeFrame(this, QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :"),
                          {360, 3600, 2295, 3735}, {12, true}, {QColor(0, 0, 0x80), yellow});
    for (const TuneOption& option : kTuneOptions) {
        QRadioButton* button = makeOption(fraMuziek, QStringLiteral("Option%1").arg(option.tune),
                                          QString::fromLatin1(option.caption),
                                          {120, option.top, 2055, 270}, {12}, {Qt::black, yellow});
        const int tune = option.tune;
        connect(button, &QRadioButton::clicked, this, [this, tune] { Option_Click(tune); });
        Option[tune - 1] = button;
    }
    cmdMuziekKeuze = makeButton(fraMuziek, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."),
                                {720, 3240, 855, 375}, {12});
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmMenu::cmdMuziekKeuze_Click);
    fraMuziek->hide();
    tuneCover = new FrameCover(this);
}

// The two sound icons swap places, and txtGeluid records the choice as "0" here and "1" in
// imgGeluid2_Click.
void frmMenu::imgGeluid_Click() {
    imgGeluid->hide();
    imgGeluid2->show();
    txtGeluid->setText(QStringLiteral("0"));
}

void frmMenu::imgGeluid2_Click() {
    imgGeluid->show();
    imgGeluid2->hide();
    txtGeluid->setText(QStringLiteral("1"));
}

void frmMenu::imgMuziek_Click() {
    Muziek::ToggleMusic();
}

void frmMenu::imgMuziek2_Click() {
    // It is disabled while the panel is open so the panel cannot be opened again;
    // cmdMuziekKeuze_Click enables it.
    imgMuziek2->setEnabled(false);
    tuneCover->open({fraMuziek});
}

void frmMenu::Option_Click(int tune) {
    Option[tune - 1]->setChecked(true);
    // Only the choice is recorded; nothing plays until O.K.
    txtMuziek->setText(QString::number(tune));
}

void frmMenu::cmdMuziekKeuze_Click() {
    tuneCover->close();
    imgMuziek2->setEnabled(true);
    const double chosen = DutchNumbers::leadingValue(txtMuziek->text());
    // Only a value of exactly 1 to 8 plays: "3" plays tune 3, while a fraction or a number beyond
    // 8 plays nothing.
    for (int n = 1; n <= kTunes; ++n)
        if (chosen == n)
            Muziek::PlayTune(n);
}
