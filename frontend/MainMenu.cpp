/*
 * Drives the menu from values in the preference store. Creation binds the scene objects, start
 * reads the stored counters and flags to set panels, buttons and toggles, and the handlers write
 * new values back. The order of the start-up steps matters, since F_Time runs last among those
 * that write keys and may overwrite what earlier steps stored. Timed changes run as coroutines
 * beside the handlers that start them, and on_update watches flags they share to bring the buttons
 * back after a video.
 */
#include "frontend/MainMenu.h"

#include <string>

#include "core/board.h"
#include "core/clips.h"
#include "core/keys.h"
#include "frontend/AudioManager.h"
#include "frontend/RewardedAdsButton.h"
#include "frontend/door.h"
#include "frontend/score_rules.h"
#include "platform/engine/host.h"
#include "platform/engine/object_fields.h"

namespace {

// One toggle's stored key, the object names of its three faces and the prefix of its log line.
struct ChallengeRule {
    plat::Key key;
    const char* close;
    const char* on;
    const char* off;
    const char* log;
};
// Rows must stay in the order of Challenge, because rule() and on_created() index them by its
// value.
const std::array<ChallengeRule, static_cast<size_t>(Challenge::CHALLENGE_NB)>& challenge_rules() {
    static const std::array<ChallengeRule, static_cast<size_t>(Challenge::CHALLENGE_NB)> kRules = {{
        {key::kongbu_bt_ct, "kongbu_close", "kongbu_on", "kongbu_off",
         "0=關閉/1=啟動/2=關閉 挑戰空步20狀態="},
        {key::mang_bt_ct, "mang_close", "mang_on", "mang_off", "0=關閉/1=啟動/2=關閉 挑戰mang步狀態="},
    }};
    return kRules;
}
const ChallengeRule& rule(Challenge c) {
    return challenge_rules()[static_cast<size_t>(c)];
}

// A toggle's stored state. Start-up moves kLocked to kOff once the score suffices; the handlers
// then switch between kOn and kOff.
enum ToggleValue : int { kLocked = 0, kOn = 1, kOff = 2 };

constexpr int kExamWins = 10;
constexpr int kAdsButtonFromGames = 7;
constexpr int kRatingFromGames = 3;  // the rating counter advances once more games than this are counted
// As the value of ShowTheStar it stops the count at start-up and stays below the prompt's
// threshold.
constexpr int kNeverAsk = -1;

constexpr std::array<const char*, 5> kTips = {
    "排行榜使用遊戲服務 請下載安裝",       "累積10場勝利 即可再次進行考核挑戰",
    "每則廣告 都可讓我們少啃樹皮一天 淚~", "給予最大的幫助與支持 請為我們評分推薦",
    "每一枚棋子在場活著 都可以獲得積分",
};

// What the menu says while the player's progress is not kept, by cause, with what to do about it;
// none while it is kept, or for a run in memory by choice.
const char* unsaved_text(plat::Keeping k) {
    // With no default label, a compiler can warn when a new cause has no case here.
    switch (k) {
        case plat::Keeping::NoHome:
            return "找不到家目錄, 進度不會保存 (請用 --data-dir)";
        case plat::Keeping::NoStore:
            return "存檔無法使用, 進度不會保存, 請檢查存檔資料夾";
        case plat::Keeping::Forgone:
            return "不存檔遊玩中, 進度不會保存, 重開遊戲即可存檔";
        case plat::Keeping::ByChoice:
        case plat::Keeping::Kept:
            break;
    }
    return nullptr;
}

}  // namespace

void MainMenu::on_created() {
    static constexpr plat::ObjectField<MainMenu> kObjects[] = {
        {&MainMenu::F_Time_Play, "F_Time_Play"},
        {&MainMenu::F_Time_Play_Kao, "F_Time_Play_Kao"},
        {&MainMenu::KaoHe_BT_ON, "KaoHe_BT_ON"},
        {&MainMenu::KaoHe_BT_OFF, "KaoHe_BT_OFF"},
        {&MainMenu::kaohe_win_lv, "kaohe_win_lv"},
        {&MainMenu::kaohe_win_sc_now, "kaohe_win_sc_now"},
        {&MainMenu::OpenMailToAsk, "OpenMailToAsk"},
        {&MainMenu::transition, "transition"},
        {&MainMenu::S_On, "S_On"},
        {&MainMenu::S_Off, "S_Off"},
        {&MainMenu::ads_bt, "ads_bt"},
        {&MainMenu::Close_Play_BT, "Close_Play_BT"},
        {&MainMenu::play_bt, "play_bt"},
        {&MainMenu::rank_bt, "rank_bt"},
        {&MainMenu::adsbig_bt, "adsbig_bt"},
        {&MainMenu::htp_bt, "htp_bt"},
        {&MainMenu::kao_bt, "kao_bt"},
        {&MainMenu::Msg_small, "Msg_small"},
        {&MainMenu::msg_s_tip, "msg_s_tip"},
        {&MainMenu::msg_tip, "msg_tip"},
        {&MainMenu::unsaved_note, "unsaved_note"},
        {&MainMenu::lv_up_sc, "lv_up_sc"},
        {&MainMenu::lv_name, "lv_name"},
        {&MainMenu::player_sc, "player_sc"},
    };
    plat::find_objects(*this, kObjects);
    // Index i holds level i + 1, so i = 0 finds "Logo_lv01".
    for (int i = 0; i < dc::kRankLevels; ++i) Logo_lv[i] = find("Logo_lv0" + std::to_string(i + 1));
    for (size_t c = 0; c < toggles.size(); ++c) {
        const ChallengeRule& r = challenge_rules()[c];
        toggles[c] = {find(r.close), find(r.on), find(r.off)};
    }
}

void MainMenu::on_start() {
    Player_Rank_Rc();
    CK_KaoHe_BT();
    Call_Ads_BT();
    Sound_Btt_CT();
    plat::PrefStore& s = store();
    const int games = s.get_int(key::RC_H_manyToplay);
    log().info("start = 玩家玩了" + std::to_string(games) + "場");

    log().info("ShowTheStar_Now " + std::to_string(s.get_int(key::ShowTheStar)));
    // With 4 games and a counter of 0, this start raises it to 1 and shows nothing; the next
    // raises it to 2 and the prompt opens. Answering "next time" puts it back to 0, so the prompt
    // returns on the second start after that.
    if (games > kRatingFromGames && s.get_int(key::ShowTheStar) != kNeverAsk) {
        s.set_int(key::ShowTheStar, s.get_int(key::ShowTheStar) + 1);
        log().info("ShowTheStar_Now " + std::to_string(s.get_int(key::ShowTheStar)));
    }
    if (s.get_int(key::ShowTheStar) > 1) OpenMailToAsk.set_active(true);

    if (games > 0) engine().ads().set_banner_position(plat::BannerPosition::TopCenter);
    Challenge_CT_close(Challenge::KongBu);
    Challenge_CT_close(Challenge::Mang);
    F_Time();
    update_unsaved_note();
}

void MainMenu::on_update() {
    if (plat::keeping_now(engine()) != unsaved_cause_) update_unsaved_note();
    // Without the buttons_hiding_ test, the buttons could be switched on during the 0.1 s before
    // BT_ON_OFF hides them, and would then stay hidden. If no video starts, they come back on the
    // first update after the hiding.
    if (hidden_for_ad_ && !buttons_hiding_ && !engine().ads().showing()) {
        hidden_for_ad_ = false;
        for (const plat::ObjRef* o : {&play_bt, &rank_bt, &adsbig_bt, &htp_bt, &kao_bt}) o->set_active(true);
    }
}

// ---- start-up steps ----

void MainMenu::CK_KaoHe_BT() {
    const int wins = store().get_int(key::Win_RC);
    const bool open = wins >= kExamWins;
    KaoHe_BT_OFF.set_active(!open);
    KaoHe_BT_ON.set_active(open);
    if (!open) {
        // The progress is split over two objects, such as "3" and "/10"; this text repeats
        // kExamWins and has to change with it.
        kaohe_win_lv.set_text("/10");
        kaohe_win_sc_now.set_text(std::to_string(wins));
    }
    log().info("目前勝場 = " + std::to_string(wins));
    // With 9 wins a Test_Mode left at 1 is cleared; with 10 it stays as stored.
    if (!open) store().set_int(key::Test_Mode, 0);
}

void MainMenu::Call_Ads_BT() {
    // Below 7 games both objects keep the state they already have.
    if (store().get_int(key::RC_H_manyToplay) < kAdsButtonFromGames) return;
    ads_bt.set_active(true);
    Close_Play_BT.set_active(false);
}

// The setting is kept as text. A blank one becomes "true", so music starts switched on; text other
// than "true" or "false" leaves the music and both buttons alone.
void MainMenu::Sound_Btt_CT() {
    if (store().get_string(key::S_ct).empty()) store().set_string(key::S_ct, "true");
    const std::string on = store().get_string(key::S_ct);
    log().info(on);
    if (on == "true") {
        Bgm_CT = true;
        AudioManager::play_live(engine(), dc::clip::kMenuMusic);
        S_On.set_active(true);
        S_Off.set_active(false);
    } else if (on == "false") {
        Bgm_CT = false;
        AudioManager::stop_live(engine(), dc::clip::kMenuMusic);
        S_Off.set_active(true);
        S_On.set_active(false);
    }
}

void MainMenu::Challenge_CT_close(Challenge c) {
    const ChallengeRule& r = rule(c);
    const ToggleFaces& t = toggles[static_cast<size_t>(c)];
    const int value = store().get_int(r.key);
    if (value == kOn) {
        t.on.set_active(true);
        t.off.set_active(false);
    } else if (value == kOff) {
        t.on.set_active(false);
        t.off.set_active(true);
    } else if (value == kLocked) {
        // The score is looked at only while the toggle is locked, so one that has opened stays
        // open when the score later falls. A score in band 2 opens KongBu (level 2) but not Mang
        // (level 3).
        const int score = store().get_int(key::Player_SC);
        // The toggle unlocks ("off") once the score reaches its level (a negative score belongs to
        // no band, and unlocks it too).
        if (score < 0 || fe::band_of(score) >= unlock_level(c)) {
            t.close.set_active(false);
            t.off.set_active(true);
            store().set_int(r.key, kOff);
        } else {
            t.close.set_active(true);
            store().set_int(r.key, kLocked);
        }
    }
    log().info(r.log + std::to_string(store().get_int(r.key)));
}

std::string fe::welcome_text(int score) {
    const int fee = dc::entry_fee(score);
    // A fee of 0 reads as free entry, one below dc::kFullSideValue as paying all the points the
    // player has, and a higher one as the set price of each game.
    std::string paid = fee == 0                   ? std::string("你還沒有積分, 免費入場")
                       : fee < dc::kFullSideValue ? "先付全部" + std::to_string(fee) + "分入場"
                                                  : "每局先付" + std::to_string(fee) + "分入場";
    // The fee on a line of its own, the first a player reads after the greeting.
    return "歡迎來到暗棋!\n" + paid + "。\n贏棋得分, 輸棋扣分。\n積分越高, 階級越高, 電腦也越強。";
}

// On the first visit F_Time_P goes from 0 to 1 and the welcome shows. On the second, F_Time_Kao
// finds its own key at 0, shows the exam panel and sets that key to 1. From the third on, both
// panels are hidden.
void MainMenu::F_Time() {
    const int seen = store().get_int(key::F_Time_P);
    log().info("F_Time_P = " + std::to_string(seen));
    if (seen == 1) {
        F_Time_Kao();
        F_Time_Play.set_active(false);
    } else if (seen == 0) {
        find("F_Time_Play_text").set_text(fe::welcome_text(store().get_int(key::Player_SC)));
        F_Time_Play.set_active(true);
        store().set_int(key::F_Time_P, 1);
        store().set_int(key::kongbu_bt_ct, kLocked);
        store().set_int(key::mang_bt_ct, kLocked);
    }
}

void MainMenu::F_Time_Kao() {
    const int seen = store().get_int(key::F_Time_P_Kao);
    log().info("F_Time_P_Kao = " + std::to_string(seen));
    if (seen == 1) {
        F_Time_Play_Kao.set_active(false);
    } else if (seen == 0) {
        // The second menu visit ever arms the first exam.
        F_Time_Play_Kao.set_active(true);
        // This has to come after CK_KaoHe_BT, which would otherwise clear the value again for a
        // player with fewer than ten wins.
        store().set_int(key::Test_Mode, 1);
        store().set_int(key::F_Time_P, 1);
        store().set_int(key::F_Time_P_Kao, 1);
        store().set_int(key::T_mang_bt_ct, 0);
        store().set_int(key::T_kongbu_bt_ct, 0);
    }
}

void MainMenu::update_unsaved_note() {
    // Remembered so that on_update calls this again only when the cause changes.
    unsaved_cause_ = plat::keeping_now(engine());
    const char* text = unsaved_text(unsaved_cause_);
    unsaved_shown_ = text != nullptr;
    if (text) unsaved_note.set_text(text);
    // unsaved_shown_ records that the note is due even while the tip box covers its place, which
    // lets Msg_Tip_Off restore it.
    unsaved_note.set_active(unsaved_shown_ && !msg_s_tip.active());
}

// ---- handlers ----

void MainMenu::PlayMOXU() {
    if (door_pending_) return;
    log().info("玩家玩了" + std::to_string(store().get_int(key::RC_H_manyToplay)) + "場");
    // Test_Mode is left as stored, so the value armed by F_Time_Kao carries over into this start.
    start_game();
}

void MainMenu::KaoHe_Go() {
    // Tested before the write, so a press while the door is closing cannot turn a normal game
    // already on its way into an exam.
    if (door_pending_) return;
    store().set_int(key::Test_Mode, 1);
    start_game();
}

void MainMenu::start_game() {
    start(Door01());
    start(BT_ON_OFF());
}

void MainMenu::ShowR_ADS() {
    if (RewardedAdsButton* ads = RewardedAdsButton::live(engine())) ads->ShowRewardedVideo();
    hidden_for_ad_ = true;
    start(BT_ON_OFF());
}

void MainMenu::Rank_off() {
    start(BT_ON_OFF());
}

void MainMenu::Challenge_On(Challenge c) {
    const ChallengeRule& r = rule(c);
    const ToggleFaces& t = toggles[static_cast<size_t>(c)];
    t.on.set_active(true);
    t.off.set_active(false);
    Msg_small.set_active(true);
    // Stored at once, so Challenge_CT_close draws the same face at the next menu start.
    store().set_int(r.key, kOn);
    log().info(r.log + std::to_string(kOn));
    start(Msg_ON_OFF());
}

void MainMenu::Challenge_Off(Challenge c) {
    const ChallengeRule& r = rule(c);
    const ToggleFaces& t = toggles[static_cast<size_t>(c)];
    t.off.set_active(true);
    t.on.set_active(false);
    store().set_int(r.key, kOff);
    log().info(r.log + std::to_string(kOff));
}

// The rating answers differ only in the counter they leave: 0 begins the count again, kNeverAsk
// ends it.
void MainMenu::answer_rating(int value) {
    store().set_int(key::ShowTheStar, value);
    log().info(std::to_string(value));
}

void MainMenu::ShowNextTime() {
    answer_rating(0);
}

void MainMenu::GoToPut() {
    // Written before the link opens, so the prompt counts as answered whether or not the player
    // goes on to rate.
    answer_rating(kNeverAsk);
    engine().urls().open(settings().get("store.link"));
}

void MainMenu::DontAskAG() {
    answer_rating(kNeverAsk);
}

void MainMenu::Msg_Tip() {
    msg_s_tip.set_active(true);
    unsaved_note.set_active(false);
    // The draw gives 1 to 5 and the - 1 makes it an index 0 to 4; the upper bound must follow the
    // size of kTips.
    msg_tip.set_text(kTips[random().range_inclusive(1, 5) - 1]);
    start(Msg_Tip_Off());
}

// ---- timed sequences ----

plat::Routine MainMenu::Door01() {
    // No action is passed, unlike in LevelLoader::LoadLevel, so this call names no scene to load.
    return fe::through_door(transition, transitionTime, door_pending_);
}

// Shared by the game start, the rank button and the video. Only ShowR_ADS also sets
// hidden_for_ad_, so the other two do not ask on_update to bring the buttons back.
plat::Routine MainMenu::BT_ON_OFF() {
    buttons_hiding_ = true;
    co_await plat::wait(0.1);
    for (const plat::ObjRef* o : {&play_bt, &rank_bt, &adsbig_bt, &htp_bt, &kao_bt}) o->set_active(false);
    buttons_hiding_ = false;
}

plat::Routine MainMenu::Msg_ON_OFF() {
    co_await plat::wait(1.0);
    Msg_small.set_active(false);
}

plat::Routine MainMenu::Msg_Tip_Off() {
    co_await plat::wait(10.0);
    msg_s_tip.set_active(false);
    // Read after the wait, so a change of cause during the 10 s decides whether the note returns.
    unsaved_note.set_active(unsaved_shown_);
}
