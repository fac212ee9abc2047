// Live scores of both sides, the in-game score panel, the clearing of the per-piece score keys,
// and the roll of the result panel's score.
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/GP2_GM.h"
#include "core/board.h"
#include "core/keys.h"
#include "core/winner.h"
#include "frontend/Score_RC.h"
#include "frontend/number_roll.h"
#include "frontend/score_rules.h"

namespace {

// A side's counted pieces: the piece-location entry each per-piece key follows (four soldiers
// only, so a full side scores 73).
struct CountedPiece {
    const char* name;
    dc::Kind kind;
    int entry;
};
constexpr std::array<CountedPiece, 15> kCounted = {{
    {"Jiang_score", dc::Jiang, 1},
    {"Shi1_score", dc::Shi, 1},
    {"Shi2_score", dc::Shi, 2},
    {"Xiang1_score", dc::Xiang, 1},
    {"Xiang2_score", dc::Xiang, 2},
    {"Che1_score", dc::Che, 1},
    {"Che2_score", dc::Che, 2},
    {"Ma1_score", dc::Ma, 1},
    {"Ma2_score", dc::Ma, 2},
    {"Pao1_score", dc::Pao, 1},
    {"Pao2_score", dc::Pao, 2},
    {"Bing1_score", dc::Bing, 1},
    {"Bing2_score", dc::Bing, 2},
    {"Bing3_score", dc::Bing, 3},
    {"Bing4_score", dc::Bing, 4},
}};

enum Side : int { Com, Player };

// Each side's per-piece score keys ("<name>" for the computer, "P_<name>" for the player) and the
// location entries they follow.
struct SideKeys {
    std::array<plat::Key, kCounted.size()> score, loc;
};
const std::array<SideKeys, 2> kSideKeys = [] {
    std::array<SideKeys, 2> k;
    for (size_t n = 0; n < kCounted.size(); ++n) {
        const CountedPiece& p = kCounted[n];
        k[Com].score[n] = plat::Key::of(p.name);
        k[Player].score[n] = plat::Key::of(std::string("P_") + p.name);
        k[Com].loc[n] = key::com_loc(p.kind, p.entry);
        k[Player].loc[n] = key::player_loc(p.kind, p.entry);
    }
    return k;
}();

// Writes each counted piece's score key (its value while its location entry holds a square) and
// returns their sum.
int live_score(plat::PrefStore& st, Side side) {
    const SideKeys& keys = kSideKeys[side];
    int total = 0;
    for (size_t i = 0; i < kCounted.size(); ++i) {
        const int score = st.get_int(keys.loc[i]) != dc::kNone ? dc::kPieceValue[kCounted[i].kind] : 0;
        st.set_int(keys.score[i], score);
        total += score;
    }
    return total;
}

void clear_piece_scores(plat::PrefStore& st, Side side) {
    for (plat::Key k : kSideKeys[side].score) st.set_int(k, 0);
}

}  // namespace

void Score_RC::RC_Com_LiveChess() {
    const int total = live_score(store(), Com);
    store().set_int(key::Com_live_SC, total);
    log().info([&] { return "電腦活棋分數=" + std::to_string(total); });
}

void Score_RC::RC_P_LiveChess() {
    const int total = live_score(store(), Player);
    store().set_int(key::P_live_SC, total);
    log().info([&] { return "玩家活棋分數=" + std::to_string(total); });
}

void Score_RC::R_Set_All_Score() {
    clear_piece_scores(store(), Player);
    log().info([&] { return "玩家活棋分數=" + std::to_string(store().get_int(key::P_live_SC)); });
    clear_piece_scores(store(), Com);
    log().info([&] { return "電腦活棋分數=" + std::to_string(store().get_int(key::Com_live_SC)); });
    dc::set_winner(store(), dc::Winner::None);
    timelosemsg_in_msg.set_active(false);
    surrendered_ = false;
}

void Score_RC::Show_In_G() {
    const plat::PrefStore& s = store();
    const int captured = s.get_int(key::Kill_sc_rc);
    in_basic_sc.set_text(captured == 0 ? std::string_view("00") : plat::IntText(captured));
    in_live_sc.set_text(plat::IntText(s.get_int(key::P_live_SC_IN)));
    in_bonus_sc.set_text(s.get_int(key::Step_OnNow) <= fe::kBonusMaxSteps ? "x1" : "x0");
    // The score as it stood before the entry fee, its level and the empty-move rule. Once the game
    // is over the panel keeps showing the game that was played (an exam's end has cleared its rule):
    // the result panel shows the new score.
    const bool over = game_over();
    const int score = s.get_int(key::Player_SC);
    if (!over) {
        const int before_fee = score + entry_fee();
        in_player_sc.set_text(before_fee == 0 ? std::string_view("00") : plat::IntText(before_fee));
        if (const int band = fe::band_of(score); band != 0)
            for (int i = 0; i < dc::kRankLevels; ++i) In_Logo_lv[i].set_active(i == band - 1);
        const bool kongbu = s.get_int(key::kongbu_bt_ct) == 1 || s.get_int(key::T_kongbu_bt_ct) == 1;
        kongbu_on.set_active(kongbu);
        kongbu_off.set_active(!kongbu);
    }

    if ((s.get_int(key::kongbu_bt_ct) == 1 && s.get_int(key::mang_bt_ct) == 1) ||
        s.get_int(key::Test_Mode) == 1) {
        Big_Win_in_G.set_active(true);
        const plat::ObjRef lamp = find("BigWin_LG");
        if (s.get_int(key::P_live_SC_IN) >= fe::kBigWinLive) {
            lamp.set_interactable(true);
        } else {
            lamp.set_interactable(false);
            bigwin_in_g.set_text("失敗");
        }
    }

    // A finished game warns of nothing.
    if (!over && fe::strike_rule(s.get_int(key::P_LV_Now)).warned_from_start &&
        s.get_int(key::Time_Lose) == 0) {
        losetalk.set_text("逾時將落敗");
        msg_timelose.set_active(true);
    }
}

// ---- score roll ----

plat::Routine Score_RC::ScoreRoll() {
    const unsigned serial = roll_serial_;
    co_await plat::wait(0.5);
    // The panel's score was held or set meanwhile (a withdrawn surrender, a draw, a new game).
    if (serial != roll_serial_) co_return;
    initialNumber = currentNumber;
    desiredNumber = static_cast<float>(store().get_int(key::Player_SC));
}

void Score_RC::SetNumber(float value) {
    fe::roll_to(initialNumber, desiredNumber, currentNumber, value);
}

void Score_RC::AddToNumber(float value) {
    fe::roll_by(initialNumber, desiredNumber, currentNumber, value);
}

void Score_RC::hold_roll() {
    ++roll_serial_;
    initialNumber = desiredNumber = currentNumber;
}

void Score_RC::show_score(int score) {
    hold_roll();
    currentNumber = initialNumber = desiredNumber = static_cast<float>(score);
    player_sc.set_text(fe::roll_text(currentNumber) + "/");
}

void Score_RC::advance_roll() {
    const float dt = static_cast<float>(engine().delta_time());
    if (!fe::roll_towards(currentNumber, initialNumber, desiredNumber, animationTime, dt)) return;
    // Only while a roll is under way: between rolls the panel keeps what was written into it. The
    // text is made on the stack, as fe::roll_text makes it, and written only when it changes.
    char buf[24];
    const auto end =
        std::to_chars(buf, buf + sizeof buf - 1, std::llround(static_cast<double>(currentNumber))).ptr;
    *end = '/';
    const std::string_view text(buf, static_cast<size_t>(end + 1 - buf));
    if (player_sc.text() != text) player_sc.set_text(text);
}
