#include <string>

#include "ai/driver/register.h"
#include "core/GP2_GM.h"

namespace game {

void register_driver(plat::Registry& reg) {
    reg.op<GP2_GM>("Start_BetOn_Com", &GP2_GM::Start_BetOn_Com);
    reg.op<GP2_GM>("Reset_All_ComChess", &GP2_GM::Reset_All_ComChess);
    reg.op<GP2_GM>("Com_Check", &GP2_GM::Com_Check);
    reg.family<GP2_GM>(
        1, 3, [](int i) { return "Check_A" + std::to_string(i); }, [](GP2_GM& gm, int i) { gm.Check_A(i); });
    reg.family<GP2_GM>(
        1, 7, [](int k) { return "Check_B" + std::to_string(k) + "_R" + std::to_string(k + 8); },
        [](GP2_GM& gm, int k) { gm.Check_B_R(k); });
}

}  // namespace game
