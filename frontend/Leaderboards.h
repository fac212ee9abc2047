#pragma once
// The five leaderboards, written once: the setting that holds each board's id, its compiled-in
// placeholder, its title on the leaderboard screen and the rank level whose results it takes.
// Scripts number the boards 1..5 in this order.

#include <array>
#include <string>
#include <string_view>

#include "platform/store/settings.h"

struct Leaderboard {
    std::string_view setting;      // "leaderboards.<name>"
    std::string_view placeholder;  // the id until settings.ini names another
    std::string_view title;        // on the leaderboard screen
    int level;                     // rank level 1..4; 0: every result, whatever the level
};

inline constexpr std::array<Leaderboard, 5> kLeaderboards = {{
    {"leaderboards.leaderboard_topscore", "CgkIplaceholder-01", "全部等級", 0},
    {"leaderboards.leaderboard_primary", "CgkIplaceholder-02", "等級一", 1},
    {"leaderboards.leaderboard_advanced", "CgkIplaceholder-03", "等級四", 4},
    {"leaderboards.leaderboard_rankthree", "CgkIplaceholder-04", "等級三", 3},
    {"leaderboards.leaderboard_secondary", "CgkIplaceholder-05", "等級二", 2},
}};

// The board of rank level `level` (0: the all-levels board); every level 0..4 has one.
constexpr const Leaderboard& leaderboard_of_level(int level) {
    for (const Leaderboard& b : kLeaderboards)
        if (b.level == level) return b;
    return kLeaderboards[0];
}

// The boards as the leaderboard screen lists them: all levels, then levels 1 to 4.
constexpr std::array<const Leaderboard*, kLeaderboards.size()> leaderboards_on_screen() {
    std::array<const Leaderboard*, kLeaderboards.size()> a{};
    for (size_t level = 0; level < a.size(); ++level)
        a[level] = &leaderboard_of_level(static_cast<int>(level));
    return a;
}

inline std::string leaderboard_id(const plat::Settings& s, const Leaderboard& b) {
    return s.get(b.setting);
}

inline void register_leaderboard_settings(plat::Settings& s) {
    for (const Leaderboard& b : kLeaderboards)
        s.set_default(std::string(b.setting), std::string(b.placeholder));
}
