// The cannon's destination move test and its approach test: a safe neighbour of the cannon is its
// approach move when a cannon there would have a hit, on a face-up enemy, or after a draw under
// "ATT_POWER" on a face-down one.
#include "tests/destination/fixture.h"

namespace desttest {
namespace {

// This line stands for the point where the approach test has found no face-up hit and turns to its
// draw. A board expected to log it therefore got past the danger checks, while a GoDie board or a
// face-up hit leaves the log empty.
const std::string kNoHitLine = "炮移動可攻擊目標檢查";

// The cannon has its own table because it lacks the edge verdict of the other kinds: the empty
// board at 3 gives nothing, where they would give TwoMove. Horse and general beside m make the
// move deadly; cannon and soldier do not. A chariot on 5, diagonal to 0, is neither a threat nor a
// target, since a cannon hit runs along a line.
TEST_F(DestinationTest, CannonMoves) {
    const std::vector<std::string> looked = {kNoHitLine};
    check_moves(
        dc::Pao,
        {
            {"horse beside", 5, {{9, kEnemy.horse}}, GoDie},
            {"face-down horse beside", 5, {{9, kEnemy.horse, kDown}}, None, looked},
            {"enemy cannon beside is no threat", 5, {{9, kEnemy.cannon}}, None, looked},
            {"enemy soldier beside is no threat", 5, {{9, kEnemy.soldier}}, None, looked},
            {"enemy general beside", 5, {{4, kEnemy.general}}, GoDie},
            {"own general beside", 5, {{4, kOwn.general}}, None, looked},
            {"chariot on a diagonal", 0, {{5, kEnemy.chariot}}, None, looked},
            {.what = "covered",
             .m = 0,
             .pieces = {},
             .expect = GoDie,
             .cover = {99, 99, 99, 99, 99, 99, 99, 99, 99, 0}},
            {"a hit over a face-down screen", 1, {{2, kOwn.chariot, kDown}, {3, kEnemy.soldier}}, Move},
            {"no hit: no verdict, not even on an edge", 3, {}, None, looked},
        });
}

// One board for calling the approach test directly, without the danger checks that come before it
// in the full move test. Pieces carry their real colours for the given side, as nothing is
// mirrored here.
struct ApproachCase {
    const char* what;
    int m;
    std::vector<Piece> pieces;
    int power = 0;  // "ATT_POWER"
    // Values handed out in order to the code under test, so that the comparison with the power is
    // fixed: 3 against 4 approaches, 4 against 4 does not.
    std::vector<int> draws = {};
    bool moves = false;
    int drawn = 0;  // draws made (0 when a face-up hit ends the test)
    int side = 1;
};

// Seen from 9 upwards, 5 is the screen and 1 the target. Empty squares may lie between them, as
// with screen 13 and target 25, but the first piece behind the screen decides: an own soldier on
// 17 hides the chariot on 21. The draw is made whenever no face-up hit was found, even for a lone
// piece with nothing behind it, and a draw of 1 under 18 still gives no approach on a hidden own
// piece.
TEST_F(DestinationTest, CannonApproach) {
    const ApproachCase cases[] = {
        {.what = "enemy right behind its screen",
         .m = 9,
         .pieces = {{5, kOwn.chariot}, {1, kEnemy.horse}},
         .moves = true},
        {.what = "own piece behind the screen",
         .m = 9,
         .pieces = {{5, kOwn.chariot}, {1, kOwn.horse}},
         .drawn = 1},
        {.what = "the judged cannon is a screen",
         .m = 9,
         .pieces = {{13, kOwn.cannon}, {17, kEnemy.chariot}},
         .moves = true},
        {.what = "a nearer piece hides the enemy",
         .m = 9,
         .pieces = {{13, kOwn.cannon}, {17, kOwn.soldier}, {21, kEnemy.chariot}},
         .drawn = 1},
        {.what = "over empty squares",
         .m = 9,
         .pieces = {{13, kOwn.cannon}, {25, kEnemy.chariot}},
         .moves = true},
        {.what = "a lone piece next to m is a screen", .m = 9, .pieces = {{5, kEnemy.horse}}, .drawn = 1},
        {.what = "along the board line",
         .m = 9,
         .pieces = {{10, kOwn.soldier}, {11, kEnemy.elephant}},
         .moves = true},
        {.what = "the general and soldiers count",
         .m = 0,
         .pieces = {{4, kOwn.soldier}, {8, kEnemy.general}},
         .moves = true},
        {.what = "face-down enemy, level 1",
         .m = 9,
         .pieces = {{5, kOwn.chariot}, {1, kEnemy.horse, kDown}},
         .draws = {1},
         .drawn = 1},
        {.what = "face-down enemy, draw under the power",
         .m = 1,
         .pieces = {{2, kOwn.chariot, kDown}, {3, kEnemy.soldier, kDown}},
         .power = 4,
         .draws = {3},
         .moves = true,
         .drawn = 1},
        {.what = "face-down enemy, draw at the power",
         .m = 1,
         .pieces = {{2, kOwn.chariot, kDown}, {3, kEnemy.soldier, kDown}},
         .power = 4,
         .draws = {4},
         .drawn = 1},
        {.what = "face-down enemy, strongest draw",
         .m = 9,
         .pieces = {{13, kOwn.cannon}, {29, kEnemy.horse, kDown}},
         .power = 18,
         .draws = {17},
         .moves = true,
         .drawn = 1},
        {.what = "face-down own piece",
         .m = 9,
         .pieces = {{5, kOwn.chariot}, {1, kOwn.horse, kDown}},
         .power = 18,
         .draws = {1},
         .drawn = 1},
        {.what = "face-down square coded empty is a screen",
         .m = 0,
         .pieces = {{1, kEmpty, kDown}, {2, kEnemy.horse}},
         .moves = true},
        {.what = "and ground for a later screen",
         .m = 0,
         .pieces = {{1, kEmpty, kDown}, {2, kOwn.chariot}, {3, kEnemy.horse}},
         .moves = true},
        {.what = "m occupied: the hit is refused",
         .m = 9,
         .pieces = {{9, kEnemy.horse}, {5, kOwn.chariot}, {1, kEnemy.horse}}},
        {.what = "m occupied: no hit", .m = 9, .pieces = {{9, kEnemy.horse}}, .drawn = 1},
        {.what = "the computer on red",
         .m = 0,
         .pieces = {{1, kRed.chariot}, {2, kBlack.elephant}},
         .moves = true,
         .side = 2},
        {.what = "its own piece as the target",
         .m = 0,
         .pieces = {{1, kBlack.chariot}, {2, kRed.chariot}},
         .drawn = 1,
         .side = 2},
    };
    for (const ApproachCase& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        judge(dc::Pao, c.side);
        place(c.pieces);
        set({{kPower, c.power}});
        draws(c.draws);
        // The colour passed must match the side that judge stored, because it decides which pieces
        // count as enemies.
        pm->approach(c.side == 1 ? dc::Black : dc::Red, c.m);
        // The comparison works both ways: a missing approach and an unwanted one both fail.
        EXPECT_EQ(list(key::Family::Move)[0] == c.m, c.moves);
        // The sum fits a queue that holds one value more than the case lists. With no values
        // listed and none drawn it is 0 + 1 - 1 = 0; with {3} and one draw it is 1 + 1 - 1 = 1.
        EXPECT_EQ(static_cast<int>(c.draws.size() + 1 - draws_left()), c.drawn);
        EXPECT_EQ(new_lines(), c.drawn ? std::vector<std::string>{kNoHitLine} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace desttest
