#include "scenes/registration.h"

namespace game {

void register_frontend(plat::Registry& reg) { (void)reg; }

}  // namespace game
