#pragma once
// The parts of the game scene that its subsystems own.

#include "platform/engine/engine.h"

namespace game {

// Parts of the game scene, in drawing order.
void add_core_objects(plat::SceneDef& s, plat::Engine& e);      // board, markers, counters, tallies
void add_frontend_objects(plat::SceneDef& s, plat::Engine& e);  // panels, timer, result panel, doors

}  // namespace game
