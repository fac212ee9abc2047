#pragma once
// LeaderboardSignIn: activates the game-services client once per run and signs the local user in
// at every menu start; a successful sign-in reports the score and may show a tip.

#include "platform/engine/engine.h"

class MainMenu;
class LeaderboardReporter;

class LeaderboardSignIn : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "LeaderboardSignIn";
    LeaderboardSignIn() : Behaviour(kClass) {}

    MainMenu* mm = nullptr;
    LeaderboardReporter* LBR = nullptr;

    void on_created() override;
    void on_start() override;
};
