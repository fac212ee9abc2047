#include "scenes/registration.h"

namespace game {

void register_driver(plat::Registry& reg) { (void)reg; }

}  // namespace game
