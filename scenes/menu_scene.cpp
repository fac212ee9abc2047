#include "scenes/scene_defs.h"
#include "scenes/scenes.h"

namespace game {

plat::SceneDef make_menu_scene(plat::Engine& e) {
    plat::SceneDef s;
    s.name = menu_scene(e);
    return s;
}

}  // namespace game
