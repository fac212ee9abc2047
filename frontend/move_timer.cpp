// The player's move timer: 25 s a turn; a timeout is a strike, and the level's last strike loses.
#include <string>

#include "core/GP2_GM.h"
#include "core/keys.h"
#include "core/winner.h"
#include "frontend/Score_RC.h"
#include "frontend/score_rules.h"

namespace {
constexpr double kTick = 1.0;
}

void Score_RC::CountDownTimer() {
    // Once the game is over no turn runs: no strike, no loss on time.
    if (game_over()) return;
    if (countDownStarValue == fe::kTurnSeconds) count_started_at_step_ = store().get_int(key::Step_OnNow);
    if (countDownStarValue >= 1) {
        timerUI.set_text(plat::IntText(countDownStarValue));
        --countDownStarValue;
        invoke("CountDownTimer", kTick, [this] { CountDownTimer(); });
        return;
    }
    // An action the player completed in time is no strike, even while its hand-over still runs.
    if (count_started_at_step_ >= 0 && store().get_int(key::Step_OnNow) != count_started_at_step_) {
        Stop_time();
        return;
    }
    timerUI.set_text("逾時");
    const int strikes = store().get_int(key::Time_Lose) + 1;
    store().set_int(key::Time_Lose, strikes);
    HowMany_TimeLose.set_text(plat::IntText(strikes));
    countDownStarValue = fe::kTurnSeconds;
    const fe::StrikeRule rule = fe::strike_rule(store().get_int(key::P_LV_Now));
    if (rule.warn != 0 && strikes == rule.warn) {
        losetalk.set_text("逾時將落敗");
        msg_timelose.set_active(true);
    }
    if (rule.lose != 0 && strikes == rule.lose) {
        end_game(dc::Winner::Computer);
        log().info([&] {
            return "玩家敗北_遊戲結束,獲勝為 Winner=" + std::to_string(store().get_int(key::Winner));
        });
        msg_timelose.set_active(false);
    }
}

void Score_RC::Stop_time() {
    cancel_invokes();
    timerUI.set_text("--");
    countDownStarValue = fe::kTurnSeconds;
    msg_timelose.set_active(false);
    count_started_at_step_ = -1;
}

// The player's completed action (a flip, move or capture counts a step) stops the count at once;
// the turn's end stops it again after the hand-over.
void Score_RC::watch_player_action() {
    // The cheap test first: this runs every frame.
    if (count_started_at_step_ >= 0 && store().get_int(key::Step_OnNow) != count_started_at_step_ &&
        invoking("CountDownTimer"))
        Stop_time();
}
