// The action stages that move a piece: rescue, approach move and capture. Each plays one move from
// this turn's candidate lists or passes the turn's action on to the next stage.
#include <array>
#include <string_view>

#include "ai/actions/pick.h"
#include "core/GP2_GM.h"

namespace {

using dc::Pair;
using key::Family;

// The rescue stage's families of each pair, in order of preference; the escape family always
// matches the threat pattern, so it closes every row.
struct RescueRow {
    std::array<Family, 3> families;
    int count;
};
constexpr std::array<RescueRow, dc::PAIR_NB> kRescue = {{
    {{Family::Att, Family::Run}, 2},                // cannons never make an approach move here
    {{Family::Att, Family::Move, Family::Run}, 3},  // advisors
    {{Family::Att, Family::Move, Family::Run}, 3},  // elephants
    {{Family::Att, Family::Move, Family::Run}, 3},  // the general
    {{Family::Att, Family::Move, Family::Run}, 3},  // chariots
    {{Family::Att, Family::Move, Family::Run}, 3},  // horses
    {{Family::Move, Family::Run}, 2},               // soldiers never capture here
    {{Family::Move, Family::Run}, 2},
}};

// The approach-move stage's kinds, in the order Com_Move tries them.
struct MoveKind {
    bool GP2_GM::*flag;
    std::array<Pair, 2> pairs;
    int pair_count;
    bool captures;                // a matching capture pattern plays the capture lists instead
    std::string_view move_text;   // log text of an approach move
    std::string_view entry_text;  // logged on entry, when set
};
constexpr std::array<MoveKind, 7> kMoveKinds = {{
    // Pao_Move: its approach moves are logged as the cannon's move-to-attack.
    {&GP2_GM::Move_Pao,
     {dc::PairPao},
     1,
     true,
     "Pao_MoveAtt = ",
     "炮移動---Move---可攻擊目標檢查當中................"},
    {&GP2_GM::Move_Shi, {dc::PairShi}, 1, true, "ComOnAtt=", {}},
    {&GP2_GM::Move_Xiang, {dc::PairXiang}, 1, true, "ComOnAtt=", {}},
    {&GP2_GM::Move_Jiang, {dc::PairJiang}, 1, true, "ComOnAtt=", {}},
    {&GP2_GM::Move_Che, {dc::PairChe}, 1, true, "ComOnAtt=", {}},
    {&GP2_GM::Move_Ma, {dc::PairMa}, 1, true, "ComOnAtt=", {}},
    // Bing_Move: both soldier pairs, first pair first; the soldiers' capture lists are not read.
    {&GP2_GM::Move_Bing, {dc::PairBing1, dc::PairBing2}, 2, false, "ComOnAtt=", {}},
}};
enum MoveIndex : uint8_t { MovePao, MoveShi, MoveXiang, MoveJiang, MoveChe, MoveMa, MoveBing };

void kind_move(GP2_GM& gm, const MoveKind& mk) {
    plat::PrefStore& s = gm.store();
    if (!mk.entry_text.empty()) gm.log().info(mk.entry_text);
    for (int i = 0; i < mk.pair_count; ++i) {
        const dc::SlotPair p = dc::kPairs[mk.pairs[i]];
        const dc::PairPattern moves = dc::pattern(s, Family::Move, p);
        if (moves == dc::PatternNone) continue;
        const bool capture = mk.captures && dc::pattern(s, Family::Att, p) == moves;
        const Family f = capture ? Family::Att : Family::Move;
        const dc::Pick pick = dc::uniform_pick(s, gm.random(), f, p);
        gm.play_move(pick.slot, dc::entry_value(s, f, pick), capture ? "ComOnAtt=" : mk.move_text);
        return;
    }
    gm.*mk.flag = false;
    gm.Com_Move();
}

}  // namespace

void GP2_GM::Com_Run() {
    if (action_started("做一個防呆判斷 不執行 Com_Run ")) return;
    if (dc::all_empty(store(), Family::Run, 1, dc::kAttackerSlots)) {
        start(S_Move_One_Sc_CT());
        return;
    }
    set(key::comban, 0);
    for (int pi = 0; pi < dc::PAIR_NB; ++pi) {
        const dc::SlotPair p = dc::kPairs[pi];
        const dc::PairPattern threat = dc::pattern(store(), Family::Run, p);
        if (threat == dc::PatternNone) continue;
        const RescueRow& row = kRescue[pi];
        Family f = Family::Run;
        for (int i = 0; i < row.count; ++i)
            if (dc::pattern(store(), row.families[i], p) == threat) {
                f = row.families[i];
                break;
            }
        const dc::Pick pick = dc::uniform_pick(store(), random(), f, p);
        play_move(pick.slot, dc::entry_value(store(), f, pick), "ComOnAtt=");
        return;
    }
}

void GP2_GM::Com_Move() {
    if (action_started("做一個防呆判斷 不執行Move ")) return;
    log().info("---Move---可攻擊目標檢查當中................");
    for (int i = 0; i < static_cast<int>(kMoveKinds.size()); ++i) {
        if (!(this->*kMoveKinds[i].flag)) continue;
        kind_move(*this, kMoveKinds[i]);
        if (i == MovePao) log().info("檢查發現有--棋_Pao_可移動");
        return;
    }
    start(S_Att_One_Sc_CT());
}

void GP2_GM::Pao_Move() {
    kind_move(*this, kMoveKinds[MovePao]);
}
void GP2_GM::Shi_Move() {
    kind_move(*this, kMoveKinds[MoveShi]);
}
void GP2_GM::Xiang_Move() {
    kind_move(*this, kMoveKinds[MoveXiang]);
}
void GP2_GM::Jiang_Move() {
    kind_move(*this, kMoveKinds[MoveJiang]);
}
void GP2_GM::Che_Move() {
    kind_move(*this, kMoveKinds[MoveChe]);
}
void GP2_GM::Ma_Move() {
    kind_move(*this, kMoveKinds[MoveMa]);
}
void GP2_GM::Bing_Move() {
    kind_move(*this, kMoveKinds[MoveBing]);
}

void GP2_GM::Com_Att() {
    if (action_started("做一個防呆判斷 不執行 Com_Att ")) return;
    for (const dc::SlotPair& p : dc::kPairs)
        if (const dc::Pick pick = dc::uniform_pick(store(), random(), Family::Att, p)) {
            play_move(pick.slot, dc::entry_value(store(), Family::Att, pick), "ComOnAtt=");
            return;
        }
    Open_Big_Chess();
}
