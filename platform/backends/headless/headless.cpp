#include "platform/backends/headless/headless.h"

#include <algorithm>
#include <cmath>

#include "platform/services/stop.h"

namespace plat::headless {

namespace {

// Whole frames up to the next due timer, at least one; keeps the clock on the 1/60 s grid of the
// windowed game.
double frames_to(const Engine& e, double due) {
    const double gap = std::max(0.0, due - e.time());
    return std::max(1.0, std::ceil(gap / Engine::kFrame - 1e-6));
}

}  // namespace

bool skip_to_next_due(Engine& e) {
    const double due = e.next_due();
    if (!std::isfinite(due)) return false;
    e.frame(frames_to(e, due) * Engine::kFrame);
    return true;
}

void advance_by_timers(Engine& e, double seconds) {
    double left = std::round(seconds / Engine::kFrame);
    while (left > 0 && !stop_requested()) {
        const double due = e.next_due();
        const double frames = std::isfinite(due) ? std::min(left, frames_to(e, due)) : left;
        e.frame(frames * Engine::kFrame);
        left -= frames;
    }
}

}  // namespace plat::headless
