/*
 * Gives the judgements of both colours one named operation per square, from "JM_0_Back" up, each
 * passing its square number to GP2_GM.
 */
#include "ai/judgements/register.h"
#include "core/GP2_GM.h"

namespace game {

void register_judgements(plat::Registry& reg) {
    reg.family<GP2_GM>(
        0, dc::kSquares - 1, [](int n) { return "JM_" + std::to_string(n) + "_Back"; },
        [](GP2_GM& gm, int n) { gm.JM_Back(n); });
    reg.family<GP2_GM>(
        0, dc::kSquares - 1, [](int n) { return "JM_" + std::to_string(n) + "_Red"; },
        [](GP2_GM& gm, int n) { gm.JM_Red(n); });
}

}  // namespace game
