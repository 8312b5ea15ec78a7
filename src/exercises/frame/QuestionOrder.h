#pragma once

// The order in which a series walks through its question bank: a random start line, then line
// after line, back to line 1 after the last line used.
namespace QuestionOrder {
// The integer part of r × a + b, for r in [0, 1): a line from b to a + b − 1.
int startLine(double r, int a, int b);
// The line after `line`; after `lastLine` comes line 1.
int nextLine(int line, int lastLine);
} // namespace QuestionOrder
