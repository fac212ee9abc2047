/*
 * Enters the core members of GP2_GM, C_Input and ChessBoard in a plat::Registry under string
 * names. A plain operation or field pairs a name with a member pointer; a per-square family gives
 * a number range and two lambdas, one that builds the name for a number and one that makes the
 * call with it. register_core runs the steps on the one registry it is given, and nothing is kept
 * here. The names are literals of their own, so renaming a C++ member leaves its registered name
 * as it was.
 */
#include "core/register.h"
#include "core/C_Input.h"
#include "core/ChessBoard.h"
#include "core/GP2_GM.h"
#include "core/names.h"

namespace game {

namespace {

void register_operations_of_gm(plat::Registry& reg) {
    using G = GP2_GM;
    // New game and game end.
    reg.op<G>("I_Want_To_Play", &G::I_Want_To_Play);
    // Acts by the GameOver flag: when it is set the game is closed with a ruling, otherwise the
    // game is reset.
    reg.op<G>("GameOver_CT", &G::GameOver_CT);
    reg.op<G>("Who_F_Hand_OpenChess", &G::Who_F_Hand_OpenChess);
    reg.op<G>("S_Off_P_Hand_CT", &G::S_Off_P_Hand_CT);
    // Does more than hide the banner: after the wait it also makes the computer's first flip,
    // unless the game has ended by then.
    reg.op<G>("S_Off_C_Hand_CT", &G::S_Off_C_Hand_CT);
    // Turns off only the eight colour indicators; the full reset is reset_game, which calls this
    // as one of its steps.
    reg.op<G>("Reset_All", &G::Reset_All);
    // Board drawing and the square action.
    reg.family<G>(
        0, dc::kSquares - 1, [](int n) { return "Chess" + dc::square_digits(n) + "_Pic"; },
        [](G& gm, int n) { gm.Chess_Pic(n); });
    // The number is padded to two digits in the name but passed on as an int: "Select_chess07"
    // calls Select_chess(7).
    reg.family<G>(
        0, dc::kSquares - 1, [](int n) { return "Select_chess" + dc::square_digits(n); },
        [](G& gm, int n) { gm.Select_chess(n); });
    // The name is built from the store key's own name, so it changes along with that key.
    reg.family<G>(
        0, dc::kSquares - 1, [](int n) { return "Get_" + key::chessID(n).name(); },
        [](G& gm, int n) { gm.Get_chessID(n); });
    reg.op<G>("Off_ATT", &G::Off_ATT);
    // Needs Old_PL to hold the origin square, which Get_chessID writes when a piece is selected.
    reg.op<G>("Complete_ATT", &G::Complete_ATT);
    // Turn hand-over.
    reg.op<G>("WHO_IS_NEXT", &G::WHO_IS_NEXT);
    // Differs from WHO_IS_NEXT above only in letter case; the two are separate members, so the
    // spelling of both strings matters.
    reg.op<G>("Who_is_next", &G::Who_is_next);
    reg.op<G>("Player_ST_True", &G::Player_ST_True);
    reg.op<G>("Player_ST_False", &G::Player_ST_False);
    reg.op<G>("Player_Button_CT", &G::Player_Button_CT);
    reg.op<G>("Player_is_red_or_back", &G::Player_is_red_or_back);
    reg.op<G>("Back_Chess_CT", &G::Back_Chess_CT);
    reg.op<G>("Red_Chess_CT", &G::Red_Chess_CT);
    reg.op<G>("Close_All_Chess_Button", &G::Close_All_Chess_Button);
    reg.op<G>("Off_S_msg", &G::Off_S_msg);
    // Bookkeeping.
    reg.op<G>("Red_Or_Back", &G::Red_Or_Back);
    reg.op<G>("Step_Record", &G::Step_Record);
    // A flip calls Step_Record and then this; a move or capture calls Step_Record alone.
    reg.op<G>("Open_Record", &G::Open_Record);
    reg.op<G>("Back_DeatChess", &G::Back_DeatChess);
    reg.op<G>("Red_DeatChess", &G::Red_DeatChess);
    reg.op<G>("Kill_Back_Chess", &G::Kill_Back_Chess);
    reg.op<G>("Kill_Red_Chess", &G::Kill_Red_Chess);
    reg.op<G>("P_Deat_Chess", &G::P_Deat_Chess);
    reg.op<G>("C_Deat_Chess", &G::C_Deat_Chess);
    reg.op<G>("RC_P_Ban", &G::RC_P_Ban);
    reg.op<G>("RC_C_Ban", &G::RC_C_Ban);
    reg.op<G>("RC_Last_Player", &G::RC_Last_Player);
    reg.op<G>("RC_Last_Com", &G::RC_Last_Com);
    reg.op<G>("Close_All_DeatChess", &G::Close_All_DeatChess);
    reg.op<G>("After_ATT_Reset", &G::After_ATT_Reset);
}

void register_fields_of_gm(plat::Registry& reg) {
    using G = GP2_GM;
    // The first entry spells out std::pair and so fixes the element type for the braced entries
    // after it. Every member listed here must therefore have the same type as PlayerStatus.
    for (auto [name, field] : {std::pair{"PlayerStatus", &G::PlayerStatus},
                               {"GameOver", &G::GameOver},
                               {"Round2", &G::Round2},
                               {"B1_R9", &G::B1_R9},
                               {"B2_R10", &G::B2_R10},
                               {"B3_R11", &G::B3_R11},
                               {"B4_R12", &G::B4_R12},
                               {"B5_R13", &G::B5_R13},
                               {"B6_R14", &G::B6_R14},
                               {"B7_R15", &G::B7_R15},
                               {"Jiang_RC", &G::Jiang_RC},
                               {"Shi_RC", &G::Shi_RC},
                               {"Xiang_RC", &G::Xiang_RC},
                               {"Che_RC", &G::Che_RC},
                               {"Ma_RC", &G::Ma_RC},
                               {"Pao_RC", &G::Pao_RC},
                               {"Bing1_RC", &G::Bing1_RC},
                               {"Bing2_RC", &G::Bing2_RC},
                               {"F_Kill", &G::F_Kill},
                               {"Big_Pao", &G::Big_Pao},
                               {"Big_Shi", &G::Big_Shi},
                               {"Big_Xiang", &G::Big_Xiang},
                               {"Big_Jiang", &G::Big_Jiang},
                               {"Move_Bing", &G::Move_Bing},
                               {"Move_Shi", &G::Move_Shi},
                               {"Move_Xiang", &G::Move_Xiang},
                               {"Move_Jiang", &G::Move_Jiang},
                               {"Move_Ma", &G::Move_Ma},
                               {"Move_Che", &G::Move_Che},
                               {"Move_Pao", &G::Move_Pao},
                               {"Open_A1", &G::Open_A1},
                               {"Open_A2", &G::Open_A2},
                               {"Open_A3", &G::Open_A3},
                               {"Open_Pass", &G::Open_Pass}})
        reg.field<G>(name, field);
    // These members are not of PlayerStatus's type, so they cannot join the list above and need a
    // loop of their own.
    for (auto [name, field] : {std::pair{"Can_F_hand", &G::Can_F_hand},
                               {"P_D_Chess", &G::P_D_Chess},
                               {"C_D_Chess", &G::C_D_Chess}})
        reg.field<G>(name, field);
}

void register_board_input(plat::Registry& reg) {
    // Clicks are registered on C_Input under their own prefix, apart from GP2_GM's "Select_chess"
    // family: square 7 is "Click_On_chess07".
    reg.family<C_Input>(
        0, dc::kSquares - 1, [](int n) { return "Click_On_chess" + dc::square_digits(n); },
        [](C_Input& in, int n) { in.Click_On_chess(n); });
    reg.op<C_Input>("BG_Chess", &C_Input::BG_Chess);
    reg.op<C_Input>("Show_Last_Hand", &C_Input::Show_Last_Hand);
    reg.op<C_Input>("Show_Stop_Hand", &C_Input::Show_Stop_Hand);
    reg.op<C_Input>("Ban_Chess_CT", &C_Input::Ban_Chess_CT);
}

}  // namespace

void register_core(plat::Registry& reg) {
    register_operations_of_gm(reg);
    register_fields_of_gm(reg);
    register_board_input(reg);
    reg.op<ChessBoard>("Get_Chess_Code", &ChessBoard::Get_Chess_Code);
}

}  // namespace game
