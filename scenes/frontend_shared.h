#pragma once
// The front-end behaviours both scenes hold: the sound player, the sound steps, the three ad
// behaviours and the leaderboard reporter. The singletons sit on no object: the first instances
// outlive their scene without leaving anything of it behind.

#include <string>
#include <string_view>

#include "platform/engine/engine.h"

namespace game {

void add_shared_frontend(plat::SceneDef& s);

// The rank display (level logos "Logo_lv01".."Logo_lv04", "lv_name", and "player_sc" "/"
// "lv_up_sc" side by side) in a box of 540 x 170 whose top left is (x, y).
void add_rank_display(plat::SceneDef& s, const std::string& parent, float x, float y);

// The transition time of the doors: its setting (its value without one is fe::kTransitionTime,
// frontend/door.h), and the time set.
inline constexpr std::string_view kTransitionTimeSetting = "scenes.transition_time";
double transition_time(const plat::Engine& e);

}  // namespace game
