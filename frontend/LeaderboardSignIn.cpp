/*
 * Finds the menu and the reporter on creation, then authenticates on start and lets the result
 * callback drive both.
 */
#include "frontend/LeaderboardSignIn.h"

#include "core/keys.h"
#include "frontend/LeaderboardReporter.h"
#include "frontend/MainMenu.h"

namespace {
constexpr int kTipFromGames = 3;
}

void LeaderboardSignIn::on_created() {
    mm = engine().find_behaviour<MainMenu>();
    LBR = engine().find_behaviour<LeaderboardReporter>();
}

void LeaderboardSignIn::on_start() {
    plat::GameServices& gs = engine().game_services();
    // The activated client is the run's, not the scene's.
    if (!gs.activated()) {
        gs.initialize(settings().get("gameservices.app_id"));
        gs.set_debug_log(true);
        gs.activate();
    }
    gs.authenticate([this](bool ok) {
        if (!ok) {
            log().info("Failed to Login :(");
            return;
        }
        log().info("Logged in successfully!");
        // Either pointer is null when the scene has no such behaviour, so each is tested before
        // use.
        if (LBR) LBR->UpdateLeaderboardScorelvAll();
        // The tip needs 3 counted games; at 2 it stays away.
        if (mm && store().get_int(key::RC_H_manyToplay) >= kTipFromGames) mm->Msg_Tip();
    });
}
