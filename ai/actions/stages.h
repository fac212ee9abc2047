#pragma once
// The approach-move stage's kinds: Com_Move tries them in this order, each while its flag is set,
// and each is also the operation "<Kind>_Move" ("Pao_Move"), which plays the kind's move alone.

#include <array>
#include <string>
#include <string_view>

#include "core/GP2_GM.h"
#include "core/slots.h"

namespace dc {

struct MoveKind {
    bool GP2_GM::*flag;  // Move_<Kind>: the kind is still to be tried this turn
    std::array<Pair, 2> pairs;
    int pair_count;
    bool captures;                // a matching capture pattern plays the capture lists instead
    std::string_view move_text;   // log text of an approach move
    std::string_view entry_text;  // logged on entry, when set
    constexpr Kind kind() const { return kPairs[pairs[0]].kind; }
};
inline constexpr std::array<MoveKind, 7> kMoveKinds = {{
    // Pao_Move: its approach moves are logged as the cannon's move-to-attack.
    {&GP2_GM::Move_Pao,
     {PairPao},
     1,
     true,
     "Pao_MoveAtt = ",
     "炮移動---Move---可攻擊目標檢查當中................"},
    {&GP2_GM::Move_Shi, {PairShi}, 1, true, "ComOnAtt=", {}},
    {&GP2_GM::Move_Xiang, {PairXiang}, 1, true, "ComOnAtt=", {}},
    {&GP2_GM::Move_Jiang, {PairJiang}, 1, true, "ComOnAtt=", {}},
    {&GP2_GM::Move_Che, {PairChe}, 1, true, "ComOnAtt=", {}},
    {&GP2_GM::Move_Ma, {PairMa}, 1, true, "ComOnAtt=", {}},
    // Bing_Move: both soldier pairs, first pair first; the soldiers' capture lists are not read.
    {&GP2_GM::Move_Bing, {PairBing1, PairBing2}, 2, false, "ComOnAtt=", {}},
}};

// The kind's approach move (or capture), else its flag cleared and Com_Move again.
void kind_move(GP2_GM& gm, const MoveKind& mk);
std::string kind_move_name(const MoveKind& mk);  // "Pao_Move"

}  // namespace dc
