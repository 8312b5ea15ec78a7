#pragma once
#include <array>
#include <span>

// The figures whose volume or area the child works out: blocks (length, depth, height), single
// rectangles (width, height) and figures of three rectangles side by side. The pictures are
// drawn from these measures and the question banks hold the same numbers, so both can be
// checked against one table. Plain data: the artwork tool reads it too.
namespace FigureCatalogue {

enum class Kind { Block, Rectangle, ThreeParts };

struct Figure {
    const char* picture; // file name in Beeld
    Kind kind;
    const char* unit; // of every measure: "mm", "cm", "dm" or "m"
    // Block: length, depth, height. Rectangle: width, height. Three parts: width and height of
    // the left, middle and right part.
    std::array<double, 6> m;
};

// clang-format off
inline constexpr std::array<Figure, 13> kBlocks{{
    {"inhoudk01.gif", Kind::Block, "cm", {5, 3, 2}},
    {"inhoudk02.gif", Kind::Block, "cm", {4, 4, 4}},
    {"inhoudk03.gif", Kind::Block, "cm", {8, 5, 3}},
    {"inhoudk04.gif", Kind::Block, "dm", {6, 2, 5}},
    {"inhoudk05.gif", Kind::Block, "cm", {10, 5, 4}},
    {"inhoudk06.gif", Kind::Block, "m", {3, 3, 3}},
    {"inhoudk07.gif", Kind::Block, "mm", {12, 5, 2}},
    {"inhoudk08.gif", Kind::Block, "dm", {2.5, 4, 2}},
    {"inhoudk09.gif", Kind::Block, "m", {7, 3, 4}},
    {"inhoudk10.gif", Kind::Block, "cm", {9, 2, 2}},
    {"inhoudk11.gif", Kind::Block, "m", {1.5, 2, 4}},
    {"inhoudk12.gif", Kind::Block, "cm", {20, 10, 5}},
    {"inhoudk13.gif", Kind::Block, "dm", {6, 6, 1.5}},
}};

inline constexpr std::array<Figure, 13> kRectangles{{
    {"vlakte6a01.gif", Kind::Rectangle, "cm", {6, 4}},
    {"vlakte6a02.gif", Kind::Rectangle, "cm", {5, 5}},
    {"vlakte6a03.gif", Kind::Rectangle, "m", {8, 3}},
    {"vlakte6a04.gif", Kind::Rectangle, "dm", {7, 2}},
    {"vlakte6a05.gif", Kind::Rectangle, "mm", {12, 5}},
    {"vlakte6a06.gif", Kind::Rectangle, "cm", {10, 10}},
    {"vlakte6a07.gif", Kind::Rectangle, "cm", {4.5, 2}},
    {"vlakte6a08.gif", Kind::Rectangle, "m", {9, 6}},
    {"vlakte6a09.gif", Kind::Rectangle, "dm", {15, 4}},
    {"vlakte6a10.gif", Kind::Rectangle, "m", {3, 2.5}},
    {"vlakte6a11.gif", Kind::Rectangle, "mm", {20, 8}},
    {"vlakte6a12.gif", Kind::Rectangle, "cm", {11, 3}},
    {"vlakte6a13.gif", Kind::Rectangle, "dm", {6, 6}},
}};

inline constexpr std::array<Figure, 13> kThreeParts{{
    {"vlakte6b01.gif", Kind::ThreeParts, "mm", {30, 30, 45, 30, 45, 30}},
    {"vlakte6b02.gif", Kind::ThreeParts, "cm", {2, 3, 4, 2, 3, 1}},
    {"vlakte6b03.gif", Kind::ThreeParts, "m", {5, 4, 3, 2, 2, 6}},
    {"vlakte6b04.gif", Kind::ThreeParts, "dm", {4, 4, 4, 2, 6, 3}},
    {"vlakte6b05.gif", Kind::ThreeParts, "cm", {10, 5, 6, 5, 4, 8}},
    {"vlakte6b06.gif", Kind::ThreeParts, "m", {3, 3, 3, 3, 3, 3}},
    {"vlakte6b07.gif", Kind::ThreeParts, "mm", {12, 4, 8, 6, 5, 5}},
    {"vlakte6b08.gif", Kind::ThreeParts, "m", {1.5, 2, 3, 2, 2, 4}},
    {"vlakte6b09.gif", Kind::ThreeParts, "dm", {7, 2, 2, 5, 6, 4}},
    {"vlakte6b10.gif", Kind::ThreeParts, "cm", {20, 10, 15, 10, 10, 5}},
    {"vlakte6b11.gif", Kind::ThreeParts, "m", {6, 5, 4, 3, 2.5, 2}},
    {"vlakte6b12.gif", Kind::ThreeParts, "cm", {8, 8, 8, 4, 4, 2}},
    {"vlakte6b13.gif", Kind::ThreeParts, "mm", {25, 20, 15, 20, 10, 30}},
}};
// clang-format on

// The volume of a block, or the (total) area of a flat figure, in the figure's unit cubed or
// squared.
constexpr double measure(const Figure& f) {
    switch (f.kind) {
    case Kind::Block:
        return f.m[0] * f.m[1] * f.m[2];
    case Kind::Rectangle:
        return f.m[0] * f.m[1];
    case Kind::ThreeParts:
        return f.m[0] * f.m[1] + f.m[2] * f.m[3] + f.m[4] * f.m[5];
    }
    return 0;
}

inline std::span<const Figure> all(Kind kind) {
    switch (kind) {
    case Kind::Block:
        return kBlocks;
    case Kind::Rectangle:
        return kRectangles;
    case Kind::ThreeParts:
        return kThreeParts;
    }
    return {};
}

} // namespace FigureCatalogue
