// The bank of a series, read and checked whole when it starts, and the texts of its lines:
// measured then, shown only at their moment.
#include "exercises/frame/ExerciseForm.h"

#include "exercises/frame/BankReport.h"
#include "services/DataWarning.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QLabel>

bool ExerciseForm::checkBank() {
    if (bank_.level1File.isEmpty())
        return true; // the screen makes its own questions
    const BankFields::Rules rules = bankRules();
    const QString file = QuestionBankPath.section(QLatin1Char('/'), -1);
    checked_ = CheckedBank::read(
        QuestionBankPath, bank_.lastLine, [&](int line, const QStringList& fields) {
            if (const auto fault = BankFields::check(fields, rules, bank_.fields))
                return std::optional(lineFaultOf(*fault, rules, file, line));
            return textFault(line, fields);
        });
    if (checked_.missing()) {
        DataWarning::show(BankReport::missingMessage(file));
        return false;
    }
    kindCheckBank(checked_);
    const std::vector<LineFault> faults = checked_.faults();
    if (!checked_.hasGoodLine()) {
        DataWarning::show(checked_.empty() ? BankReport::emptyMessage(file)
                                           : BankReport::message(faults, false));
        return false;
    }
    if (!faults.empty())
        DataWarning::showOnce(QuestionBankPath, BankReport::message(faults, true));
    CurrentLine = checked_.firstGoodFrom(CurrentLine);
    return true;
}

namespace {
std::optional<QSize> sizeWithin(const FileText& text) {
    if (!text.within)
        return std::nullopt;
    const QRect& r = *text.within;
    return Twips::rect(r.x(), r.y(), r.width(), r.height()).size();
}
} // namespace

std::optional<LineFault> ExerciseForm::textFault(int line, const QStringList& fields) const {
    const FileTexts texts = kindFileTexts(fields);
    for (const FileText& text : texts.items())
        if (!fileTextFits(text.control, text.text, sizeWithin(text)))
            return LineFault{QuestionBankPath.section(QLatin1Char('/'), -1), line,
                             LineFault::What::TooLong, text.field, text.role};
    return std::nullopt;
}

void ExerciseForm::showFileTexts(FileText::When when) {
    const FileTexts texts = kindFileTexts(QuestionFields);
    for (const FileText& text : texts.items()) {
        if (text.when != when)
            continue;
        auto* label = qobject_cast<QLabel*>(text.control);
        if (label && text.within) {
            const QRect& r = *text.within;
            label->setGeometry(Twips::rect(r.x(), r.y(), r.width(), r.height()));
        }
        setFileText(text.control, text.text);
        if (label && text.within)
            label->adjustSize();
    }
}

// A text that comes on view later is not left behind from an earlier question.
void ExerciseForm::clearFileTexts(FileText::When when) {
    const FileTexts texts = kindFileTexts(QuestionFields);
    for (const FileText& text : texts.items())
        if (text.when == when)
            setFileText(text.control, QString());
}
