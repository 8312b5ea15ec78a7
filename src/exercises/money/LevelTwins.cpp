#include "exercises/money/LevelTwins.h"

#include "screens/ScreenRegistry.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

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

} // namespace LevelTwins
