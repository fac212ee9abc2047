#pragma once
// The big-piece stage's captures, one row per kind of the player's face-up piece it takes: the phase
// machine sends the turn there while the player shows one, and clears the flags of the kinds the
// player does not show; Big_Att tries the rows whose flags are still set.

#include <array>
#include <string>

#include "core/GP2_GM.h"

namespace dc {

struct BigCapture {
    Kind kind;
    bool GP2_GM::*flag;     // Big_<Kind>: the row is still to be tried this turn
    const char* exhausted;  // logged when no able slot's list names such a piece
};

// In the order Big_Att tries them and the phase machine clears their flags.
inline constexpr std::array<BigCapture, 4> kBigCaptures = {{
    {Shi, &GP2_GM::Big_Shi, "結束 Big_Shi ,到底 沒有攻擊_Big_Shi = false"},
    {Pao, &GP2_GM::Big_Pao, "結束 Big_Pao ,到底 沒有攻擊_Big_Pao = false"},
    {Xiang, &GP2_GM::Big_Xiang, "結束 Big_Xiang ,到底 沒有攻擊_Big_Xiang = false"},
    {Jiang, &GP2_GM::Big_Jiang, "結束 Big_Jiang ,到底 沒有攻擊_Big_Jiang = false"},
}};

// The row's capture: the lowest square named by entry 1 or 2 of an able slot's capture list that
// holds the kind, else the row's flag cleared and Big_Att again. The operation "<Kind>_Big_Att"
// ("Shi_Big_Att").
void big_capture(GP2_GM& gm, const BigCapture& bc);
std::string big_capture_name(const BigCapture& bc);

}  // namespace dc
