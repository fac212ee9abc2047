#include "platform/backends/sdl/autoplay.h"

#include <algorithm>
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

bool select_a_piece(Offscreen& view, uint64_t seed, const std::function<bool(const UiObject&)>& prefer,
                    double patience) {
    std::mt19937_64 rng(seed);
    Engine& e = view.screen().engine();
    const double give_up = e.time() + patience;
    std::vector<const UiObject*> tried;  // this turn's preferred squares that selected no targets
    while (e.time() < give_up) {
        const std::vector<const UiObject*> open = wait_for_turn(view, give_up - e.time());
        if (open.empty()) return false;
        std::vector<const UiObject*> untried, others;
        for (const UiObject* o : open)
            if (!prefer || !prefer(*o))
                others.push_back(o);
            else if (std::find(tried.begin(), tried.end(), o) == tried.end())
                untried.push_back(o);
        const UiObject* o = pick(untried.empty() ? (others.empty() ? open : others) : untried, rng);
        tap(view, o);
        const Selection& sel = view.screen().selection();
        if (sel.selected() && !sel.targets().empty()) return true;
        if (open_squares(e).empty())
            tried.clear();  // an action: the next turn is another board
        else if (!untried.empty())
            tried.push_back(o);
        view.frame();
    }
    return false;
}

int play_squares(Offscreen& view, int moves, uint64_t seed, double patience) {
    std::mt19937_64 rng(seed);
    Engine& e = view.screen().engine();
    int made = 0;
    double give_up = e.time() + patience;
    while (made < moves && e.time() < give_up) {
        const std::vector<const UiObject*> open = wait_for_turn(view, give_up - e.time());
        if (open.empty()) break;
        tap(view, pick(open, rng));
        const Selection& sel = view.screen().selection();
        if (sel.selected() && !sel.targets().empty()) tap(view, pick(sel.targets(), rng));
        // A flip, move or capture hands the turn over, which turns every square off at once; a
        // tap that only selected, or came in the computer's turn, leaves them on.
        if (open_squares(e).empty()) {
            ++made;
            give_up = e.time() + patience;
        }
        view.frame();
    }
    return made;
}

}  // namespace plat::sdl
