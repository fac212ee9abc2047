#include "core/GP2_GM.h"

void GP2_GM::on_created() {}
void GP2_GM::on_start() {}
void GP2_GM::Select_chess(int) {}
