// The damage table's money: the money a screen pays with, its pictures taken away or its list's
// lines broken, which the screens must name with the lines they no longer pay, never asking an
// amount or showing a count that the money on view cannot match.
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

// The viewer's list with the lines of some pieces numbered with a word.
QByteArray linesBroken(const QByteArray& original, std::initializer_list<int> broken) {
    QList<QByteArray> lines = original.split('\n');
    for (int line : broken)
        if (line <= lines.size())
            lines[line - 1] = "een" + lines[line - 1].mid(lines[line - 1].indexOf('|'));
    return lines.join('\n');
}

QByteArray copperLinesBroken(const QByteArray& original, const Target&, uint) {
    return linesBroken(original, {14, 15});
}

QByteArray oneAndFiveCentLinesBroken(const QByteArray& original, const Target&, uint) {
    return linesBroken(original, {13, 15});
}

// What the boxes miss of naming the bank's lines that the money on view no longer pays.
QString namesTheLinesSkipped(const QString& said) {
    if (!said.contains(QStringLiteral("met het geld op het scherm niet")) ||
        !said.contains(QStringLiteral("De oefening slaat")))
        return QStringLiteral("no box names the lines skipped: ") + said;
    return {};
}

// What the boxes miss of naming the money taken away and the lines it no longer pays.
QString namesTheMoneyAndItsLines(const QString& said) {
    if (const QString picture = namesThePicture(said); !picture.isEmpty())
        return picture;
    return namesTheLinesSkipped(said);
}

// What the boxes miss of naming the list's broken lines with the lines they leave unpaid.
QString namesTheListAndItsLines(const QString& said) {
    if (!said.contains(QStringLiteral("\"schaal6.txt\" heeft regels die niet kloppen")))
        return QStringLiteral("no box names the list: ") + said;
    return namesTheLinesSkipped(said);
}

// clang-format off
constexpr Row kRows[] = {
    {Kind::MoneyTakenAway, "taken away", Set::Breaks, Expect::Named, isMoneyPicture, nothing,
     isMoneyPicture, namesTheMoneyAndItsLines},
    {Kind::CopperLinesBroken, "its 1 and 2 cent lines broken", Set::Breaks, Expect::Named,
     isMoneyList, copperLinesBroken, isMoneyList, namesTheListAndItsLines},
    {Kind::OneAndFiveCentLinesBroken, "its 1 and 5 cent lines broken", Set::Breaks,
     Expect::Named, isMoneyList, oneAndFiveCentLinesBroken, isMoneyList, namesTheListAndItsLines},
};
// clang-format on

} // namespace

// A picture is named once in a run: a target for each screen and level that names it.
std::vector<Target> moneyTargets() {
    const QStringList copper{QStringLiteral("Beeld/munt1cent.gif"),
                             QStringLiteral("Beeld/munt2cent.gif")};
    return {
        // Without the copper the viewer pays whole 5 cents only.
        makeTarget(kMoneyOnView + QStringLiteral("the viewer's coins without 1 and 2 cent"), copper,
                   {{QStringLiteral("frmGeld2"), 1}}),
        makeTarget(kMoneyOnView +
                       QStringLiteral("the viewer's notes and coins without 1 and 2 cent"),
                   copper, {{QStringLiteral("frmGeld2"), 2}}),
        // Without the 5 euro note many amounts take more pieces than their lines say: 5,00 is
        // 2 + 2 + 1.
        makeTarget(kMoneyOnView + QStringLiteral("the viewer's notes and coins without 5 euro"),
                   {QStringLiteral("Beeld/biljet5.gif")}, {{QStringLiteral("frmGeld2"), 2}}),
        // Without the 50 cent the eight coins pay many amounts only in more coins than the line
        // says.
        makeTarget(kMoneyOnView + QStringLiteral("the eight coins without 50 cent"),
                   {QStringLiteral("Beeld6/50cv.gif")}, {{QStringLiteral("frmGeld1"), 1}}),
        makeTarget(kMoneyOnView + QStringLiteral("the till's coins without 1 and 2 cent"),
                   {QStringLiteral("Beeld6/1cv.gif"), QStringLiteral("Beeld6/2cv.gif")},
                   {{QStringLiteral("frmGeld4"), 1}}),
        // A piece whose line is broken is as far away as one whose picture is.
        makeTarget(kMoneyOnView + QStringLiteral("the viewer's list"),
                   {QStringLiteral("Data/schaal6.txt")},
                   {{QStringLiteral("frmGeld2"), 1}, {QStringLiteral("frmGeld2"), 2}}, true),
    };
}

std::span<const Row> moneyRows() {
    return kRows;
}

std::vector<Kind> moneyDamagesFor(const Target& target) {
    return kindsThatApply(kRows, target);
}

} // namespace Damage
