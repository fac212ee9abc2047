#pragma once
// The door between scenes: the trigger that shuts it (the game tells the window, scenes/looks.cpp)
// and the one routine that shuts it, waits the transition time and goes on: the menu's start and
// the result panel's exit and replay.

#include <functional>
#include <string_view>

#include "platform/engine/engine.h"

namespace fe {

inline constexpr std::string_view kDoorTrigger = "Start";
// The transition time, in seconds, where no setting gives one (the setting is the scenes',
// scenes/frontend_shared.h).
inline constexpr double kTransitionTime = 3;

// Shuts `door`, waits `seconds`, then runs `then` (the next scene's load and what goes with it).
// `busy` holds from the start to the end; a start while it holds does nothing.
plat::Routine through_door(plat::ObjRef door, double seconds, bool& busy, std::function<void()> then = {});

}  // namespace fe
