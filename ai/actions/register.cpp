#include "scenes/registration.h"

namespace game {

void register_actions(plat::Registry& reg) { (void)reg; }

}  // namespace game
