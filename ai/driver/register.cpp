#include <string>

#include "core/GP2_GM.h"
#include "scenes/registration.h"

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

    // The flags of the computer's turn, which scenarios set and check.
    struct NamedFlag {
        const char* name;
        bool GP2_GM::*flag;
    };
    static constexpr NamedFlag kFlags[] = {
        {"PlayerStatus", &GP2_GM::PlayerStatus},
        {"GameOver", &GP2_GM::GameOver},
        {"F_Kill", &GP2_GM::F_Kill},
        {"Round2", &GP2_GM::Round2},
        {"B1_R9", &GP2_GM::B1_R9},
        {"B2_R10", &GP2_GM::B2_R10},
        {"B3_R11", &GP2_GM::B3_R11},
        {"B4_R12", &GP2_GM::B4_R12},
        {"B5_R13", &GP2_GM::B5_R13},
        {"B6_R14", &GP2_GM::B6_R14},
        {"B7_R15", &GP2_GM::B7_R15},
        {"Jiang_RC", &GP2_GM::Jiang_RC},
        {"Shi_RC", &GP2_GM::Shi_RC},
        {"Xiang_RC", &GP2_GM::Xiang_RC},
        {"Che_RC", &GP2_GM::Che_RC},
        {"Ma_RC", &GP2_GM::Ma_RC},
        {"Pao_RC", &GP2_GM::Pao_RC},
        {"Bing1_RC", &GP2_GM::Bing1_RC},
        {"Bing2_RC", &GP2_GM::Bing2_RC},
        {"Big_Pao", &GP2_GM::Big_Pao},
        {"Big_Shi", &GP2_GM::Big_Shi},
        {"Big_Xiang", &GP2_GM::Big_Xiang},
        {"Big_Jiang", &GP2_GM::Big_Jiang},
        {"Move_Bing", &GP2_GM::Move_Bing},
        {"Move_Shi", &GP2_GM::Move_Shi},
        {"Move_Xiang", &GP2_GM::Move_Xiang},
        {"Move_Jiang", &GP2_GM::Move_Jiang},
        {"Move_Ma", &GP2_GM::Move_Ma},
        {"Move_Che", &GP2_GM::Move_Che},
        {"Move_Pao", &GP2_GM::Move_Pao},
        {"Open_A1", &GP2_GM::Open_A1},
        {"Open_A2", &GP2_GM::Open_A2},
        {"Open_A3", &GP2_GM::Open_A3},
        {"Open_Pass", &GP2_GM::Open_Pass},
    };
    for (const NamedFlag& f : kFlags) reg.field<GP2_GM>(f.name, f.flag);
}

}  // namespace game
