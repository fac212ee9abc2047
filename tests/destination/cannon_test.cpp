// The cannon's destination move test and its approach test: a safe neighbour of the cannon is its
// approach move when a cannon there would have a hit, on a face-up enemy, or after a draw under
// "ATT_POWER" on a face-down one.
#include "tests/destination/fixture.h"

namespace desttest {
namespace {

// Piece codes with the computer on black: the enemy's pieces, and its own with an o.
enum : int { oG = 1, oA, oE, oR, oH, oC, oS, G = 9, A, E, R, H, C, S };
constexpr int kEmptyCode = 8;
const std::string kNoHitLine = "炮移動可攻擊目標檢查";

TEST_F(DestinationTest, CannonMoves) {
    const std::vector<std::string> looked = {kNoHitLine};
    check_moves(dc::Pao, {
                             {"horse beside", 5, {{9, H}}, GoDie},
                             {"face-down horse beside", 5, {{9, H, kDown}}, None, looked},
                             {"enemy cannon beside is no threat", 5, {{9, C}}, None, looked},
                             {"enemy soldier beside is no threat", 5, {{9, S}}, None, looked},
                             {"enemy general beside", 5, {{4, G}}, GoDie},
                             {"own general beside", 5, {{4, oG}}, None, looked},
                             {"chariot on a diagonal", 0, {{5, R}}, None, looked},
                             {"covered", 0, {}, GoDie, {}, {99, 99, 99, 99, 99, 99, 99, 99, 99, 0}},
                             {"a hit over a face-down screen", 1, {{2, oR, kDown}, {3, S}}, Move},
                             {"no hit: no verdict, not even on an edge", 3, {}, None, looked},
                         });
}

struct ApproachCase {
    const char* what;
    int m;
    std::vector<Piece> pieces;
    int power;
    std::vector<int> draws;
    bool moves;
    int drawn;  // draws made (0 when a face-up hit ends the test)
    int side = 1;
};

TEST_F(DestinationTest, CannonApproach) {
    const ApproachCase cases[] = {
        {"enemy right behind its screen", 9, {{5, oR}, {1, H}}, 0, {}, true, 0},
        {"own piece behind the screen", 9, {{5, oR}, {1, oH}}, 0, {}, false, 1},
        {"the judged cannon is a screen", 9, {{13, oC}, {17, R}}, 0, {}, true, 0},
        {"a nearer piece hides the enemy", 9, {{13, oC}, {17, oS}, {21, R}}, 0, {}, false, 1},
        {"over empty squares", 9, {{13, oC}, {25, R}}, 0, {}, true, 0},
        {"a lone piece next to m is a screen", 9, {{5, H}}, 0, {}, false, 1},
        {"along the board line", 9, {{10, oS}, {11, E}}, 0, {}, true, 0},
        {"the general and soldiers count", 0, {{4, oS}, {8, G}}, 0, {}, true, 0},
        {"face-down enemy, level 1", 9, {{5, oR}, {1, H, kDown}}, 0, {1}, false, 1},
        {"face-down enemy, draw under the power", 1, {{2, oR, kDown}, {3, S, kDown}}, 4, {3}, true, 1},
        {"face-down enemy, draw at the power", 1, {{2, oR, kDown}, {3, S, kDown}}, 4, {4}, false, 1},
        {"face-down enemy, strongest draw", 9, {{13, oC}, {29, H, kDown}}, 18, {17}, true, 1},
        {"face-down own piece", 9, {{5, oR}, {1, oH, kDown}}, 18, {1}, false, 1},
        {"face-down square coded empty is a screen", 0, {{1, kEmptyCode, kDown}, {2, H}}, 0, {}, true, 0},
        {"and ground for a later screen", 0, {{1, kEmptyCode, kDown}, {2, oR}, {3, H}}, 0, {}, true, 0},
        {"m occupied: the hit is refused", 9, {{9, H}, {5, oR}, {1, H}}, 0, {}, false, 0},
        {"m occupied: no hit", 9, {{9, H}}, 0, {}, false, 1},
        {"the computer on red", 0, {{1, R}, {2, oE}}, 0, {}, true, 0, 2},
        {"its own piece as the target", 0, {{1, oR}, {2, R}}, 0, {}, false, 1, 2},
    };
    for (const ApproachCase& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        judge(dc::Pao, c.side);
        place(c.pieces);
        set({{"ATT_POWER", c.power}});
        draws(c.draws);
        pm->approach(c.side == 1 ? dc::Black : dc::Red, c.m);
        EXPECT_EQ(list(key::Family::Move)[0] == c.m, c.moves);
        EXPECT_EQ(static_cast<int>(c.draws.size() + 1 - draws_left()), c.drawn);
        EXPECT_EQ(new_lines(), c.drawn ? std::vector<std::string>{kNoHitLine} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace desttest
