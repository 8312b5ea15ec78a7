// Every text a child must read to answer (a question, a caption on a block or a button, a choice)
// is declared so that a line without it is refused: on every screen that reads a bank, at every
// level, emptying any such field of the open question's line makes the line broken data, named
// as empty.
#include "AppFixture.h"
#include "exercises/frame/BankReport.h"
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <QRadioButton>
#include <QTest>
#include <set>

namespace {

using Role = BankFields::Role;

// What the child reads to answer: a text the frame shows with the question, or a choice the
// kind shows where the child can pick it.
bool readToAnswer(const FileText& text) {
    const bool reading =
        text.role == Role::Question || text.role == Role::Caption || text.role == Role::Choice;
    return reading && (text.when == FileText::When::WithQuestion ||
                       (text.when == FileText::When::ByTheKind && text.role == Role::Choice));
}

} // namespace

class ReadTextsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aTextTheChildReadsIsNeverEmpty_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("level");
        for (const ExerciseScreen& s : exerciseScreens()) {
            const QString name = QString::fromLatin1(s.entry.name);
            QTest::newRow(qPrintable(name + QStringLiteral(" 1"))) << name << 1;
            QTest::newRow(qPrintable(name + QStringLiteral(" 2"))) << name << 2;
        }
    }

    void aTextTheChildReadsIsNeverEmpty() {
        QFETCH(QString, screen);
        QFETCH(int, level);
        AppFixture app;
        auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(form);
        if (form->bankSpec().level1File.isEmpty())
            QSKIP("the screen makes its own questions");
        if (level == 2) {
            if (!form->options().levels)
                QSKIP("one level");
            form->imgInstellen_Click();
            form->findChild<QRadioButton*>(QStringLiteral("opt2"))->click();
            form->cmdInstellen_Click();
        }
        form->cmdStarten_Click();
        QVERIFY(form->questionOpen());
        const QStringList line = form->checkedBank().fields(form->currentLine());
        std::set<int> fields;
        const FileTexts texts = form->openLineTexts();
        for (const FileText& text : texts.items())
            if (readToAnswer(text))
                fields.insert(text.field);
        if (fields.empty())
            QSKIP("the child reads no text of the line (a balance, a clock)");
        const BankSpec& bank = form->bankSpec();
        const BankFields::Rules declared =
            level == 2 && !bank.rules2.empty() ? bank.rules2 : bank.rules;
        for (int field : fields) {
            for (const QString& empty : {QString(), QStringLiteral("  ")}) {
                QStringList emptied = line;
                emptied[field] = empty;
                const auto fault = BankFields::check(emptied, declared, bank.fields);
                QVERIFY2(fault && fault->field == field &&
                             fault->problem == BankFields::Problem::Empty,
                         qPrintable(QStringLiteral("field %1 emptied is taken").arg(field + 1)));
                LineFault words = lineFaultOf(*fault, declared, QStringLiteral("x.txt"), 1);
                QVERIFY(BankReport::faultWords(words).endsWith(QStringLiteral(" is leeg")));
            }
        }
    }
};

QTEST_MAIN(ReadTextsTest)
#include "test_read_texts.moc"
