/*
 * Builds the frame that every information screen shares: the gradient background, the hidden
 * txtKeuze that holds the opening code, and the yellow panel. Clicks on the panel's music button
 * toggle music, and clicks on its back button hand the code to Navigation. The design size and
 * every position here are in twips; Twips::rect converts them. fixedPictures reports the same two
 * panel pictures the constructor loads, chosen by look_, so the two must change together.
 */
#include "info/InfoForm.h"

#include "screens/Navigation.h"
#include "services/Muziek.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"
#include "ui/WindowGrey.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

namespace {
// Every information screen is designed on the background picture's 850 x 580 pixels.
constexpr int kDesignWidth = 850 * Twips::perPixel;
// Twips, as Form and Twips::rect take them: the pixel size times the twips per pixel.
constexpr int kDesignHeight = 580 * Twips::perPixel;
// The pixels before the background's right and bottom edges in which it fades into the grey
// beyond it, as the exercise screens' background does.
constexpr int kFadeBand = 160;

constexpr FixedFile kMusic = FixedFiles::pressed("Beeld/design/muziek.png");
constexpr FixedFile kBackToExercise = FixedFiles::pressed("Beeld/design/info_terug.png");
constexpr FixedFile kNextPage = FixedFiles::pressed("Beeld/design/info_volgende.png");

ImageControl* panelIcon(QWidget* parent, const QString& name, int left, int top,
                        const QString& toolTip, const FixedFile& picture) {
    auto* icon = new ImageControl(parent, name);
    icon->setGeometry(Twips::rect(left, top, 630, 630));
    icon->setToolTip(toolTip);
    icon->setPressedPicture(FixedFiles::load(picture));
    return icon;
}
} // namespace

QImage InfoForm::backgroundImage() {
    // Built on the first call only; every later call returns that same image.
    static const QImage image = [] {
        QImage gradient(850, 580, QImage::Format_RGB32);
        QPainter p(&gradient);
        QLinearGradient fill(0, 0, 0, gradient.height());
        fill.setColorAt(0, QColor(0x35, 0xC6, 0xA4));
        fill.setColorAt(1, QColor(0xB5, 0xF1, 0xDD));
        p.fillRect(gradient.rect(), fill);
        p.end();
        // p.end() comes first, so the painter no longer holds the image when the fade changes its
        // last kFadeBand pixels.
        fadeIntoWindowGrey(gradient, kFadeBand);
        return gradient;
    }();
    return image;
}

InfoForm::InfoForm(const QString& name, const QString& caption, BackLook look, int panelRaise)
    : Form(name, kDesignWidth, kDesignHeight), look_(look) {
    setCaption(caption);
    setBackgroundPicture(Picture(backgroundImage()));
    txtKeuze = makeHiddenValue(this, QStringLiteral("txtKeuze"), QStringLiteral("0"));

    shp1 = new ShapeControl(this, QStringLiteral("shp1"));
    // panelRaise moves the panel up, and the icons use the same offset, so they stay 120 twips
    // below its top (7440 - 7320).
    shp1->setGeometry(Twips::rect(360, 7320 - panelRaise, 1575, 855));
    shp1->setFill(QColor(0xFF, 0xFF, 0xC0));
    shp1->setSystemTextBorder();
    const int iconTop = 7440 - panelRaise;
    // Each icon is 630 twips square, at left 480 and 1200, inside the panel that runs from 360 to
    // 1935 (360 + 1575).
    imgMuziek = panelIcon(this, QStringLiteral("imgMuziek"), 480, iconTop,
                          QStringLiteral("MUZIEK : aan / uit"), kMusic);
    const bool nextPage = look == BackLook::NextPage;
    imgVerder = panelIcon(this, QStringLiteral("imgVerder"), 1200, iconTop,
                          nextPage ? QStringLiteral("VERDER : naar de VOLGENDE UITLEG")
                                   : QStringLiteral("VERDER : terug naar de OEFENING"),
                          nextPage ? kNextPage : kBackToExercise);
    connect(imgMuziek, &ImageControl::Click, this, &InfoForm::imgMuziek_Click);
    // The back button sends txtKeuze's text as it stands at the moment of the click, so a code
    // written by setCode after construction is the one sent.
    connect(imgVerder, &ImageControl::Click, this, [this] { imgVerder_Click(); });
}

std::vector<FixedPicture> InfoForm::fixedPictures() const {
    // Must list the pictures that the constructor loaded for this screen's look, picked by the
    // same test on look_.
    return FixedFiles::picturesOf(
        std::vector<FixedFile>{kMusic, look_ == BackLook::NextPage ? kNextPage : kBackToExercise});
}

QString InfoForm::code() const {
    // Gives "0" until setCode writes a code, since the hidden box starts with that text.
    return txtKeuze->text();
}

void InfoForm::setCode(const QString& code) {
    txtKeuze->setText(code);
}

void InfoForm::imgMuziek_Click() {
    Muziek::ToggleMusic();
}

void InfoForm::imgVerder_Click() {
    Navigation::returnFromInformation(this, txtKeuze->text());
}
