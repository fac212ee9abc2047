// The end game, once no square is face down: a safe move, else a trade, else a move into danger, and
// with nothing left the computer concedes.
#include <array>

#include "ai/actions/log_line.h"
#include "ai/actions/pick.h"
#include "core/GP2_GM.h"
#include "core/winner.h"

namespace {

using dc::Pair;
using key::Family;

// One stage of the end game as data. last_slot bounds the emptiness test and pairs bounds the
// picking, so the two must cover the same slots: a list counted by the first but not reached by
// the second would leave the stage neither playing nor passing on.
struct EndStage {
    Family family;
    int last_slot;  // the lists of slots 1..last_slot count
    // How many leading entries of order are tried; with 6, as in kKillDie, the zero-filled rest is
    // never read as a pair.
    int pairs;
    std::array<Pair, dc::PAIR_NB> order;
};
// Com_2Move
constexpr EndStage kTwoMove{Family::TwoMove,
                            dc::kAttackerSlots,
                            dc::PAIR_NB,
                            {dc::PairShi, dc::PairJiang, dc::PairXiang, dc::PairBing1, dc::PairBing2,
                             dc::PairMa, dc::PairChe, dc::PairPao}};
// Com_Kill_Die: trades are recorded for neither soldier pair.
constexpr EndStage kKillDie{
    Family::KillDie,
    dc::kPairs[dc::PairMa].second,
    6,
    {dc::PairMa, dc::PairChe, dc::PairJiang, dc::PairXiang, dc::PairShi, dc::PairPao}};
// Com_Go_Die
constexpr EndStage kGoDie{Family::GoDie,
                          dc::kAttackerSlots,
                          dc::PAIR_NB,
                          {dc::PairBing1, dc::PairBing2, dc::PairMa, dc::PairChe, dc::PairJiang,
                           dc::PairXiang, dc::PairShi, dc::PairPao}};

bool nothing_to_play(const GP2_GM& gm, const EndStage& st) {
    return dc::all_empty(gm.store(), st.family, 1, st.last_slot);
}

// Pairs are tried strictly in order and chance decides only within a pair, so a later pair plays
// only when the earlier ones yield no pick. At most one move is started.
void play_first_pair(GP2_GM& gm, const EndStage& st) {
    for (int i = 0; i < st.pairs; ++i)
        if (const dc::Pick pick =
                dc::uniform_pick(gm.store(), gm.random(), st.family, dc::kPairs[st.order[i]])) {
            gm.play_move(pick.slot, dc::entry_value(gm.store(), st.family, pick), "ComOnAtt=");
            return;
        }
}

}  // namespace

void GP2_GM::Com_2Move() {
    if (action_started("做一個防呆判斷 不執行 Com_2Move ")) return;
    log().info("最後決勝負的移動");
    // Handing on by a direct call works because F_Kill is still false here; once a stage has
    // played, the next one's action_started would refuse.
    if (nothing_to_play(*this, kTwoMove)) {
        Com_Kill_Die();
        return;
    }
    play_first_pair(*this, kTwoMove);
}

void GP2_GM::Com_Kill_Die() {
    if (action_started("做一個防呆判斷 不執行 Com_Kill_Die ")) return;
    if (nothing_to_play(*this, kKillDie)) {
        Com_Go_Die();
        // Logged after Com_Go_Die returns, so it follows that stage's own lines, even a
        // concession's.
        log().info("最後決勝負的壯烈廝殺----------Can_KillDie-------------");
        return;
    }
    log().info("最後決勝負的壯烈廝殺----------Can_KillDie-------------");
    play_first_pair(*this, kKillDie);
}

void GP2_GM::Com_Go_Die() {
    if (action_started("做一個防呆判斷 不執行 Com_Go_Die ")) return;
    if (nothing_to_play(*this, kGoDie)) {
        concede();
        return;
    }
    play_first_pair(*this, kGoDie);
}

void GP2_GM::concede() {
    // Keeps a finished game's result from being overwritten by a late concession.
    if (GameOver) {
        log().info("the game has ended already: no concession");
        return;
    }
    end_game(dc::Winner::Player);
    dc::log_value(log(), "結束遊戲 電腦沒棋了 玩家獲勝 Winner=", get(key::Winner));
}
