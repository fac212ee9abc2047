// Whole games headless through the real hand-over: the player's side taps interactable square
// buttons, the computer plays its turn, and every game runs to an end.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "ai/evaluators/ChessAttribute.h"
#include "app/human/random_human.h"
#include "core/GP2_GM.h"
#include "core/board_ok.h"
#include "scenes/scenes.h"

namespace {

struct Game {
    plat::Engine e;
    GP2_GM* gm = nullptr;
    std::mt19937 taps;
    human::RandomHuman player{e, [this](size_t n) { return taps() % n; }, {.targets_first = true}};

    explicit Game(uint64_t seed) : taps(static_cast<uint32_t>(seed)) {
        game::install(e, plat::HostOptions{});
        e.set_keep_events(false);
        e.random().seed(seed);
        e.load_scene_now(game::game_scene(e));
        gm = e.find_behaviour<GP2_GM>();
    }
    int key(plat::Key k) const { return e.store().get_int(k); }

    // The board's invariants (board_ok): the first that broke, named, or empty.
    std::string broken_invariant() const {
        const std::vector<dc::BoardFault> faults = dc::board_faults(e.store());
        if (faults.empty()) return {};
        return std::string(dc::invariant_name(faults[0].invariant)) + ": " + faults[0].what;
    }

    // One tap of the player's side: a target of the selected piece when there is one, else any
    // open square. Taps that can only select a piece without a target pass no turn (the game has no
    // rule for a side without a move): the player concedes, as a player would.
    void tap() {
        if (player.stuck()) {
            player.surrender();
            return;
        }
        player.tap(player.choose());
    }
};

TEST(FullGame, GamesRunToAnEndThroughTheHandOver) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Game g(seed);
        int steps = g.key(key::Step_OnNow), turns = 0;
        bool player_turn = g.gm->PlayerStatus;
        for (int frame = 0; frame < 200000 && !g.gm->GameOver; ++frame) {
            if (g.gm->PlayerStatus) g.tap();
            g.e.frame();
            if (g.key(key::Step_OnNow) != steps) {
                steps = g.key(key::Step_OnNow);
                const std::string broken = g.broken_invariant();
                ASSERT_TRUE(broken.empty()) << "seed " << seed << " after action " << steps << ": " << broken;
            }
            if (g.gm->PlayerStatus != player_turn) {
                player_turn = g.gm->PlayerStatus;
                ++turns;
            }
        }
        ASSERT_TRUE(g.gm->GameOver) << "seed " << seed << " did not end after " << steps << " actions";
        const int winner = g.key(key::Winner);
        // 4: the player conceded a position without a move.
        EXPECT_TRUE(winner >= 1 && winner <= 4) << "seed " << seed << ": Winner " << winner;
        // Every action hands the turn over once (the last one only when the game goes on).
        EXPECT_TRUE(turns == steps || turns == steps - 1)
            << "seed " << seed << ": " << steps << " actions, " << turns << " turns";
        // Nothing is played behind the result.
        for (int n = 0; n < 32; ++n) EXPECT_FALSE(g.gm->square_button(n).interactable()) << "seed " << seed;
    }
}

// The board view reads the store's mirror and the face-up index is made again whenever the board
// changed: both agree with the board's keys at every judgement of every scan (so also after an
// immediate capture inside a scan) and after every frame.
TEST(FullGame, TheBoardViewAndTheFaceUpIndexFollowTheStoreThroughAGame) {
    int acted_in_scans = 0;  // judgements that met the board changed by an action of the same scan
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Game g(seed);
        const plat::PrefStore& st = g.e.store();
        int judged = 0, last_step = g.key(key::Step_OnNow);
        g.gm->scan_probe = [&](std::string_view, int) {
            ++judged;
            if (g.key(key::Step_OnNow) != last_step) ++acted_in_scans;
            last_step = g.key(key::Step_OnNow);
            ASSERT_TRUE(g.gm->face_up().matches(st)) << "seed " << seed << " at action " << last_step;
            // The evaluators read the same index; every set of kinds it answers for (answers it
            // keeps until the board changes), against the board's keys.
            ASSERT_TRUE(g.gm->ca && &g.gm->ca->face_up() == &g.gm->face_up())
                << "one index of the store's board";
            std::array<std::array<uint32_t, dc::KIND_NB>, 3> by_kind{};
            for (int n = 0; n < dc::kSquares; ++n) {
                const int code = st.get_int(key::chessID(n));
                if (st.get_int(key::Chess_close(n)) == 1)
                    by_kind[dc::side_of(code)][dc::kind_of(code)] |= 1u << n;
            }
            for (dc::Side side : {dc::Black, dc::Red})
                for (unsigned kinds = 0; kinds < 256; ++kinds) {
                    uint32_t expected = 0;
                    for (int k = dc::Jiang; k < dc::KIND_NB; ++k)
                        if (kinds >> k & 1u) expected |= by_kind[side][k];
                    ASSERT_EQ(g.gm->ca->face_up().showing(side, static_cast<uint8_t>(kinds)), expected)
                        << "seed " << seed << " at action " << last_step << ", kinds " << kinds;
                }
        };
        for (int frame = 0; frame < 200000 && !g.gm->GameOver; ++frame) {
            if (g.gm->PlayerStatus) g.tap();
            last_step = g.key(key::Step_OnNow);
            g.e.frame();
            last_step = g.key(key::Step_OnNow);
            ASSERT_TRUE(dc::FaceUpIndex().of(st).matches(st))
                << "seed " << seed << " at action " << last_step;
        }
        EXPECT_GT(judged, 0) << "seed " << seed;
    }
    EXPECT_GT(acted_in_scans, 0) << "no scan went on after an action of its own";
}

}  // namespace
