// The simulator itself: the same seed plays the same games, whatever the number of jobs.
#include <gtest/gtest.h>

#include "app/sim/sim.h"

namespace {

uint64_t signature(const sim::Summary& s) {
    uint64_t h = 0;
    for (const auto& g : s.games) h = h * 1000003u ^ g.signature;
    return h;
}

TEST(SimTest, SameSeedSameGamesWhateverTheJobs) {
    sim::Options opt;
    opt.games = 12;
    opt.seed = 99;
    const sim::Summary one = sim::run(opt);
    opt.jobs = 4;
    const sim::Summary four = sim::run(opt);
    ASSERT_EQ(one.games.size(), four.games.size());
    for (size_t i = 0; i < one.games.size(); ++i) {
        EXPECT_EQ(one.games[i].signature, four.games[i].signature) << "game " << i;
        EXPECT_EQ(one.games[i].plies, four.games[i].plies) << "game " << i;
        EXPECT_EQ(one.games[i].winner, four.games[i].winner) << "game " << i;
    }
    opt.seed = 100;
    EXPECT_NE(signature(sim::run(opt)), signature(one));
}

TEST(SimTest, OneGameReplaysAlone) {
    sim::Options opt;
    opt.games = 5;
    opt.seed = 7;
    const sim::Summary all = sim::run(opt);
    opt.only = 3;
    const sim::Summary alone = sim::run(opt);
    ASSERT_EQ(alone.games.size(), 1u);
    EXPECT_EQ(alone.games[0].signature, all.games[3].signature);
}

TEST(SimTest, GamesEndWithAResultAndNoViolation) {
    sim::Options opt;
    opt.games = 8;
    opt.seed = 5;
    for (const auto& g : sim::run(opt).games) {
        EXPECT_TRUE(g.violations.empty()) << "game " << g.game << ": " << g.violations.front().what;
        EXPECT_GE(g.winner, 1) << "game " << g.game;
        // 4: the human surrendered a position without a move.
        EXPECT_LE(g.winner, 4) << "game " << g.game;
    }
}

}  // namespace
