#pragma once
#include "HeldTimers.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/MidiPlayer.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "platform/SoundOut.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

// Answers message boxes from a script and records every box shown.
class FakeMessageBoxes : public MessageBoxes {
  public:
    BoxAnswer show(const MessageBoxRequest& request) override;
    void answerNext(BoxAnswer answer) { script.push_back(answer); }

    std::deque<BoxAnswer>
        script; // answers still to give; OK/Yes-less boxes default to Ok, YesNo to No
    QList<MessageBoxRequest> shown;
    // Runs while a box is up, to look at the screen behind it.
    std::function<void(const MessageBoxRequest&)> whileShown;
};

// Records the clips played instead of playing them.
class FakeSoundOut : public SoundOut {
  public:
    void playSync(const QByteArray& wav) override { synced.append(wav); }
    void playAsync(const QByteArray& wav) override { asynced.append(wav); }
    QList<QByteArray> synced;
    QList<QByteArray> asynced;
};

// Records the player's operations; reports playing from play() on, stopped after stop().
class FakeMidiPlayer : public MidiPlayer {
  public:
    void setFileName(const QString& path) override;
    void play() override;
    void stop() override;
    int playState() const override { return state; }

    QStringList operations; // "file <path>", "play", "stop"
    QString fileName;
    int state = Stopped;
    int stateAfterPlay = Playing; // set to e.g. 9 to model a player still opening its file
};

class FakeClock : public Clock {
  public:
    qint64 msecsSinceEpoch() const override { return msecs; }
    QDate today() const override { return date; }
    qint64 steadyMsecs() const override { return msecs; } // runs with the date and time
    qint64 msecs = 1'000'000;
    QDate date = QDate(2026, 12, 14);
};

// Hands out a scripted sequence of numbers in [0, 1), then repeats the last one.
class FakeRandom : public RandomSource {
  public:
    void seedFromClock() override { ++seeds; }
    double next() override;
    std::deque<double> values;
    double last = 0.0;
    int seeds = 0;
};

class FakeCursor : public Cursor {
  public:
    QPoint position() const override { return pos; }
    QSize screenSize() const override { return size; }
    QPoint pos;
    QSize size = QSize(1280, 1024);
};

class FakeHelpViewer : public HelpViewer {
  public:
    void showContents(const QString& path, const QRect& place) override {
        shown << path;
        places << place;
    }
    QStringList shown;
    QList<QRect> places; // where each was asked to open
};

// Installs fakes for every seam while it lives, and puts the previous ones back after. The
// program's time is the fake clock's then: its timers with a real interval wait for the test.
class FakeSeams {
  public:
    FakeSeams();
    ~FakeSeams();
    FakeSeams(const FakeSeams&) = delete;
    FakeSeams& operator=(const FakeSeams&) = delete;

    FakeMessageBoxes boxes;
    FakeSoundOut sound;
    FakeClock clock;
    FakeRandom random;
    FakeCursor cursor;
    FakeHelpViewer help;
    FakeMidiPlayer* lastMidiPlayer = nullptr; // the last player handed out, while it lives
    int programEnded = 0;

  private:
    Seams saved_;
    HeldTimers timers_;
};
