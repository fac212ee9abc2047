#pragma once
// The window's side of a scene: where the pointer goes (scene buttons, or the platform's own
// overlays: the ad showing and the leaderboard screen), and the view state followed every frame.
// No SDL here: the window and the offscreen view feed it logical points.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backends/sdl/view_state.h"
#include "platform/engine/engine.h"

namespace plat::sdl {

// One board of the leaderboard screen.
struct LeaderboardBoard {
    std::string title;
    std::string id;
};

// What the game tells the window about itself.
struct ScreenConfig {
    std::string title = "darkchess";
    std::vector<LeaderboardBoard> leaderboards;
    // Where the window keeps its size and place between runs; empty: not kept.
    std::filesystem::path place_file;
};

// The overlays' controls, in logical units.
inline constexpr Rect kAdsSkipButton{470, 1120, 210, 84};
inline constexpr Rect kLeaderboardClose{220, 1110, 280, 90};
inline constexpr float kBannerHeight = 60;

class Screen {
public:
    Screen(Engine& e, ScreenConfig cfg) : e_(e), cfg_(std::move(cfg)) {}

    // After every engine frame.
    void update();

    // The pointer, in logical units; a click is a press and a release on the same button.
    void press(float x, float y);
    void release(float x, float y);
    void cancel() { pressed_ = nullptr; }
    // Press and release at one point: true when a scene button or an overlay control took it.
    bool tap(float x, float y);

    Engine& engine() const { return e_; }
    const ScreenConfig& config() const { return cfg_; }
    Selection selection() const { return Selection(e_); }
    const DoorAnim& door() const { return door_; }
    // The button held down under the pointer, if any.
    const UiObject* pressed() const { return pressed_; }

private:
    enum class Target : uint8_t { None, Object, AdsSkip, LeaderboardClose };
    Target target_at(float x, float y, UiObject** o) const;

    Engine& e_;
    ScreenConfig cfg_;
    DoorAnim door_;
    const UiObject* pressed_ = nullptr;
    Target pressed_target_ = Target::None;
    uint64_t pressed_scene_ = 0;
};

}  // namespace plat::sdl
