/*
 * Derives from the engine's objects and clock where the picture lies, how far the door is shut and
 * which button a point hits. DoorAnim alone carries state from frame to frame: update moves it
 * between phases, and shut only reads it, so update comes first in a frame. Hit tests walk the
 * objects backwards, from the last drawn to the first.
 */
#include "platform/backends/sdl/view_state.h"

#include <algorithm>

namespace plat::sdl {

Viewport Viewport::fit(int out_w, int out_h) {
    Viewport v;
    v.out_w = std::max(1, out_w);
    v.out_h = std::max(1, out_h);
    // The smaller ratio makes the whole screen fit: 1080 x 1280 gives scale 1 and bars of 180 at
    // the sides. Sizes of at least 1 keep the scale above zero, and to_logical divides by it.
    v.scale = std::min(v.out_w / kScreenW, v.out_h / kScreenH);
    v.ox = (v.out_w - kScreenW * v.scale) / 2;
    v.oy = (v.out_h - kScreenH * v.scale) / 2;
    return v;
}

bool Viewport::to_logical(float px, float py, float& lx, float& ly) const {
    lx = (px - ox) / scale;
    ly = (py - oy) / scale;
    return lx >= 0 && ly >= 0 && lx < kScreenW && ly < kScreenH;
}

Selection::Selection(const Engine& e) {
    for (const UiObject* o : e.objects()) {
        if (o->mark == Mark::Selected && !selected_) selected_ = o;
        if (o->mark == Mark::Target) targets_.push_back(o);
    }
}

void DoorAnim::update(const Engine& e) {
    const DoorLook& look = e.looks().door;
    const double transition_time =
        look.time_setting.empty() ? look.time : e.settings().get_double(look.time_setting, look.time);
    const double now = e.time();
    for (const UiObject* o : e.objects())
        if (o->style == Style::Door && o->is_animator && !look.trigger.empty() &&
            o->last_trigger == look.trigger && o->trigger_time > seen_trigger_) {
            seen_trigger_ = o->trigger_time;
            half_ = std::max(0.05, transition_time / 2);
            // A second trigger while shutting keeps the door where it is.
            if (phase_ != Phase::Closing) {
                // The start is dated back so that a door caught while opening shuts from where it
                // stands: at 0.5 shut with half_ at 1.5, closing counts as begun 0.75 s before the
                // trigger.
                const float at = shut(now);
                since_ = o->trigger_time - at * half_;
            }
            phase_ = Phase::Closing;
            door_ = o;
            scene_ = e.scene_serial();
        }
    if (phase_ == Phase::Closing) {
        const bool loaded = e.scene_serial() != scene_;
        // Without a new scene the door gets half_ to shut and as long again to stay shut, plus one
        // frame, before it opens anyway.
        const bool overdue = now >= since_ + 2 * half_ + e.kFrame;
        if (loaded || overdue) {
            const float at = shut(now);
            phase_ = Phase::Opening;
            since_ = now - (1 - at) * half_;
            // Triggers of the scene left behind are done with; the next scene's doors start fresh.
            if (loaded) seen_trigger_ = now - 1e-9;
        }
    }
    if (phase_ == Phase::Opening && now >= since_ + half_) phase_ = Phase::Open;
}

// The clamp in ease holds the door at 1 once half_ has passed in Closing, for as long as the wait
// for a scene lasts.
float DoorAnim::shut(double now) const {
    auto ease = [](double t) {
        t = std::clamp(t, 0.0, 1.0);
        return static_cast<float>(t * t * (3 - 2 * t));
    };
    switch (phase_) {
        case Phase::Closing:
            return ease((now - since_) / half_);
        case Phase::Opening:
            return 1 - ease((now - since_) / half_);
        case Phase::Open:
            break;
    }
    return 0;
}

bool is_indicator(const UiObject& o) {
    return o.style == Style::Marker || o.style == Style::Lamp;
}

namespace {

// Hidden buttons count too: active() is not asked here.
bool holds_a_button(const Engine& e, const UiObject* panel) {
    for (const UiObject* o : e.objects()) {
        if (!o->is_button || is_indicator(*o)) continue;
        for (const UiObject* p = o->parent(); p; p = p->parent())
            if (p == panel) return true;
    }
    return false;
}

}  // namespace

const UiObject* top_modal(const Engine& e) {
    const auto& objs = e.objects();
    for (auto it = objs.rbegin(); it != objs.rend(); ++it)
        if ((*it)->style == Style::Dialog && (*it)->active()) return *it;
    return nullptr;
}

bool on_panel(const UiObject* o, const UiObject* panel) {
    for (; o; o = o->parent())
        if (o == panel) return true;
    return false;
}

UiObject* button_at(const Engine& e, float x, float y) {
    const UiObject* modal = top_modal(e);
    const auto& objs = e.objects();
    for (auto it = objs.rbegin(); it != objs.rend(); ++it) {
        UiObject* o = *it;
        if (!o->active() || (modal && !on_panel(o, modal))) continue;
        // The dialog's own buttons are drawn after it, so the backward walk has tried them by now.
        // Stopping before the rect test makes a point outside the dialog hit nothing as well.
        if (o == modal) return nullptr;  // only its own buttons, found above
        if (!o->rect.contains(x, y)) continue;
        if (o->is_button && !is_indicator(*o)) return o;
        if (o->style == Style::Panel && holds_a_button(e, o)) return nullptr;
    }
    return nullptr;
}

}  // namespace plat::sdl
