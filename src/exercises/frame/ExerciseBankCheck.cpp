// The bank of a series, read and checked whole when it starts, and the texts of its lines:
// measured then, shown only at their moment.
#include "exercises/frame/ExerciseForm.h"

#include "exercises/frame/BankReport.h"
#include "platform/Paths.h"
#include "services/DataWarning.h"
#include "ui/Controls.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

#include <QLabel>
#include <algorithm>
#include <set>
#include <utility>

namespace {
// The faults of the lines no reader has named yet in this run, every fault of such a line; from
// now on they are named. A line of a list that another screen shows too (the money of
// "schaal6.txt") is named by whichever screen meets it first.
std::vector<LineFault> notYetNamed(const std::vector<LineFault>& faults) {
    // The set holds the lines admitted in this call. `lineFirstTime` is asked only while a line is
    // not yet in it; once a line is admitted, its further faults in this list are kept without
    // asking again.
    std::set<std::pair<QString, int>> lines;
    std::vector<LineFault> unnamed;
    for (const LineFault& fault : faults) {
        const std::pair<QString, int> line(fault.file, fault.line);
        if (lines.count(line) || DataWarning::lineFirstTime(fault.file, fault.line)) {
            lines.insert(line);
            unnamed.push_back(fault);
        }
    }
    return unnamed;
}
} // namespace

// Returns whether the series can start. The order matters: pictures every question needs are
// tested first, then screens without a bank, then the bank is read, refused further, and only then
// are its faults gathered.
bool ExerciseForm::checkBank() {
    // A picture every question needs, that cannot be shown: nothing is asked.
    const std::vector<FixedPicture> unseen = unseenFixedPictures();
    // Here the pictures are named even if named before (`onlyNew` false), since no question will
    // be asked.
    if (std::any_of(unseen.begin(), unseen.end(), [](const FixedPicture& picture) {
            return picture.questions == FixedFile::Questions::NotAsked;
        })) {
        DataWarning::show(BankReport::withPictures(
            unseenPicturesWords(unseen, {}, false) + QLatin1Char(' ') + BankReport::nothingAsked(),
            QString()));
        return false;
    }
    if (bank_.level1File.isEmpty()) {
        // The screen makes its own questions: what it says of them and of the fixed pictures
        // comes in one message.
        const OwnQuestions own = kindCanAsk();
        // Only pictures not yet named in this run are mentioned; an empty message shows no
        // warning.
        const QString pictures = unseenPicturesWords(unseen, {}, true);
        if (!pictures.isEmpty() || !own.message.isEmpty())
            DataWarning::show(BankReport::withPictures(pictures, own.message));
        return own.canAsk;
    }
    const QString file = Paths::fileNameOf(QuestionBankPath);
    // The rule check is built once, outside the lambda. Text fit is measured only on lines the
    // field rules passed, with their fields already rewritten by `asRead`.
    const CheckedBank::LineCheck fieldFault =
        CheckedBank::byRules(bankRules(), QuestionBankPath, bank_.fields);
    checked_ =
        CheckedBank::read(QuestionBankPath, bank_.lastLine, [&](int line, QStringList& fields) {
            if (auto fault = fieldFault(line, fields))
                return fault;
            return textFault(file, line, fields);
        });
    // A missing or non-text file names no lines, only the file.
    if (checked_.missing() || checked_.notText()) {
        DataWarning::show(BankReport::withPictures(unseenPicturesWords(unseen, {}, true),
                                                   checked_.missing()
                                                       ? BankReport::missingMessage(file)
                                                       : BankReport::notTextMessage(file)));
        return false;
    }
    // Lines are refused before `faults()` is taken, so their NoPicture and kind faults reach the
    // message and the series skips those lines.
    refuseLinesWithoutFiles(checked_);
    kindCheckBank(checked_);
    const std::vector<LineFault> faults = checked_.faults();
    // With no good line left, every fault is named, not only new ones. A file with no line at all
    // gets its own message instead.
    if (!checked_.hasGoodLine()) {
        DataWarning::show(BankReport::withPictures(
            unseenPicturesWords(unseen, kindUnseenPictures(), false),
            checked_.empty() ? BankReport::emptyMessage(file)
                             : BankReport::message(faults, BankReport::Outcome::NoLineLeft)));
        return false;
    }
    // Skipped lines are named only the first time in the run.
    const std::vector<LineFault> unnamed = notYetNamed(faults);
    const QString lines =
        unnamed.empty() ? QString() : BankReport::message(unnamed, BankReport::Outcome::Skipped);
    const QString pictures = unseenPicturesWords(unseen, kindUnseenPictures(), true);
    if (!pictures.isEmpty() || !lines.isEmpty())
        DataWarning::show(BankReport::withPictures(pictures, lines));
    // `CurrentLine` stays if good; otherwise it moves to the next good line, wrapping round.
    CurrentLine = checked_.firstGoodFrom(CurrentLine);
    return true;
}

QString ExerciseForm::unseenPicturesWords(const std::vector<FixedPicture>& unseenFixed,
                                          const UnseenPictures& kinds, bool onlyNew) {
    // Each fixed picture carries its own UTF-8 consequence; every picture a screen kind reports
    // shares the one consequence.
    std::vector<BankReport::UnseenPicture> unseen;
    for (const FixedPicture& picture : unseenFixed)
        unseen.push_back({picture.name, QString::fromUtf8(picture.without)});
    for (const QString& name : kinds.names)
        unseen.push_back({name, kinds.consequence});
    std::vector<BankReport::UnseenPicture> named;
    for (const BankReport::UnseenPicture& picture : unseen)
        if (DataWarning::pictureFirstTime(picture.name) || !onlyNew)
            named.push_back(picture);
    return BankReport::unseenPictures(named);
}

std::vector<FixedPicture> ExerciseForm::unseenFixedPictures() const {
    std::vector<FixedPicture> unseen;
    for (const FixedPicture& picture : fixedPictures())
        if (picture.part == FixedFile::Part::Question &&
            picture.questions != FixedFile::Questions::KindTells &&
            !Pictures::readable(picture.path))
            unseen.push_back(picture);
    return unseen;
}

Picture ExerciseForm::linePicture(int field, const QStringList& fields, const char* list) const {
    for (const LineFile& file : bank_.lineFiles) {
        // The first line file for this field whose list matches decides; a line naming no file
        // gives an empty picture.
        if (file.field != field || !LineFiles::readFrom(file, list))
            continue;
        const std::optional<NamedFile> named = LineFiles::namedBy(file, fields);
        return named ? Picture::load(named->path) : Picture();
    }
    Q_ASSERT_X(false, "ExerciseForm::linePicture", "a field the screen's row does not state");
    return Picture();
}

void ExerciseForm::refuseLinesWithoutFiles(CheckedBank& bank, const char* list) const {
    for (int line = 1; line <= bank.lineCount(); ++line) {
        if (!bank.good(line))
            continue;
        for (const NamedFile& file : LineFiles::namedOn(bank_.lineFiles, bank.fields(line), list)) {
            // Only a question-part file that cannot be read refuses the line. The first such file
            // names the fault with its field and picture, and the loop stops since the line is
            // then broken.
            if (file.part != LineFile::Part::Question || Pictures::readable(file.path))
                continue;
            LineFault fault{bank.fileName(), line, LineFault::What::NoPicture, file.field};
            fault.detail = file.name;
            bank.refuse(fault);
            break;
        }
    }
}

QStringList ExerciseForm::fixedFiles() const {
    QStringList files;
    // Bank files and other data files get the `Data/` folder; pictures keep the names they carry.
    for (const QString& bank : {bank_.level1File, bank_.level2File})
        if (!bank.isEmpty())
            files << QStringLiteral("Data/") + bank;
    for (const QString& other : otherDataFiles())
        files << QStringLiteral("Data/") + other;
    for (const FixedPicture& picture : fixedPictures())
        files << picture.name;
    return files;
}

namespace {
std::optional<QSize> sizeWithin(const FileText& text) {
    // No bounding rectangle means the text is measured without a size limit.
    if (!text.within)
        return std::nullopt;
    return Twips::rect(*text.within).size();
}
} // namespace

std::optional<LineFault> ExerciseForm::textFault(const QString& file, int line,
                                                 const QStringList& fields) const {
    const FileTexts texts = kindFileTexts(fields);
    // The first text that does not fit where the screen shows it makes the line TooLong, with that
    // text's field, role and teacher's name.
    for (const FileText& text : texts.items())
        if (!fileTextFits(text.control, text.text, sizeWithin(text)))
            return LineFault{file,       line,      LineFault::What::TooLong,
                             text.field, text.role, BankFields::nameOf(bankRules(), text.field)};
    return std::nullopt;
}

void ExerciseForm::showFileTexts(FileText::When when) {
    const FileTexts texts = kindFileTexts(QuestionFields);
    for (const FileText& text : texts.items()) {
        if (text.when != when)
            continue;
        // A label with a bounding rectangle gets its text measured in its own font and is placed
        // there; any other control just gets the text.
        if (auto* label = qobject_cast<QLabel*>(text.control); label && text.within)
            showFileTextWithin(label, *text.within, text.text(label->font()));
        else
            setFileText(text.control, text.text);
    }
}

void ExerciseForm::showFileTextWithin(QLabel* label, const QRect& twips, const QString& text) {
    // The label is placed first so that `adjustSize` keeps its top-left and fits its size to the
    // new text.
    label->setGeometry(Twips::rect(twips));
    setFileText(label, text);
    label->adjustSize();
}

// A text that comes on view later is not left behind from an earlier question.
void ExerciseForm::clearFileTexts(FileText::When when) {
    const FileTexts texts = kindFileTexts(QuestionFields);
    for (const FileText& text : texts.items())
        if (text.when == when)
            setFileText(text.control, QString());
}
