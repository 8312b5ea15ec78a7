// The damage table's pictures: every picture of the program, damaged together by the rows that
// damage any file as a whole.
#include "DamageTargets.h"

namespace Damage {

std::vector<Target> pictureTargets() {
    const QStringList pictureFolders{QStringLiteral("Beeld"),  QStringLiteral("Beeld2"),
                                     QStringLiteral("Beeld3"), QStringLiteral("Beeld4"),
                                     QStringLiteral("Beeld5"), QStringLiteral("Beeld6")};
    return {makeTarget(QStringLiteral("pictures"), stagedFiles(pictureFolders, {}), everyScreen())};
}

std::span<const Row> pictureRows() {
    return {};
}

} // namespace Damage
