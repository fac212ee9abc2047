#include "frontend/LeaderboardReporter.h"

#include "core/keys.h"
#include "frontend/LeaderboardIds.h"

void LeaderboardReporter::report(const std::string& board) {
    const int score = store().get_int(key::Player_SC);
    if (score == 0) return;
    engine().game_services().report_score(score, board, [this](bool ok) {
        if (ok) log().info("寫入分數成功");
    });
}

void LeaderboardReporter::UpdateLeaderboardScorelvAll() {
    report(LeaderboardIds::from(settings()).leaderboard_topscore);
}
void LeaderboardReporter::UpdateLeaderboardScorelv01() {
    report(LeaderboardIds::from(settings()).leaderboard_primary);
}
void LeaderboardReporter::UpdateLeaderboardScorelv02() {
    report(LeaderboardIds::from(settings()).leaderboard_secondary);
}
void LeaderboardReporter::UpdateLeaderboardScorelv03New() {
    report(LeaderboardIds::from(settings()).leaderboard_rankthree);
}
void LeaderboardReporter::UpdateLeaderboardScorelv04() {
    report(LeaderboardIds::from(settings()).leaderboard_advanced);
}

void LeaderboardReporter::OpenLeaderboard() {
    UpdateLeaderboardScorelvAll();
    engine().game_services().show_leaderboard_ui();
}
