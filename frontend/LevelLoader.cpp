/*
 * Runs the door sequence as a coroutine whose callback loads the scene named by nextLvName.
 */
#include "frontend/LevelLoader.h"

#include "frontend/door.h"

void LevelLoader::LoadNextLevel() {
    start(LoadLevel());
}

plat::Routine LevelLoader::LoadLevel() {
    return fe::through_door(transition, transitionTime, pending_,
                            [this] { engine().load_scene(nextLvName); });
}
