#include "scenes/scene_defs.h"

namespace game {

void register_operations(plat::Registry& reg) { (void)reg; }

}  // namespace game
