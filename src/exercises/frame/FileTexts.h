#pragma once
#include "platform/BankFields.h"
#include "ui/Controls.h"

#include <QRect>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

// A text of a bank line and where the screen shows it: which control, from which field, what the
// field is to the teacher, and when it comes on view.
struct FileText {
    enum class When {
        WithQuestion, // the frame shows it as the question opens
        AtVerdict,    // the frame shows it at the verdict: it gives the answer away
        ByTheKind,    // the kind shows it itself when the child acts (a choice, a dropped name)
    };
    QWidget* control = nullptr;
    LaidOutText text;
    int field = 0; // from 0
    BankFields::Role role = BankFields::Role::Question;
    When when = When::WithQuestion;
    // A label as wide as its text: the room it may take (twips) before it shrinks to the text.
    std::optional<QRect> within;
};

// The texts one line puts on a screen. A kind lists them once; the frame measures them all when
// a series starts, without showing any, and shows them at their moment.
class FileTexts {
  public:
    void question(QWidget* control, const QString& text, int field,
                  BankFields::Role role = BankFields::Role::Question) {
        add(control, asQtLaysItOut(text), field, role, FileText::When::WithQuestion);
    }
    void question(QWidget* control, const LaidOutText& laidOut, int field,
                  BankFields::Role role = BankFields::Role::Question) {
        add(control, laidOut, field, role, FileText::When::WithQuestion);
    }
    // A label that takes `twips` and then only as much of it as its text needs.
    void questionWithin(QLabel* label, const QRect& twips, const QString& text, int field,
                        BankFields::Role role = BankFields::Role::Question);
    void atVerdict(QWidget* control, const QString& text, int field,
                   BankFields::Role role = BankFields::Role::Solution) {
        add(control, asQtLaysItOut(text), field, role, FileText::When::AtVerdict);
    }
    // The same for a label as wide as its text, within `twips`.
    void atVerdictWithin(QLabel* label, const QRect& twips, const QString& text, int field,
                         BankFields::Role role = BankFields::Role::Solution);
    void byTheKind(QWidget* control, const QString& text, int field, BankFields::Role role) {
        add(control, asQtLaysItOut(text), field, role, FileText::When::ByTheKind);
    }

    const std::vector<FileText>& items() const { return items_; }

  private:
    void add(QWidget* control, const LaidOutText& text, int field, BankFields::Role role,
             FileText::When when) {
        items_.push_back({control, text, field, role, when, std::nullopt});
    }
    void addWithin(QLabel* label, const QRect& twips, const QString& text, int field,
                   BankFields::Role role, FileText::When when);
    std::vector<FileText> items_;
};
