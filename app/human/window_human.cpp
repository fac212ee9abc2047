#include "app/human/window_human.h"

#include <algorithm>

#include "platform/services/stop.h"

namespace human {

WindowHuman::WindowHuman(plat::sdl::Offscreen& view, uint64_t seed)
    : view_(view), e_(view.screen().engine()), rng_(seed), core_(e_, [this](size_t n) { return pick(n); }) {}

bool WindowHuman::tap(const plat::UiObject* o) {
    return o && view_.tap(o->rect.x + o->rect.w / 2, o->rect.y + o->rect.h / 2);
}

void WindowHuman::tap_square(int square) {
    tap(core_.square(square));
    const plat::sdl::Selection& sel = view_.screen().selection();
    if (sel.selected() && !sel.targets().empty()) tap(sel.targets()[pick(sel.targets().size())]);
}

const std::vector<int>& WindowHuman::wait_for_turn(double patience) {
    const double give_up = e_.time() + patience;
    while (core_.open().empty() && e_.time() < give_up && !plat::stop_requested()) view_.frame();
    return core_.open();
}

int WindowHuman::play_squares(int moves, double patience) {
    int made = 0;
    double give_up = e_.time() + patience;
    // A run asked to stop (stop.h) ends with the actions made so far.
    while (made < moves && e_.time() < give_up && !plat::stop_requested()) {
        const std::vector<int>& open = wait_for_turn(give_up - e_.time());
        if (open.empty()) break;
        tap_square(open[pick(open.size())]);
        // A flip, move or capture hands the turn over, which turns every square off at once; a
        // tap that only selected, or came in the computer's turn, leaves them on.
        if (core_.open().empty()) {
            ++made;
            give_up = e_.time() + patience;
        }
        view_.frame();
    }
    return made;
}

bool WindowHuman::select_a_piece(const std::function<bool(int)>& prefer, double patience) {
    const double give_up = e_.time() + patience;
    std::vector<int> tried;  // this turn's preferred squares that selected no targets
    while (e_.time() < give_up && !plat::stop_requested()) {
        const std::vector<int> open = wait_for_turn(give_up - e_.time());
        if (open.empty()) return false;
        std::vector<int> untried, others;
        for (const int n : open)
            if (!prefer || !prefer(n))
                others.push_back(n);
            else if (std::find(tried.begin(), tried.end(), n) == tried.end())
                untried.push_back(n);
        const std::vector<int>& from = untried.empty() ? (others.empty() ? open : others) : untried;
        const int n = from[pick(from.size())];
        tap(core_.square(n));
        const plat::sdl::Selection& sel = view_.screen().selection();
        if (sel.selected() && !sel.targets().empty()) return true;
        if (core_.open().empty())
            tried.clear();  // an action: the next turn is another board
        else if (!untried.empty())
            tried.push_back(n);
        view_.frame();
    }
    return false;
}

}  // namespace human
