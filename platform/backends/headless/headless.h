#pragma once
// The headless backend: no window, no audio device, a virtual clock. Frames are 1/60 s; a run can
// also jump straight to the next due timer, so whole games take milliseconds.

#include "platform/engine/engine.h"

namespace plat::headless {

// Advances the virtual clock by `seconds`, frame by frame.
inline void advance(Engine& e, double seconds) {
    e.advance(seconds);
}

// Advances the virtual clock by `seconds` (whole frames, as advance), jumping from one due timer to
// the next: every timer comes due at the frame it would frame by frame, and the behaviours' updates
// run once for each jump instead of once a frame.
void advance_by_timers(Engine& e, double seconds);

// One frame that ends at the next due timer (at least one ordinary frame); false when none is pending.
bool skip_to_next_due(Engine& e);

}  // namespace plat::headless
