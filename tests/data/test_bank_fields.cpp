// Every line a screen can draw from a shipped bank meets what the screen's kind declares of its
// fields, so the child never meets the message that a bank is broken.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "exercises/frame/ExerciseForm.h"
#include "platform/TextFile.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <QTest>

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
            const BankSpec bank = form->bankSpec();
            const std::pair<QString, BankFields::Rules> files[] = {
                {bank.level1File, bank.rules},
                {bank.level2File, bank.rules2.empty() ? bank.rules : bank.rules2}};
            for (const auto& [file, rules] : files) {
                if (file.isEmpty())
                    continue;
                QStringList lines;
                const QString fault = TestHelpers::readShippedData(file, &lines);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
                for (int n = 1; n <= bank.lastLine && n <= lines.size(); ++n) {
                    const auto found =
                        BankFields::check(TextFile::splitFields(lines[n - 1]), rules, bank.fields);
                    QVERIFY2(!found,
                             qPrintable(QStringLiteral("%1 (%2): %3")
                                            .arg(file, name, BankFields::faultWords(*found, n))));
                    ++checked;
                }
            }
            screens().closeAll();
            AppFixture::settle();
        }
        QVERIFY(checked > 1000);
    }
};

QTEST_MAIN(TestBankFieldsShipped)
#include "test_bank_fields.moc"
