/*
 * Holds the two figure-measure screens: the block-volume screen, with one bank and one wording,
 * and the area screen, whose level 2 uses the three-part bank and a second wording. A row is found
 * by exact screen name.
 */
#include "exercises/figures/FigureMeasureExercise.h"
#include "screens/ScreenTable.h"

#include <array>

namespace {
// clang-format off
const std::array<FigureMeasureScreen, 2> kScreens{{
    {.name = "frmInhoudK5", .decoration = "kind27.wmf", .decorationPlace = {6240, 2880, 5535, 5415},
     .figurePlace = {5760, 960, 2895, 2895},
     .wording1 = "Bereken de INHOUD van de BLAUW gekleurde figuur.",
     .bank1 = "inhoudK4.txt"},
    {.name = "frmVlakte6", .decoration = "kind24.wmf", .decorationPlace = {6240, 2040, 5535, 6255},
     .figurePlace = {6120, 960, 2895, 2895},
     .wording1 = "Bereken de oppervlakte van de gekleurde figuur.",
     .wording2 = "Bereken de TOTALE oppervlakte van de 3 gekleurde vakken van de figuur.",
     .bank1 = "vlakte6a.txt", .bank2 = "vlakte6b.txt"},
}};
// clang-format on
} // namespace

// For example "frmVlakte6" gives the area row.
const FigureMeasureScreen* figureMeasureScreen(const QString& name) {
    return findRow(kScreens, name);
}
