/*
 * Builds the about page: a logo, contact lines and the usage agreement in a read-only text box,
 * with one button that agrees and goes back to the menu. The texts come from UsageAgreement; the
 * logo picture is set in Form_Load, not in the constructor.
 */
#include "app/frmGebruik.h"

#include "app/ScreenRegistry.h"
#include "app/UsageAgreement.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

frmGebruik::frmGebruik() : Form(QStringLiteral("frmGebruik"), 16380, 10785) {
    setCaption(QStringLiteral("  ZIBORA - Uw partner in educatieve software"));
    const QColor blue(0, 0, 0xFF);

    imgZibora = new ImageControl(this, QStringLiteral("imgZibora"));
    imgZibora->setGeometry(Twips::rect(360, 240, 3240, 2220));
    makeLabel(this, QStringLiteral("lblEmail"), QStringLiteral("E-mail : "), {3840, 240, 1095, 375},
              {12, true}, {blue});
    makeLabel(this, QStringLiteral("lblEmailAdres"), UsageAgreement::contactEmail(),
              {5760, 240, 6000, 375}, {12, true}, {blue});
    makeLabel(this, QStringLiteral("lblWebsite"), QStringLiteral("Website : "),
              {3840, 1680, 1455, 375}, {12, true}, {blue});
    makeLabel(this, QStringLiteral("lblWebsiteAdres"), UsageAgreement::contactWebsite(),
              {5760, 1680, 6000, 375}, {12, true}, {blue});
    makeLabel(this, QStringLiteral("lblGebruik"), QStringLiteral("GEBRUIKSOVEREENKOMST"),
              {360, 2760, 4455, 495}, {14.25, true, true}, {QColor(0xFF, 0, 0)});

    auto* Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(Twips::rect(360, 3360, 11535, 3735));
    Text2->setReadOnly(true);
    // With the scroll bar always shown, the child can see at once that the agreement runs longer
    // than the box.
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setFont(fontOf({9.75}));
    QPalette p = Text2->palette();
    // Base is the palette role for a text box's background, so the agreement stands on pale
    // yellow.
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    Text2->setPalette(p);
    Text2->setPlainText(UsageAgreement::text());

    // The ampersand before "akkoord" makes A the button's keyboard mnemonic.
    cmdSluit = makeWrappingButton(this, QStringLiteral("cmdSluit"),
                                  QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"),
                                  {4680, 7440, 3375, 615}, {9.75, true});
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);
}

void frmGebruik::Form_Load() {
    imgZibora->setPicture(Pictures::design(QStringLiteral("logo.png")));
}

void frmGebruik::cmdSluit_Click() {
    // The menu is shown before this page closes, so a window is on view throughout.
    screens().show(QStringLiteral("frmMenu"));
    closeScreen();
}
