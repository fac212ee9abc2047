#pragma once
// A bare scene for the driver's tests: the game manager and the computer player's behaviours, with
// the game's registry, so scenario text and direct calls reach the real members.
#include <memory>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "core/GP2_GM.h"
#include "scenes/scenes.h"

namespace driver_test {

// Sets the game manager's reference to ChessAttribute when the scene has not.
struct Wiring : plat::Behaviour {
    static constexpr std::string_view kClass = "Wiring";
    Wiring() : Behaviour(kClass) {}
    void on_start() override {
        auto* gm = engine().find_behaviour<GP2_GM>();
        if (gm && !gm->ca) gm->ca = engine().find_behaviour<ChessAttribute>();
    }
};

inline void install(plat::Engine& e) {
    e.set_registry(&game::registry());
    plat::SceneDef s;
    s.name = "game";
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<GP2_GM>(); }});
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<ChessAttribute>(); }});
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<Chess_Pao_MoveAtt>(); }});
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<Wiring>(); }});
    e.add_scene(std::move(s));
}

}  // namespace driver_test
