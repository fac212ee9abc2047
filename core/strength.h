#pragma once
// The computer's strength ("ATT_POWER") at each rank level of the player ("P_LV_Now" 1..4), and in
// an exam game: the draws by which the computer peeks at face-down pieces are compared with it.

#include <array>

namespace dc {

// The player's rank levels, 1..4 ("P_LV_Now"); a simulated run cycles through them.
inline constexpr int kRankLevels = 4;
// [level]; index 0, no level yet, plays at 0 too.
inline constexpr std::array<int, kRankLevels + 1> kLevelStrength = {0, 0, 4, 7, 9};
// An exam game plays at the top level, with a strength of its own.
inline constexpr int kExamLevel = kRankLevels;
inline constexpr int kExamStrength = 8;

constexpr int level_strength(int level) {
    return level >= 1 && level <= kRankLevels ? kLevelStrength[level] : 0;
}

}  // namespace dc
