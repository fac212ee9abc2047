// The first hand of a new game: drawn 1..3, the player moving first on 1 and 2.
#include <gtest/gtest.h>

#include <array>

#include "core/GP2_GM.h"
#include "scenes/scenes.h"

namespace {

TEST(FirstHand, ThePlayerMovesFirstInTwoGamesOfThree) {
    constexpr int kGames = 600;
    std::array<int, 4> drawn{};
    int player_first = 0;
    plat::Engine e;
    game::install(e, plat::HostOptions{});
    e.set_keep_events(false);
    // Seeded once for all the games: seeding inside the loop would give each game the same draw.
    e.random().seed(77);
    for (int i = 0; i < kGames; ++i) {
        ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
        const GP2_GM* gm = e.find_behaviour<GP2_GM>();
        // Asserted, not just expected, because the value indexes drawn next.
        ASSERT_TRUE(gm->Can_F_hand >= 1 && gm->Can_F_hand <= 3) << gm->Can_F_hand;
        ++drawn[gm->Can_F_hand];
        player_first += gm->PlayerStatus;
        EXPECT_EQ(gm->PlayerStatus, gm->Can_F_hand != 3);
    }
    for (int v = 1; v <= 3; ++v) EXPECT_GT(drawn[v], kGames / 4) << "value " << v;
    // About 400 of the 600 games are expected; the margin lets 358 to 442 pass, and the fixed seed
    // makes the count repeatable.
    EXPECT_NEAR(player_first / double(kGames), 2.0 / 3.0, 0.07);
}

}  // namespace
