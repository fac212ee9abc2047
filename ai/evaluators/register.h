#pragma once
// Registers the evaluators' operations (defined in register.cpp beside them).

#include "platform/engine/registry.h"

namespace game {

void register_evaluators(plat::Registry& reg);

}  // namespace game
