// New game, game end and game reset; the first-hand draw and its start banners.
#include <algorithm>

#include "core/ChessBoard.h"
#include "core/GP2_GM.h"
#include "core/clips.h"
#include "core/strength.h"
#include "core/winner.h"

namespace {
constexpr int kEntryFee = dc::kFullSideValue;  // the stake, taken as the game starts
// The front end's key, written by an exam game's start.
const plat::Key kF_Time_P_Kao = plat::Key::of("F_Time_P_Kao");
}  // namespace

void GP2_GM::I_Want_To_Play() {
    if (get(key::Test_Mode) == 1) {
        set(key::T_mang_bt_ct, 1);
        set(key::T_kongbu_bt_ct, 1);
        set(key::P_LV_Now, dc::kExamLevel);
        set(key::ATT_POWER, dc::kExamStrength);
        set(kF_Time_P_Kao, 1);
    } else {
        set(key::T_mang_bt_ct, 0);
        set(key::T_kongbu_bt_ct, 0);
    }
    sound->game_music();
    set(key::RC_H_manyToplay, get(key::RC_H_manyToplay) + 1);
    reset_game();
    if (chessboard) chessboard->Get_Chess_Code();
    Who_F_Hand_OpenChess();
    scores->new_game();
    const int score = get(key::Player_SC);
    entry_fee_taken = dc::entry_fee(score);
    set(key::Player_SC, std::max(0, score - kEntryFee));
    set(key::Lookcode, dc::kNone);
    Mang_On.set_active(get(key::mang_bt_ct) == 1 || get(key::T_mang_bt_ct) == 1);
    set(key::Open_H_M_T, 0);
    set(key::Pao_DG, 0);
    set(key::Time_Lose, 0);
}

void GP2_GM::end_game(dc::Winner winner) {
    dc::set_winner(store(), winner);
    close_game(Ending::Ruled);
}

void GP2_GM::end_surrendered_game() {
    close_game(Ending::Surrendered);
}

void GP2_GM::GameOver_CT() {
    if (GameOver)
        close_game(Ending::Ruled);
    else
        reset_game();
}

void GP2_GM::close_game(Ending how) {
    GameOver = true;
    const bool ruled = how == Ending::Ruled;
    if (ruled) game_back.set_active(true);
    // Nothing may be played behind the result: every square button goes off and no turn shows.
    Close_All_Chess_Button();
    show_no_turn();
    if (!ruled) return;
    msg_kongbu.set_active(false);  // the empty-move warning of the running game
    scores->rule_result();
    play_sound(dc::clip::kGameOver);
}

void GP2_GM::reset_game() {
    GameOver = false;
    game_back.set_active(false);
    dc::set_winner(store(), dc::Winner::None);
    set(key::playerban, 0);
    set(key::comban, 0);
    set(key::Lookcode, dc::kNone);
    set(key::On_ATT, 0);
    Close_All_DeatChess();
    Reset_All();
    set(key::Step_OnNow, 0);
    step_all.set_text("- 0 -");
    set(key::chessclose, 0);
    set(key::Open_OnNow, 0);
    set(key::Player_is_red_or_back, 0);
    set(key::Com_is_red_or_back, 0);
    computer->reset_turn(*this);
    Open_A1 = Open_A2 = Open_A3 = true;
    set(key::Last_Chess, dc::kNone);
    set(key::Last_PL, dc::kNone);
    set(key::Last_Hand, dc::kNone);
}

void GP2_GM::Reset_All() {
    for (plat::ObjRef GP2_GM::*indicator :
         {&GP2_GM::player_Back, &GP2_GM::player_chessred, &GP2_GM::player_Red, &GP2_GM::player_chessback,
          &GP2_GM::com_Back, &GP2_GM::com_chessred, &GP2_GM::com_Red, &GP2_GM::com_chessback})
        (this->*indicator).set_active(false);
}

void GP2_GM::Who_F_Hand_OpenChess() {
    Can_F_hand = random().range_inclusive(1, 3);
    if (Can_F_hand != 3) {
        PlayerStatus = true;
        Player_ST_True();
        F_Hand_P.set_active(true);
        start(S_Off_P_Hand_CT());
    } else {
        PlayerStatus = false;
        Player_ST_False();
        F_Hand_C.set_active(true);
        start(S_Off_C_Hand_CT());
    }
}

plat::Routine GP2_GM::S_Off_P_Hand_CT() {
    co_await plat::wait(2);
    F_Hand_P.set_active(false);
}

plat::Routine GP2_GM::S_Off_C_Hand_CT() {
    co_await plat::wait(2);
    F_Hand_C.set_active(false);
    // The computer's first action is an ordinary flip, without the computer-turn driver; like every
    // stage it does nothing once the game is over (a surrender confirmed under the start banner).
    if (!GameOver) computer->first_flip(*this);
}
