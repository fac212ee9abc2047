// The start of the computer's turn and the blackboard reset it begins with.
#include <vector>

#include "ai/actions/big_att.h"
#include "ai/actions/stages.h"
#include "ai/driver/blackboard.h"
#include "core/GP2_GM.h"

namespace {

// Every blackboard key the computer reads during a turn. A missing key reads 0, which is a square,
// so none may be left out.
const std::vector<plat::Key>& blackboard_keys() {
    static const std::vector<plat::Key> keys = [] {
        using F = key::Family;
        constexpr F kFamiliesAfterSlots[] = {F::Run, F::Move, F::TwoMove, F::KillDie, F::GoDie};
        std::vector<plat::Key> v;
        // Both sides' entries of every piece of a full side (the computer's fifth soldier's entry,
        // which no slot takes, stays 99 with them).
        for (auto loc : {key::com_loc, key::player_loc})
            for (int k = dc::Jiang; k < dc::KIND_NB; ++k)
                for (int i = 1; i <= key::player_loc_entries(dc::Kind(k)); ++i) v.push_back(loc(k, i));
        v.insert(v.end(), key::P_Pao_Kill_list().begin(), key::P_Pao_Kill_list().end());
        v.insert(v.end(), key::P_Pao_baohu_list().begin(), key::P_Pao_baohu_list().end());
        const auto family = [&v](F f) {
            for (int slot = 1; slot <= dc::kAttackerSlots; ++slot)
                for (int i = 1; i <= dc::kListEntries; ++i) v.push_back(key::candidate(f, slot, i));
        };
        family(F::Att);
        for (int slot = 1; slot <= dc::kAttackerSlots; ++slot) v.push_back(key::Com_AttCode(slot));
        for (F f : kFamiliesAfterSlots) family(f);
        v.insert(v.end(), key::TKing_list().begin(), key::TKing_list().end());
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
    for (int k = dc::Jiang; k < dc::KIND_NB; ++k) this->*kScanFlags[k] = true;
    for (bool GP2_GM::*f : kPairFlags) this->*f = false;
    for (const dc::BigCapture& b : dc::kBigCaptures) this->*b.flag = true;
    for (const dc::MoveKind& mk : dc::kMoveKinds) this->*mk.flag = true;
    dc::reset_blackboard(store());
    Open_Pass = false;
    set(key::Open_H_M_T, 0);
    set(key::Pao_DG, 0);
}
