// The damage table's pictures: every picture of the program, damaged together by the rows that
// damage any file as a whole; and the pictures that are part of a question, a picture of each
// kind cut in half, which its screens must name and never count.
#include "AppFixture.h"
#include "DamageTargets.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/instruments/Thermometers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"

#include <QDir>
#include <QFile>

namespace Damage {

namespace {

const QString kQuestionPictures = QStringLiteral("a question's picture: ");

// Field `field` of the first line of a screen's bank as it ships.
QString firstLineField(const QString& screen, int field) {
    auto* form = qobject_cast<ExerciseForm*>(screens().load(screen));
    const QString bank = form ? form->bankSpec().level1File : QString();
    screens().closeAll();
    AppFixture::settle();
    QFile file(
        QDir(qEnvironmentVariable("ZORVALI_STAGE")).filePath(QStringLiteral("Data/") + bank));
    if (bank.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return TextFile::splitFields(TextFile::linesOf(file.readAll()).value(0)).value(field);
}

// The picture the first line of the screen's bank shows as its question.
QString firstLinePicture(const QString& screen) {
    auto* form = qobject_cast<ExerciseForm*>(screens().load(screen));
    const int field = form ? form->bankSpec().questionPicture : -1;
    screens().closeAll();
    AppFixture::settle();
    return field < 0 ? QString() : Paths::normalised(firstLineField(screen, field));
}

// The first thermometer the first line of the thermometer choice offers.
QString firstThermometer() {
    const std::optional<int> n =
        Thermometers::choicePicture(firstLineField(QStringLiteral("frmTemperatuur2"), 1));
    return n ? QStringLiteral("Beeld2/") + Thermometers::choicePictureFile(*n) : QString();
}

Target questionPictures(const QString& what, const QString& picture,
                        const QStringList& screenNames) {
    std::vector<Reader> readers;
    for (const QString& name : screenNames)
        readers.push_back({name, 1});
    return makeTarget(kQuestionPictures + what, {picture}, std::move(readers));
}

bool isQuestionPicture(const Target& t) {
    return t.label.startsWith(kQuestionPictures);
}

QByteArray firstHalf(const QByteArray& original, const Target&, uint) {
    return original.left(original.size() / 2);
}

// What the boxes miss of naming a picture that cannot be shown; empty when they name it.
QString namesThePicture(const QString& said) {
    if (said.contains(QStringLiteral("ontbreekt of is beschadigd")) ||
        said.contains(QStringLiteral("ontbreken of zijn beschadigd")))
        return {};
    return QStringLiteral("no box names the picture: ") + said;
}

// clang-format off
constexpr Row kRows[] = {
    {Kind::QuestionPictureCut, "cut in half", Set::Breaks, Expect::Named, isQuestionPicture,
     firstHalf, isQuestionPicture, namesThePicture},
};
// clang-format on

} // namespace

std::vector<Target> pictureTargets() {
    const QStringList pictureFolders{QStringLiteral("Beeld"),  QStringLiteral("Beeld2"),
                                     QStringLiteral("Beeld3"), QStringLiteral("Beeld4"),
                                     QStringLiteral("Beeld5"), QStringLiteral("Beeld6")};
    return {makeTarget(QStringLiteral("pictures"), stagedFiles(pictureFolders, {}), everyScreen())};
}

// One picture of each kind: the money counted in a pile or paid with, a thermometer to choose,
// an object to sort, a clock to read and a figure to measure.
std::vector<Target> questionPictureTargets() {
    const QString till = QStringLiteral("the till's 50 cent");
    return {
        // The test's random numbers draw the largest pieces: the pile is made of what is cut.
        questionPictures(QStringLiteral("the pile's 2 euro"), QStringLiteral("Beeld6/2e2.gif"),
                         {QStringLiteral("frmGeld3"), QStringLiteral("frmGeld3b")}),
        questionPictures(QStringLiteral("the 500 euro note"), QStringLiteral("Beeld6/500e2.gif"),
                         {QStringLiteral("frmGeld3b"), QStringLiteral("frmGeld4b")}),
        questionPictures(
            till, QStringLiteral("Beeld6/50cv.gif"),
            {QStringLiteral("frmGeld1"), QStringLiteral("frmGeld4"), QStringLiteral("frmGeld4b")}),
        questionPictures(QStringLiteral("the viewer's 50 cent"),
                         QStringLiteral("Beeld/munt50cent.gif"), {QStringLiteral("frmGeld2")}),
        questionPictures(QStringLiteral("a thermometer"), firstThermometer(),
                         {QStringLiteral("frmTemperatuur2")}),
        questionPictures(QStringLiteral("an object"),
                         firstLinePicture(QStringLiteral("frmInhoudK1")),
                         {QStringLiteral("frmInhoudK1")}),
        questionPictures(QStringLiteral("a clock"), firstLinePicture(QStringLiteral("frmTijd1")),
                         {QStringLiteral("frmTijd1")}),
        questionPictures(QStringLiteral("a digital clock's clock"),
                         firstLinePicture(QStringLiteral("frmTijd5")),
                         {QStringLiteral("frmTijd5")}),
        questionPictures(QStringLiteral("a cuboid"),
                         firstLinePicture(QStringLiteral("frmInhoudK5")),
                         {QStringLiteral("frmInhoudK5")}),
        questionPictures(QStringLiteral("a figure"), firstLinePicture(QStringLiteral("frmVlakte6")),
                         {QStringLiteral("frmVlakte6")}),
    };
}

std::span<const Row> pictureRows() {
    return kRows;
}

std::vector<Kind> pictureDamagesFor(const Target& target) {
    std::vector<Kind> kinds;
    for (const Row& row : kRows)
        if (row.applies(target))
            kinds.push_back(row.kind);
    return kinds;
}

} // namespace Damage
