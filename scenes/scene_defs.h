#pragma once
// Scene data: the objects of each scene (names, layout, looks, click bindings) and its behaviours.

#include "platform/engine/engine.h"
#include "platform/engine/registry.h"

namespace game {

plat::SceneDef make_menu_scene(plat::Engine& e);
plat::SceneDef make_game_scene(plat::Engine& e);
// The wait before the menu while the store is locked by another program (first_scene()).
plat::SceneDef make_store_wait_scene(plat::Engine& e);

// Every subsystem's operations and fields.
void register_operations(plat::Registry& reg);

}  // namespace game
