#include "exercises/frame/FileTexts.h"

#include <QLabel>

void FileTexts::questionWithin(QLabel* label, const QRect& twips, const QString& text, int field,
                               BankFields::Role role) {
    add(label, plain(text), field, role, FileText::When::WithQuestion);
    items_.back().within = twips;
}
