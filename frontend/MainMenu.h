#pragma once
// MainMenu: the menu scene's behaviour. At every start it shows the rank level and sets the level
// keys, opens or locks the exam, shows the ads button, switches the menu music, advances the rating
// prompt, places the banner, sets up the challenge toggles, shows the first-time panels (the
// second of which arms the first exam) and says when the player's progress is not being kept. Its
// handlers start a game or an exam behind the door, switch the toggles, answer the rating prompt and
// show the rewarded video.

#include <array>
#include <string>

#include "core/strength.h"
#include "frontend/door.h"
#include "platform/engine/engine.h"

// The two challenge toggles: `KongBu` (short draw) and `Mang` (blind play).
enum class Challenge : uint8_t { KongBu, Mang, CHALLENGE_NB };
// The rank level from which each toggle opens; until then the lock names the level's title.
inline constexpr std::array<int, static_cast<size_t>(Challenge::CHALLENGE_NB)> kChallengeUnlockLevel = {2, 3};
constexpr int unlock_level(Challenge c) {
    return kChallengeUnlockLevel[static_cast<size_t>(c)];
}

namespace fe {
// The first-time panel's welcome, with the entry fee a game now takes from `score`.
std::string welcome_text(int score);
}  // namespace fe

class MainMenu : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "MainMenu";
    MainMenu() : Behaviour(kClass) {}

    void on_created() override;
    void on_start() override;   // the start-up
    void on_update() override;  // brings the menu back after a rewarded video

    plat::ObjRef F_Time_Play, F_Time_Play_Kao;
    plat::ObjRef KaoHe_BT_ON, KaoHe_BT_OFF, kaohe_win_lv, kaohe_win_sc_now;
    plat::ObjRef OpenMailToAsk;
    plat::ObjRef transition;
    double transitionTime = fe::kTransitionTime;
    plat::ObjRef S_On, S_Off;
    plat::ObjRef ads_bt, Close_Play_BT;
    plat::ObjRef play_bt, rank_bt, adsbig_bt, htp_bt, kao_bt;
    struct ToggleFaces {
        plat::ObjRef close, on, off;
    };
    // kongbu_close / kongbu_on / kongbu_off, mang_close / mang_on / mang_off
    std::array<ToggleFaces, static_cast<size_t>(Challenge::CHALLENGE_NB)> toggles;
    plat::ObjRef Msg_small, msg_s_tip, msg_tip;
    plat::ObjRef unsaved_note;
    std::array<plat::ObjRef, dc::kRankLevels> Logo_lv;  // "Logo_lv01".."Logo_lv04"
    plat::ObjRef lv_up_sc, lv_name, player_sc;
    bool Bgm_CT = true;

    // ---- handlers ----
    void PlayMOXU();
    void KaoHe_Go();
    void ShowR_ADS();
    void Rank_off();
    void Challenge_On(Challenge c);   // "KongBu_On", "Mang_On"
    void Challenge_Off(Challenge c);  // "KongBu_Off", "Mang_Off"
    void ShowNextTime();
    void GoToPut();
    void DontAskAG();
    void Msg_Tip();

    // ---- start-up steps ----
    void Player_Rank_Rc();
    void CK_KaoHe_BT();
    void Call_Ads_BT();
    void Sound_Btt_CT();
    void Challenge_CT_close(Challenge c);  // "KongBu_CT_close", "Mang_CT_close"
    void F_Time();
    void F_Time_Kao();

    // ---- timed sequences ----
    plat::Routine Door01();
    plat::Routine BT_ON_OFF();
    plat::Routine Msg_ON_OFF();
    plat::Routine Msg_Tip_Off();

private:
    void start_game();
    void answer_rating(int value);
    // The line that says the player's progress is not kept, and what to do, while it is not (where
    // the run meant to keep it); set again whenever that changes while the menu shows (a store whose
    // first write fails, a full disk).
    void update_unsaved_note();

    // The door is closing towards the game; a second start is ignored.
    bool door_pending_ = false;
    // The menu buttons were hidden for a rewarded video and come back once it has ended.
    bool hidden_for_ad_ = false;
    bool buttons_hiding_ = false;
    // The line above shows; the tip box in its place hides it while it shows.
    bool unsaved_shown_ = false;
    plat::Keeping unsaved_cause_ = plat::Keeping::ByChoice;
};
