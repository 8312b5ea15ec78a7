// The temperature page and the percent page.
#include "info/ExplanationPages.h"

#include "info/HatchedBar.h"
#include "ui/ControlRoles.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

namespace {
// clang-format off
const PageText kTemperatureTexts[] = {
    {{3840, 360, 855, 495}, 0x000080, 20.25, "° C", true},
    {{4920, 360, 1815, 495}, 0x000080, 21.75, "eenheid"},
    {{6840, 240, 4935, 735}, 0x000080, 27.75, "°C = graad Celcius"},
    {{1440, 1680, 1815, 975}, 0x000080, 36, "+ °C", true},
    {{3600, 1680, 5295, 1335}, 0xC00000, 20.25, "Meer dan 0 °C noemen we + °C of ° BOVEN nul"},
    {{3840, 3240, 1695, 975}, 0x000080, 36, "0 °C", true},
    {{1560, 4800, 1695, 975}, 0xFFFFFF, 36, "- °C", true},
    {{3600, 4800, 5535, 1095}, 0x0000C0, 20.25, "Minder dan 0 °C noemen we - °C of ° ONDER nul"},
    // Three lines of text: it starts higher than its neighbours so that none is cut off.
    {{3720, 5850, 8175, 1110}, 0x0000C0, 15.75, "Bij temperatuur spreken we over graden Celcius. De temperatuur kan in graden (een graad = ° is de eenheid) worden uitgedrukt."},
    {{2880, 6960, 8655, 735}, 0x800000, 15.75, "Je kunt bijvoorbeeld de temperatuur van je lichaam uitdrukken in graden Celcius ('°C)."},
    {{2160, 7680, 9615, 495}, 0x0000C0, 15.75, "We tellen binnen hetzelfde vak ( + of - ) of eerst tot / vanaf 0 °C."},
};

const PageText kPercentTexts[] = {
    {{4320, 1800, 855, 495}, 0x000080, 20.25, "1 %", true},
    {{5400, 1800, 1815, 495}, 0x000080, 21.75, "eenheid"},
    {{7320, 1680, 4215, 735}, 0x000080, 27.75, "1 % = 1 procent"},
    {{8040, 2280, 3015, 615}, 0x000080, 27.75, "= 1 / 100", true},
    {{4920, 3360, 4935, 615}, 0x000080, 27.75, "= 1 honderste van", true},
    {{360, 5760, 5295, 735}, 0x0000C0, 15.75, "Een procent is het honderste deel van een cijfer of getal."},
    {{360, 6480, 5895, 735}, 0x800000, 15.75, "Je kunt bijvoorbeeld de resultaten van je rapport uitdrukken in procenten."},
    // The slices of the pie chart, beside it and on it.
    {{7440, 3960, 615, 375}, 0x000000, 14.25, "1 %"},
    {{8280, 3960, 615, 375}, 0x000000, 14.25, "1 %"},
    {{6960, 4320, 615, 375}, 0x000000, 14.25, "2 %"},
    {{6720, 4800, 735, 375}, 0x000000, 14.25, "3,5 %"},
    {{8760, 4800, 855, 375}, 0x0000C0, 15.75, "12 %"},
    {{6960, 5400, 615, 375}, 0x000000, 14.25, "3 %"},
    {{10200, 6000, 855, 375}, 0x000000, 18, "54 %"},
    {{6960, 6120, 615, 375}, 0x000000, 14.25, "4 %"},
    {{6960, 6720, 615, 375}, 0x000000, 14.25, "4 %"},
    {{8520, 6840, 735, 375}, 0xFFFF00, 15.75, "13 %"},
    {{6960, 7440, 855, 375}, 0x000000, 14.25, "2,5 %"},
};
// clang-format on

const QColor kCyan(0x80, 0xFF, 0xFF);
} // namespace

// Lays out the temperature page: two pictures, a red warm box above a blue cold box, the cyan unit
// box, the yellow arrow, and finally the texts. The warm box runs from y 120 to 3735 and the cold
// box starts at 3720, so they meet at y 3720. The 0 °C text, from 3240 to 4215, is centred on that
// height.
frmSchaal7::frmSchaal7()
    : ExplanationPage(QStringLiteral("frmSchaal7"), QStringLiteral("  ZORVALI : TEMPERATUUR")) {
    img01 = addPicture(QStringLiteral("img01"), {360, 120, 1215, 7095},
                       QStringLiteral("thermometer2.gif"));
    img02 = addPicture(QStringLiteral("img02"), {9600, 1080, 2130, 5025},
                       QStringLiteral("thermometer.wmf"));
    addBox(QStringLiteral("shpWarm"), {1320, 120, 2055, 3615}, QColor(0xFF, 0x00, 0x00));
    addBox(QStringLiteral("shpKoud"), {1320, 3720, 2055, 2775}, QColor(0x00, 0x00, 0xFF));
    // At {3720, 240, 1095, 735} the cyan box lies 120 twips outside the "° C" text's {3840, 360,
    // 855, 495} on every side.
    addBox(QStringLiteral("shpEenheid"), {3720, 240, 1095, 735}, kCyan);
    // The yellow arrow along the border of warm and cold points at 0 °C on the thermometer.
    const QColor yellow(0xFF, 0xFF, 0x00);
    // The line runs along y 3720 from x 1440 to 3720 with its tip at 1320, the boxes' left edge.
    // The pair of points lies 240 twips above and below the line at x 1560, 240 right of the tip.
    addArrow({1440, 3720, 3720, 3720}, {1320, 3720}, {{{1560, 3480}, {1560, 3960}}}, yellow, 5);
    addTexts(kTemperatureTexts);
}

namespace {
// Puts a HatchedBar on the page at a rectangle given in twips, converting it to pixels with
// Twips::rect, over a pale yellow background.
HatchedBar* hatchedBar(QWidget* page, const QString& name, const QRect& twips) {
    auto* bar = new HatchedBar(page, name);
    bar->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    bar->setBackground(QColor(0xFF, 0xFF, 0xC0));
    return bar;
}

} // namespace

frmSchaal8::frmSchaal8()
    : ExplanationPage(QStringLiteral("frmSchaal8"), QStringLiteral("  ZORVALI : PROCENTEN")) {
    img01 =
        addPicture(QStringLiteral("img01"), {0, 960, 4455, 4935}, QStringLiteral("procent01.gif"));
    img02 = addPicture(QStringLiteral("img02"), {4800, 6960, 1170, 1065},
                       QStringLiteral("procent02.gif"));
    img03 = addPicture(QStringLiteral("img03"), {7320, 4080, 4530, 4065},
                       QStringLiteral("procent03.gif"));
    // This is the only picture marked this way: kPercentTexts places its labels beside and on it.
    markHoldsText(img03); // a pie chart with the percentages on its slices
    // One hundredth of a bar, taken out and shown as the unit.
    hatchedBar(this, QStringLiteral("shpHonderd"), {360, 240, 11295, 615});
    addBox(QStringLiteral("shpDeel"), {4750, 240, 105, 615}, kCyan);
    addBox(QStringLiteral("shpEenheid"), {4200, 1680, 1095, 735}, kCyan);
    addBox(QStringLiteral("shpDeel2"), {4750, 3360, 105, 615}, kCyan);
    // The short bar starts at x 9840, where the "= 1 honderste van" text, running from 4920 to
    // 9855, ends.
    hatchedBar(this, QStringLiteral("shpHonderd2"), {9840, 3360, 1815, 615});
    const QColor navy(0x00, 0x00, 0x80);
    // The first arrow runs from just under the bar (bottom 855) to 1560, above the unit box at
    // 1680. The second runs from 2520 to 3240, above shpDeel2 at 3360. In each, the pair of points
    // lies 240 twips above the tip and 240 to either side.
    addArrow({4800, 840, 4800, 1560}, {4800, 1560}, {{{4560, 1320}, {5040, 1320}}}, navy, 5);
    addArrow({4800, 2520, 4800, 3240}, {4800, 3240}, {{{4560, 3000}, {5040, 3000}}}, navy, 5);
    addTexts(kPercentTexts);
}
