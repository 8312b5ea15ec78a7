// A text from a data file that is longer than its control: a little too long, it shows whole at
// a smaller font; far too long, the line is refused with one message and the screen stays ready
// for "Starten". Derived from what each exercise kind declares its bank lines to hold.
#include "AppFixture.h"
#include "FakeSeams.h"
#include "TestHelpers.h"
#include "TextFitWalk.h"
#include "exercises/frame/ExerciseForm.h"
#include "info/LadderScreen.h"
#include "platform/BankFields.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/Controls.h"
#include "ui/TextMeasure.h"
#include "ui/TextRooms.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <set>

namespace {

// Letters no screen shows of its own, so the controls that show a lengthened field stand out.
const QString kMarker = QStringLiteral("Qz");
const QString kQuantityMarker = QStringLiteral("90");

// The field's own text with its last word made `extra` letters longer: a word that no room
// breaks, so it comes to need a smaller font before it needs more lines than there are, and
// grows by narrow letters, so that some length lies between fitting and being refused.
QString lengthened(const QString& original, int extra) {
    return original + (kMarker + QString(std::max(0, extra - 2), QLatin1Char('i'))).left(extra);
}

// A quantity ("7,5 m") made `extra` characters longer as a school may write one: its number
// takes more decimals, so it keeps its unit and, nearly, its size and rank. The number starts
// with the marking digits "90" after the decimal comma, which no shipped quantity holds.
QString lengthenedQuantity(const QString& original, int extra) {
    const QString number = original.section(QLatin1Char(' '), 0, 0);
    if (number.isEmpty() || !number.at(0).isDigit())
        return original;
    const QString decimals = number.contains(QLatin1Char(',')) ? QString() : QStringLiteral(",");
    const QString grown =
        number + (decimals + kQuantityMarker + QString(extra, QLatin1Char('1'))).left(extra);
    return grown + original.mid(number.size());
}

QString shownFlat(QWidget* control) {
    return shownTextOf(control).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool readWhole(QWidget* control) {
    const std::optional<TextRoom> room = textRoomOf(control);
    return !room ||
           measureText(control->font(), room->rect, room->flags, shownTextOf(control)).fits();
}

// The labels and buttons, shown or waiting hidden, that hold the text.
QList<QWidget*> showing(QWidget* screen, const QString& text) {
    QList<QWidget*> found;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) &&
            shownFlat(w).contains(text))
            found << w;
    return found;
}

// The fields a kind lets a school fill with any text: those its rules declare as text, and
// those no rule declares at all.
std::vector<int> textFields(const BankSpec& bank) {
    std::vector<int> fields;
    for (int f = 0; f < BankFields::fieldsNeeded(bank.rules, bank.fields); ++f) {
        bool text = true;
        for (const BankFields::Rule& rule : bank.rules)
            if (f >= rule.first && f <= rule.last)
                text = rule.kind == BankFields::Kind::Text || rule.kind == BankFields::Kind::Read;
        if (text)
            fields.push_back(f);
    }
    return fields;
}

// What a screen did with one lengthened line.
struct Probe {
    bool refused = false;     // the line was refused
    QString boxText;          // ... with this message
    QString boxFault;         // what is wrong with the boxes shown
    bool shown = false;       // some control holds the text
    bool stepped = false;     // ... below its own size
    QStringList notWhole;     // controls that hold it and do not show it whole
    bool usableAfter = false; // refused: the series plays on without the line
};

class LongTexts {
  public:
    LongTexts(AppFixture& app, ExerciseForm* form) : app_(app), form_(form) {
        bank_ = form->bankSpec().level1File;
        line_ = form->bankSpec().b; // the random draw is 0: the first line is B
        QFile in(QStringLiteral("Data/") + bank_);
        QVERIFY(in.open(QIODevice::ReadOnly));
        lines_ = TextFile::linesOf(in.readAll());
    }

    QStringList fieldsOfLine() const { return TextFile::splitFields(lines_.value(line_ - 1)); }

    // The line with field `field`, and every field that held the same text, lengthened.
    QStringList damagedLine(int field, int extra) const {
        QStringList fields = fieldsOfLine();
        const QString original = fields.value(field);
        const QString longer =
            quantities_ ? lengthenedQuantity(original, extra) : lengthened(original, extra);
        for (QString& f : fields)
            if (f == original && !original.isEmpty())
                f = longer;
        fields[field] = longer;
        return fields;
    }

    // From now on fields grow as quantities do, not as words.
    void growQuantities(bool on) { quantities_ = on; }

    Probe probe(int field, int extra) {
        const QString longer = damagedLine(field, extra).value(field);
        return probe(damagedLine(field, extra),
                     quantities_ ? longer.section(QLatin1Char(' '), 0, 0) : kMarker);
    }

    // The line as `fields` in the bank, "Starten", and what the controls that show `shown` do.
    Probe probe(const QStringList& fields, const QString& shown) {
        QStringList all = lines_;
        all[line_ - 1] = fields.join(QLatin1Char('|'));
        QFile out(QStringLiteral("Data/") + bank_);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the bank");
        out.write((all.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        out.close();

        Probe p;
        AppFixture::newRun(); // every probe is a new run for the teacher's message
        const qsizetype before = app_.fakes.boxes.shown.size();
        form_->ResetExercise();
        form_->cmdStarten_Click();
        p.refused = app_.fakes.boxes.shown.size() > before;
        if (p.refused) {
            p.boxText = app_.fakes.boxes.shown.last().text;
            p.boxFault = TestHelpers::oneDataWarning(app_.fakes.boxes.shown, before,
                                                     QStringLiteral("regel %1: ").arg(line_));
            if (p.boxFault.isEmpty() &&
                !p.boxText.contains(QStringLiteral("te lang voor het scherm")))
                p.boxFault =
                    QStringLiteral("the box does not say the text is too long: ") + p.boxText;
            // The series plays the other lines, and nothing of the refused one is on view.
            p.usableAfter = form_->questionOpen() && form_->currentLine() != line_ &&
                            showing(form_, shown).isEmpty();
            return p;
        }
        look(p, shown);
        form_->RecordVerdict(false); // the texts that wait for the verdict
        look(p, shown);
        return p;
    }

    // The controls that hold `shown` now: whether they show it whole, and at what size.
    void look(Probe& p, const QString& shown) const {
        for (QWidget* w : showing(form_, shown)) {
            p.shown = true;
            p.stepped = p.stepped || fileTextSteppedDown(w);
            if (!readWhole(w))
                p.notWhole << w->objectName() + QStringLiteral(" \"") + shownFlat(w) + '"';
        }
    }

    void restore() {
        QFile out(QStringLiteral("Data/") + bank_);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((lines_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

  private:
    AppFixture& app_;
    ExerciseForm* form_;
    QString bank_;
    int line_ = 1;
    QStringList lines_;
    bool quantities_ = false;
};

// Whether a probe of two more letters shows the field somewhere: a control holds it, or the line
// is refused for it at once.
bool fieldShown(const Probe& p, int field) {
    return p.shown ||
           (p.refused && p.boxText.contains(QStringLiteral("(gegeven %1)").arg(field + 1)));
}

// Lengthens a text further and further until it is refused, every text taken shown whole; where
// no length taken needed a smaller font, halves between the longest taken and the first refused
// to find one that does. Gives the first length refused, or 0 after a failure.
int refusedLength(const std::function<Probe(int)>& probe, const QString& where) {
    int taken = 1, refused = 0; // lengths from 2 on show the marker
    bool stepped = false;
    auto look = [&](int extra) {
        const Probe p = probe(extra);
        if (!p.notWhole.isEmpty())
            QTest::qFail(qPrintable(where + ": " + p.notWhole.join(", ")), __FILE__, __LINE__);
        stepped = stepped || p.stepped;
        (p.refused ? refused : taken) = extra;
        return p.notWhole.isEmpty();
    };
    for (int extra = 2; extra < 5000 && !refused; extra = extra * 3 / 2 + 1)
        if (!look(extra))
            return 0;
    if (!refused) {
        QTest::qFail(qPrintable(where + ": never refused"), __FILE__, __LINE__);
        return 0;
    }
    while (!stepped && refused - taken > 1)
        if (!look((taken + refused) / 2))
            return 0;
    // A room too small for even one more letter at its smallest size has no length between.
    if (!stepped && taken > 1) {
        QTest::qFail(qPrintable(where + ": never shown at a smaller font"), __FILE__, __LINE__);
        return 0;
    }
    return refused;
}

// A text a little too long shows whole at a smaller font; one far too long is refused with one
// box, and the screen goes on as it should. False after a failure.
bool checkLongerAndLonger(const std::function<Probe(int)>& probe, const QString& where) {
    const int refused = refusedLength(probe, where);
    if (!refused)
        return false;
    const Probe far = probe(refused * 2);
    QString fault = far.refused ? far.boxFault : QStringLiteral("not refused");
    if (fault.isEmpty() && !far.usableAfter)
        fault = QStringLiteral("the series does not go on without the line");
    if (!fault.isEmpty())
        QTest::qFail(qPrintable(where + ": " + fault), __FILE__, __LINE__);
    return fault.isEmpty();
}

// The first exercise screen of every kind that reads a bank.
QStringList oneScreenOfEachKind() {
    QStringList screens;
    std::set<ExerciseKind> seen;
    for (const ExerciseScreen& s : exerciseScreens())
        if (seen.insert(s.kind).second)
            screens << QString::fromLatin1(s.entry.name);
    return screens;
}

// The information screen of every ladder kind.
QStringList oneLadderOfEachKind() {
    QStringList ladders;
    std::set<QString> kinds;
    for (const ExerciseScreen& s : exerciseScreens()) {
        const QString info = QString::fromLatin1(s.entry.infoScreen);
        if (info.isEmpty() || ladders.contains(info) || !screens().knows(info))
            continue;
        if (auto* ladder = qobject_cast<LadderScreen*>(screens().load(info)))
            if (kinds.insert(QString::fromLatin1(ladder->metaObject()->className())).second)
                ladders << info;
        screens().closeAll();
        AppFixture::settle();
    }
    return ladders;
}

// A ladder screen opened afresh on its file with one line's field lengthened.
class LadderTexts {
  public:
    LadderTexts(AppFixture& app, const QString& screen) : app_(app), screen_(screen) {
        auto* ladder = qobject_cast<LadderScreen*>(screens().load(screen));
        file_ = QStringLiteral("Data/") + ladder->ladderFile();
        line_ = ladder->ladderPosition();
        screens().closeAll();
        AppFixture::settle();
        QFile in(file_);
        if (in.open(QIODevice::ReadOnly))
            lines_ = TextFile::linesOf(in.readAll());
    }

    int fieldCount() const { return int(TextFile::splitFields(lines_.value(line_ - 1)).size()); }

    Probe probe(int field, int extra) {
        QStringList all = lines_;
        QStringList fields = TextFile::splitFields(all.value(line_ - 1));
        fields[field] = lengthened(fields[field], extra);
        all[line_ - 1] = fields.join(QLatin1Char('|'));
        write(all);
        screens().closeAll();
        AppFixture::settle();
        Probe p;
        AppFixture::newRun(); // the file as a school changed it, met in a run of the program
        const qsizetype before = app_.fakes.boxes.shown.size();
        auto* ladder = qobject_cast<LadderScreen*>(screens().show(screen_));
        p.refused = app_.fakes.boxes.shown.size() > before;
        for (QWidget* w : showing(ladder, kMarker)) {
            p.shown = true;
            p.stepped = p.stepped || fileTextSteppedDown(w);
            if (!readWhole(w))
                p.notWhole << w->objectName() + QStringLiteral(" \"") + shownFlat(w) + '"';
        }
        if (p.refused) {
            p.boxText = app_.fakes.boxes.shown.last().text;
            p.boxFault = TestHelpers::oneDataWarning(
                app_.fakes.boxes.shown, before,
                QStringLiteral("regel %1: %2 (gegeven %3) is te lang voor het scherm")
                    .arg(line_)
                    .arg(ladder->fieldWords(field))
                    .arg(field + 1));
            // The text is left out; the arrows step on, and the file is not reported again.
            const int at = ladder->ladderPosition();
            ladder->imgO1_Click();
            ladder->imgB1_Click();
            ladder->imgB1_Click();
            p.usableAfter = !p.shown && ladder->ladderPosition() != at &&
                            app_.fakes.boxes.shown.size() == before + 1;
        }
        return p;
    }

    void restore() { write(lines_); }

  private:
    void write(const QStringList& lines) {
        QFile out(file_);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

    AppFixture& app_;
    QString screen_;
    QString file_;
    int line_ = 1;
    QStringList lines_;
};

} // namespace

class LongFileTextsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        useProgramLook();
        // The program's current directory is a copy of the staged Data folder, with the staged
        // pictures beside it.
        data_.showStagedPictures();
        const QDir stage(
            QDir(qEnvironmentVariable("ZORVALI_STAGE")).filePath(QStringLiteral("Data")));
        for (const QString& file : stage.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile in(stage.filePath(file));
            QVERIFY(in.open(QIODevice::ReadOnly));
            data_.write(file, in.readAll());
        }
    }

    void eachTextFieldOfEachKind_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& screen : oneScreenOfEachKind())
            QTest::newRow(qPrintable(screen)) << screen;
    }

    // Each text field of a line made longer and longer: while the line is taken, every control
    // that holds the text shows it whole; it comes to need a smaller font, and at last the line
    // is refused with one box naming that field, the screen ready for "Starten".
    void eachTextFieldOfEachKind() {
        QFETCH(QString, screen);
        AppFixture app;
        auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(form);
        if (form->bankSpec().level1File.isEmpty())
            QSKIP("this screen makes its own questions");
        LongTexts texts(app, form);
        int freeFields = 0, shownFields = 0;
        auto refusedByRules = [&](int field) {
            return BankFields::check(texts.damagedLine(field, 2), form->bankSpec().rules,
                                     form->bankSpec().fields)
                .has_value();
        };
        for (int field : textFields(form->bankSpec())) {
            const QString where = QStringLiteral("field %1").arg(field + 1);
            texts.growQuantities(false);
            if (refusedByRules(field))
                texts.growQuantities(true); // a quantity the line ranks: a longer number
            if (refusedByRules(field) || texts.damagedLine(field, 2) == texts.fieldsOfLine())
                continue; // the rules let no school write a longer text there
            ++freeFields;
            if (!fieldShown(texts.probe(field, 2), field))
                continue; // a picture's name or an answer: nothing shows it
            ++shownFields;
            if (!checkLongerAndLonger([&](int extra) { return texts.probe(field, extra); }, where))
                return;
        }
        texts.restore();
        if (freeFields == 0)
            QSKIP("the line holds no text a school may write freely");
        if (shownFields == 0)
            QSKIP("the texts a school may write freely are names of pictures, which nothing shows");
    }

    void amountsShowWhole_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("fewest"); // the fewest pieces written beside a sum to pay
        QTest::newRow("a four-digit price on the bill")
            << "frmGeld4" << 1 << "1234,56" << false << "";
        QTest::newRow("a price no bill holds") << "frmGeld4" << 1 << "123456789,5" << true << "";
        // A sum to pay comes with the fewest coins that pay it, shown beside "Het kon met":
        // 179,99 is 89 coins of 2 euro and 7 more.
        QTest::newRow("a sum of 96 coins") << "frmGeld1" << 0 << "179,99" << false << "96";
        QTest::newRow("a sum of 96 coins in the viewer")
            << "frmGeld2" << 0 << "179,99" << false << "96";
    }

    // Amounts are numbers, yet a long one is as much a text to read whole as a name, clear of
    // what stands beside it.
    void amountsShowWhole() {
        QFETCH(QString, screen);
        QFETCH(int, field);
        QFETCH(QString, amount);
        QFETCH(bool, refused);
        QFETCH(QString, fewest);
        AppFixture app;
        auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(form);
        LongTexts texts(app, form);
        QStringList fields = texts.fieldsOfLine();
        fields[field] = amount;
        if (!fewest.isEmpty())
            fields[field + 1] = fewest;
        const Probe p = texts.probe(fields, amount);
        texts.restore();
        QCOMPARE(p.refused, refused);
        if (refused) {
            QVERIFY2(p.boxFault.isEmpty(), qPrintable(p.boxFault));
            QVERIFY(p.usableAfter);
        } else {
            QVERIFY(p.shown);
            QVERIFY2(p.notWhole.isEmpty(), qPrintable(p.notWhole.join(", ")));
            TextFitCheck check = checkFor(screen);
            check.allowSmallerFonts();
            check.check(form, amount);
            QVERIFY2(check.faults().isEmpty(), qPrintable(faultList(check)));
        }
    }

    void eachTextOfEachLadder_data() {
        QTest::addColumn<QString>("screen");
        AppFixture app;
        for (const QString& screen : oneLadderOfEachKind())
            QTest::newRow(qPrintable(screen)) << screen;
    }

    // A ladder is no exercise: a line whose text cannot be read whole there shows empty, the
    // message that names it comes when the screen opens, and the child steps on through the
    // ladder with no message more.
    void eachTextOfEachLadder() {
        QFETCH(QString, screen);
        AppFixture app;
        LadderTexts texts(app, screen);
        int shownFields = 0;
        for (int field = 1; field < texts.fieldCount(); ++field) {
            if (!fieldShown(texts.probe(field, 2), field))
                continue; // a picture's name
            ++shownFields;
            const QString where = QStringLiteral("field %1").arg(field + 1);
            if (!checkLongerAndLonger([&](int extra) { return texts.probe(field, extra); }, where))
                return;
        }
        texts.restore();
        QVERIFY2(shownFields > 0, "no field of the line shows a text");
    }

  private:
    DataFolder data_;
};

QTEST_MAIN(LongFileTextsTest)
#include "test_long_file_texts.moc"
