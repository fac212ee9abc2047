#pragma once
// What the game manager asks of the layers above core/: the computer player (ai/), the score keeper
// and the sound (frontend/). core/ declares them and links nothing above it; each is implemented up
// there and handed to the game manager when its behaviour is created, as the evaluators hand
// themselves over (`GP2_GM::ca`). A scene without one is logged when the game manager is created,
// which then keeps the absent peer: one that does nothing and returns nothing.

#include <string_view>

#include "core/board.h"

class GP2_GM;

namespace dc {

// The computer player, whose turn runs in the game manager's members that ai/ defines; handed over
// by ChessAttribute.
class ComputerPlayer {
public:
    virtual void start_turn(GP2_GM& gm) const = 0;  // starts "Start_BetOn_Com"
    virtual void reset_turn(GP2_GM& gm) const = 0;  // "Reset_All_ComChess"
    virtual void first_flip(GP2_GM& gm) const = 0;  // "Com_Open": the computer's first action
    // The square judgement of the player's piece on n: "JM_<n>_Red" for a black piece, "JM_<n>_Back"
    // for a red one.
    virtual void judge(GP2_GM& gm, int n, Side player) const = 0;

protected:
    ~ComputerPlayer() = default;
};

// The score keeper, Score_RC.
class ScoreKeeper {
public:
    virtual void new_game() = 0;     // "R_Set_All_Score"
    virtual void action_done() = 0;  // "RC_Com_LiveChess", "RC_P_LiveChess", "Show_In_G"
    virtual void start_clock() = 0;  // "CountDownTimer": the player's move timer
    virtual void stop_clock() = 0;   // "Stop_time"
    virtual void rule_result() = 0;  // "Victory_Ruling"

protected:
    ~ScoreKeeper() = default;
};

// The sound, SoundCT.
class SoundPlayer {
public:
    virtual void play(std::string_view clip) = 0;  // a clip on the live sound player
    virtual void game_music() = 0;                 // "SoundBGM02_ON"

protected:
    ~SoundPlayer() = default;
};

// The absent peers, which the game manager keeps for a scene without the real one: every call does
// nothing.
const ComputerPlayer& absent_computer();
ScoreKeeper& absent_scores();
SoundPlayer& absent_sound();

}  // namespace dc
