// Bookkeeping of one game: sides, counters, capture tallies and flashes, losses and the 16-lost end,
// the empty-move counter, the repetition bans and the computer's return-ban record.
#include <charconv>

#include "core/C_Input.h"
#include "core/GP2_GM.h"
#include "core/names.h"
#include "core/winner.h"

namespace {

using Tallies = plat::Key (*)(int kind);

// Sets a counter's text, "-<n>-".
void set_counter(const plat::ObjRef& text, int n) {
    char buf[16];
    buf[0] = '-';
    // An int takes at most 11 characters, so with both dashes 13 of the 16 bytes are used. The
    // limit passed here keeps the last byte free for the closing dash, and the view carries its
    // length, so no terminator is written.
    char* end = std::to_chars(buf + 1, buf + sizeof buf - 1, n).ptr;
    *end++ = '-';
    text.set_text(std::string_view(buf, static_cast<size_t>(end - buf)));
}

// Taking a general, an advisor or a cannon flashes.
constexpr std::array<bool, dc::KIND_NB> kFlashes = {false, true, true, false, false, false, true, false};

// One block of the move's tally: who moved, and the colour that would be captured.
struct TallyBlock {
    dc::Captor who;
    dc::Side captured;
    Tallies tally;
    std::array<plat::ObjRef, 8> GP2_GM::*texts;  // [kind 2..7]
    const char* empty_log;                       // the move went to an empty square
};

// [captured colour: black, red][captor: player, computer]
constexpr TallyBlock kTallyBlocks[2][2] = {
    {{dc::Captor::Player, dc::Black, key::PlayBack, &GP2_GM::playerback, "back8++/player"},
     {dc::Captor::Com, dc::Black, key::ComBack, &GP2_GM::comback, "back8++/com"}},
    {{dc::Captor::Player, dc::Red, key::PlayRed, &GP2_GM::playerred, "red8++/player"},
     {dc::Captor::Com, dc::Red, key::ComRed, &GP2_GM::comred, "red8++/com"}},
};

// A side's lost pieces are the other side's tallies of its colour.
struct LossRule {
    plat::Key side;       // the losing side's side value
    bool computer_takes;  // the tallies of the computer's captures, else of the player's
    int GP2_GM::*count;
    dc::Winner winner;  // when all 16 are lost
    const char* end_log;
    const char* count_log;
};

const LossRule kPlayerLoss{.side = key::Player_is_red_or_back,
                           .computer_takes = true,
                           .count = &GP2_GM::P_D_Chess,
                           .winner = dc::Winner::Computer,
                           .end_log = "玩家敗北_遊戲結束,獲勝為 Winner=",
                           .count_log = "玩家死棋數="};
const LossRule kComLoss{.side = key::Com_is_red_or_back,
                        .computer_takes = false,
                        .count = &GP2_GM::C_D_Chess,
                        .winner = dc::Winner::Player,
                        .end_log = "電腦敗北_遊戲結束,獲勝為 Winner=",
                        .count_log = "電腦死棋數="};

// Counts a side's losses; returns the value of the lost material, or -1 while the side is not known.
int count_losses(GP2_GM& gm, const LossRule& rule) {
    // Until the sides are assigned this value is neither colour. The -1 tells P_Deat_Chess and
    // C_Deat_Chess to leave their stored scores alone, and no loss count is touched.
    const int side = gm.get(rule.side);
    if (side != dc::Black && side != dc::Red) return -1;
    const std::span<const plat::Key, 7> tallies = key::tallies(rule.computer_takes, dc::Side(side));
    int lost = 0, material = 0;
    for (int k = dc::Jiang; k < dc::KIND_NB; ++k) {
        // The span starts at kind 1, hence k - 1. Losses are summed afresh from the tallies on
        // each call, so calling this twice for one move counts nothing double.
        const int t = gm.get(tallies[static_cast<size_t>(k - 1)]);
        lost += t;
        material += dc::kPieceValue[k] * t;
    }
    gm.*rule.count = lost;
    // Ending the game does not cut the count short: the ban counters are still cleared below and
    // the material is still returned for the score.
    if (lost == 16) {
        gm.end_game(rule.winner);
        gm.log().info([&] { return rule.end_log + std::to_string(gm.get(key::Winner)); });
    }
    gm.log().info([&] { return rule.count_log + std::to_string(lost); });
    // With 14 of its 16 pieces gone a side has two left. Either side getting there clears the
    // counters of both.
    if (lost >= 14) {  // no ban builds up in the end game
        gm.set(key::playerban, 0);
        gm.set(key::comban, 0);
    }
    return material;
}

// Books one action by the code in DeatChess. The empty code is a quiet move and raises the
// empty-move counter, a piece of the block's colour is a capture and raises its tally, and any
// other code changes neither. The losses of both sides are recounted in all three cases.
void run_tally_block(GP2_GM& gm, const TallyBlock& block) {
    const int dead = gm.get(key::DeatChess);
    if (dead == dc::kEmpty) {
        gm.set(key::KongBu8, gm.get(key::KongBu8) + 1);
        set_counter(gm.kongbu8, gm.get(key::KongBu8));
        gm.log().info(block.empty_log);
        if (block.who == dc::Captor::Player) {
            gm.RC_P_Ban();
            gm.RC_Last_Player();
        } else {
            gm.RC_C_Ban();
            gm.RC_Last_Com();
        }
    } else if (dc::side_of(dead) == block.captured) {
        const int k = dc::kind_of(dead);
        const plat::Key tally = block.tally(k);
        gm.set(tally, gm.get(tally) + 1);
        // Blind play hides the tally on screen only; the stored one has already been raised, so
        // the loss counts stay right.
        if (!gm.blind_play()) {
            gm.objects.tally[static_cast<size_t>(block.who)][block.captured == dc::Red][k].set_interactable(
                true);
            (gm.*block.texts)[k].set_text(plat::IntText(gm.get(tally)));
        }
        // The object is switched on here because the routine begins with a wait and then switches
        // it off; started alone, it would lose the first of its two flashes.
        if (kFlashes[k]) {
            const bool red = block.captured == dc::Red;
            (red ? gm.Kill_Red : gm.Kill_Back).set_active(true);
            gm.start(red ? gm.Kill_Red_Chess() : gm.Kill_Back_Chess());
        }
    }
    // These read the tallies from the store, so they have to come after the tally has been raised.
    gm.P_Deat_Chess();
    gm.C_Deat_Chess();
}

// The tallies of a move, when the mover plays the colour other than `captured`.
void tally_move(GP2_GM& gm, dc::Side captured) {
    // PlayerStatus must still name the side that moved, so this has to run before Who_is_next
    // flips it. When the player is red and moves, the call for black runs block [0][0] and the
    // call for red matches neither test.
    const int mover = dc::other(captured);
    if (gm.get(key::Player_is_red_or_back) == mover && gm.PlayerStatus)
        run_tally_block(gm, kTallyBlocks[captured == dc::Red][0]);
    if (gm.get(key::Com_is_red_or_back) == mover && !gm.PlayerStatus)
        run_tally_block(gm, kTallyBlocks[captured == dc::Red][1]);
}

// The ban reset: the player's counter and both banned squares; "comban" is left alone.
void ban_reset(GP2_GM& gm) {
    gm.set(key::playerban, 0);
    gm.set(key::Lookcode, dc::kNone);
    if (gm.ci) gm.ci->Show_Stop_Hand();
    gm.set(key::Chess_Cant_Move, dc::kNone);
}

void clear_empty_moves(GP2_GM& gm) {
    gm.set(key::KongBu8, 0);
    set_counter(gm.kongbu8, 0);
}

// Expects the object to be on already: on for 0.1 s, off for 0.1 s, on for 0.2 s, then left off.
// The reference is taken by value, so the coroutine keeps its own copy across the waits.
plat::Routine flash(plat::ObjRef o) {
    co_await plat::wait(0.1);
    o.set_active(false);
    co_await plat::wait(0.1);
    o.set_active(true);
    co_await plat::wait(0.2);
    o.set_active(false);
}

}  // namespace

void GP2_GM::Red_Or_Back() {
    // 1 and 2 both give the player the first hand and 3 gives it to the computer. Any other value
    // is logged and the stored side values stay as they were.
    const bool player_first = Can_F_hand == 1 || Can_F_hand == 2;
    if (!player_first && Can_F_hand != 3) {
        log().error("Red_Or_Back: no first hand drawn (" + std::to_string(Can_F_hand) +
                    "); sides not assigned");
        return;
    }
    // RedOrBack is the colour of whoever goes first, not of the player: with Can_F_hand 3 and
    // RedOrBack 1 the computer is black and the player red. Any value but 1 counts as red.
    const dc::Side first = get(key::RedOrBack) == 1 ? dc::Black : dc::Red;
    const dc::Side player = player_first ? first : dc::other(first);
    set(key::Player_is_red_or_back, player);
    set(key::Com_is_red_or_back, dc::other(player));
    const bool black = player == dc::Black;
    (black ? player_Back : player_Red).set_active(true);
    (black ? com_Red : com_Back).set_active(true);
    if (!blind_play()) {
        (black ? player_chessback : player_chessred).set_active(true);
        (black ? com_chessred : com_chessback).set_active(true);
    }
}

// Player_Button_CT compares Step_OnNow before and after its wait, so raising it here also keeps
// the square buttons from coming on for a turn in which the player has already acted.
void GP2_GM::Step_Record() {
    set(key::Step_OnNow, get(key::Step_OnNow) + 1);
    log().info([&] { return "Step_OnNow=" + std::to_string(get(key::Step_OnNow)); });
    set_counter(step_all, get(key::Step_OnNow));
}

void GP2_GM::Open_Record() {
    set(key::Open_OnNow, get(key::Open_OnNow) + 1);
    log().info([&] { return "Open_OnNow=" + std::to_string(get(key::Open_OnNow)); });
    // This action ends the run of empty moves and lifts the banned squares, as After_ATT_Reset
    // does; comban survives both.
    clear_empty_moves(*this);
    ban_reset(*this);
    log().info([&] { return "Open_Record()_ban chess = " + std::to_string(get(key::Chess_Cant_Move)); });
}

void GP2_GM::Back_DeatChess() {
    tally_move(*this, dc::Black);
}
void GP2_GM::Red_DeatChess() {
    tally_move(*this, dc::Red);
}

plat::Routine GP2_GM::Kill_Back_Chess() {
    return flash(Kill_Back);
}
plat::Routine GP2_GM::Kill_Red_Chess() {
    return flash(Kill_Red);
}

// Stores the value the player still has, the full side less the losses, whereas C_Deat_Chess
// stores the computer's lost value itself.
void GP2_GM::P_Deat_Chess() {
    if (const int material = count_losses(*this, kPlayerLoss); material >= 0)
        set(key::P_live_SC_IN, dc::kFullSideValue - material);
}

void GP2_GM::C_Deat_Chess() {
    if (const int material = count_losses(*this, kComLoss); material >= 0) set(key::Kill_sc_rc, material);
}

// Counts a repeat when the piece that acted is the one held in RC_Ban_P, and otherwise drops the
// player's count and the banned squares. No square is banned here; Who_is_next clears the count
// once it passes 5.
void GP2_GM::RC_P_Ban() {
    if (get(key::RC_Ban_P) == get(key::ATT_code)) {
        set(key::playerban, get(key::playerban) + 1);
        log().info([&] { return "玩家禁手紀錄 = " + std::to_string(get(key::playerban)) + "次"; });
    } else {
        ban_reset(*this);
    }
}

void GP2_GM::RC_C_Ban() {
    if (get(key::RC_Ban_C) == get(key::ATT_code)) {
        set(key::comban, get(key::comban) + 1);
        const int count = get(key::comban);
        log().info([&] { return "電腦禁手紀錄 = " + std::to_string(count) + "次"; });
        // The ban falls on the square in ComOnAtt at counts 3, 4 and 5. At 5 the next Who_is_next
        // sets comban back to 0, but the banned square stays set until a ban_reset clears it.
        if (count >= 3 && count <= 5) set(key::Chess_Cant_Move, get(key::ComOnAtt));
    } else {
        // ban_reset leaves comban alone, so the computer's count carries on after a different
        // piece has moved.
        ban_reset(*this);
    }
}

// run_tally_block calls this for a move to an empty square and not for a capture, so a capture
// leaves the earlier record standing.
void GP2_GM::RC_Last_Player() {
    set(key::P_Last_Chess, get(key::ATT_code));
    set(key::P_Last_PL, get(key::Old_PL));
}

void GP2_GM::RC_Last_Com() {
    set(key::Last_Chess, get(key::ATT_code));
    set(key::Last_PL, get(key::Old_PL));
}

void GP2_GM::Close_All_DeatChess() {
    // Groups in the order PlayBack, PlayRed, ComBack, ComRed.
    for (int who = 0; who < 2; ++who)
        for (int colour = 0; colour < 2; ++colour) {
            const TallyBlock& block = kTallyBlocks[colour][who];
            // The texts exist for kinds 2..7 only, while the tallies below include the general, so
            // the two loops start at different kinds. The loss counts and stored scores are not
            // recomputed here; they change at the next P_Deat_Chess and C_Deat_Chess.
            for (int k = dc::Shi; k < dc::KIND_NB; ++k) (this->*block.texts)[k].set_text("0");
            for (int k = dc::Jiang; k < dc::KIND_NB; ++k) set(block.tally(k), 0);
        }
    clear_empty_moves(*this);
}

// run_tally_block does not touch the empty-move counter on a capture, so the counter goes back to
// 0 only through a reset such as this one.
void GP2_GM::After_ATT_Reset() {
    clear_empty_moves(*this);
    ban_reset(*this);
}
