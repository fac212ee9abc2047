#include "scenes/registration.h"

namespace game {

void register_core(plat::Registry& reg) { (void)reg; }

}  // namespace game
