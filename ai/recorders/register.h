#pragma once
// Registers the candidate recorders' operations (defined in register.cpp beside them).

#include "platform/engine/registry.h"

namespace game {

void register_recorders(plat::Registry& reg);

}  // namespace game
