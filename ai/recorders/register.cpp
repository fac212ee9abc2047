/*
 * Publishes the recorders as named operations, one per square: the candidate families go through
 * GP2_GM::record, the player-cannon lists through ChessAttribute.
 */
#include <string>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/recorders/register.h"
#include "core/GP2_GM.h"

namespace game {

void register_recorders(plat::Registry& reg) {
    // "Can_Att_RC_<n>", ..., "Can_GoDie_RC_<n>".
    for (int i = 0; i < static_cast<int>(key::Family::FAMILY_NB); ++i) {
        // Captured by value below, so each operation keeps its own family after the loop moves on.
        const key::Family f = key::Family(i);
        reg.family<GP2_GM>(
            0, dc::kSquares - 1,
            [f](int n) { return std::string(key::family_stem(f)) + "_RC_" + std::to_string(n); },
            [f](GP2_GM& gm, int n) { gm.record(f, n); });
    }

    reg.family<ChessAttribute>(
        0, dc::kSquares - 1, [](int m) { return "P_Can_Att_RC_" + std::to_string(m); },
        [](ChessAttribute& ca, int m) { ca.P_Can_Att_RC(m); });
    // Differs from the list above once full: this one drops the square.
    reg.family<ChessAttribute>(
        0, dc::kSquares - 1, [](int m) { return "P_Can_PT_RC_" + std::to_string(m); },
        [](ChessAttribute& ca, int m) { ca.P_Can_PT_RC(m); });
}

}  // namespace game
