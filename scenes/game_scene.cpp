/*
 * Builds the game scene's definition under its configured name, core objects before the frontend's
 * in drawing order.
 */
#include "scenes/registration.h"
#include "scenes/scene_defs.h"
#include "scenes/scenes.h"

namespace game {

plat::SceneDef make_game_scene(plat::Engine& e) {
    plat::SceneDef s;
    s.name = game_scene(e);
    add_core_objects(s, e);
    add_frontend_objects(s, e);
    return s;
}

}  // namespace game
