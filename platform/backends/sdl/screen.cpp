/*
 * Turns pointer presses and releases into clicks on scene buttons or on the controls of the
 * platform's overlays. target_at decides what lies under a point, overlays first; press records
 * the answer with the scene's serial, and release acts only if it finds the same target in the
 * same scene.
 */
#include "platform/backends/sdl/screen.h"

namespace plat::sdl {

void Screen::update() {
    door_.update(e_);
    // pressed_ points to an object of the scene it was pressed in, so it is dropped once the
    // serial moves on.
    if (pressed_ && pressed_scene_ != e_.scene_serial()) cancel();
}

Screen::Target Screen::target_at(float x, float y, UiObject** o) const {
    *o = nullptr;
    // The platform's overlays take every pointer while they show.
    if (e_.game_services().leaderboard_ui_shown())
        return kLeaderboardClose.contains(x, y) ? Target::LeaderboardClose : Target::None;
    if (const auto& showing = e_.ads().showing())
        return showing->skippable && kAdsSkipButton.contains(x, y) ? Target::AdsSkip : Target::None;
    // Nothing is pressed through a moving door.
    if (door_.busy(e_.time())) return Target::None;
    *o = button_at(e_, x, y);
    return *o ? Target::Object : Target::None;
}

void Screen::press(float x, float y) {
    UiObject* o = nullptr;
    pressed_target_ = target_at(x, y, &o);
    pressed_ = o;
    pressed_scene_ = e_.scene_serial();
}

void Screen::release(float x, float y) {
    UiObject* o = nullptr;
    const Target t = target_at(x, y, &o);
    // Two misses would compare equal, so None is ruled out first; the pointer tells one button
    // from another.
    const bool same =
        t != Target::None && t == pressed_target_ && o == pressed_ && pressed_scene_ == e_.scene_serial();
    pressed_ = nullptr;
    pressed_target_ = Target::None;
    if (!same) return;
    switch (t) {
        case Target::LeaderboardClose:
            e_.game_services().close_leaderboard_ui();
            break;
        case Target::AdsSkip:
            // The finish callbacks run game code: their step ends here, as a click's does.
            e_.ads().skip();
            e_.end_step();
            break;
        case Target::Object:
            e_.click(o);
            break;
        case Target::None:
            break;
    }
}

bool Screen::tap(float x, float y) {
    UiObject* o = nullptr;
    // Looked up before the click, which may close the overlay or change the scene.
    const Target t = target_at(x, y, &o);
    press(x, y);
    release(x, y);
    return t != Target::None;
}

}  // namespace plat::sdl
