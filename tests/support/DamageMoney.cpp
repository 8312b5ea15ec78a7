// The damage table's money: the money a screen pays with, taken away or its list broken, which
// the screens must name, never letting the child pay with what is not on view.
#include "DamageTargets.h"

namespace Damage {

namespace {

// What the boxes miss of naming a picture that cannot be shown; empty when they name it.
QString namesThePicture(const QString& said) {
    if (said.contains(QStringLiteral("ontbreekt of is beschadigd")) ||
        said.contains(QStringLiteral("ontbreken of zijn beschadigd")))
        return {};
    return QStringLiteral("no box names the picture: ") + said;
}

const QString kMoneyOnView = QStringLiteral("the money on view: ");

bool isMoneyPicture(const Target& t) {
    return t.label.startsWith(kMoneyOnView) && !t.text;
}

bool isMoneyList(const Target& t) {
    return t.label.startsWith(kMoneyOnView) && t.text;
}

QByteArray nothing(const QByteArray&, const Target&, uint) {
    return {};
}

// Line 15 of the viewer's list, the cent, numbered with a word.
QByteArray centLineBroken(const QByteArray& original, const Target&, uint) {
    QList<QByteArray> lines = original.split('\n');
    if (lines.size() >= 15)
        lines[14] = "een" + lines[14].mid(lines[14].indexOf('|'));
    return lines.join('\n');
}

// What the boxes miss of naming the money taken away and the lines it no longer pays.
QString namesTheMoneyAndItsLines(const QString& said) {
    if (const QString picture = namesThePicture(said); !picture.isEmpty())
        return picture;
    if (!said.contains(QStringLiteral("met het geld op het scherm niet")) ||
        !said.contains(QStringLiteral("De oefening slaat")))
        return QStringLiteral("no box names the lines skipped: ") + said;
    return {};
}

// What the boxes miss of naming the list alone, with no line of the bank skipped.
QString namesTheListAlone(const QString& said) {
    if (!said.contains(QStringLiteral("\"schaal6.txt\" heeft een regel die niet klopt")))
        return QStringLiteral("no box names the list: ") + said;
    if (said.contains(QStringLiteral("slaat")))
        return QStringLiteral("a line of the bank is skipped: ") + said;
    return {};
}

// clang-format off
constexpr Row kRows[] = {
    {Kind::MoneyTakenAway, "taken away", Set::Breaks, Expect::Named, isMoneyPicture, nothing,
     isMoneyPicture, namesTheMoneyAndItsLines},
    {Kind::CentLineBroken, "its 1 cent line broken", Set::Breaks, Expect::Named, isMoneyList,
     centLineBroken, isMoneyList, namesTheListAlone},
};
// clang-format on

} // namespace

std::vector<Target> moneyTargets() {
    return {
        // Without the copper the viewer pays whole 5 cents only; without the 50 cent the eight
        // coins pay many amounts only in more coins than the line says.
        // A picture is named once in a run: each level in a run of its own.
        makeTarget(kMoneyOnView + QStringLiteral("the viewer's coins without 1 and 2 cent"),
                   {QStringLiteral("Beeld/munt1cent.gif"), QStringLiteral("Beeld/munt2cent.gif")},
                   {{QStringLiteral("frmGeld2"), 1}}),
        makeTarget(kMoneyOnView +
                       QStringLiteral("the viewer's notes and coins without 1 and 2 cent"),
                   {QStringLiteral("Beeld/munt1cent.gif"), QStringLiteral("Beeld/munt2cent.gif")},
                   {{QStringLiteral("frmGeld2"), 2}}),
        makeTarget(kMoneyOnView + QStringLiteral("the eight coins without 50 cent"),
                   {QStringLiteral("Beeld6/50cv.gif")}, {{QStringLiteral("frmGeld1"), 1}}),
        // Without the 5 euro note many amounts take more pieces than their lines say: 5,00 is
        // 2 + 2 + 1.
        makeTarget(kMoneyOnView + QStringLiteral("the viewer's notes and coins without 5 euro"),
                   {QStringLiteral("Beeld/biljet5.gif")}, {{QStringLiteral("frmGeld2"), 2}}),
        makeTarget(kMoneyOnView + QStringLiteral("the till's coins without 1 and 2 cent"),
                   {QStringLiteral("Beeld6/1cv.gif"), QStringLiteral("Beeld6/2cv.gif")},
                   {{QStringLiteral("frmGeld4"), 1}}),
        makeTarget(kMoneyOnView + QStringLiteral("the viewer's list"),
                   {QStringLiteral("Data/schaal6.txt")},
                   {{QStringLiteral("frmGeld2"), 1}, {QStringLiteral("frmGeld2"), 2}}, true),
    };
}

std::span<const Row> moneyRows() {
    return kRows;
}

std::vector<Kind> moneyDamagesFor(const Target& target) {
    std::vector<Kind> kinds;
    for (const Row& row : kRows)
        if (row.applies(target))
            kinds.push_back(row.kind);
    return kinds;
}

} // namespace Damage
