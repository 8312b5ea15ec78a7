#pragma once
#include <functional>
#include <memory>

class MessageBoxes;
class SoundOut;
class MidiPlayer;
class Clock;
class RandomSource;
class Cursor;
class Desktop;
class HelpViewer;

// Everything a test must control goes through one of these. main() installs the real ones,
// tests install fakes.
struct Seams {
    MessageBoxes* messageBoxes = nullptr;
    SoundOut* sound = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    Cursor* cursor = nullptr;
    Desktop* desktop = nullptr; // the system's where none is installed
    HelpViewer* helpViewer = nullptr;
    std::function<std::unique_ptr<MidiPlayer>()> makeMidiPlayer;
    std::function<void()> endProgram;
};

Seams& seams();
