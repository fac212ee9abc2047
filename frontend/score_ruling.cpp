// Result ruling and scoring: win, loss, draw, surrender and the exam outcomes; the result panel's
// ad gate and its way out (exit to the menu, replay).
#include <algorithm>
#include <string>

#include "core/GP2_GM.h"
#include "core/clips.h"
#include "core/keys.h"
#include "core/winner.h"
#include "frontend/AdsCanSkip.h"
#include "frontend/AudioManager.h"
#include "frontend/LeaderboardReporter.h"
#include "frontend/Score_RC.h"
#include "frontend/door.h"
#include "frontend/score_rules.h"
#include "platform/engine/object_fields.h"

namespace {

using fe::kBasic;

struct ExamOutcome {
    const char* text;
    int score;
    int level;
};
// An exam win takes the best outcome whose test holds; a loss, draw or surrender fails it.
constexpr ExamOutcome kExamPassed = {"挑戰成功", 8000, 2};
constexpr ExamOutcome kExamHundredSteps = {"百步成功", 71000, 3};
constexpr ExamOutcome kExamBigWin = {"優勝成功", 222000, 4};
constexpr int kExamFailedScore = 100;
constexpr const char* kExamFailed = "挑戰失敗";

constexpr int kAdGateFromGames = 2;

// The surrender view's title: a question until the surrender is confirmed.
constexpr const char* kSurrenderAsked = "投降?";
constexpr const char* kSurrendered = "已投降";

std::string line(char sign, int value) {
    return std::string(1, sign) + std::to_string(value);
}

}  // namespace

void Score_RC::on_created() {
    gm_ct = engine().find_behaviour<GP2_GM>();
    if (gm_ct) gm_ct->scores = this;
    LBR = engine().find_behaviour<LeaderboardReporter>();
    static constexpr plat::ObjectField<Score_RC> kObjects[] = {
        {&Score_RC::timerUI, "timerUI"},
        {&Score_RC::HowMany_TimeLose, "HowMany_TimeLose"},
        {&Score_RC::msg_timelose, "msg_timelose"},
        {&Score_RC::timelosemsg_in_msg, "timelosemsg_in_msg"},
        {&Score_RC::losetalk, "losetalk"},
        {&Score_RC::adscanskip_mgs, "adscanskip_mgs"},
        {&Score_RC::player_sc, "player_sc"},
        {&Score_RC::basic_sc, "basic_sc"},
        {&Score_RC::live_sc, "live_sc"},
        {&Score_RC::bonus_sc, "bonus_sc"},
        {&Score_RC::all_sc, "all_sc"},
        {&Score_RC::kongbu_sc, "kongbu_sc"},
        {&Score_RC::mang_sc, "mang_sc"},
        {&Score_RC::bigwin, "bigwin"},
        {&Score_RC::Big_Win, "Big_Win"},
        {&Score_RC::Big_Win_in_G, "Big_Win_in_G"},
        {&Score_RC::bigwin_in_g, "bigwin_in_g"},
        {&Score_RC::in_player_sc, "in_player_sc"},
        {&Score_RC::in_basic_sc, "in_basic_sc"},
        {&Score_RC::in_live_sc, "in_live_sc"},
        {&Score_RC::in_bonus_sc, "in_bonus_sc"},
        {&Score_RC::kaohe_touxiang, "kaohe_touxiang"},
        {&Score_RC::Msg_Box, "Msg_Box"},
        {&Score_RC::Win, "Win"},
        {&Score_RC::Lose, "Lose"},
        {&Score_RC::He, "He"},
        {&Score_RC::TouXing, "TouXing"},
        {&Score_RC::Re_Play, "Re_Play"},
        {&Score_RC::Re_Back, "Re_Back"},
        {&Score_RC::lv_up_sc, "lv_up_sc"},
        {&Score_RC::lv_name, "lv_name"},
        {&Score_RC::lv_up_msg, "lv_up_msg"},
        {&Score_RC::lv_old_name, "lv_old_name"},
        {&Score_RC::lv_new_name, "lv_new_name"},
        {&Score_RC::kongbu_off, "kongbu_off"},
        {&Score_RC::kongbu_on, "kongbu_on"},
        {&Score_RC::transition, "transition"},
    };
    plat::find_objects(*this, kObjects);
    for (int i = 0; i < dc::kRankLevels; ++i) {
        Logo_lv[i] = find("Logo_lv0" + std::to_string(i + 1));
        In_Logo_lv[i] = find("In_Logo_lv0" + std::to_string(i + 1));
    }
    // Created before the game scene starts its game, so before the entry fee is taken.
    start_roll_at_stored_score();
}

void Score_RC::start_roll_at_stored_score() {
    score_before_game_ = store().get_int(key::Player_SC);
    show_score(score_before_game_);
}

void Score_RC::on_start() {
    store().set_int(key::P_live_SC, 0);
    store().set_int(key::Com_live_SC, 0);
    store().set_int(key::Kill_sc_rc, 0);
    store().set_int(key::P_live_SC_IN, kBasic);
    Show_In_G();
}

void Score_RC::on_update() {
    watch_player_action();
    advance_roll();
}

// ---- score lines ----

bool Score_RC::challenge_pair_on() const {
    const plat::PrefStore& s = store();
    return (s.get_int(key::kongbu_bt_ct) == 1 && s.get_int(key::mang_bt_ct) == 1) ||
           (s.get_int(key::T_kongbu_bt_ct) == 1 && s.get_int(key::T_mang_bt_ct) == 1);
}

Score_RC::Lines Score_RC::work_out_lines(int live, bool pair_on) const {
    const plat::PrefStore& s = store();
    Lines l{};
    l.basic = kBasic;
    l.live = live;
    l.bonus = s.get_int(key::Step_OnNow) <= fe::kBonusMaxSteps ? live + kBasic : 0;
    l.kongbu = s.get_int(key::kongbu_bt_ct) == 1 ? fe::kKongBuLine : 0;
    l.mang = s.get_int(key::mang_bt_ct) == 1 ? fe::kMangLine : 0;
    l.big = live >= fe::kBigWinLive && pair_on
                ? fe::kBigWinFactor * (l.bonus + live + kBasic + l.kongbu + l.mang)
                : 0;
    l.total = l.basic + l.live + l.bonus + l.kongbu + l.mang + l.big;
    return l;
}

void Score_RC::write_lines(char sign, const Lines& l) {
    basic_sc.set_text(line(sign, l.basic));
    live_sc.set_text(line(sign, l.live));
    bonus_sc.set_text(line(sign, l.bonus));
    all_sc.set_text(line(sign, l.total));
    kongbu_sc.set_text(line(sign, l.kongbu));
    mang_sc.set_text(line(sign, l.mang));
    bigwin.set_text(line(sign, l.big));
}

// Every line but the total shows `mark` (the exam's lines carry no points).
void Score_RC::mark_lines(std::string_view mark, bool with_big_win) {
    for (const plat::ObjRef* o : {&basic_sc, &live_sc, &bonus_sc, &kongbu_sc, &mang_sc}) o->set_text(mark);
    if (with_big_win) bigwin.set_text(mark);
}

// ---- the ruling ----

int Score_RC::entry_fee() const {
    // A fee short of the stake leaves the score at 0: a score above 0 paid the whole stake.
    if (store().get_int(key::Player_SC) > 0 || !gm_ct) return kBasic;
    return gm_ct->entry_fee_taken;
}

void Score_RC::Victory_Ruling() {
    // A finished game shows no warning of a running one, whoever made the last move.
    msg_timelose.set_active(false);
    if (surrendered_) return;
    if (dc::winner(store()) == dc::Winner::Player) win();
    if (dc::winner(store()) == dc::Winner::Computer) loss();
    if (dc::winner(store()) == dc::Winner::Draw) He_Ju();
}

void Score_RC::RC_Win() {
    if (dc::winner(store()) != dc::Winner::Player) return;
    const int wins = store().get_int(key::Win_RC) + 1;
    store().set_int(key::Win_RC, wins);
    log().info([&] { return "目前玩家取得勝場數=" + std::to_string(wins); });
}

void Score_RC::win() {
    RC_Win();
    Msg_Box.set_active(true);
    Win.set_active(true);
    Re_Play.set_active(true);
    const bool pair = challenge_pair_on();
    if (pair) Big_Win.set_active(true);
    const int live = store().get_int(key::P_live_SC);
    const Lines l = work_out_lines(live, pair);
    if (store().get_int(key::Test_Mode) == 1) {
        exam_win(l);
        return;
    }
    Old_Player_SC = store().get_int(key::Player_SC);
    // The entry fee comes back with a win that kept a live score.
    New_Player_SC = std::max(0, Old_Player_SC + l.total + (live != 0 ? entry_fee() : 0));
    settle('+', l);
}

void Score_RC::exam_win(const Lines& l) {
    const ExamOutcome* o = &kExamPassed;
    if (l.bonus >= kBasic) o = &kExamHundredSteps;
    if (l.big >= kBasic) o = &kExamBigWin;
    Old_Player_SC = store().get_int(key::Player_SC);
    New_Player_SC = o->score;
    all_sc.set_text(o->text);
    store().set_int(key::Player_SC, o->score);
    store().set_int(key::P_LV_Now, o->level);
    mark_lines("+", true);
    start(ScoreRoll());
    Player_Rank_Show();
    Player_Rank_Rc();
    Close_KaoHe_Mode();
}

void Score_RC::loss() {
    Msg_Box.set_active(true);
    Lose.set_active(true);
    Re_Play.set_active(true);
    TouXing.set_active(false);
    const fe::StrikeRule rule = fe::strike_rule(store().get_int(key::P_LV_Now));
    if (rule.lose != 0 && store().get_int(key::Time_Lose) == rule.lose) timelosemsg_in_msg.set_active(true);
    if (challenge_pair_on()) Big_Win.set_active(true);
    // A loss counts only the menu's own toggles towards a big win.
    const bool pair = store().get_int(key::kongbu_bt_ct) == 1 && store().get_int(key::mang_bt_ct) == 1;
    const Lines l = work_out_lines(store().get_int(key::Com_live_SC), pair);
    Old_Player_SC = store().get_int(key::Player_SC);
    if (store().get_int(key::Test_Mode) == 1) {
        New_Player_SC = kExamFailedScore;
        store().set_int(key::Player_SC, kExamFailedScore);
        store().set_int(key::P_LV_Now, 1);
        mark_lines("-", true);
        all_sc.set_text(kExamFailed);
        start(ScoreRoll());
        Player_Rank_Show();
        Player_Rank_Rc();
        Close_KaoHe_Mode();
        return;
    }
    // The basic line was the entry fee, taken when the game started.
    New_Player_SC = std::max(0, Old_Player_SC - (l.total - kBasic));
    settle('-', l);
}

void Score_RC::settle(char sign, const Lines& l) {
    store().set_int(key::Player_SC, New_Player_SC);
    log().info([&] { return "玩家目前的積分=" + std::to_string(New_Player_SC); });
    write_lines(sign, l);
    Player_Rank_Show();
    Player_Rank_Rc();
    start(ScoreRoll());
}

void Score_RC::He_Ju() {
    Msg_Box.set_active(true);
    He.set_active(true);
    Re_Play.set_active(true);
    Old_Player_SC = store().get_int(key::Player_SC);
    if (store().get_int(key::Test_Mode) == 1) {
        New_Player_SC = kExamFailedScore;
        store().set_int(key::Player_SC, kExamFailedScore);
        all_sc.set_text(kExamFailed);
        hold_roll();
        player_sc.set_text("0/");
        mark_lines("-", false);
        store().set_int(key::P_LV_Now, 1);
        Player_Rank_Show();
        Player_Rank_Rc();
        Close_KaoHe_Mode();
        return;
    }
    Player_Rank_Show();
    if (challenge_pair_on()) {
        Big_Win.set_active(true);
        bigwin.set_text("+0");
    }
    // A draw gives the entry fee back: the score is what it was before the game.
    New_Player_SC = Old_Player_SC + entry_fee();
    store().set_int(key::Player_SC, New_Player_SC);
    log().info("和局");
    // A draw shows the stored score at once: no roll.
    show_score(New_Player_SC);
    for (const plat::ObjRef* o : {&basic_sc, &live_sc, &bonus_sc, &all_sc}) o->set_text("+00");
    kongbu_sc.set_text("+0");
    mang_sc.set_text("+0");
    Player_Rank_Rc();
}

// ---- surrender ----

void Score_RC::Let_Me_Go() {
    // A finished game has nothing left to surrender.
    if (game_over()) return;
    dc::set_winner(store(), dc::Winner::Surrender);
    Msg_Box.set_active(true);
    TouXing.set_active(true);
    TouXing.set_text(kSurrenderAsked);
    Re_Back.set_active(true);
    if (store().get_int(key::Test_Mode) == 1) {
        kaohe_touxiang.set_text("警告!!!考核挑戰投降等同於敗北");
        hold_roll();
        player_sc.set_text("0/");
        mark_lines("-", false);
        all_sc.set_text("考核失敗");
        return;
    }
    Player_Rank_Show();
    if (challenge_pair_on()) {
        Big_Win.set_active(true);
        bigwin.set_text("-");
    }
    const int com = store().get_int(key::Com_live_SC);
    basic_sc.set_text(line('-', kBasic));
    live_sc.set_text(line('-', com));
    bonus_sc.set_text("-0");
    all_sc.set_text(line('-', com + kBasic));
    kongbu_sc.set_text("-0");
    mang_sc.set_text("-0");
    Old_Player_SC = store().get_int(key::Player_SC);
    New_Player_SC = std::max(0, Old_Player_SC - com - kBasic);
    log().info([&] { return "暫時提示投降的懲罰=" + std::to_string(New_Player_SC); });
    // The panel's score counts down from the score before the game, whatever the entry fee took;
    // with nothing before the game there is nothing to count.
    show_score(score_before_game_);
    start(ScoreRoll());
    if (score_before_game_ == 0) player_sc.set_text("00/");
}

void Score_RC::ON_LMG() {
    if (dc::winner(store()) != dc::Winner::Surrender) return;
    // Charged once: the confirmation ends the game, and a finished game is not charged again.
    if (surrendered_ || game_over()) return;
    Old_Player_SC = store().get_int(key::Player_SC);
    // The basic 74 was the entry fee.
    New_Player_SC = std::max(0, Old_Player_SC - store().get_int(key::Com_live_SC));
    store().set_int(key::Player_SC, New_Player_SC);
    log().info([&] { return "玩家目前的積分=" + std::to_string(New_Player_SC); });
    if (store().get_int(key::Test_Mode) == 1) {
        New_Player_SC = kExamFailedScore;
        store().set_int(key::Player_SC, kExamFailedScore);
        Player_Rank_Rc();
        Close_KaoHe_Mode();
    } else {
        Player_Rank_Rc();
        // The panel's score goes on to the score the surrender left.
        start(ScoreRoll());
    }
    surrendered_ = true;
    if (gm_ct) gm_ct->end_surrendered_game();
    Stop_time();
    TouXing.set_text(kSurrendered);
    // Nothing to go back to: the panel offers a new game instead.
    Re_Back.set_active(false);
    Re_Play.set_active(true);
}

bool Score_RC::game_over() const {
    return gm_ct && gm_ct->GameOver;
}

void Score_RC::end_game(dc::Winner winner) {
    if (gm_ct)
        gm_ct->end_game(winner);
    else
        dc::set_winner(store(), winner);
}

void Score_RC::R_Set_Winner() {
    const bool withdrawn = dc::winner(store()) == dc::Winner::Surrender && !surrendered_ && !game_over();
    dc::set_winner(store(), dc::Winner::None);
    // A withdrawn surrender takes its preview back: the panel's score is the score before the game.
    if (withdrawn) show_score(score_before_game_);
}

void Score_RC::R_Set_All_W() {
    for (const plat::ObjRef* o : {&Win, &Lose, &He, &TouXing, &Re_Back, &Re_Play, &Msg_Box})
        o->set_active(false);
}

void Score_RC::Close_KaoHe_Mode() {
    store().set_int(key::Test_Mode, 0);
    store().set_int(key::Win_RC, 0);
    store().set_int(key::T_kongbu_bt_ct, 0);
    store().set_int(key::T_mang_bt_ct, 0);
}

// ---- ad gate and the way out ----

bool Score_RC::ad_gate_closed() {
    if (store().get_int(key::RC_H_manyToplay) < kAdGateFromGames || store().get_int(key::Ads_CanSkip_RC) != 0)
        return false;
    adscanskip_mgs.set_active(true);
    return true;
}

void Score_RC::Exit() {
    if (leaving_ || ad_gate_closed()) return;
    Msg_Box.set_active(false);
    start(Door01());
}

void Score_RC::Replay_Door() {
    if (leaving_ || ad_gate_closed()) return;
    Msg_Box.set_active(false);
    start(ReplayDoorOn());
}

void Score_RC::Show_AdsCanSkip() {
    if (AdsCanSkip* ads = AdsCanSkip::live(engine())) ads->ShowAdsCanSkipVideo();
}

void Score_RC::Next_Time_Ads() {
    store().set_int(key::Ads_CanSkip_RC, 1);
}

plat::Routine Score_RC::Door01() {
    return fe::through_door(transition, transitionTime, leaving_, [this] {
        // The load takes effect after this step: what follows still acts on this scene.
        engine().load_scene(Go_Back_Main);
        AudioManager::stop_live(engine(), dc::clip::kGameMusic);
        R_Set_All_W();
        R_Set_All_Score();
    });
}

plat::Routine Score_RC::ReplayDoorOn() {
    return fe::through_door(transition, transitionTime, leaving_, [this] {
        if (!rePlaydoor.empty()) engine().load_scene(rePlaydoor);
        const bool reloading = engine().load_pending();
        R_Set_All_W();
        R_Set_All_Score();
        // One replay, one new game: a reloaded game scene starts its own when it starts.
        if (!reloading && gm_ct) {
            start_roll_at_stored_score();
            gm_ct->I_Want_To_Play();
        }
    });
}
