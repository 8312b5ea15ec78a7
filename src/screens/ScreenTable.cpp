#include "screens/ScreenTable.h"

#include <array>

namespace {

using W = LeaveWarning;
using B = BonusRule;
constexpr W NoW = W::None;
constexpr W Num = W::NumberEntry;

// clang-format off
constexpr std::array<ExerciseEntry, 50> kExercises{{
    {"frmLengte1", "  ZORVALI : LENGTEMATEN  1", "Lengte", 1, "txt1", "frmSchaal1", 1, "frmLengte2", NoW, false, B::Limit},
    {"frmLengte2", "  ZORVALI : LENGTEMATEN  2", "Lengte", 2, "txt2", "frmSchaal1", 2, "frmLengte3", NoW, false, B::Limit},
    {"frmLengte3", "  ZORVALI : LENGTEMATEN  3", "Lengte", 3, "txt3", "frmSchaal1", 3, "frmLengte4", Num, false, B::LevelAndLimit},
    {"frmLengte4", "  ZORVALI : LENGTEMATEN  4", "Lengte", 4, "txt4", "frmSchaal1", 4, "frmLengte5", Num, true, B::Level},
    {"frmLengte5", "  ZORVALI : LENGTEMATEN  5", "Lengte", 5, "txt4b", "frmSchaal1", 5, "frmMenu", NoW, true, B::LevelAndLimit},

    {"frmMassa1", "  ZORVALI : GEWICHTEN  1", "Massa", 1, "txt5", "frmSchaal3", 1, "frmMassa2", NoW, false, B::Limit},
    {"frmMassa2", "  ZORVALI : GEWICHTEN  2", "Massa", 2, "txt6", "frmSchaal3", 2, "frmMassa3", NoW, false, B::Limit},
    {"frmMassa3", "  ZORVALI : GEWICHTEN  3", "Massa", 3, "txt7", "frmSchaal3", 3, "frmMassa4", NoW, false, B::Limit},
    {"frmMassa4", "  ZORVALI : GEWICHTEN  4", "Massa", 4, "txt8", "frmSchaal3", 4, "frmMassa5", Num, false, B::LevelAndLimit},
    {"frmMassa5", "  ZORVALI : GEWICHTEN  5", "Massa", 5, "txt8b", "frmSchaal3", 5, "frmMassa6", Num, true, B::Level},
    {"frmMassa6", "  ZORVALI : GEWICHTEN  6", "Massa", 6, "txt8c", "frmSchaal3", 6, "frmMenu", NoW, true, B::LevelAndLimit},

    {"frmInhoudL1", "  ZORVALI : INHOUDSMATEN  (L)  1", "InhoudL", 1, "txt9", "frmSchaal2", 1, "frmInhoudL2", NoW, false, B::Limit},
    {"frmInhoudL2", "  ZORVALI : INHOUDSMATEN  (L)  2", "InhoudL", 2, "txt10", "frmSchaal2", 2, "frmInhoudL3", NoW, false, B::Limit},
    {"frmInhoudL3", "  ZORVALI : INHOUDSMATEN  (L)  3", "InhoudL", 3, "txt11", "frmSchaal2", 3, "frmInhoudL4", NoW, false, B::Limit},
    {"frmInhoudL4", "  ZORVALI : INHOUDSMATEN  (L)  4", "InhoudL", 4, "txt12", "frmSchaal2", 4, "frmInhoudL5", Num, false, B::LevelAndLimit},
    {"frmInhoudL5", "  ZORVALI : INHOUDSMATEN  (L)  5", "InhoudL", 5, "txt12b", "frmSchaal2", 5, "frmInhoudL6", Num, true, B::Level},
    {"frmInhoudL6", "  ZORVALI : INHOUDSMATEN  (L) 6", "InhoudL", 6, "txt12c", "frmSchaal2", 6, "frmMenu", NoW, true, B::LevelAndLimit},

    {"frmInhoudK1", "  ZORVALI : INHOUDSMATEN  (K)  1", "InhoudK", 1, "txt13", "", 0, "frmInhoudK2", NoW, false, B::Limit},
    {"frmInhoudK2", "  ZORVALI : INHOUDSMATEN  (K)  2", "InhoudK", 2, "txt14", "frmSchaal2b", 2, "frmInhoudK3", Num, false, B::LevelAndLimit},
    {"frmInhoudK3", "  ZORVALI : INHOUDSMATEN  (K)  3", "InhoudK", 3, "txt15", "frmSchaal2b", 3, "frmInhoudK4", Num, true, B::Level},
    {"frmInhoudK4", "  ZORVALI : INHOUDSMATEN  (K) 4", "InhoudK", 4, "txt16", "frmSchaal2b", 4, "frmInhoudK5", Num, true, B::LevelAndLimit},
    {"frmInhoudK5", "  ZORVALI : INHOUDSMATEN  (K)  5", "InhoudK", 5, "TXT16B", "frmSchaal2b", 5, "frmMenu", NoW, true, B::Limit},

    {"frmVlakte1", "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  1", "Vlakte", 1, "txt17", "frmSchaal4", 1, "frmVlakte2", NoW, false, B::Limit},
    {"frmVlakte2", "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  2", "Vlakte", 2, "txt18", "frmSchaal4", 2, "frmVlakte3", Num, false, B::LevelAndLimit},
    {"frmVlakte3", "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  3", "Vlakte", 3, "txt19", "frmSchaal4", 3, "frmVlakte4", Num, true, B::Level},
    {"frmVlakte4", "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  4", "Vlakte", 4, "txt20", "frmSchaal4", 4, "frmVlakte5", NoW, true, B::LevelAndLimit},
    {"frmVlakte5", "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  5", "Vlakte", 5, "txt20b", "frmSchaal4", 5, "frmVlakte6", Num, true, B::LevelAndLimit},
    {"frmVlakte6", "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  6", "Vlakte", 6, "txt20c", "frmSchaal4", 6, "frmMenu", NoW, true, B::LevelAndLimit},

    {"frmLand1", "  ZORVALI : OPPERVLAKTE  (L)  LANDMATEN  1", "Land", 1, "txt21", "frmSchaal4b", 1, "frmLand2", Num, false, B::LevelAndLimit},
    {"frmLand2", "  ZORVALI : OPPERVLAKTE  (L)  LANDMATEN  2", "Land", 2, "txt22", "frmSchaal4b", 2, "frmMenu", NoW, true, B::Limit},

    {"frmTijd1", "  ZORVALI : DE TIJD METEN  1", "Tijd", 1, "txt25", "frmSchaal5c", 1, "frmTijd2", NoW, false, B::Limit},
    {"frmTijd2", "  ZORVALI : DE TIJD METEN  2", "Tijd", 2, "txt26", "", 0, "frmTijd3", NoW, false, B::Limit},
    {"frmTijd3", "  ZORVALI : DE TIJD METEN  3", "Tijd", 3, "txt27", "", 0, "frmTijd4", Num, false, B::Limit},
    {"frmTijd4", "  ZORVALI : DE TIJD METEN  4", "Tijd", 4, "txt28", "frmSchaal5", 2, "frmTijd5", NoW, true, B::LevelAndLimit},
    {"frmTijd5", "  ZORVALI : DE TIJD METEN  5", "Tijd", 5, "txt28b", "", 0, "frmMenu", NoW, false, B::Limit},

    {"frmGeld1", "  ZORVALI : GELDWAARDEN  1", "Geld", 1, "txt29", "frmSchaal6", 1, "frmGeld2", NoW, false, B::Limit},
    {"frmGeld2", "  ZORVALI : GELDWAARDEN  2", "Geld", 2, "txt30", "frmSchaal6", 2, "frmGeld3", Num, false, B::LevelAndLimit},
    {"frmGeld3", "  ZORVALI : GELDWAARDEN  3", "Geld", 3, "txt31", "frmSchaal6", 3, "frmGeld4", NoW, true, B::Limit},
    {"frmGeld3b", "  ZORVALI : GELDWAARDEN  3", "Geld", 3, "txt31", "frmSchaal6", 9, "frmGeld4", NoW, true, B::LimitTriple},
    {"frmGeld4", "  ZORVALI : GELDWAARDEN  4", "Geld", 4, "txt32", "frmSchaal6", 4, "frmGeld5", Num, false, B::Limit},
    {"frmGeld4b", "  ZORVALI : GELDWAARDEN  4", "Geld", 4, "txt32", "frmSchaal6", 8, "frmGeld5", Num, false, B::LimitTriple},
    {"frmGeld5", "  ZORVALI : GELDWAARDEN  5", "Geld", 5, "txt32b", "frmSchaal6", 5, "frmMenu", NoW, true, B::LevelAndLimit},

    {"frmTemperatuur1", "  ZORVALI : TEMPERATUUR  1", "Temperatuur", 1, "txt33", "frmSchaal7", 1, "frmTemperatuur2", NoW, false, B::None},
    {"frmTemperatuur2", "  ZORVALI : TEMPERATUUR  2", "Temperatuur", 2, "txt34", "frmSchaal7", 2, "frmTemperatuur3", W::Temperature, false, B::Limit},
    {"frmTemperatuur3", "  ZORVALI : TEMPERATUUR  3", "Temperatuur", 3, "txt35", "frmSchaal7", 3, "frmMenu", NoW, true, B::Limit},

    {"frmProcent1", "  ZORVALI : PROCENTEN  1", "Procent", 1, "txt37", "frmSchaal8", 1, "frmProcent2", NoW, false, B::LevelAndLimit},
    {"frmProcent2", "  ZORVALI : PROCENTEN  2", "Procent", 2, "txt38", "frmSchaal8", 2, "frmProcent3", NoW, false, B::LevelAndLimit},
    {"frmProcent3", "  ZORVALI : PROCENTEN  3", "Procent", 3, "txt39", "frmSchaal8", 3, "frmProcent4", Num, false, B::Limit},
    {"frmProcent4", "  ZORVALI : PROCENTEN  4", "Procent", 4, "txt40", "frmSchaal8", 4, "frmProcent5", Num, true, B::Limit},
    {"frmProcent5", "  ZORVALI : PROCENTEN  5", "Procent", 5, "txt41", "frmSchaal8", 5, "frmMenu", NoW, true, B::Level},
}};

constexpr std::array<TopicEntry, 10> kTopics{{
    {"Temperatuur", 1, "ballon2.gif", "Oefenen met TEMPERATUUR.", "frmTemperatuur1", 9, "TEMPERATUUR"},
    {"InhoudL", 2, "ballon3.gif", "Oefenen met INHOUDsmaten (L) (liter, ...).", "frmInhoudL1", 3, "INHOUDSMATEN (L)"},
    {"InhoudK", 3, "ballon10.gif", "Oefenen met INHOUDsmaten (K) (kubieke ...).", "frmInhoudK1", 4, "INHOUDSMATEN (K)"},
    {"Lengte", 4, "ballon5.gif", "Oefenen met LENGTEmaten.", "frmLengte1", 1, "LENGTEMATEN"},
    {"Geld", 5, "ballon6.gif", "Oefenen met GELDWAARDEN.", "frmGeld1", 8, "GELDWAARDEN"},
    {"Massa", 6, "ballon11.gif", "Oefenen met GEWICHTEN.", "frmMassa1", 2, "GEWICHTEN"},
    {"Vlakte", 7, "ballon1.gif", "Oefenen met OPPERVLAKTE (O) (VLAKTEmaten).", "frmVlakte1", 5, "OPPERVLAKTEN (O)"},
    {"Land", 8, "ballon9.gif", "Oefenen met OPPERVLAKTE (L) (LANDmaten).", "frmLand1", 6, "OPPERVLAKTEN (L)"},
    {"Procent", 9, "ballon8.gif", "Oefenen met PROCENTEN.", "frmProcent1", 10, "PROCENTEN"},
    {"Tijd", 10, "ballon4.gif", "Oefenen met TIJDseenheden.", "frmTijd1", 7, "TIJD"},
}};
// clang-format on

} // namespace

std::span<const ExerciseEntry> exerciseTable() {
    return kExercises;
}
std::span<const TopicEntry> topicTable() {
    return kTopics;
}

const ExerciseEntry* findExercise(const QString& name) {
    for (const ExerciseEntry& e : kExercises)
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

const TopicEntry* findTopic(const QString& topic) {
    for (const TopicEntry& t : kTopics)
        if (topic == QLatin1String(t.topic))
            return &t;
    return nullptr;
}

QString leaveWarningText(LeaveWarning warning) {
    switch (warning) {
    case LeaveWarning::NumberEntry:
        return QStringLiteral("In de volgende oefening kun je in het GELE vakje\r\n"
                              "alleen CIJFERS en een KOMMA invullen.\r\n"
                              "\r\n"
                              "Voor duizendtallen moet je GEEN PUNT intikken !\r\n"
                              "(Dus : bijv. 4500 intikken en niet 4.500)");
    case LeaveWarning::Temperature:
        return QStringLiteral("In de volgende oefening mag je in het GELE vakje\r\n"
                              "alleen CIJFERS en + of - invullen.\r\n"
                              "\r\n"
                              "Je tikt de temperatuur in als bijv. :\r\n"
                              "5 of -5 (bij voorkeur) of + 5 of - 5 (mag ook)");
    case LeaveWarning::None:
        break;
    }
    return {};
}

int bonusFactor(BonusRule rule, bool timeLimitOn, bool levelTwo) {
    switch (rule) {
    case BonusRule::None:
        return 1;
    case BonusRule::Limit:
        return timeLimitOn ? 2 : 1;
    case BonusRule::LimitTriple:
        return timeLimitOn ? 3 : 1;
    case BonusRule::Level:
        return levelTwo ? 2 : 1;
    case BonusRule::LevelAndLimit:
        return 1 + (timeLimitOn ? 1 : 0) + (levelTwo ? 1 : 0);
    }
    return 1;
}
