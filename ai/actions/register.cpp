/*
 * Fills the registry with named operations for the stages, flips and flip-candidate rules. Single
 * operations are bound straight to member functions, numbered families build each name from a
 * prefix and an index, and table-driven operations take their names from the table rows. Those on
 * the game manager come first; the recorder and the rules at the end run on ChessAttribute
 * instead.
 */
#include <string>

#include "ai/actions/big_att.h"
#include "ai/actions/flip_regions.h"
#include "ai/actions/flip_rules.h"
#include "ai/actions/register.h"
#include "ai/actions/stages.h"
#include "ai/evaluators/ChessAttribute.h"
#include "core/GP2_GM.h"

namespace game {

void register_actions(plat::Registry& reg) {
    using GM = GP2_GM;
    using CA = ChessAttribute;

    // The two clicks and the stage starters.
    reg.family<GM>(
        1, dc::kAttackerSlots, [](int k) { return "Com_Can_Att" + std::to_string(k); },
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
    // The lambda keeps a reference to the table row, which stays valid after this function returns
    // because kMoveKinds is a namespace-scope constant.
    for (const dc::MoveKind& mk : dc::kMoveKinds)
        reg.op_fn<GM>(dc::kind_move_name(mk), [&mk](GM& gm) { dc::kind_move(gm, mk); });
    reg.op<GM>("Com_Att", &GM::Com_Att);
    reg.family<GM>(
        0, dc::kSquares - 1, [](int m) { return "Kill_Att_" + std::to_string(m); },
        [](GM& gm, int m) { gm.Kill_Att(m); });

    // The flips.
    reg.op<GM>("Com_Open", &GM::Com_Open);
    // Indices start at 1 to match RD_Open_A, which reads kFlipRegions[i - 1]: "RD_Open_A1" draws
    // from row 0.
    reg.family<GM>(
        1, static_cast<int>(dc::kFlipRegions.size()), [](int i) { return "RD_Open_A" + std::to_string(i); },
        [](GM& gm, int i) { gm.RD_Open_A(i); });
    reg.op<GM>("TK_ing_Open", &GM::TK_ing_Open);
    reg.op<GM>("Open_Big_Chess", &GM::Open_Big_Chess);
    reg.op<GM>("Open_C_Small_Chess", &GM::Open_C_Small_Chess);
    reg.op<GM>("Open_P_S_Chess", &GM::Open_P_S_Chess);

    // The big-piece stage and the end game.
    reg.op<GM>("Big_Att", &GM::Big_Att);
    for (const dc::BigCapture& bc : dc::kBigCaptures)
        reg.op_fn<GM>(dc::big_capture_name(bc), [&bc](GM& gm) { dc::big_capture(gm, bc); });
    reg.op<GM>("Com_2Move", &GM::Com_2Move);
    reg.op<GM>("Com_Kill_Die", &GM::Com_Kill_Die);
    reg.op<GM>("Com_Go_Die", &GM::Com_Go_Die);

    // The flip-candidate recorder and rules.
    reg.family<CA>(
        0, dc::kSquares - 1, [](int m) { return "TKing_RC_" + std::to_string(m); },
        [](CA& ca, int m) { ca.TKing_RC(m); });
    // The rule is captured by value: r is a copy that ends with its iteration, so a captured
    // reference would dangle.
    for (const dc::FlipRule r : dc::kFlipRules)
        reg.op_fn<CA>(dc::flip_rule_name(r), [r](CA& ca) { dc::flip_rule(ca, r); });
}

}  // namespace game
