#pragma once
// Plays the player's side through the offscreen view by tapping square buttons at random, as a
// person trying things out would: for pictures of a game in progress and for tests.

#include <cstdint>

#include "platform/backends/sdl/window.h"

namespace plat::sdl {

// Makes up to `moves` actions: waits for the player's turn (some square button interactable), taps
// one of the interactable squares and, when that selected a piece with targets, one of its targets.
// Stops early when no turn comes within `patience` seconds of game time (the game is over).
// Returns the actions made.
int play_squares(Offscreen& view, int moves, uint64_t seed, double patience = 60);

// Taps the player's squares at random until a piece with targets is selected (a tap on a face-down
// square flips it, and the next turn is waited for). False when none was found in `patience`
// seconds of game time.
bool select_a_piece(Offscreen& view, uint64_t seed, double patience = 60);

}  // namespace plat::sdl
