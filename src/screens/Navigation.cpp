/*
 * Moves the child between screens through the shared screen registry. Leaving an exercise writes
 * its score cell and opens the next screen of the chain; asking for information opens an
 * information screen afresh, writes a code into its txtKeuze box and hides the asking screen,
 * which stays open to be shown again. The back button of an information screen reads that code
 * back and looks it up in kBackTable, which decides whether to show the hidden exercise, open the
 * next page with the codes handed on, or return to a ladder screen. Codes travel between screens
 * only as text in these boxes, and a failed step ends on frmMenu.
 */
#include "screens/Navigation.h"

#include "platform/DutchNumbers.h"
#include "screens/ScoreBoard.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/MessageBox.h"

#include <QLineEdit>

namespace Navigation {

void showScreen(const QString& name) {
    // show gives null when the name has no factory or its factory makes nothing, as for an empty
    // next name; the menu is then shown instead so the child is not left without a screen.
    if (!screens().show(name))
        screens().show(QStringLiteral("frmMenu"));
}

void leaveExercise(Form* screen, const ExerciseEntry& entry, const QString& scoreText) {
    // The score is written first, while the screen is still open; the calculator is closed before
    // the screen that uses it.
    ScoreBoard::write(QString::fromLatin1(entry.scoreCell), scoreText);
    // Only an open calculator is closed: find never creates one.
    if (entry.calculator)
        if (Form* calculator = screens().find(QStringLiteral("frmRekenapparaat")))
            calculator->closeScreen();
    screen->closeScreen();
    if (entry.warning != LeaveWarning::None)
        showMessage(leaveWarningText(entry.warning), QStringLiteral("Even opletten !"),
                    BoxIcon::Warning);
    showScreen(QString::fromLatin1(entry.next));
}

namespace {

using Kind = BackStep::Kind;
// Matches whatever code the screen holds; used by the first page of a two-page information screen,
// whose back button always leads on to the second page.
constexpr int kAnyCode = -1;

struct BackRow {
    const char* screen; // the information screen whose back button this is
    int code;           // the number in its txtKeuze, or kAnyCode
    Kind kind;
    // What target names depends on kind: the hidden exercise to show again, the next page to open
    // afresh, or the ladder screen to return to.
    const char* target;
};

// clang-format off
// What the back button of every information screen does, by the code in its txtKeuze.
constexpr BackRow kBackTable[] = {
    {"frmSchaal1", 1, Kind::Exercise, "frmLengte1"},
    {"frmSchaal1", 2, Kind::Exercise, "frmLengte2"},
    {"frmSchaal1", 3, Kind::Exercise, "frmLengte3"},
    {"frmSchaal1", 4, Kind::Exercise, "frmLengte4"},
    {"frmSchaal1", 5, Kind::Exercise, "frmLengte5"},

    {"frmSchaal2", 1, Kind::Exercise, "frmInhoudL1"},
    {"frmSchaal2", 2, Kind::Exercise, "frmInhoudL2"},
    {"frmSchaal2", 3, Kind::Exercise, "frmInhoudL3"},
    {"frmSchaal2", 4, Kind::Exercise, "frmInhoudL4"},
    {"frmSchaal2", 5, Kind::Exercise, "frmInhoudL5"},
    {"frmSchaal2", 6, Kind::Exercise, "frmInhoudL6"},

    {"frmSchaal3", 1, Kind::Exercise, "frmMassa1"},
    {"frmSchaal3", 2, Kind::Exercise, "frmMassa2"},
    {"frmSchaal3", 3, Kind::Exercise, "frmMassa3"},
    {"frmSchaal3", 4, Kind::Exercise, "frmMassa4"},
    {"frmSchaal3", 5, Kind::Exercise, "frmMassa5"},
    {"frmSchaal3", 6, Kind::Exercise, "frmMassa6"},

    {"frmSchaal4", 1, Kind::Exercise, "frmVlakte1"},
    {"frmSchaal4", 2, Kind::Exercise, "frmVlakte2"},
    {"frmSchaal4", 3, Kind::Exercise, "frmVlakte3"},
    {"frmSchaal4", 4, Kind::Exercise, "frmVlakte4"},
    {"frmSchaal4", 5, Kind::Exercise, "frmVlakte5"},
    {"frmSchaal4", 6, Kind::Exercise, "frmVlakte6"},

    {"frmSchaal4b", 1, Kind::Exercise, "frmLand1"},
    {"frmSchaal4b", 2, Kind::Exercise, "frmLand2"},

    {"frmSchaal2b", kAnyCode, Kind::NextPage, "frmSchaal2c"},
    {"frmSchaal2c", 2, Kind::Exercise, "frmInhoudK2"},
    {"frmSchaal2c", 3, Kind::Exercise, "frmInhoudK3"},
    {"frmSchaal2c", 4, Kind::Exercise, "frmInhoudK4"},
    {"frmSchaal2c", 5, Kind::Exercise, "frmInhoudK5"},

    {"frmSchaal5", kAnyCode, Kind::NextPage, "frmSchaal5b"},
    {"frmSchaal5b", 2, Kind::Exercise, "frmTijd4"},
    {"frmSchaal5c", 1, Kind::Exercise, "frmTijd1"},

    {"frmSchaal6", 1, Kind::Exercise, "frmGeld1"},
    {"frmSchaal6", 2, Kind::Exercise, "frmGeld2"},
    {"frmSchaal6", 3, Kind::Exercise, "frmGeld3"},
    {"frmSchaal6", 4, Kind::Exercise, "frmGeld4"},
    {"frmSchaal6", 5, Kind::Exercise, "frmGeld5"},
    {"frmSchaal6", 8, Kind::Exercise, "frmGeld4b"},
    {"frmSchaal6", 9, Kind::Exercise, "frmGeld3b"},

    {"frmSchaal7", 1, Kind::Exercise, "frmTemperatuur1"},
    {"frmSchaal7", 2, Kind::Exercise, "frmTemperatuur2"},
    {"frmSchaal7", 3, Kind::Exercise, "frmTemperatuur3"},

    {"frmSchaal8", 1, Kind::Exercise, "frmProcent1"},
    {"frmSchaal8", 2, Kind::Exercise, "frmProcent2"},
    {"frmSchaal8", 3, Kind::Exercise, "frmProcent3"},
    {"frmSchaal8", 4, Kind::Exercise, "frmProcent4"},
    {"frmSchaal8", 5, Kind::Exercise, "frmProcent5"},

    {"frmSchaal0", 1, Kind::Exercise, "frmLengte5"},
    {"frmSchaal0", 2, Kind::Exercise, "frmInhoudK4"},
    {"frmSchaal0", 3, Kind::Exercise, "frmInhoudL6"},
    {"frmSchaal0", 4, Kind::Exercise, "frmLand2"},
    {"frmSchaal0", 5, Kind::Exercise, "frmMassa6"},
    {"frmSchaal0", 6, Kind::Exercise, "frmVlakte4"},
    {"frmSchaal0", 7, Kind::Exercise, "frmTijd4"},

    {"frmSchaal0b", kAnyCode, Kind::NextPage, "frmSchaal0c"},
    {"frmSchaal0c", 1, Kind::Ladder, "frmSchaal1"},
    {"frmSchaal0c", 2, Kind::Ladder, "frmSchaal2"},
    {"frmSchaal0c", 3, Kind::Ladder, "frmSchaal3"},
    {"frmSchaal0c", 4, Kind::Ladder, "frmSchaal4"},
    {"frmSchaal0c", 5, Kind::Ladder, "frmSchaal2b"},
};
// clang-format on

const QString kCode = QStringLiteral("txtKeuze");
// Holds the ladder screen's own txtKeuze value while the explanation pages are open, so the last
// page can give it back.
const QString kLadderCode = QStringLiteral("txtForm"); // on the two explanation pages

QString valueOf(const Form* screen, const QString& box) {
    const auto* edit = screen->findChild<QLineEdit*>(box);
    // An empty string when the screen has no such box.
    return edit ? edit->text() : QString();
}

bool setValue(Form* screen, const QString& box, const QString& text) {
    auto* edit = screen->findChild<QLineEdit*>(box);
    if (edit)
        edit->setText(text);
    // Reports whether the box exists; the callers here go on either way.
    return edit != nullptr;
}

// Opens an information screen afresh and shows it; null when it cannot be made.
Form* openAfresh(const QString& name) {
    if (Form* old = screens().find(name))
        old->closeScreen(); // an information screen always starts afresh
    return screens().show(name);
}

// Opens an information screen afresh, writes the code into it and hides the screen that asked.
void openWithCode(Form* screen, const QString& infoName, int codeValue) {
    Form* info = openAfresh(infoName);
    // When the information screen cannot be made, the asking screen stays visible and nothing is
    // written.
    if (!info)
        return;
    setValue(info, kCode, QString::number(codeValue));
    screen->hide();
}

// Shows a screen that has been hidden since it opened the information; false when it is gone.
bool showHidden(const QString& name) {
    // find, not show: an exercise closed meanwhile is not rebuilt, and the false return sends the
    // child to the menu.
    Form* screen = screens().find(name);
    if (screen)
        screen->showScreen();
    return screen != nullptr;
}

// The next page of a screen that leads on, given this screen's codes.
bool leadOn(const Form* page, const QString& nextName) {
    Form* next = openAfresh(nextName);
    if (!next)
        return false;
    setValue(next, kCode, valueOf(page, kCode));
    if (page->findChild<QLineEdit*>(kLadderCode))
        setValue(next, kLadderCode, valueOf(page, kLadderCode));
    return true;
}

// The last explanation page hands the ladder screen its own code back.
bool backToLadder(const Form* page, const QString& ladderName) {
    Form* ladder = screens().find(ladderName);
    if (!ladder)
        return false;
    ladder->showScreen();
    if (page->findChild<QLineEdit*>(kLadderCode))
        setValue(ladder, kCode, valueOf(page, kLadderCode));
    return true;
}

} // namespace

// The first matching row wins. For example "frmSchaal6" with code 8 gives frmGeld4b; with code 6,
// which has no row, the loop ends and the default step is Kind::Menu with an empty target.
BackStep backStep(const QString& infoScreen, int code) {
    for (const BackRow& row : kBackTable)
        if (infoScreen == QLatin1String(row.screen) && (row.code == kAnyCode || row.code == code))
            return {row.kind, QString::fromLatin1(row.target)};
    return {};
}

int infoScreenCode(const QString& ladderScreen) {
    for (const BackRow& row : kBackTable)
        if (row.kind == Kind::Ladder && ladderScreen == QLatin1String(row.target))
            return row.code;
    return 0;
}

void openInformation(Form* screen, const ExerciseEntry& entry) {
    openWithCode(screen, QString::fromLatin1(entry.infoScreen), entry.infoCode);
}

void openCheatSheet(Form* screen, int code) {
    // A code of 0 or less means the drill has no cheat sheet; nothing opens and the drill stays
    // shown.
    if (code > 0)
        openWithCode(screen, QStringLiteral("frmSchaal0"), code);
}

void openExplanationPages(Form* ladder) {
    const int code = infoScreenCode(ladder->objectName());
    if (code == 0)
        return;
    Form* page = openAfresh(QStringLiteral("frmSchaal0b"));
    if (!page)
        return;
    // Worked trace: ladder frmSchaal3 gets code 3; its own txtKeuze goes into the page's txtForm
    // and 3 into the page's txtKeuze. Back on frmSchaal0b, the any-code row leads on to
    // frmSchaal0c copying both boxes; back there, code 3 names the Ladder row for frmSchaal3, and
    // backToLadder writes the saved txtForm value into frmSchaal3's txtKeuze.
    setValue(page, kLadderCode, valueOf(ladder, kCode));
    setValue(page, kCode, QString::number(code));
    ladder->hide();
}

void returnFromInformation(Form* infoScreen, const QString& codeText) {
    const int code = static_cast<int>(DutchNumbers::leadingValue(codeText));
    const BackStep step = backStep(infoScreen->objectName(), code);
    bool shown = false;
    switch (step.kind) {
    case Kind::Exercise:
        shown = showHidden(step.target);
        break;
    case Kind::NextPage:
        shown = leadOn(infoScreen, step.target);
        break;
    case Kind::Ladder:
        shown = backToLadder(infoScreen, step.target);
        break;
    // A Menu step leaves shown false, so the menu is shown below.
    case Kind::Menu:
        break;
    }
    if (!shown)
        screens().show(QStringLiteral("frmMenu"));
    // The information screen is closed in every case, after the next screen is shown.
    infoScreen->closeScreen();
}

} // namespace Navigation
