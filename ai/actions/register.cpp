#include <string>

#include "ai/actions/register.h"
#include "ai/evaluators/ChessAttribute.h"
#include "core/GP2_GM.h"

namespace game {

void register_actions(plat::Registry& reg) {
    using GM = GP2_GM;
    using CA = ChessAttribute;

    // The two clicks and the stage starters.
    reg.family<GM>(
        1, 15, [](int k) { return "Com_Can_Att" + std::to_string(k); },
        [](GM& gm, int k) { gm.Com_Can_Att(k); });
    reg.op<GM>("Com_ON_Bet", &GM::Com_ON_Bet);
    reg.op<GM>("Bet_Com", &GM::Bet_Com);
    reg.op<GM>("Bet_On", &GM::Bet_On);
    reg.op<GM>("Big_Att_One_Sc_CT", &GM::Big_Att_One_Sc_CT);
    reg.op<GM>("Run_One_Sc_CT", &GM::Run_One_Sc_CT);
    reg.op<GM>("S_Move_One_Sc_CT", &GM::S_Move_One_Sc_CT);
    reg.op<GM>("S_Att_One_Sc_CT", &GM::S_Att_One_Sc_CT);

    // The stages.
    reg.op<GM>("Com_Run", &GM::Com_Run);
    reg.op<GM>("Com_Move", &GM::Com_Move);
    reg.op<GM>("Pao_Move", &GM::Pao_Move);
    reg.op<GM>("Shi_Move", &GM::Shi_Move);
    reg.op<GM>("Xiang_Move", &GM::Xiang_Move);
    reg.op<GM>("Jiang_Move", &GM::Jiang_Move);
    reg.op<GM>("Che_Move", &GM::Che_Move);
    reg.op<GM>("Ma_Move", &GM::Ma_Move);
    reg.op<GM>("Bing_Move", &GM::Bing_Move);
    reg.op<GM>("Com_Att", &GM::Com_Att);
    reg.family<GM>(
        0, dc::kSquares - 1, [](int m) { return "Kill_Att_" + std::to_string(m); },
        [](GM& gm, int m) { gm.Kill_Att(m); });

    // The flips.
    reg.op<GM>("Com_Open", &GM::Com_Open);
    reg.family<GM>(
        1, 3, [](int i) { return "RD_Open_A" + std::to_string(i); }, [](GM& gm, int i) { gm.RD_Open_A(i); });
    reg.op<GM>("TK_ing_Open", &GM::TK_ing_Open);
    reg.op<GM>("Open_Big_Chess", &GM::Open_Big_Chess);
    reg.op<GM>("Open_C_Small_Chess", &GM::Open_C_Small_Chess);
    reg.op<GM>("Open_P_S_Chess", &GM::Open_P_S_Chess);

    // The big-piece stage and the end game.
    reg.op<GM>("Big_Att", &GM::Big_Att);
    reg.op<GM>("Shi_Big_Att", &GM::Shi_Big_Att);
    reg.op<GM>("Pao_Big_Att", &GM::Pao_Big_Att);
    reg.op<GM>("Xiang_Big_Att", &GM::Xiang_Big_Att);
    reg.op<GM>("Jiang_Big_Att", &GM::Jiang_Big_Att);
    reg.op<GM>("Com_2Move", &GM::Com_2Move);
    reg.op<GM>("Com_Kill_Die", &GM::Com_Kill_Die);
    reg.op<GM>("Com_Go_Die", &GM::Com_Go_Die);

    // The flip-candidate recorder and rules.
    reg.family<CA>(
        0, dc::kSquares - 1, [](int m) { return "TKing_RC_" + std::to_string(m); },
        [](CA& ca, int m) { ca.TKing_RC(m); });
    for (const dc::FlipRule r : dc::kFlipRules)
        reg.op_fn<CA>(dc::flip_rule_name(r), [r](CA& ca) { ca.flip_rule(r); });
}

}  // namespace game
