/*
 * Sends the stored score to the board a level maps to; the public operations differ in the level
 * they pass, and opening the screen first reports to the all-levels board.
 */
#include "frontend/LeaderboardReporter.h"

#include "core/keys.h"
#include "frontend/Leaderboards.h"

void LeaderboardReporter::report(int level) {
    const std::string board = leaderboard_id(settings(), leaderboard_of_level(level));
    const int score = store().get_int(key::Player_SC);
    // Exactly 0 is held back; a negative score is still sent.
    if (score == 0) return;
    engine().game_services().report_score(score, board, [this](bool ok) {
        if (ok) log().info("寫入分數成功");
    });
}

void LeaderboardReporter::UpdateLeaderboardScorelvAll() {
    report(0);
}
void LeaderboardReporter::UpdateLeaderboardScorelv01() {
    report(1);
}
void LeaderboardReporter::UpdateLeaderboardScorelv02() {
    report(2);
}
void LeaderboardReporter::UpdateLeaderboardScorelv03New() {
    report(3);
}
void LeaderboardReporter::UpdateLeaderboardScorelv04() {
    report(4);
}

void LeaderboardReporter::OpenLeaderboard() {
    UpdateLeaderboardScorelvAll();
    engine().game_services().show_leaderboard_ui();
}
