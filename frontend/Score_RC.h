#pragma once
// Score_RC: result ruling and scoring, live scores and the in-game score panel, the score roll,
// the move timer, the rank display of the result panel, and the result panel's way out (exit to
// the menu, replay). Scene objects are found by their field names when the scene is created.

#include <array>
#include <string>

#include "core/peers.h"
#include "core/strength.h"
#include "core/winner.h"
#include "frontend/door.h"
#include "platform/engine/engine.h"

class GP2_GM;
class LeaderboardReporter;

class Score_RC : public plat::Behaviour, public dc::ScoreKeeper {
public:
    static constexpr std::string_view kClass = "Score_RC";
    Score_RC() : Behaviour(kClass) {}

    void on_created() override;
    void on_start() override;   // the game-scene start step: live scores 0, the panel drawn
    void on_update() override;  // the score roll; the timer stops once the player's action is made
    bool moving() const override { return currentNumber != desiredNumber; }  // a roll under way

    // ---- move timer ----
    int countDownStarValue = 25;
    plat::ObjRef timerUI, HowMany_TimeLose, msg_timelose, timelosemsg_in_msg, losetalk;

    // ---- references ----
    GP2_GM* gm_ct = nullptr;
    LeaderboardReporter* LBR = nullptr;
    plat::ObjRef adscanskip_mgs;

    // ---- the scores a ruling found and worked out (kept for display and diagnosis) ----
    int Old_Player_SC = 0;
    int New_Player_SC = 0;

    // ---- result panel ----
    plat::ObjRef player_sc, basic_sc, live_sc, bonus_sc, all_sc, kongbu_sc, mang_sc, bigwin;
    plat::ObjRef Big_Win, Big_Win_in_G, bigwin_in_g;
    plat::ObjRef in_player_sc, in_basic_sc, in_live_sc, in_bonus_sc;
    plat::ObjRef kaohe_touxiang;
    plat::ObjRef Msg_Box, Win, Lose, He, TouXing, Re_Play, Re_Back;
    std::array<plat::ObjRef, dc::kRankLevels> Logo_lv;     // "Logo_lv01".."Logo_lv04"
    std::array<plat::ObjRef, dc::kRankLevels> In_Logo_lv;  // "In_Logo_lv01".."In_Logo_lv04"
    plat::ObjRef lv_up_sc, lv_name, lv_up_msg, lv_old_name, lv_new_name;
    plat::ObjRef kongbu_off, kongbu_on;

    // ---- transitions (scene data) ----
    plat::ObjRef transition;
    double transitionTime = fe::kTransitionTime;
    std::string Go_Back_Main;  // the exit's scene
    std::string rePlaydoor;    // the replay's scene

    // ---- score roll ----
    float animationTime = 0.5f;
    float desiredNumber = 0, initialNumber = 0, currentNumber = 0;

    // ======== result ruling and scoring ========
    void Victory_Ruling();
    void He_Ju();
    void RC_Win();
    void Let_Me_Go();
    void ON_LMG();
    void R_Set_Winner();
    void R_Set_All_W();
    void R_Set_All_Score();
    void Close_KaoHe_Mode();
    void Exit();
    void Replay_Door();
    void Show_AdsCanSkip();
    void Next_Time_Ads();
    plat::Routine Door01();
    plat::Routine ReplayDoorOn();

    // ======== live scores, in-game panel, score roll ========
    void RC_Com_LiveChess();
    void RC_P_LiveChess();
    void Show_In_G();
    plat::Routine ScoreRoll();
    void SetNumber(float value);
    void AddToNumber(float value);

    // ======== move timer ========
    void CountDownTimer();
    void Stop_time();

    // ======== rank display and leaderboard reports ========
    void Player_Rank_Show();
    void Player_Rank_Rc();

private:
    // The score lines of a win or a loss.
    struct Lines {
        int basic, live, bonus, kongbu, mang, big, total;
    };
    Lines work_out_lines(int live, bool pair_on) const;
    void write_lines(char sign, const Lines& l);
    // The end of a win's or a loss's ruling: New_Player_SC stored and logged, the lines written with
    // their sign, the rank shown and reported, the panel's score rolled to it.
    void settle(char sign, const Lines& l);
    void mark_lines(std::string_view mark, bool with_big_win);
    bool challenge_pair_on() const;
    // What this game's entry fee took from the stored score, which a draw and a win that kept a
    // live score give back: the stake (74), or the score where that was less.
    int entry_fee() const;
    void win();
    void exam_win(const Lines& l);
    void loss();
    bool ad_gate_closed();
    void advance_roll();
    // The panel's score stands still: a roll under way stops where it is, and one that is due does
    // not start.
    void hold_roll();
    // The panel's score stands at `score`, with no roll under way or due.
    void show_score(int score);
    // The score roll of this game's result starts from the score before the game: the stored
    // score before the game's entry fee is taken.
    void start_roll_at_stored_score();
    void watch_player_action();
    // The game manager's game has ended; a scene without one has no game to end.
    bool game_over() const;
    // The game manager ends its game with `winner`; a scene without one only stores the result.
    void end_game(dc::Winner winner);

    // The game was already ruled by a confirmed surrender: no later ruling scores it again.
    bool surrendered_ = false;
    // A transition (exit or replay) is under way; a second one is ignored.
    bool leaving_ = false;
    // "Step_OnNow" when the running count started; the player's action moves it.
    int count_started_at_step_ = -1;
    // The stored score before this game's entry fee: where the panel's score starts.
    int score_before_game_ = 0;
    // Rises whenever the panel's score is held or set: a roll due from before does not start.
    unsigned roll_serial_ = 0;

    // ======== the game manager's score keeper (handed over when it is created) ========
    void new_game() override { R_Set_All_Score(); }
    void action_done() override {
        RC_Com_LiveChess();
        RC_P_LiveChess();
        Show_In_G();
    }
    void start_clock() override { CountDownTimer(); }
    void stop_clock() override { Stop_time(); }
    void rule_result() override { Victory_Ruling(); }
};
