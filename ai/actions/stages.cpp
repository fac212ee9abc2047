// The action stages that move a piece: rescue, approach move and capture. Each plays one move from
// this turn's candidate lists or passes the turn's action on to the next stage.
#include "ai/actions/stages.h"

#include <array>

#include "ai/actions/pick.h"
#include "core/GP2_GM.h"
#include "core/names.h"

namespace {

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

}  // namespace

void dc::kind_move(GP2_GM& gm, const MoveKind& mk) {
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

std::string dc::kind_move_name(const MoveKind& mk) {
    return std::string(kind_word(mk.kind())) + "_Move";
}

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
    for (const dc::MoveKind& mk : dc::kMoveKinds) {
        if (!(this->*mk.flag)) continue;
        dc::kind_move(*this, mk);
        if (mk.kind() == dc::Pao) log().info("檢查發現有--棋_Pao_可移動");
        return;
    }
    start(S_Att_One_Sc_CT());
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
