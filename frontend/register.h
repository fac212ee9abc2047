#pragma once
// Registers the front end's operations and fields (defined in register.cpp beside them).

#include "platform/engine/registry.h"

namespace game {

void register_frontend(plat::Registry& reg);

}  // namespace game
