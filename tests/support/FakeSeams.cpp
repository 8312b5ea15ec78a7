/*
 * Fakes for the program's seams record what the program asks of them and answer from values the
 * test sets. The FakeSeams constructor copies the current seams into saved_ and then points each
 * seam at one of its own members. The destructor copies saved_ back, so the fakes serve the
 * program only while the FakeSeams lives.
 */
#include "FakeSeams.h"

// The box is recorded before whileShown runs, so `shown` already holds it there. A scripted answer
// comes first; without one, YesNo gives No, OkCancel gives Cancel and Ok gives Ok.
BoxAnswer FakeMessageBoxes::show(const MessageBoxRequest& request) {
    shown.append(request);
    if (whileShown)
        whileShown(request);
    if (!script.empty()) {
        BoxAnswer answer = script.front();
        script.pop_front();
        return answer;
    }
    switch (request.buttons) {
    case BoxButtons::YesNo:
        return BoxAnswer::No;
    case BoxButtons::OkCancel:
        return BoxAnswer::Cancel;
    case BoxButtons::Ok:
        break;
    }
    return BoxAnswer::Ok;
}

void FakeMidiPlayer::setFileName(const QString& path) {
    fileName = path;
    operations << QStringLiteral("file ") + path;
}

void FakeMidiPlayer::play() {
    operations << QStringLiteral("play");
    state = stateAfterPlay;
}

void FakeMidiPlayer::stop() {
    operations << QStringLiteral("stop");
    state = Stopped;
}

// Each scripted value is kept in last, so once the script is empty the final value repeats; with
// no script at all, last's initial value is returned.
double FakeRandom::next() {
    if (!values.empty()) {
        last = values.front();
        values.pop_front();
    }
    return last;
}

namespace {
// Owns the fake player but tells the test which one it is.
class TrackedMidiPlayer : public FakeMidiPlayer {
  public:
    // The destructor clears the slot only while it still points here, so destroying an older
    // player leaves a newer one's entry alone.
    explicit TrackedMidiPlayer(FakeMidiPlayer** slot) : slot_(slot) { *slot_ = this; }
    ~TrackedMidiPlayer() override {
        if (*slot_ == this)
            *slot_ = nullptr;
    }

  private:
    FakeMidiPlayer** slot_;
};
} // namespace

FakeSeams::FakeSeams() : saved_(seams()) {
    Seams& s = seams();
    s.messageBoxes = &boxes;
    s.sound = &sound;
    s.clock = &clock;
    s.random = &random;
    s.cursor = &cursor;
    s.helpViewer = &help;
    // Each player handed out enters itself in lastMidiPlayer, through which a test reaches a
    // player the program owns.
    s.makeMidiPlayer = [this] { return std::make_unique<TrackedMidiPlayer>(&lastMidiPlayer); };
    s.endProgram = [this] { ++programEnded; };
}

FakeSeams::~FakeSeams() {
    seams() = saved_;
}
