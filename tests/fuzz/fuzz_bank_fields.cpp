// Feeds any bytes through the text-file reader and the typed bank-line reader, with a few
// declarations of the kinds the banks use, and every field through the reading of quantities.
#include "platform/BankFields.h"
#include "platform/TextFile.h"
#include "platform/UnitSizes.h"
#include "services/NumberKeyFilter.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

using namespace BankFields;

const Rule kOrdering[] = {text(0, 6), ranks(7, 13, 0, 6)};
const Rule kUnitOrder[] = {text(0, 6), sizeRanks(7, 13, 0, Largest::Highest)};
const Rule kQuantityOrder[] = {text(0, 6), sizeRanks(7, 13, 0, Largest::Lowest)};
const Rule kTyped[] = {text(0, 1), typed(2, 3, 7, numberKeyDecision), text(4, 4)};
const Rule kTypedForms[] = {text(0, 1), typedForms(2, 3, 7, numberKeyDecision), text(4, 4)};
// nullptr in place of numberKeyDecision reads the forms with no key filter.
const Rule kUnfilteredForms[] = {text(0, 1), typedForms(2, 3, 7, nullptr), text(4, 4)};
const Rule kAnswerKey[] = {typedForms(0, 5, 7, numberKeyDecision, 3)};
const Rule kUnitChoice[] = {text(0, 5), choice(6, 1, 4)};
// composed takes a predicate; here only three-character answers pass.
const Rule kComposed[] = {text(0, 0),
                          composed(1, [](const QString& answer) { return answer.size() == 3; })};
const Rule kVats[] = {text(0, 0), integers(1, 6, 15, 2415, 120), integer(7, 1, 6), text(8, 8)};
const Rule kMoney[] = {text(0, 0), amount(1)};
const Rule kExactPayment[] = {fixedAmount(0), text(1, 1)};
const Rule kClock[] = {text(0, 0), digits(1, 4, 4), text(2, 4)};
const Rule kThermometers[] = {text(0, 0), integers(1, 3, 1, 27), integer(4, 1, 3)};
// All fourteen declarations are checked against every line read.
const Rules kDeclarations[] = {
    kOrdering,        kUnitOrder,    kQuantityOrder, kTyped,       kTypedForms,
    kUnfilteredForms, kAnswerKey,    kUnitChoice,    kComposed,    kVats,
    kMoney,           kExactPayment, kClock,         kThermometers};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes are copied here, not borrowed as FuzzQt::bytes does.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = TextFile::linesOf(bytes);
    for (const QString& line : lines) {
        const QStringList fields = TextFile::splitFields(line);
        for (const Rules rules : kDeclarations) {
            const std::optional<Fault> fault = check(fields, rules, 2);
            if (fault) {
                // Any fault other than TooFewFields must name a field index the line holds;
                // __builtin_trap crashes the process, so libFuzzer keeps the input that caused it.
                if (fault->kind != Fault::Kind::TooFewFields &&
                    (fault->field < 0 || fault->field >= fields.size()))
                    __builtin_trap(); // a fault must name a field the line holds
            }
        }
        for (const QString& field : fields) {
            // integerValue is reached only for fields that meet an integer rule between -1000 and
            // 1000.
            if (meets(field, integer(0, -1000, 1000)))
                (void)integerValue(field);
            (void)UnitSizes::readQuantity(field);
            (void)isAccepted(field, {fields.first(), fields.last()});
        }
    }
    // libFuzzer expects every call to return 0.
    return 0;
}
