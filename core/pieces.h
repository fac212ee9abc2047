#pragma once
// The piece catalogue: the sprite that shows each code face up and the character it bears, and
// the sprite of a face-down square. The scenes and the board drawing name sprites through it; the
// window is told what each looks like.

#include <array>
#include <string_view>

#include "core/board.h"

namespace dc {

struct PieceFace {
    std::string_view sprite;  // "" for a code without one
    char32_t glyph = 0;       // 0: nothing drawn (the empty square)
};

// By code: 1..7 black, 8 the empty square, 9..15 red.
inline constexpr std::array<PieceFace, 16> kPieceFaces = {{
    {},
    {"B1", U'將'},
    {"B2", U'士'},
    {"B3", U'象'},
    {"B4", U'車'},
    {"B5", U'馬'},
    {"B6", U'包'},
    {"B7", U'卒'},
    {"08", 0},
    {"R9", U'帥'},
    {"R10", U'仕'},
    {"R11", U'相'},
    {"R12", U'俥'},
    {"R13", U'傌'},
    {"R14", U'炮'},
    {"R15", U'兵'},
}};

inline constexpr std::string_view kBackSprite = "BackOff";  // a face-down square

// The sprite of code `code` face up; "" for a code without one.
constexpr std::string_view face_sprite(int code) {
    return code >= 0 && code < static_cast<int>(kPieceFaces.size()) ? kPieceFaces[code].sprite
                                                                    : std::string_view();
}

}  // namespace dc
