// Colour symmetry by construction: on random boards and blackboards, JM_<n>_Red on the mirrored
// position (every code swapped, the side values swapped) makes exactly the calls JM_<n>_Back makes,
// for every square and kind, except where the member's two colours follow different plans.
#include <random>

#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

class Positions {
public:
    explicit Positions(uint32_t seed) : rng_(seed) {}

    // The red piece of kind k on n among random pieces, faces and list entries near n.
    Case make(int n, Kind k) {
        Case c;
        c.n = n;
        c.what = "random position " + std::to_string(++count_);
        c.board.push_back({n, kOwn.of(k)});
        for (int m = 0; m < dc::kSquares; ++m) {
            if (m == n || pick(3) == 0) continue;
            const int code = pick(3) == 0 ? kEmpty : 1 + pick(15);
            c.board.push_back({m, code, code == kEmpty || pick(3) > 0 ? 1 : kDown});
        }
        auto square = [&] { return pick(4) == 0 ? dc::kNone : pick(2) == 0 ? n : near(n); };
        for (int i = 1; i <= 4; ++i)
            c.keys.emplace_back(key::P_Pao_Kill(i).name(), pick(3) == 0 ? n : dc::kNone);
        for (int i = 1; i <= 2; ++i) c.keys.emplace_back(key::player_loc(dc::Pao, i).name(), pick(32 + 20));
        for (int kind = dc::Shi; kind <= dc::Ma; ++kind)
            for (int i = 1; i <= 2; ++i) c.keys.emplace_back(key::com_loc(kind, i).name(), square());
        for (int s = 1; s <= 15; ++s) {
            c.keys.emplace_back(key::candidate(key::Family::Att, s, 1).name(),
                                pick(2) == 0 ? dc::kNone : near(n));
            c.keys.emplace_back(key::candidate(key::Family::Run, s, 1).name(),
                                pick(2) == 0 ? dc::kNone : near(n));
        }
        c.keys.emplace_back(kComSide, pick(5) == 0 ? 0 : 1 + pick(2));
        c.keys.emplace_back(kBan, pick(8) == 0 ? n : dc::kNone);
        c.player_turn = pick(3) == 0;
        c.f_kill = pick(4) == 0;
        return c;
    }

private:
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }
    int near(int n) {
        const dc::jm::Squares nb = dc::jm::ascending_neighbours(n);
        return nb[pick(nb.len)];
    }
    std::mt19937 rng_;
    int count_ = 0;
};

TEST(Symmetry, MirroredPositionsMakeTheSameCalls) {
    Positions positions(20261227);
    int compared = 0;
    for (int n = 0; n < dc::kSquares; ++n)
        for (int k = dc::Jiang; k <= dc::Bing; ++k) {
            if (!symmetric(n, kOwn.of(Kind(k)))) continue;
            for (int trial = 0; trial < 250; ++trial) {
                const Case c = positions.make(n, Kind(k));
                int back_target = 0, red_target = 0;
                const auto back = trace_of(c, false, &back_target);
                const auto red = trace_of(c, true, &red_target);
                ASSERT_EQ(back, red) << "JM_" << n << ", kind " << k << ", " << c.what;
                ASSERT_EQ(back_target, red_target) << "JM_" << n << ", kind " << k << ", " << c.what;
                compared += back.empty() ? 0 : 1;
            }
        }
    EXPECT_GT(compared, 0);
}

// The only members of board line 1 whose colours differ are the soldiers, by the adjacent enemy
// cannon alone: without one next to it, each soldier behaves the same in both colours.
TEST(Symmetry, LineOneSoldiersDifferOnlyByAnAdjacentCannon) {
    Positions positions(7);
    for (int n = 4; n <= 7; ++n) {
        for (int k = dc::Jiang; k <= dc::Bing; ++k)
            EXPECT_EQ(symmetric(n, kOwn.of(Kind(k))), k != dc::Bing) << n << " " << k;
        for (int trial = 0; trial < 300; ++trial) {
            Case c = positions.make(n, dc::Bing);
            for (Piece& p : c.board)
                if (dc::jm::ascending_neighbours(n).has(p.sq) && dc::kind_of(p.code) == dc::Pao)
                    p = {p.sq, kEmpty, 1};
            ASSERT_EQ(trace_of(c, false), trace_of(c, true)) << "JM_" << n << ", " << c.what;
        }
    }
}

}  // namespace
}  // namespace jmtest
