#pragma once
// LeaderboardReporter: reports the persisted score to one leaderboard per operation, and opens the
// leaderboard screen.

#include <string>

#include "platform/engine/engine.h"

class LeaderboardReporter : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "LeaderboardReporter";
    LeaderboardReporter() : Behaviour(kClass) {}

    void UpdateLeaderboardScorelvAll();
    void UpdateLeaderboardScorelv01();
    void UpdateLeaderboardScorelv02();
    void UpdateLeaderboardScorelv03New();
    void UpdateLeaderboardScorelv04();
    void OpenLeaderboard();

private:
    // To the board of rank level `level` (0: all levels); a score of 0 is never reported.
    void report(int level);
};
