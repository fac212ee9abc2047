// The simulator itself: the same seed plays the same games, whatever the number of jobs.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "app/sim/sim.h"

namespace {

// Every game of a run, in the order the run hands them on.
std::vector<sim::GameResult> games_of(const sim::Options& opt, sim::Totals* totals = nullptr) {
    std::vector<sim::GameResult> games;
    const sim::Totals t = sim::run(opt, [&](const sim::GameResult& g) { games.push_back(g); });
    if (totals) *totals = t;
    return games;
}

std::string hex(uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// tests/sim/pinned.txt: `name value` lines; # starts a comment.
std::map<std::string, std::string> pinned_values() {
    std::ifstream in(DARKCHESS_SOURCE_DIR "/tests/sim/pinned.txt");
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, value;
        if (words >> name >> value) values[name] = value;
    }
    return values;
}

// The behaviour of the whole game, pinned: 200 seeded games, every board, the store each game left,
// every log line. A refactor leaves these alone; a change of play updates tests/sim/pinned.txt and
// says why in its commit message.
TEST(SimTest, PinnedSignatureOfTwoHundredGames) {
    const auto pinned = pinned_values();
    ASSERT_TRUE(pinned.count("signature") && pinned.count("log")) << "tests/sim/pinned.txt is unreadable";
    sim::Options opt;
    opt.games = 200;
    opt.seed = 1;
    opt.jobs = 4;
    opt.log_digest = true;
    const sim::Totals t = sim::run(opt);
    EXPECT_EQ(t.games, 200);
    EXPECT_EQ(hex(t.signature), pinned.at("signature")) << "darkchess-sim --games 200 --seed 1";
    EXPECT_EQ(hex(t.log_digest), pinned.at("log")) << "darkchess-sim --games 200 --seed 1 --log-digest";
}

TEST(SimTest, SameSeedSameGamesWhateverTheJobs) {
    sim::Options opt;
    opt.games = 12;
    opt.seed = 99;
    sim::Totals one_totals;
    const auto one = games_of(opt, &one_totals);
    opt.jobs = 4;
    const auto four = games_of(opt);
    ASSERT_EQ(one.size(), four.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(four[i].game, static_cast<int>(i)) << "handed on in game order";
        EXPECT_EQ(one[i].signature, four[i].signature) << "game " << i;
        EXPECT_EQ(one[i].plies, four[i].plies) << "game " << i;
        EXPECT_EQ(one[i].winner, four[i].winner) << "game " << i;
    }
    opt.seed = 100;
    EXPECT_NE(sim::run(opt).signature, one_totals.signature);
}

TEST(SimTest, OneGameReplaysAlone) {
    sim::Options opt;
    opt.games = 5;
    opt.seed = 7;
    const auto all = games_of(opt);
    opt.only = 3;
    const auto alone = games_of(opt);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].signature, all[3].signature);
}

TEST(SimTest, GamesEndWithAResultAndNoViolation) {
    sim::Options opt;
    opt.games = 8;
    opt.seed = 5;
    for (const auto& g : games_of(opt)) {
        EXPECT_TRUE(g.violations.empty()) << "game " << g.game << ": " << g.violations.front().what;
        EXPECT_GE(g.winner, 1) << "game " << g.game;
        // 4: the human surrendered a position without a move.
        EXPECT_LE(g.winner, 4) << "game " << g.game;
    }
}

}  // namespace
