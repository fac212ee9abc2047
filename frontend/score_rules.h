#pragma once
// The numbers of the scoring: score lines, rank bands with their titles, and the move timer's strikes
// per level. The computer's strength at each level is core/strength.h's.

#include <array>
#include <string>

#include "core/strength.h"
#include "frontend/LeaderboardReporter.h"

namespace fe {

// The stake of a game: a full side's worth, taken as the entry fee and paid as the basic line.
constexpr int kBasic = 74;
constexpr int kKongBuLine = 20;
constexpr int kMangLine = 30;
constexpr int kBigWinLive = 60;     // live score from which a big win counts
constexpr int kBonusMaxSteps = 99;  // the 100-step bonus: the game ended within this many actions
constexpr int kBigWinFactor = 3;

struct RankBand {
    int level;
    int lowest;  // lowest "Player_SC" of the band
    const char* title;
    void (LeaderboardReporter::*report)();
};

inline constexpr std::array<RankBand, 4> kRankBands = {{
    {1, 0, "棋童", &LeaderboardReporter::UpdateLeaderboardScorelv01},
    {2, 7282, "棋手", &LeaderboardReporter::UpdateLeaderboardScorelv02},
    {3, 70498, "棋聖", &LeaderboardReporter::UpdateLeaderboardScorelv03New},
    {4, 221254, "棋俠", &LeaderboardReporter::UpdateLeaderboardScorelv04},
}};
static_assert(kRankBands.size() == dc::kRankLevels);
// The top band's threshold text: there is no next level.
inline constexpr const char* kTopBandThreshold = "恭喜滿級";

// The band holding a score (1..4); 0 for a negative score, which belongs to none.
constexpr int band_of(int score) {
    if (score < 0) return 0;
    int band = 1;
    for (const RankBand& b : kRankBands)
        if (score >= b.lowest) band = b.level;
    return band;
}
static_assert(band_of(7281) == 1 && band_of(7282) == 2 && band_of(70497) == 2 && band_of(70498) == 3);
static_assert(band_of(221253) == 3 && band_of(221254) == 4 && band_of(-1) == 0 && band_of(0) == 1);

constexpr const RankBand* rank_band(int level) {
    return level >= 1 && level <= 4 ? &kRankBands[level - 1] : nullptr;
}

// The band's threshold text: the highest score of the band ("7281"), the top band's own text.
std::string threshold_text(const RankBand& band);

// Move timer: the timeout strike that shows the warning and the one that loses, by rank level
// ("P_LV_Now"); 0 = none. At level 4 the in-game panel shows the warning from the game start.
struct StrikeRule {
    int warn;
    int lose;
};
constexpr std::array<StrikeRule, 5> kStrikeRules = {{
    {0, 0},  // no level: strikes only count
    {2, 3},
    {2, 3},
    {1, 2},
    {0, 1},
}};
constexpr StrikeRule strike_rule(int level) {
    return level >= 1 && level <= 4 ? kStrikeRules[level] : kStrikeRules[0];
}

constexpr int kTurnSeconds = 25;

}  // namespace fe
