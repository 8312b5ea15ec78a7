#pragma once

// What the program learns of the desktop around its windows: whether a window manager stacks
// them and gives them the keys, and whether the pointer stands over any window at all.
class Desktop {
  public:
    virtual ~Desktop() = default;
    // Whether a window manager runs: one that raises a window a click lands in and gives the
    // keys to the window in front. On a bare X server (a kiosk, a plain session) none does.
    virtual bool windowManagerRuns() const = 0;
    // Whether the mouse pointer stands on the bare desktop: over no window of any program.
    virtual bool pointerOnBareDesktop() const = 0;
};

// The desktop the program runs on, as its window system tells it. A window system that cannot
// tell of other programs' windows answers for the program's own, and one that cannot tell of a
// window manager is taken to have one.
class SystemDesktop : public Desktop {
  public:
    bool windowManagerRuns() const override;
    bool pointerOnBareDesktop() const override;
};

// The desktop the seams give; the system's where none is installed.
const Desktop& desktop();
