// Game-core members the front end calls, until the game core is built.
#include "core/GP2_GM.h"

void GP2_GM::I_Want_To_Play() {}
void GP2_GM::GameOver_CT() {}
