// The computer's turn until the driver is built: after the turn's 1.5 s, the ordinary flip.
#include "core/GP2_GM.h"

plat::Routine GP2_GM::Start_BetOn_Com() {
    F_Kill = false;
    co_await plat::wait(1.5);
    Com_Open();
}
void GP2_GM::Reset_All_ComChess() {}
void GP2_GM::Com_Check() {}
