#pragma once
// Registers the computer turn driver's operations (defined in register.cpp beside them).

#include "platform/engine/registry.h"

namespace game {

void register_driver(plat::Registry& reg);

}  // namespace game
