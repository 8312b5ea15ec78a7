#include "exercises/frame/QuestionOrder.h"

#include <cmath>

namespace QuestionOrder {

int startLine(double r, int a, int b) {
    return static_cast<int>(std::floor(r * a + b));
}

int nextLine(int line, int lastLine) {
    return line + 1 > lastLine ? 1 : line + 1;
}

} // namespace QuestionOrder
