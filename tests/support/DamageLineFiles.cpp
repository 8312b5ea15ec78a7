// The damage table's pictures taken from what the screens state: every file a screen's row says
// its bank lines name, as the first question of its series shows it, and every fixed picture
// that is part of the question.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "DamageTargets.h"
#include "FilesRead.h"
#include "exercises/frame/ExerciseForm.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

namespace Damage {

namespace {

// What a reader's series shows first: its line, the row of the screen, and the files read until
// the question is open.
struct FirstQuestion {
    int line = 0;
    QStringList fields;
    QString bank;
    std::vector<LineFile> row;
    std::vector<FixedPicture> fixed;
    QSet<QString> opening; // the files read as the screen opened, before "Starten"
    QSet<QString> read;
};

FirstQuestion firstQuestion(const Reader& reader, bool onlyWithLineFiles) {
    FirstQuestion first;
    FilesRead read;
    auto* form = qobject_cast<ExerciseForm*>(screens().show(reader.screen));
    // A screen whose row states no file is not started: nothing of it is asked after.
    first.opening = read.names();
    if (form && (!form->bankSpec().lineFiles.empty() || !onlyWithLineFiles)) {
        startAtLevel(form, reader.level);
        if (form->questionOpen() && !form->bankSpec().level1File.isEmpty()) {
            first.line = form->currentLine();
            first.fields = form->checkedBank().fields(first.line);
            first.bank = form->questionBankPath();
        }
        first.row.assign(form->bankSpec().lineFiles.begin(), form->bankSpec().lineFiles.end());
        first.fixed = form->fixedPictures();
    }
    screens().closeAll();
    AppFixture::settle();
    first.read = read.names();
    return first;
}

// The lines of the bank that name `name` by any of the row's entries.
QList<int> linesNaming(const FirstQuestion& first, const QString& name) {
    QList<int> lines;
    const QStringList all = TextFile::readLines(first.bank).value_or(QStringList());
    for (qsizetype n = 0; n < all.size(); ++n)
        for (const NamedFile& file : LineFiles::namedOn(first.row, TextFile::splitFields(all[n])))
            if (file.name == name && !lines.contains(int(n) + 1))
                lines << int(n) + 1;
    return lines;
}

// A reader for every exercise screen with a bank, at each level that reads a bank of its own.
std::vector<Reader> bankReaders() {
    std::vector<Reader> readers;
    for (const ExerciseScreen& s : exerciseScreens()) {
        const QString name = QString::fromLatin1(s.entry.name);
        readers.push_back({name, 1});
        if (s.frame.levels)
            readers.push_back({name, 2});
    }
    return readers;
}

} // namespace

std::vector<Target> lineFileTargets(LineFile::Part part, const QString& prefix) {
    std::vector<Target> targets;
    QSet<QString> banksSeen;
    for (const Reader& reader : bankReaders()) {
        const FirstQuestion first = firstQuestion(reader, true);
        if (first.line == 0 || banksSeen.contains(first.bank))
            continue; // no question, or a level that reads the same bank
        banksSeen.insert(first.bank);
        for (const LineFile& entry : first.row) {
            if (entry.list || entry.part != part)
                continue;
            const std::optional<NamedFile> file = LineFiles::namedBy(entry, first.fields);
            if (!file)
                continue;
            Target t = makeTarget(prefix + QStringLiteral("%1 level %2 field %3 (%4)")
                                               .arg(reader.screen)
                                               .arg(reader.level)
                                               .arg(entry.field)
                                               .arg(file->name),
                                  {file->name}, {reader});
            t.namingLines = linesNaming(first, file->name);
            targets.push_back(std::move(t));
        }
    }
    return targets;
}

std::vector<Target> fixedQuestionTargets(const QString& askedPrefix,
                                         const QString& notAskedPrefix) {
    std::vector<Target> targets;
    QSet<QString> seen; // a picture with what its loss means, once: the marks of every screen
    for (const ExerciseScreen& s : exerciseScreens()) {
        const Reader reader{QString::fromLatin1(s.entry.name), 1};
        const FirstQuestion first = firstQuestion(reader, false);
        // Of a run, the picture the screen showed as it opened, else its first.
        QMap<QString, FixedPicture> chosen;
        for (const FixedPicture& picture : first.fixed) {
            if (picture.part != FixedFile::Part::Question ||
                picture.questions == FixedFile::Questions::KindTells)
                continue; // the money on view has a table of its own
            const auto was = chosen.constFind(picture.entry);
            if (was == chosen.cend() ||
                (!first.opening.contains(was->name) && first.opening.contains(picture.name)))
                chosen.insert(picture.entry, picture);
        }
        for (const FixedPicture& picture : std::as_const(chosen)) {
            const QString key =
                picture.name + QLatin1Char('|') + QString::fromUtf8(picture.without);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            const bool asked = picture.questions == FixedFile::Questions::Asked;
            Target t = makeTarget((asked ? askedPrefix : notAskedPrefix) +
                                      QStringLiteral("%1 (%2)").arg(reader.screen, picture.name),
                                  {picture.name}, {reader});
            if (first.line != 0)
                t.namingLines = linesNaming(first, picture.name);
            targets.push_back(std::move(t));
        }
    }
    return targets;
}

QString shownOwnFile(const Reader& reader, const QString& suffix) {
    const FirstQuestion first = firstQuestion(reader, false);
    for (const FixedPicture& file : first.fixed)
        if (file.name.endsWith(suffix) && first.read.contains(file.name))
            return file.name;
    return {};
}

} // namespace Damage
