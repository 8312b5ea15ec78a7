/*
 * Builds and runs the main menu: one balloon per topic of the topic table, a tool bar of icons, a
 * name box and a hint label that follows the mouse. The constructor lays out the controls and
 * records each one's pressed picture in pressedControls_; Form_Load then loads those pictures,
 * ties the sound setting and the music service to this menu's hidden value and player, and starts
 * two timers, one sliding the caption and one blinking the tips icon. A balloon click shows its
 * topic's first screen and hides the menu; closing passes the child's name to the good-bye screen
 * and stops this menu's music.
 */
#include "app/frmMenu.h"

#include "app/frmEinde.h"
#include "platform/MidiPlayer.h"
#include "platform/Seams.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "services/Muziek.h"
#include "services/SoundSetting.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/MessageBox.h"
#include "ui/Phrases.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("  ZORVALI - MENU");
const QString kHint = QStringLiteral(
    "Beweeg met de muis over de ballons voor uitleg over welke maat de oefening gaat.");
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);

// Where each balloon floats, by balloon number.
constexpr std::array<QPoint, frmMenu::kBalloons> kBalloonPlaces{{
    {240, 120},
    {1680, 1320},
    {3120, 480},
    {4560, 2160},
    {4800, 120},
    {6240, 840},
    {7680, 1680},
    {9120, 480},
    {240, 2160},
    {10560, 1200},
}};

// Kept as FixedFile values so that fixedPictures can list them along with the pressed pictures.
constexpr FixedFile kBackground = FixedFiles::decoration("Beeld/design/menu_achtergrond.png");
constexpr FixedFile kGirl = FixedFiles::decoration("Beeld/kind00.gif");

// Sets the hint's words and colour together, so a topic hint is always red and the general hint
// always navy.
void setHint(QLabel* label, const QString& text, const QColor& colour) {
    label->setText(text);
    setTextColour(label, colour);
}

} // namespace

frmMenu::frmMenu() : Form(QStringLiteral("frmMenu"), 15630, 11175) {
    setCaption(kCaption);
    // Mouse tracking delivers mouseMoveEvent without a button held, so moving over the bare menu
    // puts the general hint back.
    setMouseTracking(true);

    lblInfo = makeLabel(this, QStringLiteral("lblInfo"), kHint, {360, 4560, 7935, 855}, {18, true},
                        {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Klik op een ballon om met een oefening te beginnen"),
              {960, 5640, 4695, 975}, {18, true}, {QColor(0, 0, 0xFF)});
    QLabel* Label4 =
        makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Vul hier even je naam in :"),
                  {960, 6720, 4935, 495}, {18, true}, {kNavy}, Qt::AlignRight | Qt::AlignTop);
    // The girl stands behind the name box and the balloons, which keep their clicks where she
    // reaches under them.
    imgMenu = new ImageControl(this, QStringLiteral("imgMenu"));
    imgMenu->setGeometry(Twips::rect(7920, 3360, 3660, 4695));
    connect(imgMenu, &ImageControl::MouseMove, this, &frmMenu::imgMenu_MouseMove);
    txtNaam = makeTextBox(this, QStringLiteral("txtNaam"), {6000, 6720, 2655, 495}, {18, true},
                          {QColor(0, 0, 0xC0), QColor(0xFF, 0xFF, 0xC0)}, Qt::AlignHCenter);
    // The name box is read with the words that ask for it: the one never shows without the other.
    declarePhrase({Label4, txtNaam});
    buildBalloons();

    buildToolBar();
    buildMusicPanel();

    // Hidden values start at "1"; txtGeluid is what the sound setting reads through the source set
    // in Form_Load.
    txtGeluid = makeHiddenValue(this, QStringLiteral("txtGeluid"), QStringLiteral("1"));
    txtMuziek = makeHiddenValue(this, QStringLiteral("txtMuziek"), QStringLiteral("1"));
    // The MIDI player is made only when a factory is set; otherwise MediaPlayer1 stays empty and
    // the music service is given a null player.
    if (seams().makeMidiPlayer)
        MediaPlayer1 = seams().makeMidiPlayer();

    tmrTitel = new QTimer(this);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    connect(tmrTitel, &QTimer::timeout, this, &frmMenu::tmrTitel_Timer);
    tmrInfo = new QTimer(this);
    tmrInfo->setObjectName(QStringLiteral("tmrInfo"));
    connect(tmrInfo, &QTimer::timeout, this, &frmMenu::tmrInfo_Timer);
}

frmMenu::~frmMenu() {
    // The music ends with the menu.
    if (Muziek::player() == MediaPlayer1.get()) {
        if (MediaPlayer1)
            MediaPlayer1->stop();
        Muziek::setPlayer(nullptr);
    }
    // The source set in Form_Load captures this menu, so it must not be called once the menu is
    // gone.
    SoundSetting::setSource(nullptr);
}

void frmMenu::buildBalloons() {
    for (const TopicEntry& topic : topicTable()) {
        // For a topic with balloon 6: the control is named imgOefening6, stands at
        // kBalloonPlaces[5], which is {6240, 840}, and is kept in imgOefening[5].
        const int n = topic.balloon;
        auto* balloon = new ImageControl(this, QStringLiteral("imgOefening%1").arg(n));
        const QPoint place = kBalloonPlaces[n - 1];
        balloon->setGeometry(Twips::rect(place.x(), place.y(), 1380, 1935));
        // Each lambda carries its own balloon number, so one pair of handlers serves every
        // balloon.
        connect(balloon, &ImageControl::Click, this, [this, n] { imgOefening_Click(n); });
        connect(balloon, &ImageControl::MouseMove, this, [this, n] { imgOefening_MouseMove(n); });
        imgOefening[n - 1] = balloon;
        // A balloon that cannot be shown says its topic.
        pressedControls_.push_back({balloon,
                                    FixedFiles::in("Beeld", FixedFiles::pressed(topic.picture)),
                                    QString::fromLatin1(topic.rowLabel)});
    }
}

void frmMenu::buildToolBar() {
    // The icons of the menu's tool bar, as they stand from the left; the second of two at one place
    // (the sound switched off, the tips' blink) starts hidden or takes turns with the first. The
    // two faces of the sound switch share a tool tip, so their stand-ins say which state each
    // shows; every other stand-in says its tool tip's word.
    struct MenuIcon {
        // A pointer to member names which frmMenu field receives the built icon, so one table
        // drives every icon.
        ImageControl* frmMenu::*control;
        const char* name;
        int left;
        const char* toolTip;
        FixedFile picture;
        void (frmMenu::*click)();
        // Empty unless the icon needs a word of its own: only the two sound faces set one.
        const char* word = "";
    };

    using FixedFiles::pressed;
    static const MenuIcon kMenuIcons[] = {
        {&frmMenu::imgInfo, "imgInfo", 480, "Over ZIBORA", pressed("Beeld/design/over.png"),
         &frmMenu::imgInfo_Click},
        {&frmMenu::imgMuziek2, "imgMuziek2", 1200, "ACHTERGRONDMUZIEK : maak je keuze",
         pressed("Beeld/design/muziekkeuze.png"), &frmMenu::imgMuziek2_Click},
        {&frmMenu::imgMuziek, "imgMuziek", 1920, "MUZIEK : aan / uit",
         pressed("Beeld/design/muziek.png"), &frmMenu::imgMuziek_Click},
        {&frmMenu::imgGeluid, "imgGeluid", 2640, "GELUID : aan / uit",
         pressed("Beeld/design/geluid_aan.png"), &frmMenu::imgGeluid_Click, "GELUID AAN"},
        {&frmMenu::imgGeluid2, "imgGeluid2", 2640, "GELUID : aan / uit",
         pressed("Beeld/design/geluid_uit.png"), &frmMenu::imgGeluid2_Click, "GELUID UIT"},
        {&frmMenu::imgSluiten, "imgSluiten", 3360, "AFSLUITEN ZORVALI",
         pressed("Beeld/design/sluiten.png"), &frmMenu::imgSluiten_Click},
        {&frmMenu::imgInfo1, "imgInfo1", 4800, "BELANGRIJKE INFORMATIE",
         pressed("Beeld/design/tips1.png"), &frmMenu::ShowMenuTips},
        {&frmMenu::imgInfo2, "imgInfo2", 4800, "BELANGRIJKE INFORMATIE",
         pressed("Beeld/design/tips2.png"), &frmMenu::ShowMenuTips},
    };

    auto* Shape1 = new ShapeControl(this, QStringLiteral("Shape1"));
    Shape1->setGeometry(Twips::rect(360, 7440, 3735, 855));
    Shape1->setFill(QColor(0xFF, 0xFF, 0xC0));
    Shape1->setBorder(QColor(0xFF, 0xFF, 0xC0));

    // Each icon is made at top 7560 and 630 twips square inside the yellow bar, connected to its
    // click, listed for its pressed picture and stored in its field.
    for (const MenuIcon& i : kMenuIcons) {
        auto* icon = new ImageControl(this, QString::fromLatin1(i.name));
        icon->setGeometry(Twips::rect(i.left, 7560, 630, 630));
        icon->setToolTip(QString::fromLatin1(i.toolTip));
        connect(icon, &ImageControl::Click, this, i.click);
        pressedControls_.push_back({icon, i.picture, QString::fromLatin1(i.word)});
        this->*i.control = icon;
    }
    // The two sound faces share one place at 2640; only the sound-on face shows at the start.
    imgGeluid2->hide();
}

void frmMenu::Form_Load() {
    // Form_Load loads the pictures and the constructor only places the controls, so pictures are
    // read when the screen loads.
    setBackgroundPicture(FixedFiles::load(kBackground), true);
    imgMenu->setPicture(FixedFiles::load(kGirl));
    for (const PressedControl& pressed : pressedControls_)
        pressed.control->setPressedPicture(FixedFiles::load(pressed.picture), pressed.word);

    // The caption's slide starts over on each load, growing first.
    TitleStep = 0;
    TitleGrowing = true;

    // The lambda reads txtGeluid each time it is called, so the sound setting always sees the
    // box's current text.
    SoundSetting::setSource([this] { return txtGeluid->text(); });
    Muziek::setPlayer(MediaPlayer1.get());
    Muziek::StartDefaultMusic();
    Muziek::ToggleMusic();
    Muziek::ToggleMusic();

    // Both tips faces start visible; one call now hides imgInfo1 and shows imgInfo2, so only one
    // face shows before the first tick.
    tmrInfo_Timer();
    // The caption moves every half second, and the tips icon switches faces every second.
    tmrTitel->start(500);
    tmrInfo->start(1000);
}

// Lists every fixed file the menu uses: the background, the girl, then each pressed picture in the
// order the controls were built.
std::vector<FixedPicture> frmMenu::fixedPictures() const {
    std::vector<FixedFile> files{kBackground, kGirl};
    for (const PressedControl& pressed : pressedControls_)
        files.push_back(pressed.picture);
    return FixedFiles::picturesOf(files);
}

void frmMenu::imgOefening_Click(int balloon) {
    for (const TopicEntry& topic : topicTable())
        if (topic.balloon == balloon) {
            screens().show(QString::fromLatin1(topic.firstScreen));
            // Hidden, not closed, so the menu keeps its name box, music and timers for when it is
            // shown again.
            hide();
            return;
        }
}

void frmMenu::imgOefening_MouseMove(int balloon) {
    for (const TopicEntry& topic : topicTable())
        if (topic.balloon == balloon)
            setHint(lblInfo, QString::fromLatin1(topic.hoverText), kRed);
}

void frmMenu::imgMenu_MouseMove() {
    setHint(lblInfo, kHint, kNavy);
}

void frmMenu::mouseMoveEvent(QMouseEvent* event) {
    imgMenu_MouseMove();
    Form::mouseMoveEvent(event);
}

void frmMenu::tmrTitel_Timer() {
    // Each tick adds or drops one leading blank; TitleStep counts to 16 and the direction then
    // turns, so at 500 ms a tick the caption grows for 8 seconds, from "  ZORVALI - MENU" to 18
    // leading blanks, then shrinks back.
    if (TitleGrowing)
        setCaption(QLatin1Char(' ') + caption());
    else
        setCaption(caption().mid(1));
    TitleStep = static_cast<qint16>(TitleStep + 1);
    if (TitleStep > 15) {
        TitleStep = 0;
        TitleGrowing = !TitleGrowing;
    }
}

void frmMenu::tmrInfo_Timer() {
    // The two tips faces take turns: whichever is showing is hidden and the other is shown.
    if (!imgInfo1->isHidden()) {
        imgInfo1->hide();
        imgInfo2->show();
    } else {
        imgInfo1->show();
        imgInfo2->hide();
    }
}

void frmMenu::ShowMenuTips() {
    const QStringList lines{
        QStringLiteral("In elke oefening vind je een 'HELP'-knop (beeldje met een boek)"),
        QStringLiteral("en een 'INSTELLINGEN'-knop (beeldje met gereedschap)."),
        QString(),
        QStringLiteral("Gebruik ze om te weten wat je moet doen in de oefening (HELP)"),
        QStringLiteral("of om de oefening op jouw maat aan te passen (INSTELLINGEN)."),
        QString(),
        QStringLiteral("Veel succes !"),
    };
    // The lines are joined with carriage return and newline, and the empty strings become blank
    // lines between the blocks.
    showMessage(lines.join(QStringLiteral("\r\n")), QStringLiteral("BELANGRIJKE INFORMATIE"),
                BoxIcon::Information);
}

void frmMenu::imgInfo_Click() {
    // An open about page is closed first, so it always opens afresh.
    if (Form* old = screens().find(QStringLiteral("frmGebruik")))
        old->closeScreen();
    screens().show(QStringLiteral("frmGebruik"));
    hide();
}

void frmMenu::imgSluiten_Click() {
    // The good-bye screen is made before the question, so the name is in place whichever answer
    // comes; when it cannot be made, no good-bye is shown.
    auto* einde = screens().loadAs<frmEinde>(QStringLiteral("frmEinde"));
    const QString name = txtNaam->text();
    // An empty name box gives the default "vriendje".
    if (einde)
        einde->setChildName(name.isEmpty() ? QStringLiteral("vriendje") : name);
    const BoxAnswer answer =
        showMessage(QStringLiteral("Wil je de scores zien ?"), QStringLiteral("RESULTATEN"),
                    BoxIcon::None, BoxButtons::YesNo);
    // Yes shows the scores instead of the good-bye screen; No shows the good-bye, whose timer ends
    // the program.
    if (answer == BoxAnswer::Yes)
        screens().show(QStringLiteral("frmScore"));
    else if (einde)
        einde->showGoodbye();
    // The music service is cleared, as in the destructor, only while it holds this menu's player;
    // the player is then stopped.
    if (Muziek::player() == MediaPlayer1.get())
        Muziek::setPlayer(nullptr);
    if (MediaPlayer1)
        MediaPlayer1->stop();
    // The menu closes last, after the next screen has been shown.
    closeScreen();
}
