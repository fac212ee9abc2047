// The stage starters: the delays between the first stages of the computer's action chain. A stage
// that comes due after the game has ended is not run.
#include "core/GP2_GM.h"

namespace {

plat::Routine run_stage_after(GP2_GM& gm, double seconds, void (GP2_GM::*stage)()) {
    co_await plat::wait(seconds);
    if (gm.GameOver) co_return;
    (gm.*stage)();
}

}  // namespace

plat::Routine GP2_GM::Big_Att_One_Sc_CT() {
    return run_stage_after(*this, 0.7, &GP2_GM::Big_Att);
}
plat::Routine GP2_GM::Run_One_Sc_CT() {
    return run_stage_after(*this, 0.5, &GP2_GM::Com_Run);
}
plat::Routine GP2_GM::S_Move_One_Sc_CT() {
    return run_stage_after(*this, 0.3, &GP2_GM::Com_Move);
}
plat::Routine GP2_GM::S_Att_One_Sc_CT() {
    return run_stage_after(*this, 0.5, &GP2_GM::Com_Att);
}
