#pragma once
// Registers the action layer's and the flip selection's operations (defined in register.cpp beside them).

#include "platform/engine/registry.h"

namespace game {

void register_actions(plat::Registry& reg);

}  // namespace game
