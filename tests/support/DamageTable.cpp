#include "DamageTable.h"

#include "AppFixture.h"
#include "ChildAnswers.h"
#include "FakeSeams.h"
#include "exercises/frame/ExerciseForm.h"
#include "info/LadderScreen.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace Damage {

namespace {

const QString kZorvali = QStringLiteral("Zorvali");

bool usable(QWidget* w) {
    return w && w->isVisibleTo(w->window()) && w->isEnabled();
}

QStringList exerciseScreenNames() {
    QStringList names;
    for (const ExerciseScreen& screen : exerciseScreens())
        names << QString::fromLatin1(screen.entry.name);
    return names;
}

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
    for (const BankFields::Rule& rule : rules) {
        QString outside;
        switch (rule.kind) {
        case BankFields::Kind::Text:
        case BankFields::Kind::Read:
            continue;
        case BankFields::Kind::Typed:
        case BankFields::Kind::TypedForms:
        case BankFields::Kind::Choice:
        case BankFields::Kind::Composed:
            continue; // answers: their own damages break them
        case BankFields::Kind::Integer:
        case BankFields::Kind::SizeRanks:
            outside = QString::number(rule.high + std::max(rule.step, 1));
            break;
        case BankFields::Kind::Amount:
            outside = QStringLiteral("-3");
            break;
        case BankFields::Kind::FixedAmount:
            outside = QStringLiteral("-3,00");
            break;
        case BankFields::Kind::Digits:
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
        if (!bank.level2File.isEmpty() && form->options().levels)
            addRead(*form, bank.level2File, 2);
        for (const QString& file : form->otherDataFiles()) {
            addRead(*form, file, 1);
            if (form->options().levels)
                addRead(*form, file, 2);
        }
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

bool isTextFile(const Target& t) {
    return t.text && t.files.first().endsWith(QLatin1String(".txt"));
}

bool readByExercise(const Target& t) {
    for (const Reader& r : t.readers)
        if (findExercise(r.screen))
            return true;
    return false;
}

QStringList stagedFiles(const QStringList& folders, const QStringList& patterns) {
    QStringList files;
    const QDir stage(qEnvironmentVariable("ZORVALI_STAGE"));
    for (const QString& folder : folders)
        for (const QString& file : QDir(stage.filePath(folder)).entryList(patterns, QDir::Files))
            files << folder + QLatin1Char('/') + file;
    return files;
}

Target target(const QString& label, const QStringList& files, std::vector<Reader> readers,
              bool text = false) {
    Target t;
    t.label = label;
    t.files = files;
    t.text = text;
    t.readers = std::move(readers);
    return t;
}

std::vector<Reader> everyScreen() {
    std::vector<Reader> readers{{QStringLiteral("frmMenu"), 1}};
    for (const QString& name : exerciseScreenNames() + infoScreens())
        readers.push_back({name, 1});
    return readers;
}

QString rewriteLines(const QByteArray& original, const std::function<void(QStringList&)>& edit,
                     int lines) {
    QStringList all = TextFile::linesOf(original);
    for (int i = 0; i < all.size() && i < lines; ++i) {
        QStringList fields = TextFile::splitFields(all[i]);
        edit(fields);
        all[i] = fields.join(QLatin1Char('|'));
    }
    return all.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void takeTitles(const FakeSeams& fakes, qsizetype& from, QStringList& titles,
                QStringList* texts = nullptr) {
    for (; from < fakes.boxes.shown.size(); ++from) {
        titles << fakes.boxes.shown[from].title;
        if (texts)
            *texts << fakes.boxes.shown[from].text;
    }
}

// What a screen shows in its labels, buttons and boxes, each under its control's name.
QStringList shownTexts(QWidget* form) {
    QStringList texts;
    auto take = [&texts, form](QWidget* w, const QString& text) {
        if (w->isVisibleTo(form) && !text.isEmpty())
            texts << w->objectName() + QLatin1Char('=') + text;
    };
    for (QLabel* l : form->findChildren<QLabel*>())
        take(l, l->text());
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        take(b, b->text());
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        take(e, e->text());
    texts.sort();
    return texts;
}

// The first rule of the declarations of the kind, if any.
const BankFields::Rule* ruleOf(const Target& target, BankFields::Kind kind,
                               bool withFilter = false) {
    for (const BankFields::Rule& rule : target.rules)
        if (rule.kind == kind && (!withFilter || rule.keyFilter))
            return &rule;
    return nullptr;
}

// The first rule of typed answers, one text each or accepted forms of some.
const BankFields::Rule* typedRule(const Target& target, bool withFilter = false) {
    const BankFields::Rule* forms = ruleOf(target, BankFields::Kind::TypedForms, withFilter);
    return forms ? forms : ruleOf(target, BankFields::Kind::Typed, withFilter);
}

// The fields that hold the forms of the first answer of a typed rule: every one of them must
// be broken before the answer is.
QList<int> formsOfFirstAnswer(const BankFields::Rule& rule) {
    if (rule.kind != BankFields::Kind::TypedForms)
        return {rule.first};
    QList<int> fields;
    for (int field = rule.first; field <= rule.last; field += std::max(rule.boxes, 1))
        fields << field;
    return fields;
}

// Every line that holds the fields the declarations name, edited; nothing without an edit.
QByteArray withEveryLine(const QByteArray& original, const Target& target,
                         const std::function<void(QStringList&)>& edit) {
    const int needed = BankFields::fieldsNeeded(target.rules, 0);
    return rewriteLines(
               original,
               [&](QStringList& fields) {
                   if (edit && fields.size() >= needed)
                       edit(fields);
               },
               100000)
        .toUtf8();
}

// Every line with one answer made unanswerable the way `kind` says.
QByteArray unanswerable(const QByteArray& original, Kind kind, const Target& target) {
    using BankFields::Kind;
    const BankFields::Rule* rule = nullptr;
    std::function<void(QStringList&)> edit;
    switch (kind) {
    case Damage::Kind::RefusedByFilter:
        rule = typedRule(target, true);
        edit = [rule](QStringList& f) {
            for (int field : formsOfFirstAnswer(*rule))
                f[field] = QStringLiteral("1/5");
        };
        break;
    case Damage::Kind::TooLongForBox:
        rule = typedRule(target);
        edit = [rule](QStringList& f) {
            for (int field : formsOfFirstAnswer(*rule))
                f[field] = QString(rule->high + 1, u'1');
        };
        break;
    case Damage::Kind::InNoChoice:
        rule = ruleOf(target, Kind::Choice);
        edit = [rule](QStringList& f) { f[rule->first] = f[rule->from] + QLatin1Char(' '); };
        break;
    case Damage::Kind::RanksDisagree:
        rule = ruleOf(target, Kind::SizeRanks);
        edit = [rule](QStringList& f) { f.swapItemsAt(rule->first, rule->first + 1); };
        break;
    case Damage::Kind::NotComposable:
        rule = ruleOf(target, Kind::Composed);
        edit = [rule](QStringList& f) { f[rule->first] = QStringLiteral("20 minuten over"); };
        break;
    case Damage::Kind::EmptyReadText: {
        rule = ruleOf(target, Kind::Read);
        bool blank = false; // every other line holds blanks only
        edit = [rule, blank](QStringList& f) mutable {
            f[rule->first] = blank ? QStringLiteral("  ") : QString();
            blank = !blank;
        };
        break;
    }
    default:
        return original;
    }
    return withEveryLine(original, target, rule ? edit : nullptr);
}

bool readAsNumber(BankFields::Kind kind) {
    using BankFields::Kind;
    return kind == Kind::Integer || kind == Kind::SizeRanks || kind == Kind::Amount ||
           kind == Kind::FixedAmount || kind == Kind::ClockTime;
}

// A number as a teacher may write it: blanks around it, and a leading zero where its form has
// room for one (a clock time's four digits have none).
QString looseNumber(const QString& number, BankFields::Kind kind) {
    if (kind == BankFields::Kind::ClockTime)
        return QLatin1Char(' ') + number + QLatin1Char(' ');
    QString loose = number;
    loose.insert(loose.startsWith(QLatin1Char('-')) ? 1 : 0, QLatin1Char('0'));
    return QLatin1Char(' ') + loose + QStringLiteral("  ");
}

// Every number field written loosely, every text that is only shown after the verdict with a
// blank behind it.
void withLooseNumbers(QStringList& fields, BankFields::Rules rules) {
    for (const BankFields::Rule& rule : rules)
        for (int i = rule.first; i <= rule.last && i < fields.size(); ++i) {
            if (readAsNumber(rule.kind))
                fields[i] = looseNumber(fields[i], rule.kind);
            else if (rule.kind == BankFields::Kind::Text && rule.role == BankFields::Role::Solution)
                fields[i] += QLatin1Char(' ');
        }
}

// Every typed answer with a filter that turns a point into a comma, written with points.
void withPointForms(QStringList& fields, BankFields::Rules rules) {
    for (const BankFields::Rule& rule : rules)
        if ((rule.kind == BankFields::Kind::Typed || rule.kind == BankFields::Kind::TypedForms) &&
            rule.keyFilter)
            for (int i = rule.first; i <= rule.last && i < fields.size(); ++i)
                fields[i].replace(QLatin1Char(','), QLatin1Char('.'));
}

bool isQuantity(const QString& caption) {
    return !caption.isEmpty() && caption.front().isDigit();
}

// The captions a size-ranks rule ranks, in place in a line.
template <class Edit>
void forEachCaption(QStringList& fields, const BankFields::Rule& rule, Edit edit) {
    for (int i = rule.from; i <= rule.to && i < fields.size(); ++i)
        edit(fields[i], i - rule.from);
}

// "9,5 ha" as "9.5 ha"; a line without a decimal comma writes its shortest quantity "95.0 ha".
void withDecimalPoints(QStringList& fields, const BankFields::Rule& rule) {
    bool changed = false;
    QString* shortest = nullptr;
    forEachCaption(fields, rule, [&](QString& caption, int) {
        if (!isQuantity(caption))
            return;
        changed = changed || caption.contains(QLatin1Char(','));
        caption.replace(QLatin1Char(','), QLatin1Char('.'));
        if (!shortest || caption.size() < shortest->size())
            shortest = &caption;
    });
    const qsizetype blank = shortest ? shortest->indexOf(QLatin1Char(' ')) : -1;
    if (!changed && blank > 0)
        shortest->insert(blank, QStringLiteral(".0"));
}

// An other form of each answer that the box cannot take: the unit behind the number where the
// key filter takes digits only ("4,67 m"), else too long for the box ("3 graden").
QString untypableLike(const QString& form, const BankFields::Rule& rule) {
    if (!rule.keyFilter) {
        QString longer = form + QStringLiteral(" graden");
        while (longer.size() <= rule.high)
            longer += QStringLiteral(" graden");
        return longer;
    }
    return form + QStringLiteral(" m");
}

void editOtherForms(QStringList& fields, const BankFields::Rule& rule,
                    const std::function<QString(const QString& first)>& other) {
    const int boxes = std::max(rule.boxes, 1);
    for (int field = rule.first + boxes; field <= rule.last && field < fields.size(); ++field)
        fields[field] = other(fields[(field - rule.first) % boxes + rule.first]);
}

// The line as a word processor writes it: a minus sign and a no-break space in the answers, a
// dash for every hyphen in the other texts.
void withLookAlikes(QStringList& fields, const BankFields::Rule& rule) {
    for (int i = 0; i < fields.size(); ++i) {
        if (i >= rule.first && i <= rule.last) {
            fields[i].replace(QLatin1Char('-'), QChar(0x2212));
            fields[i].replace(QLatin1Char(' '), QChar(0x00A0));
        } else {
            fields[i].replace(QLatin1Char('-'), QChar(i % 2 ? 0x2014 : 0x2013));
        }
    }
}

// Every line written the way `kind` says teachers write what a child can still answer, or, for
// RanksAgainstReadable, the way that a child never can.
QByteArray asTeachersWrite(const QByteArray& original, Kind kind, const Target& target) {
    using BankFields::Kind;
    const BankFields::Rule* ranks = ruleOf(target, Kind::SizeRanks);
    const BankFields::Rule* typed = typedRule(target);
    const BankFields::Rule* rule = ranks;
    std::function<void(QStringList&)> edit;
    switch (kind) {
    case Damage::Kind::DecimalPoint:
        edit = [ranks](QStringList& f) { withDecimalPoints(f, *ranks); };
        break;
    case Damage::Kind::PowerAsDigit:
        edit = [ranks](QStringList& f) {
            forEachCaption(f, *ranks, [](QString& c, int) {
                c.replace(QChar(0x00B2), u'2').replace(QChar(0x00B3), u'3');
            });
        };
        break;
    case Damage::Kind::LooseBlanks:
        edit = [ranks](QStringList& f) {
            static const QString kBlanks[] = {QString(QChar(0x00A0)), QStringLiteral("  ")};
            forEachCaption(f, *ranks, [](QString& c, int i) {
                if (isQuantity(c))
                    c.replace(QLatin1Char(' '), kBlanks[i % 2]);
            });
        };
        break;
    case Damage::Kind::UnreadableCaption:
        edit = [ranks](QStringList& f) { f[ranks->from].prepend(u'±'); };
        break;
    case Damage::Kind::RanksAgainstReadable:
        edit = [ranks](QStringList& f) {
            forEachCaption(f, *ranks, [](QString& c, int i) {
                if (i >= 2)
                    c.prepend(u'±');
            });
            f.swapItemsAt(ranks->first, ranks->first + 1);
        };
        break;
    case Damage::Kind::UntypableForms:
        rule = typed;
        edit = [typed](QStringList& f) {
            editOtherForms(f, *typed,
                           [typed](const QString& first) { return untypableLike(first, *typed); });
        };
        break;
    case Damage::Kind::EmptyForms:
        rule = typed;
        edit = [typed](QStringList& f) {
            editOtherForms(f, *typed, [](const QString&) { return QString(); });
        };
        break;
    case Damage::Kind::LookAlikes:
        rule = typed;
        edit = [typed](QStringList& f) { withLookAlikes(f, *typed); };
        break;
    case Damage::Kind::PointForms:
        rule = typed;
        edit = [&target](QStringList& f) { withPointForms(f, target.rules); };
        break;
    case Damage::Kind::LooseNumbers:
        rule = target.rules.empty() ? nullptr : &target.rules.front();
        edit = [&target](QStringList& f) { withLooseNumbers(f, target.rules); };
        break;
    default:
        return original;
    }
    return withEveryLine(original, target, rule ? edit : nullptr);
}

// The file saved as UTF-16, as a word processor does when asked for "Unicode".
QByteArray inUtf16(const QByteArray& original) {
    const QString text = QString::fromUtf8(original);
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// The file with a megabyte of binary junk behind its last line.
QByteArray withJunkBehind(const QByteArray& original) {
    std::mt19937 random(7);
    QByteArray junk(1 << 20, '\0');
    for (char& c : junk)
        c = char(random() & 0xFF);
    return original + junk;
}

// The file with line `line` (from 1) saved in Windows-1252, the others as they were.
QByteArray encodedInWindows1252(const QByteArray& original, int line) {
    QList<QByteArray> lines = original.split('\n');
    if (line < 1 || line > lines.size())
        return original;
    QStringEncoder encoder("windows-1252");
    QByteArray& bytes = lines[line - 1];
    bytes = encoder.encode(QString::fromUtf8(bytes));
    return lines.join('\n');
}

// How many questions a child answers on a line that must still be answerable: enough that a
// bank whose first drawn lines read alike meets the damage on one of them.
constexpr int kAnsweredQuestions = 3;

// The child answers the first questions right, "Volgende" between them.
void answerRight(ExerciseForm* e, Run& run, const ShippedFields& shipped) {
    for (int n = 0; n < kAnsweredQuestions && e->questionOpen(); ++n) {
        run.answeredLines << e->currentLine();
        if (!answerRightAsChild(e, shipped))
            return;
        pressJuist(e);
        ++run.answered;
        run.judgedRight = e->correctAnswers();
        if (auto* next = e->findChild<QPushButton*>(QStringLiteral("cmdVolgende")); usable(next))
            next->click();
    }
}

void runExercise(ExerciseForm* e, int level, Run& run, const FakeSeams& fakes, qsizetype& box,
                 const ShippedFields* shipped) {
    auto button = [e](const char* name) {
        return e->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    if (level == 2) {
        e->imgInstellen_Click();
        if (auto* o = e->findChild<QRadioButton*>(QStringLiteral("opt2")))
            o->click();
        if (usable(button("cmdInstellen")))
            button("cmdInstellen")->click();
    }
    e->imgMuziek_Click();
    e->imgMuziek_Click();
    e->imgHelp_Click();
    if (usable(button("cmdStarten")))
        button("cmdStarten")->click();
    if (e->questionOpen() && !e->bankSpec().level1File.isEmpty())
        run.line = e->currentLine();
    run.texts = shownTexts(e);
    if (shipped)
        answerRight(e, run, *shipped);
    else if (usable(button("cmdControle")))
        button("cmdControle")->click();
    else if (e->questionOpen() && e->findChild<QTimer*>(QStringLiteral("tmrTijd")))
        e->TimeOutAnswer();
    const bool wayOn = usable(button("cmdStarten")) || usable(button("cmdVolgende")) ||
                       usable(button("cmdControle")) || e->questionOpen();
    if (!wayOn)
        run.failure = QStringLiteral("%1: no way on after the first question").arg(e->objectName());
    takeTitles(fakes, box, run.boxTitles, &run.boxTexts);
    e->imgVerder_Click();
    takeTitles(fakes, box, run.leaveTitles);
}

} // namespace

QString kindName(Kind kind) {
    static const char* const names[] = {"missing",
                                        "empty",
                                        "truncated",
                                        "random bytes",
                                        "not a number",
                                        "out of range",
                                        "long line",
                                        "refused by the key filter",
                                        "too long for the box",
                                        "in no choice",
                                        "ranks that disagree",
                                        "not composable",
                                        "one line in Windows-1252",
                                        "undeclared",
                                        "a decimal point",
                                        "a power written as a digit",
                                        "a no-break space or two blanks",
                                        "a caption whose size cannot be read",
                                        "other forms that cannot be typed",
                                        "empty other forms",
                                        "look-alike characters",
                                        "ranks against the readable sizes",
                                        "an empty text the child reads",
                                        "answers written with a point",
                                        "numbers with blanks and leading zeros",
                                        "saved as UTF-16",
                                        "junk after the last line read"};
    return QString::fromLatin1(names[int(kind)]);
}

std::vector<Target> bankTargets(int part, int parts) {
    std::vector<Target> banks;
    for (auto& [file, target] : dataFileTargets())
        if (readByExercise(target))
            banks.push_back(target);
    const size_t from = banks.size() * size_t(part) / size_t(parts);
    const size_t to = banks.size() * size_t(part + 1) / size_t(parts);
    return {banks.begin() + qsizetype(from), banks.begin() + qsizetype(to)};
}

std::vector<Target> ladderAndHelpTargets() {
    std::vector<Target> result;
    for (auto& [file, target] : dataFileTargets())
        if (!readByExercise(target))
            result.push_back(target);
    result.push_back(target(QStringLiteral("help"), {QStringLiteral("Data/Zorvali.html")},
                            {{exerciseScreenNames().first(), 1}}, true));
    return result;
}

std::vector<Target> pictureTargets() {
    const QStringList pictureFolders{QStringLiteral("Beeld"),  QStringLiteral("Beeld2"),
                                     QStringLiteral("Beeld3"), QStringLiteral("Beeld4"),
                                     QStringLiteral("Beeld5"), QStringLiteral("Beeld6")};
    return {target(QStringLiteral("pictures"), stagedFiles(pictureFolders, {}), everyScreen())};
}

std::vector<Target> soundTargets() {
    const QStringList sounds{QStringLiteral("Geluid")};
    return {target(QStringLiteral("clips"), stagedFiles(sounds, {QStringLiteral("*.wav")}),
                   everyScreen()),
            target(QStringLiteral("tunes"), stagedFiles(sounds, {QStringLiteral("*.mid")}),
                   {{QStringLiteral("frmMenu"), 1}, {exerciseScreenNames().first(), 1}})};
}

namespace {

// The lines of a file as it ships.
QStringList shippedLines(const Target& target) {
    QFile file(QDir(qEnvironmentVariable("ZORVALI_STAGE")).filePath(target.files.first()));
    return file.open(QIODevice::ReadOnly) ? TextFile::linesOf(file.readAll()) : QStringList();
}

// Whether some shipped field in first..last meets `test`.
bool anyShippedField(const Target& target, int first, int last,
                     const std::function<bool(const QString&)>& test) {
    for (const QString& line : shippedLines(target)) {
        const QStringList fields = TextFile::splitFields(line);
        for (int i = first; i <= last && i < fields.size(); ++i)
            if (test(fields[i]))
                return true;
    }
    return false;
}

} // namespace

std::vector<Kind> teachersWritingFor(const Target& target) {
    using Rule = BankFields::Kind;
    std::vector<Kind> kinds;
    if (const BankFields::Rule* ranks = ruleOf(target, Rule::SizeRanks)) {
        const auto any = [&](const std::function<bool(const QString&)>& test) {
            return anyShippedField(target, ranks->from, ranks->to, test);
        };
        if (any(isQuantity)) {
            kinds.push_back(Kind::DecimalPoint);
            kinds.push_back(Kind::LooseBlanks);
        }
        if (any([](const QString& c) { return c.contains(u'²') || c.contains(u'³'); }))
            kinds.push_back(Kind::PowerAsDigit);
        kinds.push_back(Kind::UnreadableCaption);
        kinds.push_back(Kind::RanksAgainstReadable);
    }
    if (ruleOf(target, Rule::TypedForms)) {
        kinds.push_back(Kind::UntypableForms);
        kinds.push_back(Kind::EmptyForms);
    }
    const BankFields::Rule* typed = typedRule(target);
    if (typed && anyShippedField(target, typed->first, typed->last, [](const QString& answer) {
            return answer.contains(QLatin1Char('-'));
        }))
        kinds.push_back(Kind::LookAlikes);
    const BankFields::Rule* filtered = typedRule(target, true);
    if (filtered &&
        anyShippedField(target, filtered->first, filtered->last,
                        [](const QString& answer) { return answer.contains(QLatin1Char(',')); }))
        kinds.push_back(Kind::PointForms);
    if (std::any_of(target.rules.begin(), target.rules.end(), [](const BankFields::Rule& r) {
            return readAsNumber(r.kind) ||
                   (r.kind == BankFields::Kind::Text && r.role == BankFields::Role::Solution);
        }))
        kinds.push_back(Kind::LooseNumbers);
    return kinds;
}

std::vector<Kind> damagesFor(const Target& target) {
    std::vector<Kind> kinds{Kind::Missing, Kind::Empty, Kind::Truncated, Kind::RandomBytes};
    if (target.numberField >= 0) {
        kinds.push_back(Kind::NotANumber);
        kinds.push_back(Kind::OutOfRange);
    }
    if (target.text)
        kinds.push_back(Kind::LongLine);
    using Rule = BankFields::Kind;
    const std::pair<Rule, Kind> answers[] = {{Rule::Choice, Kind::InNoChoice},
                                             {Rule::SizeRanks, Kind::RanksDisagree},
                                             {Rule::Composed, Kind::NotComposable}};
    // Typed answers, one text each or accepted forms of some: every form of one broken.
    if (typedRule(target, true))
        kinds.push_back(Kind::RefusedByFilter);
    if (typedRule(target))
        kinds.push_back(Kind::TooLongForBox);
    for (const auto& [rule, kind] : answers)
        if (ruleOf(target, rule))
            kinds.push_back(kind);
    if (ruleOf(target, Rule::Read))
        kinds.push_back(Kind::EmptyReadText);
    if (isTextFile(target)) {
        kinds.push_back(Kind::Windows1252Line);
        kinds.push_back(Kind::Utf16);
        kinds.push_back(Kind::JunkAfterLastLine);
    }
    if (!target.declared)
        kinds.push_back(Kind::Undeclared);
    return kinds;
}

bool mustBeReported(const Target& target, Kind kind) {
    // A ladder shows a unit number outside its ladder without colours, as it is meant to.
    const bool refused =
        kind == Kind::Missing || kind == Kind::Empty || kind == Kind::NotANumber ||
        (kind == Kind::OutOfRange && readByExercise(target)) || kind == Kind::RefusedByFilter ||
        kind == Kind::TooLongForBox || kind == Kind::InNoChoice || kind == Kind::RanksDisagree ||
        kind == Kind::NotComposable || kind == Kind::RanksAgainstReadable ||
        kind == Kind::EmptyReadText || kind == Kind::Utf16 || kind == Kind::RandomBytes;
    // Pictures that are part of a question (coins to count, thermometers to choose, objects to
    // sort) are named when none of them can be shown.
    const bool unseen = kind == Kind::Missing || kind == Kind::Empty || kind == Kind::RandomBytes;
    if (target.label == QLatin1String("pictures"))
        return unseen;
    return isTextFile(target) && refused;
}

bool changesNothingShown(Kind kind) {
    return kind == Kind::Windows1252Line || kind == Kind::JunkAfterLastLine;
}

bool answeredAsChild(Kind kind) {
    static const Kind kAnswerable[] = {
        Kind::DecimalPoint,      Kind::PowerAsDigit,   Kind::LooseBlanks,
        Kind::UnreadableCaption, Kind::UntypableForms, Kind::EmptyForms,
        Kind::LookAlikes,        Kind::PointForms,     Kind::LooseNumbers};
    return std::find(std::begin(kAnswerable), std::end(kAnswerable), kind) != std::end(kAnswerable);
}

bool answersAsWritten(Kind kind) {
    return kind == Kind::PointForms;
}

QString judgeWords(const Run& damaged, Kind kind) {
    const QString said = damaged.boxTexts.join(u'\n');
    switch (kind) {
    case Kind::EmptyReadText:
        return said.contains(QStringLiteral(" is leeg"))
                   ? QString()
                   : QStringLiteral("no box says the text is empty: ") + said;
    case Kind::Utf16:
    case Kind::RandomBytes:
        if (!said.contains(QStringLiteral("is geen gewoon tekstbestand")))
            return QStringLiteral("no box says the file is not text: ") + said;
        if (said.contains(QRegularExpression(QStringLiteral("regels? \\d"))))
            return QStringLiteral("the file is named line by line: ") + said;
        return {};
    default:
        return {};
    }
}

int lineToEncode(const QByteArray& original, int shownLine) {
    const QStringList lines = TextFile::linesOf(original);
    for (int n = 1; n <= lines.size(); ++n) {
        const QString& line = lines[n - 1];
        const bool beyondAscii =
            std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() > 0x7F; });
        QStringEncoder encoder("windows-1252");
        const QByteArray encoded = encoder.encode(line);
        if (n != shownLine && beyondAscii && !encoder.hasError())
            return n;
    }
    return 0;
}

bool reports(const Run& whole, const Run& damaged) {
    return (damaged.boxTitles + damaged.leaveTitles).count(kZorvali) >
           (whole.boxTitles + whole.leaveTitles).count(kZorvali);
}

QByteArray damaged(const QByteArray& original, Kind kind, const Target& target, uint seed) {
    switch (kind) {
    case Kind::Missing:
    case Kind::Empty:
        return {};
    case Kind::Truncated:
        return original.left(original.size() / 2);
    case Kind::RandomBytes: {
        std::mt19937 random(seed);
        QByteArray bytes(4096, '\0');
        for (char& c : bytes)
            c = char(random() & 0xFF);
        return bytes;
    }
    case Kind::NotANumber:
    case Kind::OutOfRange: {
        const QString value = kind == Kind::NotANumber ? QStringLiteral("abc") : target.outOfRange;
        const int field = target.numberField;
        return rewriteLines(
                   original,
                   [&](QStringList& fields) {
                       if (field < fields.size())
                           fields[field] = value;
                   },
                   100000)
            .toUtf8();
    }
    case Kind::LongLine:
        return rewriteLines(
                   original, [](QStringList& fields) { fields[0] += QString(100000, u'w'); }, 30)
            .toUtf8();
    case Kind::RefusedByFilter:
    case Kind::TooLongForBox:
    case Kind::InNoChoice:
    case Kind::RanksDisagree:
    case Kind::NotComposable:
        return unanswerable(original, kind, target);
    case Kind::Windows1252Line:
        return encodedInWindows1252(original, target.encodedLine);
    case Kind::EmptyReadText:
        return unanswerable(original, kind, target);
    case Kind::PointForms:
    case Kind::LooseNumbers:
        return asTeachersWrite(original, kind, target);
    case Kind::Utf16:
        return inUtf16(original);
    case Kind::JunkAfterLastLine:
        return withJunkBehind(original);
    case Kind::Undeclared:
        break;
    case Kind::DecimalPoint:
    case Kind::PowerAsDigit:
    case Kind::LooseBlanks:
    case Kind::UnreadableCaption:
    case Kind::UntypableForms:
    case Kind::EmptyForms:
    case Kind::LookAlikes:
    case Kind::RanksAgainstReadable:
        return asTeachersWrite(original, kind, target);
    }
    return original;
}

namespace {
// A plain copy of the bytes: Qt's copy goes through a temporary file and a rename per file, which
// costs seconds on a busy disk for a whole stage.
void copyFile(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::copy_file(from.toStdString(), to.toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
}
} // namespace

StageCopy::StageCopy()
    : stage_(qEnvironmentVariable("ZORVALI_STAGE")), saved_(QDir::currentPath()) {
    const QDir stage(stage_);
    QDirIterator it(stage_, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = stage.relativeFilePath(from);
        if (!relative.contains(QLatin1Char('/')))
            continue; // the program itself
        const QString to = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(to).path());
        copyFile(from, to);
    }
    Paths::setAppFolder(dir_.path());
    QDir::setCurrent(dir_.path());
}

StageCopy::~StageCopy() {
    restore();
    QDir::setCurrent(saved_);
    Paths::setAppFolder(stage_);
}

void StageCopy::damage(const Target& target, Kind kind) {
    uint seed = 1;
    for (const QString& file : target.files) {
        const QString path = dir_.filePath(file);
        QFile in(path);
        const QByteArray original = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        in.close();
        QFile::remove(path);
        damaged_ << file;
        if (kind == Kind::Missing)
            continue;
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(damaged(original, kind, target, seed++));
    }
}

QByteArray StageCopy::original(const QString& file) const {
    QFile in(QDir(stage_).filePath(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QByteArray StageCopy::current(const QString& file) const {
    QFile in(dir_.filePath(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void StageCopy::restore() {
    for (const QString& file : std::as_const(damaged_)) {
        copyFile(QDir(stage_).filePath(file), dir_.filePath(file));
    }
    damaged_.clear();
}

Run runReader(const Reader& reader, FakeSeams& fakes, const ShippedFields* shipped) {
    Run run;
    qsizetype box = fakes.boxes.shown.size();
    Form* form = screens().show(reader.screen);
    if (!form) {
        run.failure = reader.screen + QStringLiteral(" does not open");
    } else if (auto* exercise = qobject_cast<ExerciseForm*>(form)) {
        runExercise(exercise, reader.level, run, fakes, box, shipped);
    } else if (auto* ladder = qobject_cast<LadderScreen*>(form)) {
        ladder->imgB1_Click();
        ladder->imgO1_Click();
        ladder->imgO1_Click();
        run.texts = shownTexts(ladder);
    }
    takeTitles(fakes, box, run.boxTitles, &run.boxTexts);
    screens().closeAll();
    AppFixture::settle();
    return run;
}

namespace {
QString judgeBoxes(const QStringList& whole, const QStringList& damaged) {
    QStringList extra = damaged;
    for (const QString& title : whole)
        extra.removeOne(title);
    if (extra.size() > 1)
        return QStringLiteral("%1 message boxes: %2").arg(extra.size()).arg(extra.join(u", "));
    if (extra.size() == 1 && extra.first() != kZorvali)
        return QStringLiteral("a message box titled \"%1\"").arg(extra.first());
    return {};
}
} // namespace

QString judge(const Run& whole, const Run& damaged) {
    if (!whole.failure.isEmpty())
        return QStringLiteral("with whole files already: ") + whole.failure;
    if (!damaged.failure.isEmpty())
        return damaged.failure;
    const QString onScreen = judgeBoxes(whole.boxTitles, damaged.boxTitles);
    if (!onScreen.isEmpty())
        return onScreen;
    const QString leaving = judgeBoxes(whole.leaveTitles, damaged.leaveTitles);
    return leaving.isEmpty() ? QString() : QStringLiteral("leaving: ") + leaving;
}

QString judgeUnchanged(const Run& whole, const Run& damaged) {
    if (!damaged.failure.isEmpty())
        return damaged.failure;
    if (damaged.boxTitles != whole.boxTitles || damaged.leaveTitles != whole.leaveTitles)
        return QStringLiteral("message boxes: %1").arg(damaged.boxTitles.join(u", "));
    for (const QString& text : damaged.texts)
        if (!whole.texts.contains(text))
            return QStringLiteral("shows \"%1\"").arg(text);
    if (damaged.texts.size() != whole.texts.size())
        return QStringLiteral("shows %1 texts, not %2")
            .arg(damaged.texts.size())
            .arg(whole.texts.size());
    return {};
}

QString judgeAnswered(const Run& whole, const Run& damaged, Kind kind) {
    if (!damaged.failure.isEmpty())
        return damaged.failure;
    if (damaged.boxTitles != whole.boxTitles || damaged.leaveTitles != whole.leaveTitles)
        return QStringLiteral("message boxes: %1")
            .arg((damaged.boxTitles + damaged.leaveTitles).join(u", "));
    if (damaged.line == 0 || damaged.answered == 0)
        return QStringLiteral("no question was answered");
    // The shown lines read as they ship where the look-alikes are read as the keyboard's own;
    // the captions show how the teacher wrote them.
    if (kind == Kind::LookAlikes || kind == Kind::LooseNumbers || kind == Kind::PointForms) {
        const QString shown = judgeUnchanged(whole, damaged);
        if (!shown.isEmpty())
            return shown;
    }
    const bool captions = kind == Kind::DecimalPoint || kind == Kind::PowerAsDigit ||
                          kind == Kind::LooseBlanks || kind == Kind::UnreadableCaption;
    if (captions && damaged.texts == whole.texts)
        return QStringLiteral("line %1 shows nothing of the damage").arg(damaged.line);
    if (damaged.judgedRight != damaged.answered) {
        QStringList lines;
        for (int line : damaged.answeredLines)
            lines << QString::number(line);
        return QStringLiteral("%1 of lines %2 answered right judged right")
            .arg(damaged.judgedRight)
            .arg(lines.join(u", "));
    }
    return {};
}

struct Watchdog::State {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread thread;
};

Watchdog::Watchdog(const QString& row, int seconds) : state_(new State) {
    const QByteArray name = row.toUtf8();
    state_->thread = std::thread([state = state_, name, seconds] {
        std::unique_lock lock(state->mutex);
        if (!state->done.wait_for(lock, std::chrono::seconds(seconds),
                                  [state] { return state->finished; })) {
            std::fprintf(stderr, "FAIL: %s did not finish within %d s\n", name.constData(),
                         seconds);
            std::_Exit(1);
        }
    });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(state_->mutex);
        state_->finished = true;
    }
    state_->done.notify_one();
    state_->thread.join();
    delete state_;
}

} // namespace Damage
