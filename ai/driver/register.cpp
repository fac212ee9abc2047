/*
 * Maps operation names to GP2_GM calls, so the computer's turn steps and scans can be invoked by
 * name.
 */
#include <string>

#include "ai/actions/flip_regions.h"
#include "ai/driver/register.h"
#include "core/GP2_GM.h"
#include "core/names.h"

namespace game {

void register_driver(plat::Registry& reg) {
    reg.op<GP2_GM>("Start_BetOn_Com", &GP2_GM::Start_BetOn_Com);
    reg.op<GP2_GM>("Reset_All_ComChess", &GP2_GM::Reset_All_ComChess);
    reg.op<GP2_GM>("Com_Check", &GP2_GM::Com_Check);
    reg.family<GP2_GM>(
        1, static_cast<int>(dc::kFlipRegions.size()), [](int i) { return "Check_A" + std::to_string(i); },
        [](GP2_GM& gm, int i) { gm.Check_A(i); });
    // The kind goes straight to Check_B_R, which hands back to Com_Check only when that kind's
    // scan ran.
    reg.family<GP2_GM>(
        dc::Jiang, dc::Bing, [](int k) { return "Check_" + dc::kind_codes(dc::Kind(k)); },
        [](GP2_GM& gm, int k) { gm.Check_B_R(k); });
}

}  // namespace game
