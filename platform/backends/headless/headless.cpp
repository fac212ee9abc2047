#include "platform/backends/headless/headless.h"

#include <algorithm>
#include <cmath>

namespace plat::headless {

bool skip_to_next_due(Engine& e) {
    const double due = e.next_due();
    if (!std::isfinite(due)) return false;
    // Whole frames keep the clock on the 1/60 s grid of the windowed game.
    const double gap = std::max(0.0, due - e.time());
    const double frames = std::max(1.0, std::ceil(gap / Engine::kFrame - 1e-6));
    e.frame(frames * Engine::kFrame);
    return true;
}

}  // namespace plat::headless
