#pragma once
// The tools' random human: the player's side as a person trying things out plays it, tapping one
// of the square buttons open to it at random. One core for the simulator, the tests, the benchmarks
// and the window's autoplay; what differs between them is an option or the tool's own generator.

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/board.h"
#include "platform/engine/engine.h"
#include "platform/services/random.h"

namespace human {

// A uniform index below n (n > 0), drawn from the tool's own generator.
using Pick = std::function<size_t(size_t n)>;

// Draws of a uniform index from the game's own generator.
inline Pick pick_from(plat::Generator& g) {
    return [&g](size_t n) { return static_cast<size_t>(g.range(0, static_cast<int>(n))); };
}

struct Options {
    // With a piece selected, its targets are tapped before any other open square.
    bool targets_first = false;
};

class RandomHuman {
public:
    RandomHuman(plat::Engine& e, Pick pick, Options opt = {});

    // The squares open to a tap now: buttons interactable and shown, in square order.
    const std::vector<int>& open();
    // Taps can only select: every open square holds one of the player's face-up pieces and none
    // of them has a target (the game has no rule that passes such a turn). False with none open.
    bool stuck();
    // The square to tap among the open ones (the targets first, as the options say); -1 when none
    // is open.
    int choose();
    // stuck() and, when it is not, choose(), from one look at the open squares.
    struct Next {
        bool stuck = false;
        int square = -1;
    };
    Next next();
    // Taps `square` through the engine, as the scene's button is clicked.
    bool tap(int square);
    // Gives up the game: the surrender button, then the exit of the panel it opens.
    bool surrender();

    // Square n's button in the scene shown now; null when it has none.
    plat::UiObject* square(int n);

private:
    void look();  // finds the square buttons of the scene shown now
    // stuck() and choose() among the squares open() found last.
    bool stuck_among_open() const;
    int choose_among_open();

    plat::Engine& e_;
    Pick pick_;
    Options opt_;
    std::array<plat::UiObject*, dc::kSquares> squares_{};
    // The squares whose object is a button (a kind fixed when the scene is made), in square order.
    struct Button {
        int square;
        const plat::UiObject* object;
    };
    std::vector<Button> buttons_;
    uint64_t scene_ = 0;  // the scene whose buttons squares_ holds
    std::vector<int> open_, targets_;
};

}  // namespace human
