#pragma once
// Plays the player's side through the offscreen view by tapping square buttons at random, as a
// person trying things out would: for pictures of a game in progress and for tests.

#include <cstdint>
#include <functional>

#include "platform/backends/sdl/window.h"

namespace plat::sdl {

// Makes up to `moves` actions: waits until some square button is interactable, taps one of them
// and, when that selected a piece with targets, one of its targets, frame after frame. A tap counts
// as an action when it handed the turn over. Stops early when no action comes within `patience`
// seconds of game time (the game is over, or every tap can only select). Returns the actions made.
int play_squares(Offscreen& view, int moves, uint64_t seed, double patience = 60);

// Taps the player's squares at random until a piece with targets is selected, among the squares
// `prefer` picks while it picks any (a tap on a face-down square flips it, and the next turn is
// waited for). False when none was found in `patience` seconds of game time.
bool select_a_piece(Offscreen& view, uint64_t seed, const std::function<bool(const UiObject&)>& prefer = {},
                    double patience = 60);

}  // namespace plat::sdl
