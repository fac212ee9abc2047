// The start of the computer's turn and the blackboard reset it begins with.
#include <vector>

#include "ai/driver/blackboard.h"
#include "core/GP2_GM.h"

namespace {

// Every blackboard key the computer reads during a turn. A missing key reads 0, which is a square,
// so none may be left out.
const std::vector<plat::Key>& blackboard_keys() {
    static const std::vector<plat::Key> keys = [] {
        struct Loc {
            dc::Kind kind;
            int entries;
        };
        constexpr Loc kLocs[] = {{dc::Pao, 2}, {dc::Shi, 2}, {dc::Xiang, 2}, {dc::Jiang, 1},
                                 {dc::Che, 2}, {dc::Ma, 2},  {dc::Bing, 5}};
        using F = key::Family;
        constexpr F kFamiliesAfterSlots[] = {F::Run, F::Move, F::TwoMove, F::KillDie, F::GoDie};
        std::vector<plat::Key> v;
        for (auto loc : {key::com_loc, key::player_loc})
            for (const Loc& l : kLocs)
                for (int i = 1; i <= l.entries; ++i) v.push_back(loc(l.kind, i));
        for (int i = 1; i <= 4; ++i) v.push_back(key::P_Pao_Kill(i));
        for (int i = 1; i <= 10; ++i) v.push_back(key::P_Pao_baohu(i));
        const auto family = [&v](F f) {
            for (int slot = 1; slot <= dc::kAttackerSlots; ++slot)
                for (int i = 1; i <= dc::kListEntries; ++i) v.push_back(key::candidate(f, slot, i));
        };
        family(F::Att);
        for (int slot = 1; slot <= dc::kAttackerSlots; ++slot) v.push_back(key::Com_AttCode(slot));
        for (F f : kFamiliesAfterSlots) family(f);
        for (int i = 1; i <= 20; ++i) v.push_back(key::TKing(i));
        return v;
    }();
    return keys;
}

}  // namespace

void dc::reset_blackboard(plat::PrefStore& store) {
    static const std::vector<plat::PrefStore::KeyRun> runs = plat::PrefStore::runs_of(blackboard_keys());
    store.set_ints(runs, dc::kNone);
}

plat::Routine GP2_GM::Start_BetOn_Com() {
    Reset_All_ComChess();
    co_await plat::wait(1.5);
    Com_Check();
    log().info("Com On  輪到電腦-AI-進行出手");
}

void GP2_GM::Reset_All_ComChess() {
    F_Kill = false;
    Round2 = true;
    B1_R9 = B2_R10 = B3_R11 = B4_R12 = B5_R13 = B6_R14 = B7_R15 = true;
    for (bool GP2_GM::*f : kPairFlags) this->*f = false;
    Big_Pao = Big_Shi = Big_Xiang = Big_Jiang = true;
    Move_Bing = Move_Shi = Move_Xiang = Move_Jiang = Move_Ma = Move_Che = Move_Pao = true;
    dc::reset_blackboard(store());
    Open_Pass = false;
    set(key::Open_H_M_T, 0);
    set(key::Pao_DG, 0);
}
