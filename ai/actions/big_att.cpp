// The big-piece stage: before anything else, the computer captures the player's face-up advisor,
// cannon, elephant or general when the capture list of an attacker slot able to take it names it.
#include "ai/actions/big_att.h"

#include "ai/actions/log_line.h"
#include "ai/actions/pick.h"
#include "core/GP2_GM.h"
#include "core/names.h"

namespace {

using dc::Kind;

// The cannon takes every kind (by jumping); the others by the capture table.
constexpr bool slot_takes(int slot, Kind target) {
    const Kind k = dc::kind_of_slot(slot);
    return k == dc::Pao ? true : dc::can_take(k, target);
}
static_assert(!slot_takes(12, dc::Pao) && slot_takes(12, dc::Jiang) && slot_takes(7, dc::Shi) &&
              !slot_takes(7, dc::Bing));

}  // namespace

// At one square the lower slot, then entry 1.
void dc::big_capture(GP2_GM& gm, const BigCapture& bc) {
    // The first target square q (0..31) that entry 1 or 2 of an able slot holds, slots and then
    // entries in order for the same q: read once per entry instead of once per square.
    int best_q = dc::kSquares, best_s = 0;
    for (int s = 1; s <= dc::kAttackerSlots; ++s) {
        if (!slot_takes(s, bc.kind)) continue;
        for (int e = 1; e <= 2; ++e) {
            const int q = gm.get(key::candidate(key::Family::Att, s, e));
            if (q < 0 || q >= best_q) continue;
            if (dc::kind_of(gm.board().code(q)) != bc.kind) continue;
            best_q = q;
            best_s = s;
        }
    }
    if (best_s != 0) {
        gm.set(key::ComOnAtt, best_q);
        dc::log_value(gm.log(), "必殺棋ComOnAtt=", gm.get(key::ComOnAtt));
        gm.F_Kill = true;
        gm.Com_Can_Att(best_s);
        gm.start(gm.Bet_Com());
        return;
    }
    gm.*bc.flag = false;
    gm.Big_Att();
    gm.log().info(bc.exhausted);
}

std::string dc::big_capture_name(const BigCapture& bc) {
    return std::string(kind_word(bc.kind)) + "_Big_Att";
}

void GP2_GM::Big_Att() {
    if (action_started("做一個防呆判斷 不執行Big_Att ")) return;
    for (const dc::BigCapture& bc : dc::kBigCaptures)
        if (this->*bc.flag) {
            dc::big_capture(*this, bc);
            return;
        }
    start(Run_One_Sc_CT());
}
