// The computer's turn until the driver is built: the turn start resets what the stand-in action
// needs, waits 1.5 s and then makes the stand-in action (ai/actions/stubs.cpp).
#include "core/GP2_GM.h"

plat::Routine GP2_GM::Start_BetOn_Com() {
    Reset_All_ComChess();
    co_await plat::wait(1.5);
    Com_Check();
    log().info("Com On  輪到電腦-AI-進行出手");
}

void GP2_GM::Reset_All_ComChess() {
    F_Kill = false;
    Open_Pass = false;
    set(key::Open_H_M_T, 0);
    set(key::Pao_DG, 0);
}

void GP2_GM::Com_Check() {
    if (GameOver || F_Kill) return;
    Com_Open();
}
