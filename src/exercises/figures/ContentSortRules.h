#pragma once
#include <array>

// The content sort: which place of the two-column list an object's number writes into, and the
// objects of the bank with the picture each is drawn from. Plain data: the artwork tool reads
// the objects too.
namespace ContentSortRules {

// The slot (1 to 18) of the list for an item number, or 0 where the number has none: the
// numbers 2, 6, 9, 12, 15, 19 and 22, and every number outside 1 to 25.
constexpr int slotForItem(int item) {
    constexpr std::array<int, 18> kItems{1,  3,  4,  5,  7,  8,  10, 11, 13,
                                         14, 16, 17, 18, 20, 21, 23, 24, 25};
    for (int slot = 0; slot < int(kItems.size()); ++slot)
        if (kItems[slot] == item)
            return slot + 1;
    return 0;
}

// Where slot k (1 to 18) stands, in twips: two columns, nine rows.
constexpr int slotLeft(int slot) {
    return slot % 2 == 1 ? 5280 : 8640;
}
constexpr int slotTop(int slot) {
    return 1920 + 360 * ((slot - 1) / 2);
}

struct Object {
    int item;            // the object's number, also its line in the bank
    const char* name;    // as the child reads it
    bool hasContent;     // it can be filled with air or water
    const char* picture; // file name in Beeld
    char32_t emoji;      // the colour emoji it is drawn from
};

// clang-format off
inline constexpr std::array<Object, 25> kObjects{{
    {1, "een plastic emmer", true, "voorwerp01.gif", 0x1FAA3},
    {2, "een potlood", false, "voorwerp02.gif", 0x270F},
    {3, "een fles", true, "voorwerp03.gif", 0x1F37E},
    {4, "een kartonnen doos", true, "voorwerp04.gif", 0x1F4E6},
    {5, "een glas melk", true, "voorwerp05.gif", 0x1F95B},
    {6, "een schaar", false, "voorwerp06.gif", 0x2702},
    {7, "een kopje", true, "voorwerp07.gif", 0x2615},
    {8, "een vaas", true, "voorwerp08.gif", 0x1F3FA},
    {9, "een sleutel", false, "voorwerp09.gif", 0x1F511},
    {10, "een ballon", true, "voorwerp10.gif", 0x1F388},
    {11, "een kookpot", true, "voorwerp11.gif", 0x1F372},
    {12, "een hamer", false, "voorwerp12.gif", 0x1F528},
    {13, "een koffer", true, "voorwerp13.gif", 0x1F9F3},
    {14, "een schooltas", true, "voorwerp14.gif", 0x1F392},
    {15, "een liniaal", false, "voorwerp15.gif", 0x1F4CF},
    {16, "een theepot", true, "voorwerp16.gif", 0x1FAD6},
    {17, "een badkuip", true, "voorwerp17.gif", 0x1F6C1},
    {18, "een blik", true, "voorwerp18.gif", 0x1F96B},
    {19, "een munt", false, "voorwerp19.gif", 0x1FA99},
    {20, "een glazen pot", true, "voorwerp20.gif", 0x1FAD9},
    {21, "een wijnglas", true, "voorwerp21.gif", 0x1F377},
    {22, "een baksteen", false, "voorwerp22.gif", 0x1F9F1},
    {23, "een handtas", true, "voorwerp23.gif", 0x1F45C},
    {24, "een brievenbus", true, "voorwerp24.gif", 0x1F4EA},
    {25, "een tent", true, "voorwerp25.gif", 0x26FA},
}};
// clang-format on

} // namespace ContentSortRules
