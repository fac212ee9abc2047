#include "scenes/registration.h"

namespace game {

void register_evaluators(plat::Registry& reg) { (void)reg; }

}  // namespace game
