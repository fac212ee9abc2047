#pragma once
// The flip regions: the squares the ordinary flip draws from, each with the game manager's flag that
// says it still has a face-down square. The phase machine closes a region once it is all face up
// (Check_A<i>); the flip stage draws in the open ones (RD_Open_A<i>).

#include <array>
#include <cstdint>

#include "core/GP2_GM.h"

namespace dc {

struct FlipRegion {
    int8_t first, last;  // its squares, inclusive
    bool GP2_GM::*open;  // Open_A<i>
    const char* text;    // RD_Open_A<i>'s log line before the square drawn
    uint32_t squares;    // first..last as a set (the phase machine tests it every round)

    constexpr FlipRegion(int f, int l, bool GP2_GM::*o, const char* t)
        : first(static_cast<int8_t>(f)),
          last(static_cast<int8_t>(l)),
          open(o),
          text(t),
          squares((~0u >> (31 - l)) & (~0u << f)) {}
};

// Check_A<i> and RD_Open_A<i>, i 1..3: the two ends, then the middle.
inline constexpr std::array<FlipRegion, 3> kFlipRegions = {{
    {0, 7, &GP2_GM::Open_A1, "RD_Open_A1="},
    {24, 31, &GP2_GM::Open_A2, "RD_Open_A2="},
    {8, 23, &GP2_GM::Open_A3, "RD_Open_A3="},
}};
static_assert(kFlipRegions[0].squares == 0xFFu && kFlipRegions[1].squares == 0xFF000000u &&
              kFlipRegions[2].squares == 0x00FFFF00u);

}  // namespace dc
