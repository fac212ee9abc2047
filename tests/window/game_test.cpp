// The game's own scenes in the window: the menu into the game through the door, the board after a
// few moves read back from the picture, the result panel after a game end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/human/window_human.h"
#include "core/keys.h"
#include "core/names.h"
#include "frontend/Score_RC.h"
#include "platform/backends/sdl/frame_model.h"
#include "platform/engine/registry.h"
#include "scenes/scenes.h"
#include "tests/platform/temp_dir.h"
#include "tests/window/app_run.h"
#include "tests/window/look.h"

namespace {

using look::Shows;

struct Game {
    plat::Engine e;
    std::unique_ptr<plat::sdl::Offscreen> view;
    explicit Game(const std::string& scene, uint64_t seed = 11, int w = static_cast<int>(plat::sdl::kScreenW),
                  int h = static_cast<int>(plat::sdl::kScreenH)) {
        game::install(e, plat::HostOptions{.seed = seed});
        e.load_scene_now(scene == "game" ? game::game_scene(e) : game::menu_scene(e));
        view = std::make_unique<plat::sdl::Offscreen>(e, plat::sdl::ScreenConfig{}, w, h);
    }
    int key(const std::string& k) { return e.store().get_int(k); }
    plat::UiObject* obj(const std::string& name) { return e.find_quiet(name).get(); }
    plat::Color at(float x, float y) { return view->pixel(static_cast<int>(x), static_cast<int>(y)); }
    // The game ends with that result, as the game core ends it.
    void end_game(int winner) {
        e.store().set_int("Winner", winner);
        game::registry().find_field("GameOver")->set(*e.find_behaviour("GP2_GM"), plat::FieldValue(true));
        std::string err;
        ASSERT_TRUE(game::registry().call(e, "GameOver_CT", &err)) << err;
    }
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
        const int made = human::WindowHuman(*g.view, seed).play_squares(5);
        EXPECT_GE(made, 3) << "seed " << seed;
        g.view->advance(0.5);
        g.view->draw();
        int up = 0;
        for (int n = 0; n < 32; ++n) {
            const plat::UiObject* sq = g.obj(dc::square_button_name(n));
            ASSERT_NE(sq, nullptr);
            const plat::Rect& r = sq->rect;
            const plat::Color corner = g.at(r.x + 6, r.y + 6);
            EXPECT_TRUE(corner.r > 170 && corner.g > 130 && corner.b < 200) << "square " << n << " is drawn";
            const bool face_up = g.e.store().get_int(key::Chess_close(n)) == 1;
            up += face_up;
            EXPECT_EQ(look::name(look::square(*g.view, r)),
                      look::name(expected(g.e.store().get_int(key::chessID(n)), face_up)))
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
            EXPECT_EQ(human::WindowHuman(*g.view, seed).play_squares(n), n) << "seed " << seed;
            const int steps = g.key("Step_OnNow");
            EXPECT_TRUE(steps == 2 * n - 1 || steps == 2 * n)
                << "seed " << seed << ", " << n << " actions asked, " << steps << " steps";
        }
}

// While another program holds the store, the first screen says so and its button is tapped as any:
// the menu then starts without the store.
TEST(GameScreens, TheWaitForALockedStoreShowsItselfAndItsButtonPlaysOn) {
    testing_support::TempDir dir;
    const auto db = dir.path() / "darkchess.db";
    app_run::seed_store(db, {{"Player_SC", 100}});
    app_run::Holder other(db);
    other.run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
    plat::Engine e;
    plat::HostOptions host;
    host.data_dir = dir.path();
    ASSERT_TRUE(game::install(e, host));
    ASSERT_TRUE(e.load_scene_now(game::first_scene(e)));
    plat::sdl::Offscreen view(e);
    view.advance(2);
    view.draw();
    std::string texts;
    for (const auto& t : view.drawn_texts()) texts += t.text + "|";
    EXPECT_NE(texts.find("存檔正被其他程式使用"), std::string::npos) << texts;
    EXPECT_NE(texts.find("不存檔遊玩"), std::string::npos) << texts;
    EXPECT_EQ(e.scene_name(), game::kStoreWaitScene);
    EXPECT_TRUE(view.tap("store_wait_play_on"));
    view.frame();
    EXPECT_EQ(e.scene_name(), game::menu_scene(e));
    EXPECT_FALSE(e.store().locked());
    EXPECT_EQ(e.store().get_int(key::Player_SC), 0) << "a run without the store starts from nothing";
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

// Every pixel of a drawing, row by row.
std::vector<plat::Color> picture(const plat::sdl::Offscreen& v) {
    std::vector<plat::Color> out;
    out.reserve(static_cast<size_t>(v.width()) * static_cast<size_t>(v.height()));
    for (int y = 0; y < v.height(); ++y)
        for (int x = 0; x < v.width(); ++x) out.push_back(v.pixel(x, y));
    return out;
}

// The window draws a frame that changed only in the door's closing over the last one, where the
// leaves lay or lie: it must leave the picture a whole drawing makes, frame after frame, at the
// door into the game over the menu, and into the next over the dimmed result panel and the banner,
// letterboxed too.
TEST(GameScreens, TheDoorsStepsLeaveThePictureOfAWholeDrawing) {
    struct Size {
        int w, h, every;  // compared every `every` steps; the steps between build on each other
    };
    for (const Size size : {Size{360, 640, 4}, Size{500, 700, 5}, Size{1062, 1888, 40}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        Game g("menu", 11, size.w, size.h);
        plat::sdl::Offscreen& view = *g.view;
        plat::sdl::FrameSnapshot snap;
        int steps = 0;
        const auto run = [&](double seconds) {
            for (long i = 0; i < std::lround(seconds * 60); ++i) {
                view.frame();
                if (!snap.take(view.screen(), size.w, size.h)) continue;
                if (!snap.door_only() || !view.draw_door_step(snap.door_before())) {
                    view.draw();
                    continue;
                }
                if (++steps % size.every != 0) continue;
                const std::vector<plat::Color> stepped = picture(view);
                view.draw();
                const std::vector<plat::Color> whole = picture(view);
                ASSERT_EQ(stepped.size(), whole.size());
                for (size_t p = 0; p < whole.size(); ++p)
                    ASSERT_TRUE(stepped[p] == whole[p])
                        << "step " << steps << ", pixel " << p % size.w << "," << p / size.w << ", door "
                        << view.screen().door().shut(g.e.time());
            }
        };
        run(0.5);
        if (g.obj("F_Time_Play") && g.obj("F_Time_Play")->active()) g.view->tap("F_Time_Play_close");
        run(0.2);
        ASSERT_TRUE(view.tap("play_bt"));
        run(3.5);
        ASSERT_EQ(g.e.scene_name(), game::game_scene(g.e));
        g.end_game(2);
        run(1);
        ASSERT_TRUE(g.obj("Re_Play") && g.obj("Re_Play")->active());
        ASSERT_TRUE(view.tap("Re_Play"));
        run(5);
        EXPECT_FALSE(view.screen().door().busy(g.e.time()));
        EXPECT_GT(steps, 250) << "most frames of two passages of the door, 3 s each at 60 frames a second";
    }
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

namespace {

// The board's rectangle read from the picture: the extent of the squares' wood colour.
plat::Rect board_in_picture(const plat::sdl::Offscreen& v) {
    int x0 = v.width(), y0 = v.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < v.height(); ++y)
        for (int x = 0; x < v.width(); ++x)
            if (look::near(v.pixel(x, y), {228, 190, 128, 255}, 6)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

std::string str(const plat::Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

// The timeout warning of a level-4 game (up for its whole turns) stays off the board: the board
// shows as in a level-1 game of the same deal, square for square.
TEST(GameScreens, TheTimeoutWarningLeavesTheBoardAsItIs) {
    std::vector<plat::Color> boards[2];
    plat::Rect rects[2];
    for (int level : {1, 4}) {
        Game g("game", 1);  // seed 1: the player moves first
        g.e.store().set_int("P_LV_Now", level);
        g.e.find_behaviour<Score_RC>()->Show_In_G();
        g.view->advance(2.5);  // past the start banner
        g.view->draw();
        const bool warned = g.obj("msg_timelose")->active();
        EXPECT_EQ(warned, level == 4) << "level " << level;
        const int i = level == 4;
        rects[i] = board_in_picture(*g.view);
        for (int y = 250; y < 1130; y += 3)
            for (int x = 60; x < 660; x += 3) boards[i].push_back(g.at(x, y));
        if (warned) {
            const plat::Rect w = g.obj("msg_timelose")->rect;
            EXPECT_TRUE(w.y >= 1130 || w.y + w.h <= 250) << "the warning is off the board rows: " << str(w);
            EXPECT_TRUE(look::near(g.at(w.x + 4, w.y + w.h / 2), {184, 30, 30, 255}, 8)) << "and is drawn";
        }
    }
    EXPECT_EQ(str(rects[0]), str(rects[1]));
    // The squares' wood, inside their 1.5-unit lines: the 600 x 880 board at (60, 250).
    EXPECT_NEAR(rects[0].x, 60, 3);
    EXPECT_NEAR(rects[0].y, 250, 3);
    EXPECT_NEAR(rects[0].w, 600, 4);
    EXPECT_NEAR(rects[0].h, 880, 4);
    EXPECT_TRUE(boards[0] == boards[1]) << "every square looks the same";
}

// Under a result panel neither turn lamp is lit and no turn status shows.
TEST(GameScreens, NoTurnShowsUnderTheResultPanel) {
    for (int winner : {1, 2, 3}) {
        Game g("game", 1);
        g.view->advance(2.5);
        g.view->draw();
        const plat::UiObject* lamp = g.obj("PlayNow");
        const plat::Color lit = g.at(lamp->rect.x + 6, lamp->rect.y + lamp->rect.h / 2);
        g.end_game(winner);
        g.view->advance(1);
        g.view->draw();
        ASSERT_TRUE(g.obj("Msg_Box")->active());
        const plat::Color player = g.at(lamp->rect.x + 6, lamp->rect.y + lamp->rect.h / 2);
        const plat::UiObject* com = g.obj("COMNow");
        const plat::Color computer = g.at(com->rect.x + 6, com->rect.y + com->rect.h / 2);
        EXPECT_FALSE(look::near(player, lit, 8)) << "winner " << winner << ": the player's lamp went off";
        EXPECT_TRUE(look::near(player, computer, 4))
            << "winner " << winner << ": both lamps look alike, unlit: " << look::str(player) << " "
            << look::str(computer);
        for (const auto& t : g.view->drawn_texts())
            EXPECT_TRUE(t.text != "輪到你" && t.text != "電腦思考中")
                << "winner " << winner << ": " << t.text;
    }
}

// Each modal panel dims the screen behind it: a point outside the panel is darker with it shown.
TEST(GameScreens, ModalPanelsDimTheScreenBehindThem) {
    const struct {
        const char* scene;
        const char* panel;
        struct {
            float x, y;
        } point;                      // outside the panel
        const char* under = nullptr;  // shown first: the point lies on it
    } cases[] = {
        {"menu", "F_Time_Play", {360, 900}},
        {"menu", "F_Time_Play_Kao", {360, 900}},
        {"menu", "OpenMailToAsk", {360, 900}},
        {"menu", "OpenMailToAsk", {70, 1210}, "msg_s_tip"},  // the tip box, later in the scene
        {"menu", "htp_panel", {360, 1200}},
        {"game", "adscanskip_mgs", {360, 1060}},
    };
    for (const auto& c : cases) {
        Game g(c.scene, 1);
        g.view->advance(0.1);
        for (const char* p : {"F_Time_Play", "F_Time_Play_Kao", "OpenMailToAsk", "htp_panel"})
            if (g.obj(p)) g.obj(p)->set_active(false);
        if (std::string(c.scene) == "game") {
            g.view->advance(2.5);
            g.end_game(2);
            g.view->advance(1);
        }
        if (c.under) g.obj(c.under)->set_active(true);
        g.view->draw();
        const plat::Color before = g.at(c.point.x, c.point.y);
        plat::UiObject* panel = g.obj(c.panel);
        ASSERT_NE(panel, nullptr) << c.panel;
        ASSERT_FALSE(panel->rect.contains(c.point.x, c.point.y));
        panel->set_active(true);
        g.view->draw();
        const plat::Color after = g.at(c.point.x, c.point.y);
        auto dimmed = [](uint8_t b, uint8_t a) { return std::abs(a - b * 105 / 255) <= 3; };
        EXPECT_TRUE(dimmed(before.r, after.r) && dimmed(before.g, after.g) && dimmed(before.b, after.b))
            << c.panel << ": " << look::str(before) << " -> " << look::str(after);
        EXPECT_FALSE(plat::sdl::button_at(g.e, c.point.x, c.point.y)) << c.panel << " takes every tap";
    }
}

// Under the result panel of every ending, and under the surrender's panel once the ad prompt is
// put off, one dim layer covers the whole screen behind it: the board, the score panel, the timer
// box and the surrender button darken alike, and none of them takes a tap.
TEST(GameScreens, UnderEveryResultPanelTheWholeScreenIsDimmedAlike) {
    const struct {
        const char* what;
        std::function<void(Game&)> end;
    } cases[] = {
        {"win", [](Game& g) { g.end_game(1); }},
        {"loss", [](Game& g) { g.end_game(2); }},
        {"draw", [](Game& g) { g.end_game(3); }},
        {"loss on time",
         [](Game& g) {
             g.e.store().set_int("P_LV_Now", 4);
             g.view->advance(25);
         }},
        {"exam",
         [](Game& g) {
             g.e.store().set_int("Test_Mode", 1);
             g.end_game(1);
         }},
        {"surrender after 下次再說",
         [](Game& g) {
             g.e.store().set_int("RC_H_manyToplay", 2);
             ASSERT_TRUE(g.view->tap("TouXiang_bt"));
             ASSERT_TRUE(g.view->tap("Exit_bt"));
             ASSERT_TRUE(g.obj("adscanskip_mgs")->active());
             ASSERT_TRUE(g.view->tap("ads_later"));
             ASSERT_EQ(g.obj("TouXing")->text, "已投降");
         }},
    };
    for (const auto& c : cases) {
        Game g("game", 1);  // the player moves first
        g.view->advance(2.5);
        g.view->draw();
        // Faces that the end of the game leaves as they are, beside their texts (the board lies
        // under the panel): the screen's own backdrop on both sides, the score panel, the timer
        // box, the surrender button.
        struct Point {
            const char* on;
            float x, y;
        };
        std::vector<Point> points = {{"backdrop", 30, 1160}, {"backdrop", 460, 100}};
        for (const auto& [name, dx, dy] :
             {std::tuple{"in_game_panel", 5.f, 92.f}, std::tuple{"timer_panel", 4.f, 62.f},
              std::tuple{"TouXiang_bt", 12.f, 23.f}}) {
            const plat::Rect& r = g.obj(name)->rect;
            points.push_back({name, r.x + dx, r.y + dy});
        }
        std::vector<plat::Color> before;
        for (const Point& p : points) before.push_back(g.at(p.x, p.y));
        c.end(g);
        g.view->advance(3);
        g.view->draw();
        ASSERT_TRUE(g.obj("Msg_Box")->active()) << c.what;
        for (size_t i = 0; i < points.size(); ++i) {
            const plat::Color a = g.at(points[i].x, points[i].y), b = before[i];
            auto dimmed = [](uint8_t from, uint8_t to) { return std::abs(to - from * 105 / 255) <= 3; };
            EXPECT_TRUE(dimmed(b.r, a.r) && dimmed(b.g, a.g) && dimmed(b.b, a.b))
                << c.what << ", " << points[i].on << ": " << look::str(b) << " -> " << look::str(a);
            EXPECT_FALSE(plat::sdl::button_at(g.e, points[i].x, points[i].y))
                << c.what << ", " << points[i].on;
        }
    }
}

// The ad banner's strip, as a real ad view above the game: the game's own panels dim the screen but
// leave the banner bright; the full-screen overlays (the leaderboards, either video) shade it too.
TEST(GameScreens, TheBannerStaysBrightUnderTheGamesPanelsAndFullScreenOverlaysCoverIt) {
    const struct {
        const char* what;
        const char* scene;
        std::function<void(Game&)> show;
        bool covered;
    } cases[] = {
        {"the welcome", "menu", [](Game& g) { g.obj("F_Time_Play")->set_active(true); }, false},
        {"玩法說明", "menu", [](Game& g) { g.obj("htp_panel")->set_active(true); }, false},
        {"the result", "game", [](Game& g) { g.end_game(2); }, false},
        {"投降?", "game",
         [](Game& g) {
             ASSERT_TRUE(g.view->tap("TouXiang_bt"));
             ASSERT_EQ(g.obj("TouXing")->text, "投降?");
         },
         false},
        {"排行榜", "menu", [](Game& g) { g.e.game_services().show_leaderboard_ui(); }, true},
        {"the skippable video", "game",
         [](Game& g) {
             g.e.ads().show("CanSkipAds");
             ASSERT_TRUE(g.e.ads().showing());
         },
         true},
        {"the rewarded video", "menu",
         [](Game& g) {
             g.e.ads().show("rewardedVideo");
             ASSERT_TRUE(g.e.ads().showing());
         },
         true},
    };
    // The brightest grey of the strip: the banner's text while nothing covers it.
    auto brightest = [](Game& g) {
        int most = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 720; ++x) most = std::max<int>(most, g.at(x, y).r);
        return most;
    };
    for (const auto& c : cases) {
        Game g(c.scene, 1);  // the player moves first
        g.view->advance(2.5);
        for (const char* p : {"F_Time_Play", "F_Time_Play_Kao", "OpenMailToAsk", "htp_panel"})
            if (g.obj(p)) g.obj(p)->set_active(false);
        g.view->draw();
        ASSERT_TRUE(g.e.ads().banner_shown()) << c.what;
        const int before = brightest(g);
        ASSERT_GE(before, 200) << c.what;
        c.show(g);
        g.view->advance(0.1);
        g.view->draw();
        if (c.covered) {
            EXPECT_LE(brightest(g), before / 4) << c.what << " shades the banner";
        } else {
            if (std::string(c.scene) == "game") {
                EXPECT_TRUE(g.obj("Msg_Box")->active()) << c.what;
            }
            EXPECT_GE(brightest(g), before - 8) << c.what << " leaves the banner bright";
        }
    }
}

// A showing of either video names what a player reads, never the placement's own id.
TEST(GameScreens, TheAdShowingNamesItsVideoAsAPlayerReadsIt) {
    const struct {
        const char* placement;
        const char* reads;
    } cases[] = {{"CanSkipAds", "可略過的廣告 · 測試模式"}, {"rewardedVideo", "獎勵廣告 · 測試模式"}};
    for (const auto& c : cases) {
        Game g("game", 1);
        g.e.ads().initialize("0000000", true);
        g.e.ads().show(c.placement);
        ASSERT_TRUE(g.e.ads().showing()) << c.placement;
        g.view->draw();
        bool named = false;
        for (const auto& t : g.view->drawn_texts()) {
            named = named || t.text == c.reads;
            EXPECT_EQ(t.text.find(c.placement), std::string::npos) << t.text;
        }
        EXPECT_TRUE(named) << c.placement << " shows \"" << c.reads << "\"";
    }
}

// No modal panel cuts through a control or a text: each lies wholly inside the panel, wholly
// outside it, or holds it. What lies under the panel's own backdrop (the result panel under the ad
// prompt) and the other modal panels, which never show with it, do not count.
TEST(GameScreens, ModalPanelsCoverWholeControlsOnly) {
    auto holds = [](const plat::Rect& r, const plat::Rect& p) {
        return p.x >= r.x && p.y >= r.y && p.x + p.w <= r.x + r.w && p.y + p.h <= r.y + r.h;
    };
    auto in_dialog = [](const plat::UiObject* o) {
        for (; o; o = o->parent())
            if (o->style == plat::Style::Dialog) return o;
        return static_cast<const plat::UiObject*>(nullptr);
    };
    for (const char* scene : {"menu", "game"}) {
        Game g(scene, 1);
        const auto& objs = g.e.objects();
        for (size_t i = 0; i < objs.size(); ++i) {
            const plat::UiObject* d = objs[i];
            if (d->style != plat::Style::Dialog) continue;
            const plat::Rect& p = d->rect;
            size_t from = 0;  // past the last backdrop (a panel or a modal one) that holds the panel
            for (size_t k = 0; k < i; ++k)
                if ((objs[k]->style == plat::Style::Panel || objs[k]->style == plat::Style::Dialog) &&
                    holds(objs[k]->rect, p))
                    from = k + 1;
            for (size_t k = from; k < objs.size(); ++k) {
                const plat::UiObject* o = objs[k];
                const bool shows = o->is_button || o->is_text || o->style == plat::Style::Panel;
                if (in_dialog(o) || !shows || o->rect.w <= 0 || o->rect.h <= 0) continue;
                const plat::Rect& r = o->rect;
                const bool outside =
                    r.x >= p.x + p.w || r.x + r.w <= p.x || r.y >= p.y + p.h || r.y + r.h <= p.y;
                EXPECT_TRUE(holds(p, r) || outside || holds(r, p))
                    << d->name() << " cuts through " << o->name();
            }
        }
    }
}

}  // namespace
