#pragma once
// The numbers of the scoring: score lines, rank bands with their titles, and the move timer's strikes
// per level. The computer's strength at each level is core/strength.h's.

#include <array>
#include <string>

#include "core/board.h"
#include "core/strength.h"
#include "frontend/LeaderboardReporter.h"

namespace fe {

// The stake of a game (a full side's worth): the result panel's basic line; the new game took it as
// the entry fee.
constexpr int kBasic = dc::kFullSideValue;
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
    return level >= 1 && level <= dc::kRankLevels ? &kRankBands[level - 1] : nullptr;
}

// The band's threshold text: the highest score of the band ("7281"), the top band's own text.
std::string threshold_text(const RankBand& band);

// Move timer: the timeout strike that shows the warning and the one that loses, by rank level
// ("P_LV_Now"); 0 = none.
struct StrikeRule {
    int warn;
    int lose;
    bool warned_from_start;  // the in-game panel shows "逾時將落敗" while no strike is counted yet
};
constexpr std::array<StrikeRule, dc::kRankLevels + 1> kStrikeRules = {{
    {0, 0, false},  // no level: strikes only count
    {2, 3, false},
    {2, 3, false},
    {1, 2, false},
    {0, 1, true},  // the first strike loses, so the panel warns from the game's start
}};
constexpr StrikeRule strike_rule(int level) {
    return level >= 1 && level <= dc::kRankLevels ? kStrikeRules[level] : kStrikeRules[0];
}

constexpr int kTurnSeconds = 25;

}  // namespace fe
