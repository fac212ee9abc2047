// A game scene that lacks objects or behaviours still plays: each missing piece is logged once
// and its uses are skipped. A click off the board is logged and ignored.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/evaluators/ChessAttribute.h"
#include "core/C_Input.h"
#include "core/GP2_GM.h"
#include "scenes/registration.h"
#include "scenes/scenes.h"

namespace {

bool logged(const plat::Engine& e, std::string_view text) {
    const auto& lines = e.log().lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const plat::Log::Line& l) { return l.text.find(text) != std::string::npos; });
}

size_t times_logged(const plat::Engine& e, std::string_view text) {
    const auto& lines = e.log().lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const plat::Log::Line& l) { return l.text == text; });
}

// The core's part of the game scene under another name, cut down by `cut`, loaded on `e`.
template <class Cut>
void load_core_scene(plat::Engine& e, const std::string& name, Cut cut) {
    game::install(e, plat::HostOptions{});
    plat::SceneDef s;
    game::add_core_objects(s, e);
    s.name = name;
    cut(s);
    e.add_scene(s);
    e.random().seed(1);  // the player moves first
    ASSERT_TRUE(e.load_scene_now(name));
}

TEST(MissingSceneParts, AGameWithoutObjectsIsPlayedAndEachMissIsLoggedOnce) {
    plat::Engine e;
    load_core_scene(e, "bare", [](plat::SceneDef& s) { s.objects.clear(); });
    GP2_GM* gm = e.find_behaviour<GP2_GM>();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->PlayerStatus);

    // Flip, let the computer answer, and again: every action runs without its objects.
    for (int n : {5, 6, 9, 10}) {
        for (int f = 0; f < 600 && (!gm->PlayerStatus || e.store().get_int(key::Chess_close(n)) == 1); ++f)
            e.frame();
        ASSERT_TRUE(gm->PlayerStatus);
        gm->Select_chess(n);
        e.advance(5.0);  // long enough for the computer's whole turn
    }
    EXPECT_GE(e.store().get_int(key::Step_OnNow), 8);
    EXPECT_EQ(times_logged(e, "object not found: \"chess05\" in scene \"bare\""), 1u);
    EXPECT_TRUE(logged(e, "object not found: \"PlayNow\""));
    EXPECT_TRUE(logged(e, "object not found: \"Last_Call_5\""));
    EXPECT_TRUE(logged(e, "object not found: \"step_all\""));
}

TEST(MissingSceneParts, BehavioursWithoutTheGameManagerDoNothing) {
    plat::Engine e;
    // The game manager is the first behaviour of the scene.
    load_core_scene(e, "no_manager", [](plat::SceneDef& s) { s.behaviours.erase(s.behaviours.begin()); });
    EXPECT_TRUE(logged(e, "C_Input: no GP2_GM in the scene"));
    e.click("chess05");
    e.advance(0.5);
    EXPECT_EQ(e.store().get_int(key::Chess_close(5)), 0);
}

// Without the evaluators there is no computer player: the game manager keeps the absent one, and the
// computer's turn, once handed over, does nothing.
TEST(MissingSceneParts, WithoutTheComputerPlayerTheComputersTurnDoesNothing) {
    plat::Engine e;
    load_core_scene(e, "no_computer", [&e](plat::SceneDef& s) {
        std::erase_if(s.behaviours, [&e](const plat::BehaviourDef& b) {
            return b.make(e)->class_name() == ChessAttribute::kClass;
        });
    });
    EXPECT_TRUE(logged(e, "GP2_GM: no ChessAttribute in the scene; its calls are skipped"));
    GP2_GM* gm = e.find_behaviour<GP2_GM>();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->PlayerStatus);
    gm->Select_chess(5);
    e.advance(5.0);
    EXPECT_EQ(e.store().get_int(key::Chess_close(5)), 1);
    EXPECT_FALSE(gm->PlayerStatus) << "the turn went to the computer";
    EXPECT_FALSE(gm->GameOver);
    EXPECT_EQ(e.store().get_int(key::Step_OnNow), 1) << "and the computer made no move";
}

TEST(MissingSceneParts, AClickOffTheBoardIsLoggedAndIgnored) {
    plat::Engine e;
    load_core_scene(e, "full", [](plat::SceneDef&) {});
    GP2_GM* gm = e.find_behaviour<GP2_GM>();
    ASSERT_NE(gm, nullptr);
    for (int n : {-1, 32, dc::kNone}) gm->Select_chess(n);
    EXPECT_TRUE(logged(e, "Select_chess: square 99 is off the board"));
    EXPECT_EQ(e.store().get_int(key::Step_OnNow), 0);
    EXPECT_EQ(e.store().get_int(key::Last_Hand), dc::kNone);
}

}  // namespace
