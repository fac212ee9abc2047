// Immediate captures: a square judgement asks for a capture on m during the type scans, and the first
// attacker slot whose first capture candidate is m takes it at once, weakest kinds first.
#include <array>

#include "ai/actions/pick.h"
#include "core/GP2_GM.h"

namespace {

// The kinds of dc::kPairs from the last to the first, each kind's slots in order.
constexpr std::array<int, dc::kAttackerSlots> kKillOrder = [] {
    std::array<int, dc::kAttackerSlots> t{};
    size_t at = 0;
    for (int p = dc::PAIR_NB - 1; p >= 0; --p) {
        const dc::Kind k = dc::kPairs[p].kind;
        if (dc::first_pair(k) != dc::Pair(p)) continue;  // the soldiers once, at their first pair
        for (int s = 1; s <= dc::kAttackerSlots; ++s)
            if (dc::kind_of_slot(s) == k) t[at++] = s;
    }
    return t;
}();
static_assert(kKillOrder ==
              std::array<int, dc::kAttackerSlots>{12, 13, 14, 15, 10, 11, 8, 9, 7, 5, 6, 3, 4, 1, 2});

}  // namespace

void GP2_GM::Kill_Att(int m) {
    if (action_started("做一個_F_Kill_擊殺防呆判斷 不執行 --第2次擊殺-- ")) return;
    for (int k : kKillOrder)
        if (get(key::candidate(key::Family::Att, k, 1)) == m) {
            play_now(k, m);
            return;
        }
}
