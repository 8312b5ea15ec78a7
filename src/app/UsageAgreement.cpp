/*
 * Supplies the about page's texts as fixed Dutch strings: the usage agreement, built from its
 * paragraphs, and the two contact lines, which point to the project page instead of giving an
 * address or site.
 */
#include "app/UsageAgreement.h"

#include <QStringList>

namespace UsageAgreement {

QString text() {
    // As a function-local static the list is built on the first call only; later calls just join
    // it again.
    static const QStringList paragraphs{
        QStringLiteral("Zorvali is een open-source oefenprogramma voor de basisschool. Kinderen "
                       "oefenen er lengte, gewicht, inhoud, oppervlakte, tijd, geld, temperatuur "
                       "en procenten mee."),
        QStringLiteral("1. Gebruik. Iedereen mag Zorvali gratis gebruiken: thuis, in de klas en "
                       "op alle computers van een school. Je hoeft daarvoor niets te betalen en "
                       "niets te registreren."),
        QStringLiteral("2. Kopiëren en verder geven. Je mag het programma kopiëren en aan "
                       "anderen geven, op voorwaarde dat deze overeenkomst erbij blijft."),
        QStringLiteral("3. Aanpassen. De broncode is vrij beschikbaar. Je mag het programma, de "
                       "oefeningen en de prenten aanpassen en verbeteren, en je aangepaste versie "
                       "onder dezelfde voorwaarden verder geven."),
        QStringLiteral("4. Privacy. Zorvali bewaart niets op de computer en stuurt niets over "
                       "het internet. De naam en de scores van het kind verdwijnen zodra het "
                       "programma sluit."),
        QStringLiteral("5. Geen garantie. Het programma wordt gegeven zoals het is. De makers "
                       "doen hun best om de oefeningen juist te maken, maar kunnen niet "
                       "verantwoordelijk gesteld worden voor fouten of schade."),
        QStringLiteral("6. Fouten melden. Vond je een fout in een oefening, of heb je een idee "
                       "voor een betere uitleg? Meld het via de projectpagina van Zorvali, zodat "
                       "iedereen er beter van wordt."),
        QStringLiteral("Door op de knop hieronder te klikken, zeg je dat je deze overeenkomst "
                       "gelezen hebt en ermee akkoord gaat. Veel plezier met oefenen !"),
    };
    // Two newlines leave one empty line between paragraphs, which is how a plain text box sets
    // them apart, e.g. the opening paragraph, a blank line, then rule 1.
    return paragraphs.join(QStringLiteral("\n\n"));
}

// frmGebruik shows this beside its E-mail label, and the next one beside its Website label.
QString contactEmail() {
    return QStringLiteral("via de projectpagina");
}

QString contactWebsite() {
    return QStringLiteral("de projectpagina van Zorvali");
}

} // namespace UsageAgreement
