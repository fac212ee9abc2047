#pragma once
// The window's own palette and the small colour and layout helpers its drawing shares: what an
// object without a colour of its own is drawn in.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/backends/sdl/surface_paint.h"
#include "platform/ui/ui.h"

namespace plat::sdl::palette {

inline constexpr Color kBars{0, 0, 0, 255};
inline constexpr Color kBackdrop{236, 228, 210, 255};
inline constexpr Color kPlayable{255, 255, 255, 110};
inline constexpr Color kSelected{255, 206, 60, 255};
inline constexpr Color kTarget{70, 190, 100, 255};
inline constexpr Color kButton{224, 180, 104, 255};
inline constexpr Color kDisabled{150, 150, 150, 255};  // what a button that takes no click fades to
inline constexpr Color kPanel{252, 248, 238, 255};
inline constexpr Color kMarker{255, 160, 30, 255};
inline constexpr Color kLampOn{236, 84, 60, 255};
inline constexpr Color kLampOff{208, 206, 200, 255};
inline constexpr Color kDimText{84, 82, 78, 255};  // 4.5:1 on the unlit lamp and on panels
inline constexpr Color kDoor{128, 30, 32, 255};
inline constexpr Color kDoorTrim{214, 178, 84, 255};
inline constexpr Color kShade{0, 0, 0, 225};
inline constexpr Color kDim{0, 0, 0, 150};  // behind a modal panel
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kInk{40, 34, 30, 255};

inline Color darker(Color c, float by) {
    auto d = [by](uint8_t v) { return static_cast<uint8_t>(std::lround(v * (1 - by))); };
    return {d(c.r), d(c.g), d(c.b), c.a};
}

inline Color with_alpha(Color c, float f) {
    return {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * f))};
}

inline Rgba rgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

inline Color mix_colour(Color a, Color b, float t) {
    const Rgba m = mix(rgba(a), rgba(b), t);
    return {m.r, m.g, m.b, m.a};
}

inline Rect inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// Markers and lamps are lit while interactable.
inline bool lit(const UiObject& o) {
    return o.is_button ? o.interactable : true;
}

// The object's colour, where one was given: white, every object's default tint, stands for none
// on a shape of a style, which then takes the style's own colour.
inline Color own_colour(const UiObject& o, Color fallback) {
    return o.color == Color{} ? fallback : o.color;
}

}  // namespace plat::sdl::palette
