/*
 * Turns the model into a byte record to tell whether a frame would look different, and works out
 * how long to sleep and how far to step the engine. take() builds the record in now_, compares it
 * with before_ and swaps them, so each call is measured against the previous one. after_frame()
 * fixes the planned sleep that wait() and step() both read.
 */
#include "platform/backends/sdl/frame_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace plat::sdl {

namespace {

// Appends plain values and texts to a record; equal records mean equal pictures.
class Record {
public:
    explicit Record(std::string& out) : out_(out) { out_.clear(); }

    template <class T>
    Record& operator<<(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        out_.append(bytes, sizeof(T));
        return *this;
    }
    // The length goes in first, so neighbouring texts cannot run together: "ab","c" and "a","bc"
    // give different records.
    Record& operator<<(const std::string& s) {
        *this << s.size();
        out_.append(s);
        return *this;
    }

private:
    std::string& out_;
};

}  // namespace

bool FrameSnapshot::take(const Screen& s, int out_w, int out_h) {
    Engine& e = s.engine();
    Record r(now_);
    r << out_w << out_h;
    for (const UiObject* o : e.objects()) {
        const bool shown = o->active();
        r << shown;
        // The door is drawn in the first door object's frame, shown or not.
        if (o->style == Style::Door) r << o->rect;
        if (!shown) continue;
        r << o->style << o->rect << o->font_size << o->align << o->text_color << o->is_button
          << o->interactable << o->is_image << o->color << o->is_slider << o->is_text;
        if (o->is_text) r << o->text;
        if (o->is_image) r << o->sprite;
        if (o->is_slider) r << o->slider_min << o->slider_max << o->slider_value;
        r << o->mark << (s.pressed() == o);
    }
    const float door = s.door().shut(e.time());
    const Ads& ads = e.ads();
    r << ads.banner_shown() << ads.banner_position() << ads.test_mode();
    // The time left counts in the whole seconds the overlay prints: 4.2 and 4.9 both record 5, so
    // the countdown asks for a redraw once a second.
    if (const auto& showing = ads.showing())
        r << showing->placement << showing->skippable
          << std::max(0, static_cast<int>(std::ceil(showing->left - 1e-6)));
    const GameServices& gs = e.game_services();
    r << gs.leaderboard_ui_shown();
    if (gs.leaderboard_ui_shown()) r << gs.reports().size();
    // An emptied before_ makes this false, and door_only_ with it.
    const bool same = !before_.empty() && now_ == before_;
    door_only_ = same && door != door_;
    door_before_ = door_;
    door_ = door;
    std::swap(now_, before_);
    return !same || door_only_;
}

void FramePacer::after_frame(bool busy, double next_due) {
    busy_ = busy;
    planned_ = busy ? pace_ : std::clamp(next_due, 0.0, kMaxIdle);
}

double FramePacer::wait(double since) const {
    return std::max(0.0, planned_ - since);
}

double FramePacer::step(double elapsed) const {
    // With a pace of 1/60, a busy frame steps at most 0.1 s, one after a full second's rest about
    // 1.017 s.
    return std::clamp(elapsed, 0.0, std::max(kMaxStep, planned_ + pace_));
}

}  // namespace plat::sdl
