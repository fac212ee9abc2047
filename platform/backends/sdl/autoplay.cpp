#include "platform/backends/sdl/autoplay.h"

#include <random>
#include <vector>

namespace plat::sdl {

namespace {

std::vector<const UiObject*> open_squares(const Engine& e) {
    std::vector<const UiObject*> out;
    for (const UiObject* o : e.objects())
        if (o->style == Style::Square && o->is_button && o->interactable && o->active()) out.push_back(o);
    return out;
}

const UiObject* pick(const std::vector<const UiObject*>& from, std::mt19937_64& rng) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}

bool tap(Offscreen& view, const UiObject* o) {
    return view.tap(o->rect.x + o->rect.w / 2, o->rect.y + o->rect.h / 2);
}

// Frames until some square button is open; empty when none opens within `patience`.
std::vector<const UiObject*> wait_for_turn(Offscreen& view, double patience) {
    Engine& e = view.screen().engine();
    const double give_up = e.time() + patience;
    std::vector<const UiObject*> open = open_squares(e);
    while (open.empty() && e.time() < give_up) {
        view.frame();
        open = open_squares(e);
    }
    return open;
}

}  // namespace

bool select_a_piece(Offscreen& view, uint64_t seed, double patience) {
    std::mt19937_64 rng(seed);
    Engine& e = view.screen().engine();
    const double give_up = e.time() + patience;
    while (e.time() < give_up) {
        const std::vector<const UiObject*> open = wait_for_turn(view, give_up - e.time());
        if (open.empty()) return false;
        tap(view, pick(open, rng));
        const Selection& sel = view.screen().selection();
        if (sel.selected() && !sel.targets().empty()) return true;
        view.frame();
    }
    return false;
}

int play_squares(Offscreen& view, int moves, uint64_t seed, double patience) {
    std::mt19937_64 rng(seed);
    Engine& e = view.screen().engine();
    int made = 0;
    while (made < moves) {
        std::vector<const UiObject*> open = wait_for_turn(view, patience);
        if (open.empty()) break;
        // A few tries: a piece may have nowhere to go.
        bool acted = false;
        for (int attempt = 0; attempt < 16 && !acted; ++attempt) {
            open = open_squares(e);
            if (open.empty()) break;
            tap(view, pick(open, rng));
            const Selection& sel = view.screen().selection();
            if (!sel.selected()) {
                acted = true;  // a flip, or a move the gating allowed at once
            } else if (!sel.targets().empty()) {
                tap(view, pick(sel.targets(), rng));
                acted = !view.screen().selection().selected();
            }
        }
        if (!acted) break;
        ++made;
        view.frame();
    }
    return made;
}

}  // namespace plat::sdl
