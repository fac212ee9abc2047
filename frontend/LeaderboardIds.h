#pragma once
// The identifiers of the five leaderboards, read from the game-services settings.

#include <array>
#include <string>

#include "platform/store/settings.h"

struct LeaderboardIds {
    std::string leaderboard_topscore;   // all levels
    std::string leaderboard_primary;    // rank level 1
    std::string leaderboard_advanced;   // rank level 4
    std::string leaderboard_rankthree;  // rank level 3
    std::string leaderboard_secondary;  // rank level 2

    // Setting names, in the declaration order above.
    static constexpr std::array<const char*, 5> kSettings = {
        "leaderboards.leaderboard_topscore", "leaderboards.leaderboard_primary",
        "leaderboards.leaderboard_advanced", "leaderboards.leaderboard_rankthree",
        "leaderboards.leaderboard_secondary"};

    static LeaderboardIds from(const plat::Settings& s) {
        return {s.get(kSettings[0]), s.get(kSettings[1]), s.get(kSettings[2]), s.get(kSettings[3]),
                s.get(kSettings[4])};
    }
};
