#include <string>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/recorders/register.h"
#include "core/GP2_GM.h"

namespace game {

void register_recorders(plat::Registry& reg) {
    struct Recorder {
        const char* name;  // "<name>_<n>"
        void (GP2_GM::*fn)(int);
    };
    static constexpr Recorder kRecorders[] = {
        {"Can_Att_RC", &GP2_GM::Can_Att_RC},         {"Can_Run_RC", &GP2_GM::Can_Run_RC},
        {"Can_Move_RC", &GP2_GM::Can_Move_RC},       {"Can_TwoMove_RC", &GP2_GM::Can_TwoMove_RC},
        {"Can_KillDie_RC", &GP2_GM::Can_KillDie_RC}, {"Can_GoDie_RC", &GP2_GM::Can_GoDie_RC},
    };
    for (const Recorder& r : kRecorders)
        reg.family<GP2_GM>(
            0, dc::kSquares - 1, [&r](int n) { return std::string(r.name) + "_" + std::to_string(n); },
            [fn = r.fn](GP2_GM& gm, int n) { (gm.*fn)(n); });

    reg.family<ChessAttribute>(
        0, dc::kSquares - 1, [](int m) { return "P_Can_Att_RC_" + std::to_string(m); },
        [](ChessAttribute& ca, int m) { ca.P_Can_Att_RC(m); });
    reg.family<ChessAttribute>(
        0, dc::kSquares - 1, [](int m) { return "P_Can_PT_RC_" + std::to_string(m); },
        [](ChessAttribute& ca, int m) { ca.P_Can_PT_RC(m); });
}

}  // namespace game
