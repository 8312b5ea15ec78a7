// The two pages of more explanation about measuring in general.
#include "info/ExplanationPages.h"

#include "ui/Controls.h"

#include <QLineEdit>

namespace {
// Both pages show this caption; it keeps the same two leading blanks as the ladder screens'
// captions.
const QString kCaption = QStringLiteral("  ZORVALI : IETS MEER UITLEG OVER METEN");

// clang-format off
const PageText kHeading =
    {{360, 120, 9735, 495}, 0x000080, 21.75, "Maateenheden worden gebruikt bij het meten. ", false, true};

// The first page: the shared heading, then the general lines at left 360 and a list of examples
// indented to 720, whose tops lie 360 twips apart (5040, 5400, 5760 and so on). Only the heading
// sets the second of the two trailing flags.
const PageText kMetricTexts[] = {
    kHeading,
    {{360, 720, 11535, 855}, 0x0000C0, 15.75, "Het METRIEK STELSEL gebruikt de meter als rekeneenheid voor lengte, oppervlakte en inhoud."},
    {{360, 1440, 11655, 855}, 0xC00000, 15.75, "Lengte (afstand), oppervlakte en inhoud hebben daardoor dezelfde basiseenheid, waardoor het omrekenen veel eenvoudiger wordt."},
    {{360, 2280, 11175, 735}, 0x0000C0, 15.75, "Er zijn veel verschillende maateenheden. De meest gebruikte zijn wellicht de lengtematen, de gewichten en de tijdmaten."},
    {{360, 3000, 11175, 495}, 0xC00000, 15.75, "Ook bekend zijn de temperatuur-, oppervlakte- en inhoudsmaten."},
    {{360, 3360, 11055, 495}, 0xC00000, 15.75, "Nog andere maten vinden we bij geldwaarden ( € ) en procenten ( 1/100 )."},
    {{360, 3960, 10935, 855}, 0x0000C0, 15.75, "De meestgebruikte maat is de lengtemaat, die ook gebruikt wordt bij het berekenen van oppervlakte en inhoud."},
    {{360, 4680, 2295, 495}, 0xC00000, 15.75, "Bijvoorbeeld :"},
    {{720, 5040, 7815, 495}, 0xC00000, 15.75, "* een centimeter is ongeveer de dikte van je vinger"},
    {{720, 5400, 7815, 495}, 0xC00000, 15.75, "* een meter is ongeveer de breedte van een deur"},
    {{720, 5760, 7695, 495}, 0xC00000, 15.75, "* een kilometer zijn meer dan 1.000 grote stappen"},
    {{720, 6120, 8895, 375}, 0xC00000, 15.75, "* twee vierkante meter is  +/-  de oppervlakte van een deur"},
    {{720, 6480, 8775, 495}, 0xC00000, 15.75, "* 1/2 kubieke meter is  +/-  de inhoud van een badkuip"},
    {{720, 6840, 8415, 375}, 0xC00000, 15.75, "* een kubieke meter inhoud is evenveel als 1.000 liter"},
};

// The second page: measures that match others, amounts with a name of their own, the prefixes with
// example units, and the two ways of giving a content. Where two entries share a top, as at 6120,
// the second stands to the right of the first on the same line.
const PageText kPrefixTexts[] = {
    kHeading,
    {{360, 720, 6975, 375}, 0x0000C0, 15.75, "Sommige maten komen overeen met andere :"},
    {{360, 1080, 8175, 375}, 0xC00000, 15.75, "bijv. 1 m² = 1 ca    1 l = 1 dm³    1 ha = 1 hm²    ....."},
    {{360, 1560, 10455, 375}, 0x0000C0, 15.75, "Bepaalde hoeveelheden hebben een eigen naam :"},
    {{360, 1920, 8175, 375}, 0xC00000, 15.75, "bijv. een ONS = 100 g"},
    {{360, 2280, 8175, 375}, 0xC00000, 15.75, "bijv. een POND = 500 g = 0,5 kg"},
    {{360, 2640, 8175, 375}, 0xC00000, 15.75, "bijv. een TON = 1.000 kg, maar ook 1.000 l"},
    {{360, 3120, 10455, 375}, 0x0000C0, 15.75, "De maten gebruiken dezelfde VOORVOEGSELS :"},
    {{360, 3480, 8295, 375}, 0xC00000, 15.75, "m = milli       >>>   bijv. mm - ml - mg"},
    {{360, 3840, 8175, 375}, 0xC00000, 15.75, "c = centi      >>>   bijv. cm - cl - cg - ca"},
    {{360, 4200, 8175, 375}, 0xC00000, 15.75, "d = deci       >>>   bijv. dm - dl - dg"},
    {{360, 4560, 8175, 375}, 0xC00000, 15.75, "da = deca    >>>   bijv. dam - dal - dag"},
    {{360, 4920, 8175, 375}, 0xC00000, 15.75, "h = hecto     >>>   bijv. hm - hl - hg - ha"},
    {{360, 5280, 8175, 375}, 0xC00000, 15.75, "k = kilo         >>>   bijv. km - kl - kg"},
    {{360, 5760, 10455, 375}, 0x0000C0, 15.75, "De INHOUDsmaten hebben 2 indelingen :"},
    {{360, 6120, 2415, 375}, 0xC00000, 15.75, "1) als liters enz."},
    {{3120, 6120, 6255, 375}, 0xC00000, 15.75, ">>> we noemen deze meestal de INHOUD"},
    {{360, 6480, 5295, 375}, 0xC00000, 15.75, "2) als kubieke eenheden (bijv. m³)"},
    {{3000, 6840, 6615, 375}, 0xC00000, 15.75, ">>> we noemen deze meestal het VOLUME"},
    {{3000, 7200, 6615, 375}, 0xC00000, 15.75, ">>> of noemen ze ook wel RUIMTEmaten"},
};
// clang-format on
} // namespace

// Only this first page passes BackLook::NextPage; frmSchaal0c keeps the constructor's default
// look.
frmSchaal0b::frmSchaal0b()
    : ExplanationPage(QStringLiteral("frmSchaal0b"), kCaption, BackLook::NextPage) {
    txtForm = makeHiddenValue(this, QStringLiteral("txtForm"), QStringLiteral("0"));
    // The same ladder.gif as on the second page, drawn smaller here (2460 by 3495 against 3780 by
    // 5295) and lower down, below the start of the list.
    img01 =
        addPicture(QStringLiteral("img01"), {9480, 4440, 2460, 3495}, QStringLiteral("ladder.gif"));
    // addTexts takes the whole array, heading included, so both pages show one and the same
    // kHeading entry unchanged.
    addTexts(kMetricTexts);
}

// Built like frmSchaal0b but with the default back look, a larger ladder picture placed higher,
// and the prefix texts.
frmSchaal0c::frmSchaal0c() : ExplanationPage(QStringLiteral("frmSchaal0c"), kCaption) {
    txtForm = makeHiddenValue(this, QStringLiteral("txtForm"), QStringLiteral("0"));
    img01 =
        addPicture(QStringLiteral("img01"), {7080, 1200, 3780, 5295}, QStringLiteral("ladder.gif"));
    // The texts are added after the hidden value and the picture, in the order of the array.
    addTexts(kPrefixTexts);
}
