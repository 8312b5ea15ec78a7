#pragma once
#include "platform/BankFields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// What is wrong with one line of a data file, in the terms its message names it.
struct LineFault {
    enum class What {
        Missing,      // the file ends before the line
        TooFewFields, // the line holds fewer fields than the screen reads
        BadField,     // a field is not of its kind (a number that is none, out of range)
        Unanswerable, // no child can give the answer on this screen
        TooLong,      // a text that cannot be read whole where the screen shows it
        NotText,      // the file is not text the reader knows (UTF-16, binary)
        Damaged,      // the line's characters are damaged: it is read as nothing
        NoPicture,    // a picture the question shows cannot be shown (`detail` names it)
    };
    QString file; // the file's name, without its folder
    int line = 0; // from 1
    What what = What::Missing;
    int field = -1; // from 0; -1 where the fault is the line's, not a field's
    BankFields::Role role = BankFields::Role::Value;
    const char* name = nullptr; // the field's name to the teacher, where its role does not say it
    // BadField and Unanswerable: what is wrong with the field, and the rule it broke.
    BankFields::Problem problem = BankFields::Problem::Empty;
    int low = 0;
    int high = 0;
    int step = 1;
    QString detail = {}; // NoPicture: the picture with its folder, "Beeld2/thermo05.gif"
    int otherField = -1; // EqualSizes: the field of the same size as `field`
};

// The fault a field check found on a line, with the role the rules give its field.
LineFault lineFaultOf(const BankFields::Fault& fault, BankFields::Rules rules, const QString& file,
                      int line);

// A question bank as one series reads it: lines 1 to W read once, when the series starts, and
// checked; the good lines are kept, the broken ones named. The series walks the good lines only,
// in the bank's order. Pure logic apart from reading the file.
class CheckedBank {
  public:
    // Whether a line is good: nothing, or what is wrong with it. A good line's fields may be
    // rewritten as its screen reads them.
    using LineCheck = std::function<std::optional<LineFault>(int line, QStringList& fields)>;

    CheckedBank() = default;
    // Reads lines 1 to `lastLine` of the file at `path`, and no further, and checks each with
    // `check`.
    static CheckedBank read(const QString& path, int lastLine, const LineCheck& check);
    // The same from lines already read (nothing: the file could not be read).
    static CheckedBank fromLines(const QString& path, const std::optional<QStringList>& lines,
                                 int lastLine, const LineCheck& check);

    // A line check by the field rules alone (at least `minimumFields` fields), its fault named
    // for the file at `path`; a good line's fields are read as the rules say its screen uses
    // them (BankFields::asRead).
    static LineCheck byRules(BankFields::Rules rules, const QString& path, int minimumFields = 0);

    const QString& path() const { return path_; }
    QString fileName() const;
    bool missing() const { return missing_; }
    // Whether the file is not text the reader knows (UTF-16, binary): it gives no line.
    bool notText() const { return notText_; }
    // Whether the file holds no line at all.
    bool empty() const { return empty_; }
    bool hasGoodLine() const;
    // How many lines were read: the file's, to the last line the series reads.
    int lineCount() const { return int(lines_.size()); }
    bool good(int line) const;
    // The fields of a good line.
    QStringList fields(int line) const;
    // Marks a good line broken, for what a screen reads beside the bank at the same line.
    void refuse(const LineFault& fault);
    // Names a broken line of a file the screen reads beside the bank, one that is no line of the
    // bank (a line of the list of money): it is named with the bank's, and refuses none of them.
    void nameBeside(const LineFault& fault);
    // Every fault named beside the bank, then every broken line's fault, by line.
    std::vector<LineFault> faults() const;

    // `line` itself when it is good, else the next good line after it, after W line 1 again;
    // 0 when no line is good.
    int firstGoodFrom(int line) const;
    // The next good line after `line`, in the same order.
    int nextGoodAfter(int line) const;

  private:
    // Lines 1 to `lastLine` of the lines read, the damaged ones (from 1) refused unchecked.
    static CheckedBank checked(const QString& path, const QStringList& lines,
                               const QList<int>& damaged, int lastLine, const LineCheck& check);

    struct Line {
        QStringList fields;
        std::optional<LineFault> fault;
    };
    QString path_;
    bool missing_ = false;
    bool notText_ = false;
    bool empty_ = false;
    std::vector<Line> lines_; // line n at n - 1
    std::vector<LineFault> beside_;
};
