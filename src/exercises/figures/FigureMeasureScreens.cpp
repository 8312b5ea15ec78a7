#include "exercises/figures/FigureMeasureExercise.h"
#include "screens/ScreenTable.h"

#include <array>

namespace {
// clang-format off
const std::array<FigureMeasureScreen, 2> kScreens{{
    {"frmInhoudK5", "kind27.wmf", {6240, 2880, 5535, 5415}, {5760, 960, 2895, 2895},
     "Bereken de INHOUD van de BLAUW gekleurde figuur.", nullptr,
     "inhoudK4.txt", "", false},
    {"frmVlakte6", "kind24.wmf", {6240, 2040, 5535, 6255}, {6120, 960, 2895, 2895},
     "Bereken de oppervlakte van de gekleurde figuur.",
     "Bereken de TOTALE oppervlakte van de 3 gekleurde vakken van de figuur.",
     "vlakte6a.txt", "vlakte6b.txt", true},
}};
// clang-format on
} // namespace

const FigureMeasureScreen* figureMeasureScreen(const QString& name) {
    return findRow(kScreens, name);
}
