/*
 * Gathers the targets the damage table damages and the screens that read each one. dataFileTargets
 * loads every exercise screen and every information screen they open, and records each data file
 * with each screen and level that reads it. The help page and the sound folders become targets of
 * their own, and nothing and firstHalf are damages that fit any file. The map is keyed by file
 * name, so a file read by several screens or at two levels becomes one target with several
 * readers. bankTargets and ladderAndHelpTargets split that map by whether an exercise reads the
 * file.
 */
#include "DamageTargets.h"

#include "AppFixture.h"
#include "exercises/frame/ExerciseForm.h"
#include "info/LadderScreen.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <QDir>
#include <map>

namespace Damage {

namespace {

// Keeps each information screen name once, in the order of the exercise table, skipping empty
// names and names the registry does not know.
QStringList infoScreens() {
    QStringList names;
    for (const ExerciseScreen& screen : exerciseScreens()) {
        const QString info = QString::fromLatin1(screen.entry.infoScreen);
        if (!info.isEmpty() && !names.contains(info) && screens().knows(info))
            names << info;
    }
    return names;
}

// The first declared field that holds a number, and a value of its form outside its range.
void numberFieldOf(BankFields::Rules rules, Target& target) {
    // Only the first rule of a number kind is taken; if none is, the target keeps the number field
    // and value it had.
    for (const BankFields::Rule& rule : rules) {
        QString outside;
        switch (rule.kind) {
        case BankFields::Kind::Text:
        case BankFields::Kind::ShownNumber:
        case BankFields::Kind::Read:
            continue;
        case BankFields::Kind::Typed:
        case BankFields::Kind::TypedForms:
        case BankFields::Kind::Choice:
        case BankFields::Kind::Composed:
            continue; // answers: their own damages break them
        case BankFields::Kind::Integer:
        case BankFields::Kind::SizeRanks:
            // One step past the top: high 20 with step 5 gives "25", and a step of 0 counts as 1,
            // giving "21".
            outside = QString::number(rule.high + std::max(rule.step, 1));
            break;
        case BankFields::Kind::Amount:
            outside = QStringLiteral("-3");
            break;
        case BankFields::Kind::FixedAmount:
            outside = QStringLiteral("-3,00");
            break;
        case BankFields::Kind::Digits:
            // One digit more than allowed: high 3 gives "1111".
            outside = QString(rule.high + 1, QLatin1Char('1'));
            break;
        case BankFields::Kind::ClockTime:
            outside = QStringLiteral("2460");
            break;
        }
        target.numberField = rule.first;
        target.outOfRange = outside;
        return;
    }
}

// Every text file of Data with the screens that read it.
std::map<QString, Target> dataFileTargets() {
    std::map<QString, Target> targets;
    // The first call for a file creates its target; later calls write the same label and files
    // again and only add a reader.
    auto add = [&targets](const QString& file, const Reader& reader) -> Target& {
        Target& t = targets[file];
        t.label = file;
        t.files = {QStringLiteral("Data/") + file};
        t.text = true;
        t.readers.push_back(reader);
        return t;
    };
    // A file read by an exercise: what its screen declares of its fields.
    auto addRead = [&add](const ExerciseForm& form, const QString& file, int level) {
        Target& t = add(file, {form.objectName(), level});
        t.rules = form.rulesOf(file);
        // A file counts as declared only when the screen gives rules for its fields.
        t.declared = !t.rules.empty();
        numberFieldOf(t.rules, t);
    };
    for (const QString& name : exerciseScreenNames()) {
        auto* form = qobject_cast<ExerciseForm*>(screens().load(name));
        if (!form)
            continue;
        const BankSpec& bank = form->bankSpec();
        if (!bank.level1File.isEmpty())
            addRead(*form, bank.level1File, 1);
        // A level 2 file is read only where the screen has levels; other data files are then read
        // at both levels.
        if (!bank.level2File.isEmpty() && form->options().levels)
            addRead(*form, bank.level2File, 2);
        for (const QString& file : form->otherDataFiles()) {
            addRead(*form, file, 1);
            if (form->options().levels)
                addRead(*form, file, 2);
        }
        // Each screen is closed and pending events are settled before the next is loaded, so
        // screens do not pile up.
        screens().closeAll();
        AppFixture::settle();
    }
    for (const QString& name : infoScreens()) {
        if (auto* ladder = qobject_cast<LadderScreen*>(screens().load(name))) {
            Target& t = add(ladder->ladderFile(), {name, 1});
            t.numberField = 0; // the unit number
            t.outOfRange = QStringLiteral("99");
        }
        screens().closeAll();
        AppFixture::settle();
    }
    return targets;
}

} // namespace

bool isTextFile(const Target& t) {
    // Needs at least one file. The help page is marked as text but ends in .html, so it is not a
    // data file here.
    return t.text && t.files.first().endsWith(QLatin1String(".txt"));
}

bool readByExercise(const Target& t) {
    for (const Reader& r : t.readers)
        if (findExercise(r.screen))
            return true;
    return false;
}

QStringList exerciseScreenNames() {
    QStringList names;
    for (const ExerciseScreen& screen : exerciseScreens())
        names << QString::fromLatin1(screen.entry.name);
    return names;
}

QStringList stagedFiles(const QStringList& folders, const QStringList& patterns) {
    QStringList files;
    // If the variable is unset, QDir takes an empty path as the current directory.
    const QDir stage(qEnvironmentVariable("ZORVALI_STAGE"));
    for (const QString& folder : folders)
        for (const QString& file : QDir(stage.filePath(folder)).entryList(patterns, QDir::Files))
            files << folder + QLatin1Char('/') + file;
    return files;
}

Target makeTarget(const QString& label, const QStringList& files, std::vector<Reader> readers,
                  bool text) {
    Target t;
    t.label = label;
    t.files = files;
    t.text = text;
    t.readers = std::move(readers);
    return t;
}

std::vector<Reader> everyScreen() {
    // The menu comes first, then the exercise screens, then the information screens, all at level
    // 1.
    std::vector<Reader> readers{{QStringLiteral("frmMenu"), 1}};
    for (const QString& name : exerciseScreenNames() + infoScreens())
        readers.push_back({name, 1});
    return readers;
}

std::vector<Target> bankTargets(int part, int parts) {
    std::vector<Target> banks;
    for (auto& [file, target] : dataFileTargets())
        if (readByExercise(target))
            banks.push_back(target);
    // Integer division covers every bank exactly once across the parts: with 10 banks and 3 parts,
    // part 0 takes 0 to 3, part 1 takes 3 to 6 and part 2 takes 6 to 10. parts must be above zero.
    const size_t from = banks.size() * size_t(part) / size_t(parts);
    const size_t to = banks.size() * size_t(part + 1) / size_t(parts);
    return {banks.begin() + qsizetype(from), banks.begin() + qsizetype(to)};
}

std::vector<Target> ladderAndHelpTargets() {
    std::vector<Target> result;
    for (auto& [file, target] : dataFileTargets())
        if (!readByExercise(target))
            result.push_back(target);
    // The help page is read by the first exercise screen, so at least one exercise screen must
    // exist.
    result.push_back(makeTarget(QStringLiteral("help"), {QStringLiteral("Data/Zorvali.html")},
                                {{exerciseScreenNames().first(), 1}}, true));
    return result;
}

std::vector<Target> soundTargets() {
    const QStringList sounds{QStringLiteral("Geluid")};
    // Clips are read by every screen, tunes only by the menu and the first exercise screen.
    return {makeTarget(QStringLiteral("clips"), stagedFiles(sounds, {QStringLiteral("*.wav")}),
                       everyScreen()),
            makeTarget(QStringLiteral("tunes"), stagedFiles(sounds, {QStringLiteral("*.mid")}),
                       {{QStringLiteral("frmMenu"), 1}, {exerciseScreenNames().first(), 1}})};
}

// Returns no bytes, whatever the original and the seed.
QByteArray nothing(const QByteArray&, const Target&, uint) {
    return {};
}

QByteArray firstHalf(const QByteArray& original, const Target&, uint) {
    // Keeps the first half rounded down: 7 bytes leave 3.
    return original.left(original.size() / 2);
}

} // namespace Damage
