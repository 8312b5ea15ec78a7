#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;

// What the child types on while the box of a refused key is up, kept for the text box the child
// was typing in. A child who types fast types on before the box is drawn, and the keys reach the
// box (or a window of the program beneath it), where they would be lost. While a keeper lives,
// every key that the text box takes (`takes` says which) is kept, whichever window of the program
// it reaches; any other key that types a character brings nothing of its own (no second box) and
// never lands; a blank and the keys that press something (Enter, Escape, Tab) go on to the box as
// before.
//
// A refused key counts as typed, as it would stand in any text box (a character, not a control
// code such as Enter's): a Backspace first takes back the key the box came for, then what was
// typed on from the last (refused keys too), and only then is it kept for what the text box holds.
// When the keeper ends, once the box has gone, the kept keys land in the text box in the order
// they came, after what it holds.
class KeptTyping : public QObject {
  public:
    // The character code the text box takes a key's character as; 0 for one it refuses.
    using Takes = int (*)(int code);
    KeptTyping(QLineEdit* box, Takes takes, int refused);
    ~KeptTyping() override;
    KeptTyping(const KeptTyping&) = delete;
    KeptTyping& operator=(const KeptTyping&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool lands; // false for a refused key, which only a Backspace takes back
    };
    void backspace(const Key& key);

    QPointer<QLineEdit> box_;
    Takes takes_;
    bool refusedStands_;
    QList<Key> kept_;
};
