/*
 * Adds texts for labels that take a room in twips. Both go through the same add as the other
 * texts, laid out as Qt lays the text out, and then give the entry just added its room.
 */
#include "exercises/frame/FileTexts.h"

#include <QLabel>

void FileTexts::questionWithin(QLabel* label, const QRect& twips, const QString& text, int field,
                               BankFields::Role role) {
    addWithin(label, twips, text, field, role, FileText::When::WithQuestion);
}

void FileTexts::atVerdictWithin(QLabel* label, const QRect& twips, const QString& text, int field,
                                BankFields::Role role) {
    addWithin(label, twips, text, field, role, FileText::When::AtVerdict);
}

void FileTexts::addWithin(QLabel* label, const QRect& twips, const QString& text, int field,
                          BankFields::Role role, FileText::When when) {
    add(label, asQtLaysItOut(text), field, role, when);
    // back() is the entry that add has just pushed, so nothing may be added between these two
    // lines.
    items_.back().within = twips;
}
