/*
 * Holds one fixed row for each of the 50 exercise screens, giving how that screen sets up the
 * frame the exercise screens share, and looks a row up by the screen's name. The rows are
 * positional aggregates, so each value lands in the member at its place in the order the table's
 * comment lists; a value written in the wrong column may quietly set another option. A zero limit
 * means no time limit: "frmLengte4" has 0, while "frmLengte2" allows 7 seconds a question. A
 * second limit is given only where level 2 differs, as "frmVlakte5" with 10 and 20 or "frmGeld2"
 * with 25 and 40.
 */
#include "screens/FrameOptions.h"

#include <array>

namespace {

// name, series, limit, limit at level 2, levels, settings, "Juist ?", "Volgende", default button,
// "Verder" stacking, verdict clips, time-out clip, eyes, eyes place, calculator, information,
// cheat sheet.
// clang-format off
constexpr std::array<FrameOptions, 50> kOptions{{
    {"frmLengte1", 10, 25, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, false, {0, 0}, false, true, false},
    {"frmLengte2", 20, 7, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {4320, 4200}, false, true, false},
    {"frmLengte3", 10, 30, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {2880, 2640}, false, true, false},
    {"frmLengte4", 20, 0, 0, true, true, true, false, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {1560, 1560}, true, true, false},
    {"frmLengte5", 20, 20, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, true, {4680, 2280}, true, true, true},
    {"frmMassa1", 10, 25, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, false, {0, 0}, false, true, false},
    {"frmMassa2", 10, 120, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {10200, 1680}, false, true, false},
    {"frmMassa3", 20, 7, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {4320, 4200}, false, true, false},
    {"frmMassa4", 10, 30, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {2880, 2640}, false, true, false},
    {"frmMassa5", 20, 0, 0, true, true, true, false, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {1560, 1560}, true, true, false},
    {"frmMassa6", 20, 20, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, true, true, {4680, 2280}, true, true, true},
    {"frmInhoudL1", 10, 25, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, false, {0, 0}, false, true, false},
    {"frmInhoudL2", 20, 8, 0, false, true, false, false, DefaultAction::Volgende, PauseStacking::BeneathBoth, true, true, false, {0, 0}, false, true, false},
    {"frmInhoudL3", 20, 7, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {4320, 4200}, false, true, false},
    {"frmInhoudL4", 10, 30, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {2880, 2640}, false, true, false},
    {"frmInhoudL5", 20, 0, 0, true, true, true, false, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {1560, 1560}, true, true, false},
    {"frmInhoudL6", 20, 20, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, true, true, {4680, 2280}, true, true, true},
    {"frmInhoudK1", 20, 7, 0, false, true, false, true, DefaultAction::Volgende, PauseStacking::BeneathBoth, true, false, true, {3720, 6480}, false, false, false},
    {"frmInhoudK2", 10, 30, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {2880, 2640}, false, true, false},
    {"frmInhoudK3", 20, 0, 0, true, true, true, false, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {1560, 1560}, true, true, false},
    {"frmInhoudK4", 20, 20, 0, true, true, true, true, DefaultAction::None, PauseStacking::AboveBoth, true, true, true, {4680, 2280}, true, true, true},
    {"frmInhoudK5", 10, 30, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {4080, 3960}, true, true, false},
    {"frmVlakte1", 20, 7, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {4320, 3960}, false, true, false},
    {"frmVlakte2", 10, 30, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {2880, 2640}, false, true, false},
    {"frmVlakte3", 20, 0, 0, true, true, true, false, DefaultAction::Juist, PauseStacking::AboveBoth, true, false, true, {1560, 1560}, true, true, false},
    {"frmVlakte4", 20, 20, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::AboveBoth, true, true, true, {4680, 2280}, true, true, true},
    {"frmVlakte5", 20, 10, 20, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {4080, 4200}, true, true, false},
    {"frmVlakte6", 10, 30, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {4080, 3960}, true, true, false},
    {"frmLand1", 10, 30, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {2880, 2640}, false, true, false},
    {"frmLand2", 20, 20, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, true, {4680, 2280}, true, true, true},
    {"frmTijd1", 20, 7, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, false, false, false, {0, 0}, false, true, false},
    {"frmTijd2", 20, 10, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, true, {3960, 3360}, false, false, false},
    {"frmTijd3", 20, 20, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, false, {0, 0}, false, false, false},
    {"frmTijd4", 20, 20, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, true, {4680, 2280}, true, true, true},
    {"frmTijd5", 20, 30, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, true, {4920, 3480}, false, false, false},
    {"frmGeld1", 20, 15, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, false, false, false, {0, 0}, false, true, false},
    {"frmGeld2", 20, 25, 40, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, false, false, false, {0, 0}, false, true, false},
    {"frmGeld3", 20, 20, 0, true, true, true, true, DefaultAction::None, PauseStacking::BetweenJuistAndVolgende, true, false, true, {7680, 1440}, true, true, false},
    {"frmGeld3b", 20, 20, 0, true, true, true, true, DefaultAction::None, PauseStacking::AboveBoth, true, false, true, {4560, 4200}, true, true, false},
    {"frmGeld4", 20, 12, 0, true, true, false, true, DefaultAction::None, PauseStacking::AboveBoth, false, true, true, {5280, 3720}, false, true, false},
    {"frmGeld4b", 20, 15, 0, true, true, false, true, DefaultAction::None, PauseStacking::BeneathBoth, false, true, true, {5280, 3720}, false, true, false},
    {"frmGeld5", 20, 20, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, true, {4680, 2640}, true, true, false},
    {"frmTemperatuur1", 20, 0, 0, false, false, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, false, {0, 0}, false, true, false},
    {"frmTemperatuur2", 20, 7, 0, false, true, false, true, DefaultAction::Volgende, PauseStacking::BeneathBoth, false, false, true, {1440, 2160}, false, true, false},
    {"frmTemperatuur3", 20, 15, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, true, {4680, 2640}, true, true, false},
    {"frmProcent1", 20, 8, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, false, false, false, {0, 0}, false, true, false},
    {"frmProcent2", 20, 8, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, false, false, false, {0, 0}, false, true, false},
    {"frmProcent3", 20, 8, 0, false, true, false, false, DefaultAction::Volgende, PauseStacking::AboveBoth, true, true, false, {0, 0}, false, true, false},
    {"frmProcent4", 20, 15, 0, false, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, true, true, {4680, 2280}, true, true, false},
    {"frmProcent5", 20, 0, 0, true, true, true, true, DefaultAction::Juist, PauseStacking::BeneathBoth, true, false, true, {7680, 960}, false, true, false},
}};
// clang-format on

} // namespace

// Returns the address of the matching row itself, which lives in static storage, so the pointer
// stays valid for the whole run and callers must not free or change it. The match is an exact,
// case-sensitive comparison of the whole name: "frmLengte1" gives the first row, while
// "frmlengte1" or "frmLengte" give null. Information screens such as "frmSchaal1" and the menu
// "frmMenu" have no row, so they give null too, which is how a caller tells an exercise screen
// from any other screen.
const FrameOptions* frameOptions(const QString& screen) {
    // A straight scan of the 50 rows in table order; the first row whose name matches wins, so a
    // repeated name would hide every later row of that name. The loop variable is a reference into
    // the array, which is what lets the return below hand out a lasting address; a copy taken by
    // value would be destroyed at the end of each pass. Since every lookup walks the table, a
    // caller that needs the options often can keep the returned pointer rather than look the name
    // up again.
    for (const FrameOptions& o : kOptions)
        if (screen == QLatin1String(o.name))
            return &o;
    // Reached when no row matches, an empty name included. Null is the only sign of failure, so
    // every caller has to check it before reading any option; the defaults written in FrameOptions
    // do not apply here, because no object is made for an unknown screen.
    return nullptr;
}
