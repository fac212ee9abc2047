#pragma once
// The front-end behaviours both scenes hold: the sound player, the sound steps, the three ad
// behaviours (each on an object of its own, so that the first instances can outlive their scene)
// and the leaderboard reporter.

#include <string>

#include "platform/engine/engine.h"

namespace game {

// `scene` prefixes the carriers' names ("menu.AudioManager"): the kept carrier of the first scene
// and the next scene's copy must not share a name.
void add_shared_frontend(plat::SceneDef& s, const std::string& scene);

// The rank display (level logos "Logo_lv01".."Logo_lv04", "lv_name", and "player_sc" "/"
// "lv_up_sc" side by side) in a box of 540 x 170 whose top left is (x, y).
void add_rank_display(plat::SceneDef& s, const std::string& parent, float x, float y);

// The transition time of the doors (setting "scenes.transition_time").
double transition_time(const plat::Engine& e);

}  // namespace game
