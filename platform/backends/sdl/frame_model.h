#pragma once
// When the window draws and when it wakes. A frame's picture is decided by the model alone (every
// object's look, the selection, the pressed button, the door, the ad banner and showing, the
// leaderboard screen, the output's size): the window draws and presents only a frame whose
// snapshot differs from the last one drawn. Between frames it sleeps until input comes or the next
// frame is due: at the display's pace while something moves, else when the engine's next timer is
// due. Plain logic, no SDL.

#include <cstdint>
#include <string>

#include "platform/backends/sdl/screen.h"

namespace plat::sdl {

// Everything Painter::draw reads, in one comparable record.
class FrameSnapshot {
public:
    // Takes this frame's snapshot; true when its picture differs from the last one taken.
    bool take(const Screen& s, int out_w, int out_h);
    // The next take counts as changed, and not as a step of the door (the window's content was
    // lost or exposed).
    void invalidate() { before_.clear(); }
    // The last take changed nothing but how far the door is shut, from door_before().
    bool door_only() const { return door_only_; }
    float door_before() const { return door_before_; }

private:
    std::string now_, before_;  // all but the door's closing
    float door_ = 0, door_before_ = 0;
    bool door_only_ = false;
};

// The wait before the next frame, from what the last one did.
class FramePacer {
public:
    // The longest step, so that a stall (a dragged window) does not become one long jump; after a
    // planned rest longer than it, that rest and one pace (step()).
    static constexpr double kMaxStep = 0.1;
    static constexpr double kMaxIdle = 1.0;  // the longest sleep: a check on anything no timer announces

    // `pace`: seconds between frames while something moves (the display's refresh, at most 60 Hz).
    explicit FramePacer(double pace = 1.0 / 60) : pace_(pace) {}

    // After a frame: `busy` when it drew, ran a timer, a click or a scene load, changed the store,
    // or something animates; `next_due` is the engine's next timer, in seconds from now.
    void after_frame(bool busy, double next_due);
    // Seconds to sleep, `since` seconds after the last frame began, unless input comes first.
    double wait(double since) const;
    // The engine step for a frame `elapsed` seconds after the last one: real time, at most the
    // longer of kMaxStep and the sleep planned after the last frame with one pace more. After a
    // planned rest the engine steps the whole of it; a stall past that steps only that far.
    double step(double elapsed) const;
    bool busy() const { return busy_; }

private:
    double pace_;
    bool busy_ = true;
    double planned_ = 0;  // the sleep planned after the last frame
};

}  // namespace plat::sdl
