/*
 * Pairs each twin money screen with its other level and turns the settings' level options into a
 * move between them. twinOf finds the partner by object name. SwitchLevelForm asks the child and,
 * on OK, closes this screen and shows the partner. wireLevels binds the two radio buttons so the
 * own level stays checked unless the switch goes through.
 */
#include "exercises/money/LevelTwins.h"

#include "screens/ScreenRegistry.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

#include <QRadioButton>

namespace LevelTwins {

QString twinOf(const QString& screen) {
    static const char* const pairs[][2] = {{"frmGeld3", "frmGeld3b"}, {"frmGeld4", "frmGeld4b"}};
    for (const auto& pair : pairs) {
        if (screen == QLatin1String(pair[0]))
            return QString::fromLatin1(pair[1]);
        if (screen == QLatin1String(pair[1]))
            return QString::fromLatin1(pair[0]);
    }
    return QString();
}

bool SwitchLevelForm(Form* screen) {
    const QString twin = twinOf(screen->objectName());
    if (twin.isEmpty())
        return false;
    const BoxAnswer answer =
        showMessage(QStringLiteral("Je wil veranderen van moeilijkheidsgraad.\r\n"
                                   "De huidige score wordt niet bewaard !\r\n"
                                   "\r\n"
                                   "Klik op 'Annuleren' als je\r\n"
                                   "met de huidige oefening verder wil doen."),
                    QStringLiteral("Even opletten !"), BoxIcon::None, BoxButtons::OkCancel);
    if (answer != BoxAnswer::Ok)
        return false;
    screen->closeScreen();
    screens().show(twin);
    return true;
}

void wireLevels(Form* screen, QRadioButton* opt1, QRadioButton* opt2, bool easy) {
    QRadioButton* own = easy ? opt1 : opt2;
    QRadioButton* other = easy ? opt2 : opt1;
    own->setChecked(true);
    // All earlier handlers from either option to the screen go first, so a click runs only the
    // lambdas below.
    QObject::disconnect(opt1, nullptr, screen, nullptr);
    QObject::disconnect(opt2, nullptr, screen, nullptr);
    QObject::connect(own, &QRadioButton::clicked, screen, [own] { own->setChecked(true); });
    // The click has already checked the other option; on Cancel, or for a screen with no twin, the
    // own option is checked again.
    QObject::connect(other, &QRadioButton::clicked, screen, [screen, own] {
        if (!SwitchLevelForm(screen))
            own->setChecked(true);
    });
}

} // namespace LevelTwins
