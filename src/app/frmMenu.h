#pragma once
#include "ui/Form.h"

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class FrameCover;
class ImageControl;
class MidiPlayer;

// The main menu: ten topic balloons, the child's name, the run's settings and the music.
// There is one for the whole run; it hides while a topic runs and comes back as it was.
class frmMenu : public Form {
    Q_OBJECT
  public:
    static constexpr int kBalloons = 10;
    static constexpr int kTunes = 8;

    frmMenu();
    ~frmMenu() override;
    void Form_Load() override;
    // Its background, the girl, the balloons and the icons of its tool bar.
    std::vector<FixedPicture> fixedPictures() const override;

    // Balloons, hover and tips.
    void imgOefening_Click(int balloon);
    void imgOefening_MouseMove(int balloon);
    void imgMenu_MouseMove();
    void tmrTitel_Timer();
    void tmrInfo_Timer();
    void ShowMenuTips();
    void imgInfo_Click();
    void imgSluiten_Click();

    // Settings and music.
    void imgGeluid_Click();
    void imgGeluid2_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void Option_Click(int tune);
    void cmdMuziekKeuze_Click();

    int titleStep() const { return TitleStep; }
    bool titleGrowing() const { return TitleGrowing; }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void buildBalloons();
    void buildToolBar();
    void buildMusicPanel();

    // A control the child presses, with the picture it shows and the word of its stand-in
    // (empty: its tool tip's).
    struct PressedControl {
        ImageControl* control;
        FixedFile picture;
        QString word;
    };
    std::vector<PressedControl> pressedControls_;

    std::array<ImageControl*, kBalloons> imgOefening{};
    QLabel* lblInfo;
    QLineEdit* txtNaam;
    ImageControl* imgMenu;
    ImageControl* imgInfo;
    ImageControl* imgMuziek2;
    ImageControl* imgMuziek;
    ImageControl* imgGeluid;
    ImageControl* imgGeluid2;
    ImageControl* imgSluiten;
    ImageControl* imgInfo1;
    ImageControl* imgInfo2;
    QGroupBox* fraMuziek;
    FrameCover* tuneCover; // keeps from view the texts the open panel would cut
    std::array<QRadioButton*, kTunes> Option{};
    QPushButton* cmdMuziekKeuze;
    QLineEdit* txtGeluid;
    QLineEdit* txtMuziek;
    std::unique_ptr<MidiPlayer> MediaPlayer1;
    QTimer* tmrTitel;
    QTimer* tmrInfo;

    qint16 TitleStep = 0;
    bool TitleGrowing = true;
};
