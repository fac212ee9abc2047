#pragma once
// Registers the game core's operations and fields: GP2_GM's core members, C_Input, ChessBoard (defined in
// register.cpp beside them).

#include "platform/engine/registry.h"

namespace game {

void register_core(plat::Registry& reg);

}  // namespace game
