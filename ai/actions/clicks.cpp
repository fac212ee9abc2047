// The computer plays through the same square actions as the player: a first click on the square of
// one of its attacker slots selects that piece, a second click on "ComOnAtt" moves or captures.
#include "ai/actions/log_line.h"
#include "ai/actions/pick.h"
#include "core/GP2_GM.h"

// F_Kill is raised before the key is checked, so it stays set even when slot k holds no square and
// nothing is selected.
void GP2_GM::Com_Can_Att(int k) {
    F_Kill = true;
    const int v = get(key::Com_AttCode(k));
    if (dc::is_square(v)) Select_chess(v);
}

// The step is read before the click and compared after it: if it is unchanged and the game goes
// on, the move did not happen and recover_turn is started.
void GP2_GM::Com_ON_Bet() {
    const int v = get(key::ComOnAtt);
    const int step = get(key::Step_OnNow);
    if (dc::is_square(v)) {
        F_Kill = true;
        Select_chess(v);
        dc::log_value(log(), "執行了 ComOnAtt=", v);
    }
    if (!GameOver && get(key::Step_OnNow) == step) start(recover_turn(step));
}

// Waits one frame between the selecting click and the click on the target; F_Kill is down
// meanwhile.
plat::Routine GP2_GM::Bet_Com() {
    F_Kill = false;
    co_await plat::next_frame();
    if (GameOver) co_return;
    Com_ON_Bet();
}

void GP2_GM::Bet_On() {
    PlayerStatus = true;
    Player_ST_True();
}

bool GP2_GM::action_started(std::string_view refusal) {
    if (F_Kill) log().info(refusal);
    return F_Kill;
}

void GP2_GM::play_move(int k, int target, std::string_view text) {
    set(key::ComOnAtt, target);
    dc::log_value(log(), text, get(key::ComOnAtt));
    Com_Can_Att(k);
    start(Bet_Com());
}

void GP2_GM::play_now(int k, int target) {
    F_Kill = true;
    set(key::ComOnAtt, target);
    dc::log_value(log(), "ComOnAtt=", get(key::ComOnAtt));
    Com_Can_Att(k);
    Com_ON_Bet();
}

// The first failure at a step falls back to a flip, a second at the same step concedes, so a stuck
// turn cannot retry forever.
plat::Routine GP2_GM::recover_turn(int step) {
    co_await plat::next_frame();
    // The turn may have advanced or the game ended during the awaited frame.
    if (GameOver || get(key::Step_OnNow) != step) co_return;
    if (recovered_at_step == step) {
        dc::log_value(log(), "computer's action failed again, it concedes at step ", step);
        concede();
        co_return;
    }
    recovered_at_step = step;
    dc::log_value(log(), "computer's action did not complete, ordinary flip instead at step ", step);
    // Com_ON_Bet may have left F_Kill set, and action_started refuses while it is.
    F_Kill = false;
    Com_Open();
}
