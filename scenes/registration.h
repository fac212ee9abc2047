#pragma once
// Each subsystem registers its operations and fields (defined beside its code).

#include "platform/engine/registry.h"

namespace game {

void register_core(plat::Registry& reg);        // core/
void register_frontend(plat::Registry& reg);    // frontend/
void register_driver(plat::Registry& reg);      // ai/driver/
void register_actions(plat::Registry& reg);     // ai/actions/
void register_recorders(plat::Registry& reg);   // ai/recorders/
void register_evaluators(plat::Registry& reg);  // ai/evaluators/
void register_judgements(plat::Registry& reg);  // ai/judgements/

// Parts of the game scene, in drawing order.
void add_core_objects(plat::SceneDef& s, plat::Engine& e);      // board, markers, counters, tallies
void add_frontend_objects(plat::SceneDef& s, plat::Engine& e);  // panels, timer, result panel, doors

}  // namespace game
