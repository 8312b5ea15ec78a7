// The calculator's number text reader, and its writer on what it read.
#include "FuzzTarget.h"
#include "calculator/CalculatorNumbers.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<double> number = NumberFromText(text);
    if (!number)
        return 0;
    if (!std::isfinite(*number))
        __builtin_trap(); // beyond a double reads as nothing, never as infinity
    // What the calculator writes it reads back as the same text.
    const QString written = TextFromNumber(*number);
    const std::optional<double> again = NumberFromText(written);
    if (!again || TextFromNumber(*again) != written)
        __builtin_trap();
    return 0;
}
