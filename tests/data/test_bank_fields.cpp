// Every line a screen can draw from a shipped data file meets what the screen's kind declares of
// its fields, answerable with the screen's own means included, so the child never meets the
// message that a bank is broken; and every file a screen reads has its fields declared.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "exercises/frame/BankReport.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/CoinCountExercise.h"
#include "exercises/money/MoneyAmounts.h"
#include "exercises/money/PileDraw.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "services/NumberKeyFilter.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The files a screen reads from Data, with the lines it may read of each (0: all of them).
struct ReadFile {
    QString file;
    int lastLine;
    int minimumFields;
};

std::vector<ReadFile> filesRead(const ExerciseForm& form) {
    const BankSpec& bank = form.bankSpec();
    std::vector<ReadFile> files;
    for (const QString& file : {bank.level1File, bank.level2File})
        if (!file.isEmpty())
            files.push_back({file, bank.lastLine, bank.fields});
    for (const QString& file : form.otherDataFiles())
        files.push_back({file, 0, 0});
    return files;
}

// The most a pile of the table can be worth in `slots` slots.
double largestPile(const PileTable* table, size_t slots) {
    double largest = 0;
    if (table)
        for (const PilePiece& piece : table->pieces)
            largest = std::max(largest, piece.value);
    return largest * double(slots);
}

} // namespace

class TestBankFieldsShipped : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void shippedLinesMeetTheirDeclarations() {
        AppFixture app;
        int checked = 0;
        for (const ExerciseScreen& screen : exerciseScreens()) {
            const QString name = QString::fromLatin1(screen.entry.name);
            auto* form = qobject_cast<ExerciseForm*>(screens().load(name));
            QVERIFY2(form, qPrintable(name));
            for (const ReadFile& read : filesRead(*form)) {
                const QString where = QStringLiteral("%1 (%2)").arg(read.file, name);
                const BankFields::Rules rules = form->rulesOf(read.file);
                // A field count alone says nothing of what a child must answer.
                QVERIFY2(!rules.empty(), qPrintable(where + QStringLiteral(": nothing declared")));
                QVERIFY2(BankFields::fieldsNeeded(rules, 0) >= read.minimumFields,
                         qPrintable(where + QStringLiteral(": fields counted, not declared")));
                QStringList lines;
                const QString fault = TestHelpers::readShippedData(read.file, &lines);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
                const int last = read.lastLine > 0 ? read.lastLine : int(lines.size());
                QVERIFY2(lines.size() >= last, qPrintable(where + QStringLiteral(": too short")));
                for (int n = 1; n <= last; ++n) {
                    const auto found = BankFields::check(TextFile::splitFields(lines[n - 1]), rules,
                                                         read.minimumFields);
                    QVERIFY2(!found, qPrintable(where + QStringLiteral(": ") +
                                                BankReport::faultWords(
                                                    lineFaultOf(*found, rules, read.file, n))));
                    ++checked;
                }
            }
            screens().closeAll();
            AppFixture::settle();
        }
        QVERIFY(checked > 1000);
    }

    // Coin counting reads no bank: its answer is the pile's worth, and the largest pile it can
    // deal must still type through the box's filter into the box.
    void everyPileCanBeTyped() {
        AppFixture app;
        for (const char* name : {"frmGeld3", "frmGeld3b"}) {
            const CoinCountScreen* screen = coinCountScreen(QString::fromLatin1(name));
            QVERIFY(screen);
            auto* form = screens().load(QString::fromLatin1(name));
            auto* box = TestHelpers::control<QLineEdit>(form, QStringLiteral("txtAntwoord"));
            const QString total =
                Money::FormatAmount(largestPile(screen->coins, screen->coinSlots.size()) +
                                    largestPile(screen->notes, screen->noteSlots.size()));
            QVERIFY2(BankFields::typesAs(total, numberKeyDecision, box->maxLength()),
                     qPrintable(total));
            screens().closeAll();
            AppFixture::settle();
        }
    }
};

QTEST_MAIN(TestBankFieldsShipped)
#include "test_bank_fields.moc"
