#include "scenes/registration.h"

namespace game {

void register_judgements(plat::Registry& reg) { (void)reg; }

}  // namespace game
