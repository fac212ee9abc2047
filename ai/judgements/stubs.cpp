// Square judgements not built yet: they judge nothing.
#include "core/GP2_GM.h"

void GP2_GM::JM_Back(int) {}
void GP2_GM::JM_Red(int) {}
