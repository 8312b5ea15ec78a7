// The damage table's pictures: every picture of the program, damaged together by the rows that
// damage any file as a whole; the pictures that are part of a question, taken away, cut in half
// or zeroed in the middle, which their screens must name and never count or ask about;
// pictures that only decorate, which show nothing then and are not named; and pictures the child
// presses, which their screens name as they open and stand in for with a word.
#include "AppFixture.h"
#include "DamagePressed.h"
#include "DamageTargets.h"
#include "TestHelpers.h"
#include "exercises/frame/WatchingEyes.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

namespace Damage {

namespace {

const QString kQuestionPictures = QStringLiteral("a question's picture: ");
const QString kNeededPictures = QStringLiteral("a picture every question needs: ");
const QString kDecoration = QStringLiteral("a decoration: ");
const QString kPressed = QStringLiteral("a picture the child presses: ");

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

bool isNeededPicture(const Target& t) {
    return t.label.startsWith(kNeededPictures);
}

bool isDecoration(const Target& t) {
    return t.label.startsWith(kDecoration);
}

bool isPressedPicture(const Target& t) {
    return t.label.startsWith(kPressed);
}

// The middle third of the bytes zeroed, the size kept: the header reads as before.
QByteArray middleZeroed(const QByteArray& original, const Target&, uint) {
    return TestHelpers::middleThirdZeroed(original);
}

// The last few bytes cut off: all but the very end reads as before.
QByteArray endCut(const QByteArray& original, const Target&, uint) {
    return original.chopped(6);
}

// What the boxes miss of naming a picture that cannot be shown; empty when they name it.
QString namesThePicture(const QString& said) {
    if (said.contains(QStringLiteral("ontbreekt of is beschadigd")) ||
        said.contains(QStringLiteral("ontbreken of zijn beschadigd")))
        return {};
    return QStringLiteral("no box names the picture: ") + said;
}

// The same, and what they miss of saying that nothing can be asked.
QString namesThePictureAndAsksNothing(const QString& said) {
    if (const QString missing = namesThePicture(said); !missing.isEmpty())
        return missing;
    if (!said.contains(QStringLiteral("Daarom kan de oefening niet beginnen.")))
        return QStringLiteral("no box says that the series cannot begin: ") + said;
    return {};
}

// clang-format off
constexpr Row kRows[] = {
    {Kind::QuestionPictureMissing, "missing", Set::Breaks, Expect::Named, isQuestionPicture,
     nothing, isQuestionPicture, namesThePicture},
    {Kind::QuestionPictureCut, "cut in half", Set::Breaks, Expect::Named, isQuestionPicture,
     firstHalf, isQuestionPicture, namesThePicture},
    {Kind::QuestionPictureZeroed, "its middle third zeroed", Set::Breaks, Expect::Named,
     isQuestionPicture, middleZeroed, isQuestionPicture, namesThePicture},
    {Kind::NeededPictureMissing, "missing", Set::Breaks, Expect::NamedNothingAsked,
     isNeededPicture, nothing, isNeededPicture, namesThePictureAndAsksNothing},
    {Kind::NeededPictureCut, "cut in half", Set::Breaks, Expect::NamedNothingAsked,
     isNeededPicture, firstHalf, isNeededPicture, namesThePictureAndAsksNothing},
    {Kind::NeededPictureZeroed, "its middle third zeroed", Set::Breaks, Expect::NamedNothingAsked,
     isNeededPicture, middleZeroed, isNeededPicture, namesThePictureAndAsksNothing},
    {Kind::DecorationMissing, "missing", Set::Breaks, Expect::Unseen, isDecoration, nothing},
    {Kind::DecorationCut, "cut in half", Set::Breaks, Expect::Unseen, isDecoration, firstHalf},
    {Kind::DecorationZeroed, "its middle third zeroed", Set::Breaks, Expect::Unseen,
     isDecoration, middleZeroed},
    {Kind::PressedPictureMissing, "missing", Set::Breaks, Expect::Pressed, isPressedPicture,
     nothing},
    {Kind::PressedPictureCut, "its last six bytes cut off", Set::Breaks, Expect::Pressed,
     isPressedPicture, endCut},
    {Kind::PressedPictureZeroed, "its middle third zeroed", Set::Breaks, Expect::Pressed,
     isPressedPicture, middleZeroed},
};
// clang-format on

// The first screen whose frame has the watching eyes.
Reader screenWithEyes() {
    for (const ExerciseScreen& s : exerciseScreens())
        if (s.frame.eyes)
            return {QString::fromLatin1(s.entry.name), 1};
    return {};
}

} // namespace

std::vector<Target> pictureTargets() {
    const QStringList pictureFolders{QStringLiteral("Beeld"),  QStringLiteral("Beeld2"),
                                     QStringLiteral("Beeld3"), QStringLiteral("Beeld4"),
                                     QStringLiteral("Beeld5"), QStringLiteral("Beeld6")};
    return {makeTarget(QStringLiteral("pictures"), stagedFiles(pictureFolders, {}), everyScreen())};
}

// Every picture the rows state that the bank lines name as part of a question, and every fixed
// picture they state so.
std::vector<Target> questionPictureTargets() {
    std::vector<Target> targets = lineFileTargets(LineFile::Part::Question, kQuestionPictures);
    for (Target& t : fixedQuestionTargets(kQuestionPictures, kNeededPictures))
        targets.push_back(std::move(t));
    return targets;
}

// The money counted in a pile or paid with.
std::vector<Target> moneyPictureTargets() {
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
    };
}

// Every picture the rows state that the bank lines name as decoration, and a screen's own
// decoration of each other format we ship: the grid's animal, a drawing beside the questions,
// the faces of the choices, the whites of the watching eyes.
std::vector<Target> decorationTargets() {
    std::vector<Target> targets = lineFileTargets(LineFile::Part::Decoration, kDecoration);
    const Reader grid{QStringLiteral("frmLengte4"), 1};
    const Reader typed{QStringLiteral("frmMassa6"), 1};
    const Reader percent{QStringLiteral("frmProcent1"), 1};
    targets.push_back(makeTarget(kDecoration + QStringLiteral("the grid's animal"),
                                 {shownOwnFile(grid, QStringLiteral(".jpg"))}, {grid}));
    targets.push_back(makeTarget(kDecoration + QStringLiteral("the drawing beside the question"),
                                 {shownOwnFile(typed, QStringLiteral(".wmf"))}, {typed}));
    targets.push_back(makeTarget(kDecoration + QStringLiteral("the faces of the choices"),
                                 {QStringLiteral("Beeld/design/keuzeknop.png")}, {percent}));
    targets.push_back(makeTarget(kDecoration + QStringLiteral("the whites of the eyes"),
                                 {FixedFiles::nameOf(WatchingEyes::kWhites)}, {screenWithEyes()}));
    return targets;
}

// Every picture a screen's statement gives as one the child presses, read by the first screen
// that states it: the menu, the exercises (an arrow that moves a block, the switch), the
// information screens.
std::vector<Target> pressedPictureTargets() {
    std::vector<Target> targets;
    QSet<QString> seen;
    for (const Reader& reader : everyScreen()) {
        if (const Form* form = screens().load(reader.screen))
            for (const FixedPicture& picture : form->fixedPictures()) {
                if (picture.part != FixedFile::Part::Pressed || seen.contains(picture.name))
                    continue;
                seen.insert(picture.name);
                Target t = makeTarget(
                    kPressed + QStringLiteral("%1 (%2)").arg(reader.screen, picture.name),
                    {picture.name}, {reader});
                t.controls = controlsShowing(form, picture.path);
                targets.push_back(std::move(t));
            }
        screens().closeAll();
        AppFixture::settle();
    }
    return targets;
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
