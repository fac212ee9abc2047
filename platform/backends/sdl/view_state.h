#pragma once
// What the window shows besides the objects' own state, followed from the engine every frame:
// the letterboxed viewport, the door animation, and which object the pointer hits; and the
// selection the game marked. Plain logic, no SDL.

#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"

namespace plat::sdl {

// The logical screen every scene is laid out on.
constexpr float kScreenW = 720;
constexpr float kScreenH = 1280;

// The logical screen scaled into an output of out_w x out_h pixels, centred, bars around it.
struct Viewport {
    float scale = 1;
    float ox = 0, oy = 0;
    int out_w = static_cast<int>(kScreenW), out_h = static_cast<int>(kScreenH);

    static Viewport fit(int out_w, int out_h);
    // Output pixel to logical units; false in the bars.
    bool to_logical(float px, float py, float& lx, float& ly) const;
};

// The selection as the game marked it (UiObject::mark) when it was read: the selected button and
// its targets, in drawing order.
class Selection {
public:
    explicit Selection(const Engine& e);

    const UiObject* selected() const { return selected_; }
    bool is_target(const UiObject* o) const { return o && o->mark == Mark::Target; }
    const std::vector<const UiObject*>& targets() const { return targets_; }

private:
    const UiObject* selected_ = nullptr;
    std::vector<const UiObject*> targets_;
};

// The door as the game told it (Looks::door): it shuts over the first half of the transition time,
// stays shut until the next scene is loaded (or the transition time has passed without one), then
// opens over the other half.
class DoorAnim {
public:
    void update(const Engine& e);
    // 0 open .. 1 shut, at engine time `now`.
    float shut(double now) const;
    bool busy(double now) const { return shut(now) > 0; }

private:
    enum class Phase : uint8_t { Open, Closing, Opening };
    Phase phase_ = Phase::Open;
    double since_ = 0;  // start of the current phase
    double half_ = 1.5;
    double seen_trigger_ = -1;
    const UiObject* door_ = nullptr;
    uint64_t scene_ = 0;
};

// Objects that only show a state and never take the pointer.
bool is_indicator(const UiObject& o);

// The modal panel on top: the last shown Style::Dialog in drawing order, or null. It lies over
// one dim layer that covers everything else, and only it and what lies on it take the pointer.
const UiObject* top_modal(const Engine& e);
// `o` is `panel` or lies on it.
bool on_panel(const UiObject* o, const UiObject* panel);

// The topmost shown button under a logical point, or null. While a modal panel shows, only its
// own buttons count; a shown panel that holds buttons hides what lies below it; other panels
// (banners, notes) and indicators (markers, lamps) let the pointer through.
UiObject* button_at(const Engine& e, float x, float y);

}  // namespace plat::sdl
