// The guard answer a kind's trap rule hands to its last rule (dc::KeptGuard): taken as it stands in
// every build, and checked against a fresh answer in Debug builds, where a stale one stops the game.
#include <gtest/gtest.h>

#include "ai/actions/flip_rules.h"
#include "ai/driver/blackboard.h"
#include "ai/driver/computer_player.h"
#include "ai/evaluators/ChessAttribute.h"
#include "core/GP2_GM.h"
#include "scenes/scenes.h"

namespace {

class KeptGuard : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SceneDef s;
        s.name = "kept_guard";
        s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<GP2_GM>(); }});
        s.behaviours.push_back(
            {"", [](plat::Engine&) { return std::make_unique<ChessAttribute>(&dc::computer_player()); }});
        e.add_scene(std::move(s));
        e.set_registry(&game::registry());
        ASSERT_TRUE(e.load_scene_now("kept_guard"));
        ca = e.find_behaviour<ChessAttribute>();
        ASSERT_NE(ca, nullptr);
        // The computer's advisor on 5 beside face-down 4, 6 and 9; the player (black) shows neither
        // general nor advisor and has lost none: the advisor's guard is shut.
        plat::PrefStore& st = e.store();
        for (int n = 0; n < dc::kSquares; ++n) {
            st.set_int(key::chessID(n), dc::kEmpty);
            st.set_int(key::Chess_close(n), 1);
        }
        for (int n : {4, 6, 9}) st.set_int(key::Chess_close(n), 0);
        st.set_int(key::chessID(5), dc::code_of(dc::Red, dc::Shi));
        dc::reset_blackboard(st);
        st.set_int(key::com_loc(dc::Shi, 1), 5);
        st.set_int(key::Player_is_red_or_back, dc::Black);
        for (int k = dc::Jiang; k < dc::KIND_NB; ++k) st.set_int(key::ComBack(k), 0);
    }

    int tking1() const { return e.store().get_int(key::TKing(1)); }

    plat::Engine e;
    ChessAttribute* ca = nullptr;
};

constexpr dc::FlipRule kLastShi{dc::FlipFamily::Last, dc::Shi};

TEST_F(KeptGuard, AKeptAnswerThatHoldsIsTakenAsAFreshOne) {
    dc::KeptGuard kept{dc::Shi, dc::GuardAnswer::Shut};
    dc::flip_rule(*ca, kLastShi, &kept);
    EXPECT_EQ(tking1(), dc::kNone) << "the guard is shut: nothing offered";
    // Once the player's general and both advisors are taken the guard opens.
    e.store().set_int(key::ComBack(dc::Jiang), 1);
    e.store().set_int(key::ComBack(dc::Shi), 2);
    kept = {dc::Shi, dc::GuardAnswer::Open};
    dc::flip_rule(*ca, kLastShi, &kept);
    EXPECT_EQ(tking1(), 4) << "the advisor's face-down neighbours are offered";
}

#ifndef NDEBUG
// A hand-over broken on purpose: an answer kept for the kind that the store no longer gives. The
// check is an assert, so only the builds that compile it (the Debug ones) have this test.
TEST_F(KeptGuard, AStaleKeptAnswerFailsTheDebugCheck) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dc::KeptGuard stale{dc::Shi, dc::GuardAnswer::Open};
    EXPECT_DEATH(dc::flip_rule(*ca, kLastShi, &stale), "kept guard answer is stale");
}
#endif

}  // namespace
