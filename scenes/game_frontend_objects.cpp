#include "scenes/registration.h"

namespace game {

void add_frontend_objects(plat::SceneDef& s, plat::Engine& e) {
    (void)s;
    (void)e;
}

}  // namespace game
