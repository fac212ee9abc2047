// The game's own scenes in the window: the menu into the game through the door, the board after a
// few moves read back from the picture, the result panel after a game end.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/sdl/autoplay.h"
#include "scenes/scenes.h"
#include "tests/window/look.h"

namespace {

using look::Shows;

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

struct Game {
    plat::Engine e;
    std::unique_ptr<plat::sdl::Offscreen> view;
    explicit Game(const std::string& scene, uint64_t seed = 11) {
        game::install(e, plat::HostOptions{.seed = seed});
        e.load_scene_now(scene == "game" ? game::game_scene(e) : game::menu_scene(e));
        view = std::make_unique<plat::sdl::Offscreen>(e);
    }
    int key(const std::string& k) { return e.store().get_int(k); }
    plat::UiObject* obj(const std::string& name) { return e.find_quiet(name).get(); }
    plat::Color at(float x, float y) { return view->pixel(static_cast<int>(x), static_cast<int>(y)); }
};

Shows expected(int code, bool face_up) {
    if (!face_up) return Shows::Back;
    if (code >= 1 && code <= 7) return Shows::Black;
    if (code >= 9 && code <= 15) return Shows::Red;
    return Shows::Empty;
}

TEST(GameScreens, TheBoardAfterAFewMovesShowsWhatTheStoreHolds) {
    for (uint64_t seed : {3u, 8u}) {
        Game g("game", seed);
        g.view->advance(0.5);
        const int made = plat::sdl::play_squares(*g.view, 5, seed);
        EXPECT_GE(made, 3) << "seed " << seed;
        g.view->advance(0.5);
        g.view->draw();
        int up = 0;
        for (int n = 0; n < 32; ++n) {
            const plat::UiObject* sq = g.obj("chess" + two(n));
            ASSERT_NE(sq, nullptr);
            const plat::Rect& r = sq->rect;
            const plat::Color corner = g.at(r.x + 6, r.y + 6);
            EXPECT_TRUE(corner.r > 170 && corner.g > 130 && corner.b < 200) << "square " << n << " is drawn";
            const bool face_up = g.key("Chess_close" + two(n)) == 1;
            up += face_up;
            EXPECT_EQ(look::name(look::square(*g.view, r)),
                      look::name(expected(g.key("chessID_" + std::to_string(n)), face_up)))
                << "seed " << seed << " square " << n;
        }
        EXPECT_GE(up, 2) << "seed " << seed << ": pieces were turned over";
    }
}

// Each action hands the turn over, so the game's step count shows the player's actions and the
// computer's answers to all but the last.
TEST(GameScreens, PlayingSquaresMakesTheActionsAskedFor) {
    for (uint64_t seed : {1u, 3u, 7u, 11u})
        for (int n : {4, 12}) {
            Game g("game", seed);
            EXPECT_EQ(plat::sdl::play_squares(*g.view, n, seed), n) << "seed " << seed;
            const int steps = g.key("Step_OnNow");
            EXPECT_TRUE(steps == 2 * n - 1 || steps == 2 * n)
                << "seed " << seed << ", " << n << " actions asked, " << steps << " steps";
        }
}

TEST(GameScreens, PlayLeadsThroughTheDoorIntoTheGame) {
    Game g("menu");
    g.view->advance(0.5);
    // The first visit's welcome panel is closed first.
    if (g.obj("F_Time_Play") && g.obj("F_Time_Play")->active()) g.view->tap("F_Time_Play_close");
    g.view->draw();
    const plat::UiObject* play = g.obj("play_bt");
    ASSERT_NE(play, nullptr);
    const float px = play->rect.x + play->rect.w / 2, py = play->rect.y + 10;
    const plat::Color button = g.at(px, py);
    ASSERT_TRUE(g.view->tap("play_bt"));
    g.view->advance(1.6);
    g.view->draw();
    EXPECT_FALSE(look::near(g.at(px, py), button)) << "the door is shut over the menu";
    EXPECT_EQ(g.e.scene_name(), game::menu_scene(g.e));
    g.view->advance(1.5);
    EXPECT_EQ(g.e.scene_name(), game::game_scene(g.e));
    g.view->advance(1.6);
    EXPECT_FALSE(g.view->screen().door().busy(g.e.time())) << "and open again on the game";
}

TEST(GameScreens, AGameEndShowsTheResultPanel) {
    Game g("game");
    g.view->advance(0.5);
    g.view->draw();
    const plat::UiObject* box = g.obj("Msg_Box");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->active());
    const float mx = box->rect.x + 30, my = box->rect.y + box->rect.h / 2;
    const plat::Color before = g.at(mx, my);
    g.e.store().set_int("Winner", 1);
    std::string err;
    auto* gm = g.e.find_behaviour("GP2_GM");
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(game::registry().find_field("GameOver"));
    game::registry().find_field("GameOver")->set(*gm, plat::FieldValue(true));
    ASSERT_TRUE(game::registry().call(g.e, "GameOver_CT", &err)) << err;
    g.view->advance(3);
    g.view->draw();
    EXPECT_TRUE(box->active());
    const plat::Color after = g.at(mx, my);
    EXPECT_FALSE(look::near(after, before)) << look::str(after);
    EXPECT_TRUE(after.r > 200 && after.g > 200 && after.b > 180) << "the panel's face: " << look::str(after);
}

}  // namespace
