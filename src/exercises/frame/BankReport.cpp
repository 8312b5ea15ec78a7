/*
 * Builds the Dutch messages about faults in question files and about pictures that could not be
 * shown. faultWords turns each fault into a phrase from the field's name and its problem. message
 * groups the faults by file and then by phrase in the order first met, and lists each phrase's
 * lines through lineList. It names faults up to a cap, counts the remaining lines with
 * unnamedLines and ends with outcomeWords. The remaining functions return fixed sentences or join
 * picture warnings with line messages.
 */
#include "exercises/frame/BankReport.h"

#include "services/DataWarning.h"

#include <map>
#include <set>

namespace BankReport {

namespace {

using Role = BankFields::Role;

// What the field is, with its number: "de vraag (gegeven 1)", "het plaatje (gegeven 1)"; a plain
// value only "gegeven 2".
QString fieldName(const LineFault& fault) {
    // Fields are counted from 0 but shown from 1: field 1 reads "gegeven 2".
    const QString number = QStringLiteral("gegeven %1").arg(fault.field + 1);
    // A name from the line rules takes the place of the role's wording.
    if (fault.name)
        return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(fault.name), number);
    switch (fault.role) {
    case Role::Value:
        return number;
    case Role::Question:
        return QStringLiteral("de vraag (%1)").arg(number);
    case Role::Answer:
        return QStringLiteral("het antwoord (%1)").arg(number);
    case Role::Rank:
        return QStringLiteral("een rangnummer (%1)").arg(number);
    case Role::Choice:
        return QStringLiteral("een keuze (%1)").arg(number);
    case Role::Caption:
        return QStringLiteral("een opschrift (%1)").arg(number);
    case Role::Solution:
        return QStringLiteral("de uitleg (%1)").arg(number);
    }
    // Reached for any role the switch does not list.
    return number;
}

// The most faults a message names one by one, and the most lines or runs of lines it names for
// one fault; the rest are counted.
constexpr int kMostFaultsNamed = 8;
// The cap on parts applies only when a fault's list has more than 30 entries; shorter lists are
// written out whole.
constexpr int kMostPartsNamed = 12;
constexpr int kLongList = 30; // lines; a shorter list is named whole

using Problem = BankFields::Problem;

// What is wrong with the field, after its name: "is leeg".
QString problemWords(const LineFault& fault) {
    switch (fault.problem) {
    case Problem::Empty:
        return QStringLiteral("is leeg");
    case Problem::NotANumber:
        return QStringLiteral("is geen getal");
    case Problem::PlusSign:
        return QStringLiteral("heeft een plusteken: schrijf het getal zonder +");
    case Problem::MinusSign:
        return QStringLiteral("heeft een minteken, en een getal onder nul kan hier niet");
    case Problem::OutOfRange:
        // A step above 1 is named; a step of 1 or less gives only the bounds.
        if (fault.step > 1)
            return QStringLiteral("moet een getal van %1 tot %2 zijn, in stappen van %3")
                .arg(fault.low)
                .arg(fault.high)
                .arg(fault.step);
        return QStringLiteral("moet een getal van %1 tot %2 zijn").arg(fault.low).arg(fault.high);
    case Problem::Repeated:
        return QStringLiteral("komt twee keer voor");
    case Problem::NotAnAmount:
        return QStringLiteral("is geen bedrag zoals 3,5 of 12 of 0,05");
    case Problem::NotAFixedAmount:
        return QStringLiteral("is geen bedrag met twee cijfers na de komma, zoals 15,75");
    case Problem::NotDigits:
        // Equal bounds give one exact count, as in "moet uit 4 cijfers bestaan".
        if (fault.low == fault.high)
            return QStringLiteral("moet uit %1 cijfers bestaan").arg(fault.low);
        return QStringLiteral("moet uit %1 tot %2 cijfers bestaan").arg(fault.low).arg(fault.high);
    case Problem::NotAClockTime:
        return QStringLiteral("is geen tijd die de klok kan tonen, zoals 0705");
    case Problem::NotTypable:
        return QStringLiteral("kan een kind niet intypen");
    case Problem::BlankNotTypable:
        return QStringLiteral("heeft een spatie, en die kan een kind hier niet intypen");
    case Problem::TooLongForBox:
        return QStringLiteral("is te lang voor het antwoordvak");
    case Problem::NotAChoice:
        return QStringLiteral("is geen van de keuzes");
    case Problem::RanksAgainstSizes:
        return QStringLiteral("past niet bij de groottes op de blokjes");
    case Problem::EqualSizes:
        return QStringLiteral("is even groot als een ander blokje");
    case Problem::NotComposable:
        return QStringLiteral("kan een kind met de knoppen niet maken");
    case Problem::NotPayable:
        return QStringLiteral("kan een kind met het geld op het scherm niet gepast betalen");
    case Problem::FewestNotReachable:
        return QStringLiteral("kan een kind met het geld op het scherm niet halen");
    }
    // Reached for any problem the switch does not list.
    return QStringLiteral("klopt niet");
}

// Line numbers of one file, each once.
using LineSet = std::set<int>;

// "• en nog 3 regels met andere fouten": the lines of a file the message counts rather than
// names, each once and none that it named already.
QString unnamedLines(const LineSet& unnamed, const LineSet& named) {
    // Only lines not already named are counted: unnamed {3, 4, 7} with named {4} gives 2, so "en
    // nog 2 regels met andere fouten". An empty result adds nothing.
    int count = 0;
    for (int line : unnamed)
        count += named.count(line) == 0;
    if (count == 0)
        return {};
    if (count == 1)
        return QStringLiteral("\u2022 en nog 1 regel met een andere fout\n");
    return QStringLiteral("\u2022 en nog %1 regels met andere fouten\n").arg(count);
}

// What becomes of the broken lines, said of one line or of more.
QString outcomeWords(Outcome outcome, bool oneLine) {
    switch (outcome) {
    case Outcome::Skipped:
        return oneLine ? QStringLiteral("De oefening slaat die regel over.")
                       : QStringLiteral("De oefening slaat ze over.");
    case Outcome::NoLineLeft:
        return QStringLiteral("Er blijft geen regel over om mee te oefenen.");
    case Outcome::ShownEmpty:
        return oneLine ? QStringLiteral("Die regel blijft leeg op het scherm.")
                       : QStringLiteral("Die regels blijven leeg op het scherm.");
    }
    return {};
}

} // namespace

QString faultWords(const LineFault& fault) {
    switch (fault.what) {
    case LineFault::What::Missing:
        return QStringLiteral("ontbreekt");
    case LineFault::What::TooFewFields:
        return QStringLiteral("heeft te weinig gegevens");
    case LineFault::What::BadField:
    case LineFault::What::Unanswerable:
        // For equal sizes with a known second field, both fields are named one-based; otherwise it
        // falls back to name plus problem.
        if (fault.problem == Problem::EqualSizes && fault.otherField >= 0)
            return QStringLiteral("twee blokjes (gegeven %1 en %2) zijn even groot")
                .arg(fault.field + 1)
                .arg(fault.otherField + 1);
        return QStringLiteral("%1 %2").arg(fieldName(fault), problemWords(fault));
    case LineFault::What::TooLong:
        return QStringLiteral("%1 is te lang voor het scherm").arg(fieldName(fault));
    case LineFault::What::NotText:
        return QStringLiteral("is geen tekst");
    case LineFault::What::Damaged:
        return DataWarning::damagedLineWords();
    case LineFault::What::NoPicture:
        return QStringLiteral("het plaatje \"%1\" ontbreekt of is beschadigd").arg(fault.detail);
    }
    return {};
}

// Example: lines [2, 3, 4, 7, 9, 10] give "2 tot en met 4", "7", "9", "10". A run of two stays as
// two numbers. A run only grows while each line is one more than the one before it.
QString lineList(const std::vector<int>& lines) {
    // Runs of three or more lines in a row are named as a range.
    QStringList parts;
    int unnamed = 0;
    for (size_t i = 0; i < lines.size();) {
        size_t end = i;
        while (end + 1 < lines.size() && lines[end + 1] == lines[end] + 1)
            ++end;
        const int count = int(end - i + 1);
        // Once 12 parts are written and the list has more than 30 entries, every later run is only
        // added to the count shown as "nog N andere".
        if (parts.size() >= kMostPartsNamed && lines.size() > size_t(kLongList))
            unnamed += count;
        else if (count >= 3)
            parts << QStringLiteral("%1 tot en met %2").arg(lines[i]).arg(lines[end]);
        else
            for (size_t k = i; k <= end; ++k)
                parts << QString::number(lines[k]);
        i = end + 1;
    }
    if (unnamed > 0)
        parts << QStringLiteral("nog %1 andere").arg(unnamed);
    // The singular "regel" is used only for a list of exactly one entry.
    return (lines.size() > 1 ? QStringLiteral("regels ") : QStringLiteral("regel ")) +
           DataWarning::listed(parts);
}

QString message(const std::vector<LineFault>& faults, Outcome outcome) {
    // When broken lines are shown empty, the message speaks of the file rather than the question
    // file.
    const QString noun = outcome == Outcome::ShownEmpty ? QStringLiteral("Het bestand")
                                                        : QStringLiteral("Het vragenbestand");
    // file → (what is wrong → the lines), each in the order first met
    QStringList files;
    // wordsOf keeps each file's distinct phrases, linesOf keeps every line per file and phrase,
    // and brokenLines holds the distinct file-and-line pairs that choose singular or plural at the
    // end.
    std::map<QString, QStringList> wordsOf;
    std::map<std::pair<QString, QString>, std::vector<int>> linesOf;
    std::set<std::pair<QString, int>> brokenLines;
    for (const LineFault& fault : faults) {
        const QString words = faultWords(fault);
        if (!files.contains(fault.file))
            files << fault.file;
        if (!wordsOf[fault.file].contains(words))
            wordsOf[fault.file] << words;
        linesOf[{fault.file, words}].push_back(fault.line);
        brokenLines.insert({fault.file, fault.line});
    }
    QString text;
    int named = 0;
    // These two phrases are built from dummy faults only to compare against, because neither
    // phrase uses any field of the fault.
    const QString missing = faultWords({QString(), 1, LineFault::What::Missing});
    const QString notText = faultWords({QString(), 1, LineFault::What::NotText});
    for (const QString& file : files) {
        const QStringList& words = wordsOf[file];
        // A file whose only phrase is "missing" and whose first such line is 1 is reported whole,
        // with no line list.
        if (words == QStringList{missing} && linesOf[{file, missing}].front() == 1) {
            text += QStringLiteral("%1 \"%2\" ontbreekt of is leeg.\n").arg(noun, file);
            continue; // a file read beside the bank that gives no line at all
        }
        if (words == QStringList{notText}) {
            text += DataWarning::notTextWords(noun, file) + QLatin1Char('\n');
            continue; // the file as a whole, never line by line
        }
        // One line means one phrase on one recorded line; anything else gets the plural heading.
        const bool oneLine = words.size() == 1 && linesOf[{file, words.first()}].size() == 1;
        text += QStringLiteral("%1 \"%2\" heeft %3:\n")
                    .arg(noun, file,
                         oneLine ? QStringLiteral("een regel die niet klopt")
                                 : QStringLiteral("regels die niet kloppen"));
        // Every file names at least its first fault; once the message is long, the rest of a
        // file's broken lines are counted under it.
        LineSet namedLines;
        LineSet unnamed;
        for (const QString& what : words) {
            const std::vector<int>& lines = linesOf[{file, what}];
            // named is counted across all files. Each file's first phrase is always written, and
            // later phrases only while fewer than 8 have been written. With 9 phrases in one file,
            // the ninth's lines go to the unnamed count.
            if (what == words.first() || named < kMostFaultsNamed) {
                ++named;
                text += QStringLiteral("\u2022 %1: %2\n").arg(lineList(lines), what);
                namedLines.insert(lines.begin(), lines.end());
            } else {
                unnamed.insert(lines.begin(), lines.end());
            }
        }
        text += unnamedLines(unnamed, namedLines);
    }
    // One distinct broken line in all files gives the singular outcome sentence.
    return text + outcomeWords(outcome, brokenLines.size() == 1) +
           QStringLiteral(" Vraag je juf of meester om hulp.");
}

// Picture names are grouped by the sentence about what is lost without them, each group and each
// name once, in the order first met. An empty sentence adds only the picture warning.
QString unseenPictures(const std::vector<UnseenPicture>& pictures) {
    QStringList losses;
    std::map<QString, QStringList> namesOf;
    for (const UnseenPicture& picture : pictures) {
        if (!losses.contains(picture.without))
            losses << picture.without;
        QStringList& names = namesOf[picture.without];
        if (!names.contains(picture.name))
            names << picture.name;
    }
    QStringList sentences;
    for (const QString& without : losses) {
        sentences << DataWarning::unseenPictures(namesOf[without]);
        if (!without.isEmpty())
            sentences << without;
    }
    return sentences.join(QLatin1Char(' '));
}

QString nothingAsked() {
    return QStringLiteral("Daarom kan de oefening niet beginnen.");
}

// When either part is empty, the other is returned alone; the help request is added only when
// pictures stand without line faults, since line messages already end with it.
QString withPictures(const QString& pictures, const QString& lines) {
    if (pictures.isEmpty())
        return lines;
    if (lines.isEmpty())
        return pictures + QStringLiteral(" Vraag je juf of meester om hulp.");
    return pictures + QLatin1Char('\n') + lines;
}

// Used when the question file itself is absent, as opposed to message's case of a file read beside
// the bank.
QString missingMessage(const QString& file) {
    return QStringLiteral("Het vragenbestand \"%1\" ontbreekt. Vraag je juf of meester om hulp.")
        .arg(file);
}

QString notTextMessage(const QString& file) {
    return DataWarning::notTextWords(QStringLiteral("Het vragenbestand"), file) +
           QStringLiteral(" Vraag je juf of meester om hulp.");
}

QString emptyMessage(const QString& file) {
    return QStringLiteral("Het vragenbestand \"%1\" is leeg. Vraag je juf of meester om hulp.")
        .arg(file);
}

} // namespace BankReport
