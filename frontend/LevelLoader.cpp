#include "frontend/LevelLoader.h"

void LevelLoader::LoadNextLevel() {
    start(LoadLevel());
}

plat::Routine LevelLoader::LoadLevel() {
    if (pending_) co_return;
    pending_ = true;
    transition.trigger("Start");
    co_await plat::wait(transitionTime);
    engine().load_scene(nextLvName);
    pending_ = false;
}
