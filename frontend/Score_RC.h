#pragma once
// Score_RC: result ruling and scoring, live scores and the in-game score panel, the move timer.

#include "platform/engine/engine.h"

class GP2_GM;

class Score_RC : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "Score_RC";
    Score_RC() : Behaviour(kClass) {}

    GP2_GM* gm_ct = nullptr;

    // Result ruling and scoring.
    void Victory_Ruling();
    void R_Set_All_Score();
    // Live scores and the in-game score panel.
    void RC_P_LiveChess();
    void RC_Com_LiveChess();
    void Show_In_G();
    // Move timer.
    void CountDownTimer();
    void Stop_time();
};
