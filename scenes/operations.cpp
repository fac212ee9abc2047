#include "scenes/registration.h"
#include "scenes/scene_defs.h"

namespace game {

void register_operations(plat::Registry& reg) {
    register_core(reg);
    register_frontend(reg);
    register_driver(reg);
    register_actions(reg);
    register_recorders(reg);
    register_evaluators(reg);
    register_judgements(reg);
}

}  // namespace game
