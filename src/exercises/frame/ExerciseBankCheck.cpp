// The bank of a series, read and checked whole when it starts, and the texts of its lines:
// measured then, shown only at their moment.
#include "exercises/frame/ExerciseForm.h"

#include "exercises/frame/BankReport.h"
#include "platform/Paths.h"
#include "services/DataWarning.h"
#include "ui/Controls.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

#include <QDir>
#include <QLabel>

bool ExerciseForm::checkBank() {
    if (bank_.level1File.isEmpty())
        return kindCanAsk(); // the screen makes its own questions
    const QString file = Paths::fileNameOf(QuestionBankPath);
    const CheckedBank::LineCheck fieldFault =
        CheckedBank::byRules(bankRules(), QuestionBankPath, bank_.fields);
    checked_ =
        CheckedBank::read(QuestionBankPath, bank_.lastLine, [&](int line, QStringList& fields) {
            if (auto fault = fieldFault(line, fields))
                return fault;
            return textFault(file, line, fields);
        });
    if (checked_.missing() || checked_.notText()) {
        DataWarning::show(checked_.missing() ? BankReport::missingMessage(file)
                                             : BankReport::notTextMessage(file));
        return false;
    }
    if (const int field = bank_.questionPicture; field >= 0)
        refuseLinesWithoutPicture(checked_, [field](const QStringList& fields) {
            return std::vector<LinePicture>{linePicture(field, fields.value(field))};
        });
    kindCheckBank(checked_);
    const std::vector<LineFault> faults = checked_.faults();
    if (!checked_.hasGoodLine()) {
        DataWarning::show(BankReport::withPictures(
            unseenPicturesWords(false),
            checked_.empty() ? BankReport::emptyMessage(file)
                             : BankReport::message(faults, BankReport::Outcome::NoLineLeft)));
        return false;
    }
    QString lines;
    if (!faults.empty()) {
        lines = BankReport::message(faults, BankReport::Outcome::Skipped);
        if (!DataWarning::firstTime(QuestionBankPath, lines))
            lines.clear();
    }
    const QString pictures = unseenPicturesWords(true);
    if (!pictures.isEmpty() || !lines.isEmpty())
        DataWarning::show(BankReport::withPictures(pictures, lines));
    CurrentLine = checked_.firstGoodFrom(CurrentLine);
    return true;
}

// What the box says of the kind's own pictures that cannot be shown: each is named once in a
// run, or (`onlyNew` false, when nothing can be asked) every one of them again.
QString ExerciseForm::unseenPicturesWords(bool onlyNew) const {
    const UnseenPictures unseen = kindUnseenPictures();
    QStringList named;
    for (const QString& name : unseen.names)
        if (DataWarning::firstTime(name, QStringLiteral("plaatje")) || !onlyNew)
            named << name;
    if (named.isEmpty())
        return {};
    return BankReport::unseenPictures(named) + QLatin1Char(' ') + unseen.consequence;
}

LinePicture linePicture(int field, const QString& written) {
    if (written.trimmed().isEmpty())
        return {field, QString(), QString()};
    if (QDir::isAbsolutePath(written))
        return {field, written, written};
    const QString name = Paths::normalised(written);
    return {field, Paths::underCurrent(name), name};
}

Picture ExerciseForm::bankPicture(const QString& written) {
    const LinePicture picture = linePicture(0, written);
    return picture.path.isEmpty() ? Picture() : Picture::load(picture.path);
}

void ExerciseForm::refuseLinesWithoutPicture(
    CheckedBank& bank,
    const std::function<std::vector<LinePicture>(const QStringList& fields)>& picturesOf) {
    for (int line = 1; line <= bank_.lastLine; ++line) {
        if (!bank.good(line))
            continue;
        for (const LinePicture& picture : picturesOf(bank.fields(line))) {
            // A blank field names no picture: its own rule speaks for it.
            if (picture.path.isEmpty() || Pictures::readable(picture.path))
                continue;
            LineFault fault{bank.fileName(), line, LineFault::What::NoPicture, picture.field};
            fault.detail = picture.name;
            bank.refuse(fault);
            break;
        }
    }
}

namespace {
std::optional<QSize> sizeWithin(const FileText& text) {
    if (!text.within)
        return std::nullopt;
    return Twips::rect(*text.within).size();
}
} // namespace

std::optional<LineFault> ExerciseForm::textFault(const QString& file, int line,
                                                 const QStringList& fields) const {
    const FileTexts texts = kindFileTexts(fields);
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
        if (auto* label = qobject_cast<QLabel*>(text.control); label && text.within)
            showFileTextWithin(label, *text.within, text.text(label->font()));
        else
            setFileText(text.control, text.text);
    }
}

void ExerciseForm::showFileTextWithin(QLabel* label, const QRect& twips, const QString& text) {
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
