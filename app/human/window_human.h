#pragma once
// The random human in the window: the same choices as the headless one, tapped through the view
// at the square's centre, as the window's pointer taps them; a tap that selects a piece with
// targets is followed by a tap on one of them. For pictures of a game in progress and for tests.

#include <cstdint>
#include <functional>
#include <random>

#include "app/human/random_human.h"
#include "platform/backends/sdl/window.h"

namespace human {

class WindowHuman {
public:
    WindowHuman(plat::sdl::Offscreen& view, uint64_t seed);

    RandomHuman& core() { return core_; }
    // A uniform index below n (n > 0).
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    // Taps the object's centre through the view; false for null.
    bool tap(const plat::UiObject* o);
    // Taps `square`, then one target of the piece that selected, if it has any.
    void tap_square(int square);

    // Makes up to `moves` actions: waits until some square is open, taps one and a target, frame
    // after frame. A tap counts as an action when it handed the turn over. Stops early when no
    // action comes within `patience` seconds of game time (the game is over, or every tap can only
    // select). Returns the actions made.
    int play_squares(int moves, double patience = 60);

    // Taps the player's squares at random until a piece with targets is selected, among the squares
    // `prefer` picks while it picks any (a tap on a face-down square flips it, and the next turn is
    // waited for). False when none was found in `patience` seconds of game time.
    bool select_a_piece(const std::function<bool(int square)>& prefer = {}, double patience = 60);

private:
    // Frames until some square is open; empty when none opens within `patience`.
    const std::vector<int>& wait_for_turn(double patience);

    plat::sdl::Offscreen& view_;
    plat::Engine& e_;
    std::mt19937_64 rng_;
    RandomHuman core_;
};

}  // namespace human
