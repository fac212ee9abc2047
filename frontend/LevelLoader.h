#pragma once
// LevelLoader: the menu scene's way into the game. The door closes (fe::through_door), and after
// the transition time the next scene is loaded.

#include <string>

#include "frontend/door.h"
#include "platform/engine/engine.h"

class LevelLoader : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "LevelLoader";
    LevelLoader() : Behaviour(kClass) {}

    plat::ObjRef transition;
    double transitionTime = fe::kTransitionTime;
    std::string nextLvName;

    void on_created() override { transition = find("transition"); }

    // Starts LoadLevel, unless a load is already on its way.
    void LoadNextLevel();
    plat::Routine LoadLevel();

private:
    bool pending_ = false;
};
