#include "scenes/registration.h"

namespace game {

void register_recorders(plat::Registry& reg) { (void)reg; }

}  // namespace game
