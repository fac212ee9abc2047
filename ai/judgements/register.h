#pragma once
// Registers the square judgements' operations (defined in register.cpp beside them).

#include "platform/engine/registry.h"

namespace game {

void register_judgements(plat::Registry& reg);

}  // namespace game
