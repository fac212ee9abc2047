// The turn hand-over after every completed action, the two turn starts and the player's button gating.
#include "core/C_Input.h"
#include "core/GP2_GM.h"
#include "core/winner.h"

namespace {

struct DrawLimits {
    int warning;  // the warning shows when the empty-move counter is exactly this
    int draw;     // the game is drawn from this count on
};
constexpr DrawLimits kNormalDraw{35, 40};
constexpr DrawLimits kShortDraw{15, 20};

// Enables the player's buttons: own pieces and face-down squares; the rest go off.
void enable_own_and_hidden(GP2_GM& gm, dc::Side side) {
    const dc::BoardView board = gm.board();
    for (int n = 0; n < dc::kSquares; ++n)
        gm.square_button(n).set_interactable(dc::side_of(board.code(n)) == side || board.down(n));
}

}  // namespace

plat::Routine GP2_GM::WHO_IS_NEXT() {
    if (ci) ci->Show_Last_Hand();
    Close_All_Chess_Button();
    co_await plat::wait(0.2);
    Who_is_next();
}

void GP2_GM::Who_is_next() {
    scores->action_done();
    const bool short_draw = get(key::kongbu_bt_ct) == 1 || get(key::T_kongbu_bt_ct) == 1;
    const DrawLimits& limits = short_draw ? kShortDraw : kNormalDraw;
    if (get(key::KongBu8) == limits.warning) {
        msg_kongbu.set_active(true);
        start(Off_S_msg());
    }
    if (get(key::KongBu8) >= limits.draw) {
        end_game(dc::Winner::Draw);
    }
    if (get(key::playerban) > 5) {
        set(key::playerban, 0);
        set(key::Lookcode, dc::kNone);
        if (ci) ci->Show_Stop_Hand();
    }
    if (get(key::comban) >= 5) set(key::comban, 0);

    if (PlayerStatus) {
        PlayerStatus = false;
        Player_ST_False();
        computer->start_turn(*this);
        log().info("開啟電腦出手狀態 COM_ON");
    } else if (!GameOver) {
        PlayerStatus = true;
        Player_ST_True();
    }
}

void GP2_GM::Player_ST_True() {
    if (!PlayerStatus) return;
    show_turn(true);
    start(Player_Button_CT());
    scores->start_clock();
}

void GP2_GM::Player_ST_False() {
    if (PlayerStatus) return;
    show_turn(false);
    Close_All_Chess_Button();
    scores->stop_clock();
}

void GP2_GM::show_turn(bool player) {
    // A hand-over that ends the game still passes the turn on: the result keeps the display off.
    if (GameOver) return show_no_turn();
    P_Tn.set_active(player);
    Stop_P_Hand.set_active(!player);
    objects.PlayNow.set_interactable(player);
    objects.COMNow.set_interactable(!player);
}

void GP2_GM::show_no_turn() {
    P_Tn.set_active(false);
    Stop_P_Hand.set_active(false);
    objects.PlayNow.set_interactable(false);
    objects.COMNow.set_interactable(false);
}

plat::Routine GP2_GM::Player_Button_CT() {
    const int step = get(key::Step_OnNow);
    co_await plat::wait(0.1);
    // A game that ended meanwhile keeps every square button off, and so does a turn in which the
    // player has already acted (a tap before the buttons came on): the hand-over is under way.
    if (!GameOver && PlayerStatus && get(key::Step_OnNow) == step) Player_is_red_or_back();
}

void GP2_GM::Player_is_red_or_back() {
    const int side = get(key::Player_is_red_or_back);
    if (side == dc::Black)
        Back_Chess_CT();
    else if (side == dc::Red)
        Red_Chess_CT();
    else
        return;
    if (ci) ci->Ban_Chess_CT();
}

void GP2_GM::Back_Chess_CT() {
    enable_own_and_hidden(*this, dc::Black);
}
void GP2_GM::Red_Chess_CT() {
    enable_own_and_hidden(*this, dc::Red);
}

void GP2_GM::Close_All_Chess_Button() {
    clear_marks();
    for (const plat::ObjRef& b : objects.square) b.set_interactable(false);
}

plat::Routine GP2_GM::Off_S_msg() {
    co_await plat::wait(5);
    msg_kongbu.set_active(false);
}
