// Candidate recorders not built yet: they record nothing.
#include "ai/evaluators/ChessAttribute.h"
#include "core/GP2_GM.h"

void GP2_GM::Can_Att_RC(int) {}
void GP2_GM::Can_Run_RC(int) {}
void GP2_GM::Can_Move_RC(int) {}
void GP2_GM::Can_TwoMove_RC(int) {}
void GP2_GM::Can_KillDie_RC(int) {}
void GP2_GM::Can_GoDie_RC(int) {}
void ChessAttribute::P_Can_Att_RC(int) {}
void ChessAttribute::P_Can_PT_RC(int) {}
