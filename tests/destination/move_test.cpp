// The destination move tests of the general, advisor, elephant, chariot, horse and soldier: the
// frame they share, and a table of boards per kind.
#include "tests/destination/fixture.h"

#include "core/keys.h"

namespace desttest {
namespace {

// Piece codes with the computer on black: the enemy's pieces, and its own with an o.
enum : int { oG = 1, oA, oE, oR, oH, oC, oS, G = 9, A, E, R, H, C, S };

constexpr dc::Kind kJudgedKinds[] = {dc::Jiang, dc::Shi, dc::Xiang, dc::Che, dc::Ma, dc::Bing};

bool interior(int m) {
    return dc::line_of(m) % 7 != 0 && dc::column_of(m) % 3 != 0;
}

TEST_F(DestinationTest, EmptyBoardGivesTwoMoveOnEdgesAndNothingInside) {
    for (dc::Kind kind : kJudgedKinds)
        for (int side : {1, 2})
            for (int m = 0; m < dc::kSquares; ++m) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " side " + std::to_string(side) + " m " +
                             std::to_string(m));
                reset();
                judge(kind, side);
                ca->Kind_Move(kind, m);
                EXPECT_EQ(verdict_text(verdicts(m)), verdict_text(interior(m) ? None : TwoMove));
                EXPECT_TRUE(new_lines().empty());
            }
}

TEST_F(DestinationTest, BannedSquareLogsItsLineBeforeTheSideIsRead) {
    const struct {
        dc::Kind kind;
        int m;
        const char* line;
    } cases[] = {
        {dc::Jiang, 5, "電腦--將--被禁手了"},   {dc::Shi, 0, "電腦--0=士--被禁手了"},
        {dc::Shi, 28, "電腦--28=士--被禁手了"}, {dc::Xiang, 17, "電腦--相--被禁手了"},
        {dc::Che, 4, "電腦--車--被禁手了"},     {dc::Ma, 4, "電腦--馬--被禁手了"},
        {dc::Bing, 5, "電腦--兵--被禁手了"},    {dc::Pao, 5, "電腦--5=炮--被禁手了"},
        {dc::Pao, 31, "電腦--31=炮--被禁手了"},
    };
    for (const auto& c : cases)
        for (int side : {1, 0}) {
            SCOPED_TRACE(std::string(c.line) + " side " + std::to_string(side));
            reset();
            judge(c.kind, side);
            set({{"Chess_Cant_Move", c.m}});
            // A threat of every kind next to m, and m covered: still only the line.
            place({{dc::kGeo.step[c.m][dc::Up] >= 0 ? c.m - 4 : c.m + 4, A}});
            set_cover({c.m});
            ca->Kind_Move(c.kind, c.m);
            EXPECT_EQ(verdict_text(verdicts(c.m)), "nothing");
            EXPECT_EQ(new_lines(), std::vector<std::string>{c.line});
        }
}

TEST_F(DestinationTest, FrameOfEveryKind) {
    for (dc::Kind kind : {dc::Jiang, dc::Shi, dc::Xiang, dc::Che, dc::Ma, dc::Pao, dc::Bing}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // Undecided or unknown side: nothing, even for a covered m.
        for (int side : {0, 3}) {
            reset();
            judge(kind, side);
            set_cover({9});
            ca->Kind_Move(kind, 9);
            EXPECT_EQ(verdict_text(verdicts(9)), "nothing");
            EXPECT_TRUE(new_lines().empty());
        }
        // The last cover entry alone makes m unsafe; another banned square changes nothing.
        reset();
        judge(kind);
        set({{"Chess_Cant_Move", 8}});
        set_cover({99, 99, 99, 99, 99, 99, 99, 99, 99, 9});
        ca->Kind_Move(kind, 9);
        EXPECT_EQ(verdict_text(verdicts(9)), "GoDie");
        // An occupied m is judged, but the recorders keep nothing.
        reset();
        judge(kind);
        place({{4, S}, {1, C}, {9, R}, {14, H}, {20, G}});
        ca->Kind_Move(kind, 9);
        EXPECT_EQ(verdict_text(verdicts(9)), "nothing");
        // Without a game manager nothing is recorded.
        reset();
        judge(kind);
        GP2_GM* saved = ca->gm_ct;
        ca->gm_ct = nullptr;
        ca->Kind_Move(kind, 0);
        ca->gm_ct = saved;
        EXPECT_EQ(verdict_text(verdicts(0)), "nothing");
    }
}

TEST_F(DestinationTest, ASquareOffTheBoardIsLoggedAndIgnored) {
    ca->Kind_Move(dc::Jiang, 32);
    ca->RunKill_RC(dc::Ma, -1);
    pm->approach(dc::Black, 32);
    EXPECT_EQ(new_lines().size(), 3u);
    for (key::Family f : {key::Family::Run, key::Family::Move, key::Family::TwoMove, key::Family::GoDie})
        EXPECT_EQ(list(f), (std::vector<int>{99, 99, 99, 99}));
}

TEST_F(DestinationTest, GeneralMoves) {
    check_moves(dc::Jiang, {
                               {"soldier beside the corner", 0, {{4, S}}, GoDie},
                               {"face-down soldier beside the corner", 0, {{4, S, kDown}}, TwoMove},
                               {"last cover entry over a chariot beside",
                                0,
                                {{1, R}},
                                GoDie,
                                {},
                                {99, 99, 99, 99, 99, 99, 99, 99, 99, 0}},
                               {"cannon beside the corner", 0, {{1, C}}, TwoMove | Move},
                               {"own cannon beside the corner", 0, {{1, oC}}, TwoMove},
                               {"horse on the far diagonal of an end edge", 1, {{7, H}}, TwoMove | Move},
                               {"horse on the near diagonal of an end edge", 1, {{4, H}}, TwoMove},
                               {"horse two lines away from an end edge", 1, {{9, H}}, TwoMove},
                               {"elephant on 30's far diagonal", 30, {{24, E}}, TwoMove | Move},
                               {"elephant on 30's near diagonal", 30, {{27, E}}, TwoMove},
                               {"elephant two lines from 30", 30, {{22, E}}, TwoMove},
                               {"enemy general two steps from a side edge",
                                8,
                                {{0, G}, {5, G}, {10, G}, {13, G}, {16, G}},
                                TwoMove},
                               {"enemy general beside a side edge", 8, {{4, G}}, GoDie},
                               {"advisor two steps from a side edge", 8, {{16, A}}, TwoMove | Move},
                               {"advisor three steps from a side edge", 8, {{20, A}}, TwoMove},
                               {"chariot on 24's watch list", 24, {{29, R}}, TwoMove | Move},
                               {"m held by an enemy advisor", 1, {{1, A}, {5, H}}, None},
                               {"own general beside an interior m", 9, {{5, oG}}, None},
                               {"soldier beside and chariot two away", 9, {{8, S}, {11, R}}, GoDie},
                               {"chariot and general on diagonals", 9, {{4, R}, {14, G}}, Move},
                               {"enemy general on a diagonal", 9, {{4, G}}, TwoMove, {"9-號卡位"}},
                               {"face-down general on a diagonal", 9, {{4, G, kDown}}, None},
                               {"cannon on 5's corner diagonal", 5, {{0, C}}, TwoMove, {"5-號卡位"}},
                               {"cannon on 5's other diagonal", 5, {{10, C}}, Move},
                               {"cannon on 9's diagonal", 9, {{4, C}}, Move},
                               {"horse three down the column", 13, {{25, H}}, Move},
                               {"horse three up the column", 13, {{1, H}}, Move},
                               {"horse four away", 13, {{29, H}}, None},
                               {"enemy general two away, not diagonal", 9, {{17, G}, {1, G}, {11, G}}, None},
                               {"own chariot on the watch list", 9, {{21, oR}}, None},
                               {"chariot on the watch list", 9, {{21, R}}, Move},
                           });
}

TEST_F(DestinationTest, AdvisorMovesAtCornersAndEdges) {
    check_moves(
        dc::Shi,
        {
            {"enemy advisor beside", 1, {{5, A}}, GoDie},
            {"face-down enemy advisor beside", 1, {{5, A, kDown}}, TwoMove},
            {"covered side edge", 4, {}, GoDie, {}, {99, 99, 99, 99, 99, 99, 99, 99, 99, 4}},
            {"own chariot closes the corner's diagonal", 0, {{1, E}, {5, oR}}, TwoMove},
            {"enemy cannon between opens it", 0, {{1, E}, {5, oR}, {4, C}}, TwoMove | Move},
            {"a face-down guard closes nothing", 0, {{1, E}, {5, oR, kDown}}, TwoMove | Move},
            {"only the enemy cannon opens a diagonal", 0, {{4, E}, {5, oS}, {1, oC}}, TwoMove},
            {"horse on the near diagonal, off the list", 1, {{4, H}}, TwoMove},
            {"horse on the far diagonal", 1, {{6, H}}, TwoMove | Move},
            {"both diagonals closed", 1, {{0, E}, {4, oR}, {6, oR}}, TwoMove},
            {"closed, further squares not looked at", 1, {{0, E}, {4, oR}, {6, oR}, {3, H}}, TwoMove},
            {"one diagonal open", 1, {{0, E}, {6, oR}}, TwoMove | Move},
            {"enemy cannon on a neighbour opens", 1, {{0, E}, {4, oR}, {6, oR}, {2, C}}, TwoMove | Move},
            {"soldiers close a side edge", 4, {{5, H}, {1, oS}, {9, oS}}, TwoMove},
            {"closed, chariot further away", 4, {{5, H}, {1, oS}, {9, oS}, {12, R}, {6, R}}, TwoMove},
            {"own elephant is no guard", 4, {{5, H}, {1, oS}, {9, oE}}, TwoMove | Move},
            {"enemy soldier is no prey, further squares count", 4, {{5, S}, {12, E}}, TwoMove | Move},
            {"enemy advisor two away is no prey", 8, {{16, A}}, TwoMove},
            {"cannon in the corner's way", 31, {{27, H}, {26, oC}}, TwoMove},
            {"enemy cannon beside the corner", 31, {{27, H}, {26, oC}, {30, C}}, TwoMove | Move},
        });
}

TEST_F(DestinationTest, AdvisorMovesInside) {
    check_moves(
        dc::Shi,
        {
            {"covered, chariot beside", 10, {{6, R}}, GoDie, {}, {99, 99, 99, 99, 99, 99, 99, 99, 99, 10}},
            {"enemy advisor beside", 5, {{9, A}}, GoDie},
            {"enemy advisor on a diagonal", 5, {{10, A}}, TwoMove, {"5-號卡位"}},
            {"enemy advisor further away", 5, {{13, A}}, None},
            {"face-down enemy advisor beside", 5, {{9, A, kDown}}, None},
            {"enemy general on the diagonals", 5, {{0, G}, {2, G}, {8, G}, {10, G}}, None},
            {"chariot on 6's corner diagonal", 6, {{3, R}}, TwoMove, {"6-號卡位"}},
            {"chariot on 6's watch list", 6, {{1, R}}, Move},
            {"four diagonals closed", 9, {{10, H}, {4, oR}, {6, oH}, {12, oC}, {14, oS}}, None},
            {"closed, prey further away", 9, {{10, H}, {4, oR}, {6, oH}, {12, oC}, {14, oS}, {21, E}}, None},
            {"enemy cannon on a neighbour opens",
             9,
             {{10, H}, {4, oR}, {6, oH}, {12, oC}, {14, oS}, {5, C}},
             Move},
            {"own elephant leaves a diagonal open", 9, {{10, H}, {4, oR}, {6, oH}, {12, oC}, {14, oE}}, Move},
            {"face-down guard leaves it open",
             9,
             {{10, H}, {4, oR}, {6, oH}, {12, oC}, {14, oS, kDown}},
             Move},
            {"own cannon between opens nothing",
             9,
             {{10, H}, {4, oR}, {6, oH}, {12, oC}, {14, oS}, {5, oC}},
             None},
            {"enemy soldier beside, cannon further", 10, {{11, S}, {22, C}}, Move},
            {"enemy soldier on a diagonal", 13, {{8, S}}, TwoMove, {"13-號卡位"}},
            {"enemy soldier beside", 13, {{9, S}}, None},
            {"two blocking advisors, one verdict", 13, {{8, A}, {18, A}}, TwoMove, {"13-號卡位"}},
            {"horse three away", 14, {{26, H}}, Move},
            {"horse four away", 14, {{30, H}}, None},
            {"elephant beside, general on a diagonal", 14, {{9, E}, {19, G}}, Move},
            {"enemy advisor in place of a guard", 14, {{10, H}, {9, A}, {11, oR}, {17, oR}, {19, oR}}, Move},
            {"covered, horse beside", 18, {{14, H}}, GoDie, {}, {99, 99, 99, 99, 99, 99, 99, 99, 18}},
            {"horse beside 18", 18, {{14, H}}, Move},
            {"enemy soldier on 18's diagonal", 18, {{13, S}}, TwoMove, {"18-號卡位"}},
            {"enemy general beside 18", 18, {{14, G}}, GoDie},
            {"horse three from 17", 17, {{29, H}}, Move},
            {"horse four from 17", 17, {{30, H}, {1, H}}, None},
            {"elephant on 21's corner, three away", 21, {{28, E}}, Move},
            {"elephant on a corner four away", 21, {{31, E}}, None},
            {"chariot on 25's corner diagonal", 25, {{28, R}}, TwoMove, {"25-號卡位"}},
            {"chariot on 25's watch list", 25, {{30, R}, {31, R}}, Move},
            {"enemy general on 25's corner", 25, {{28, G}}, None},
            {"horse on 26's corner diagonal", 26, {{31, H}}, TwoMove, {"26-號卡位"}},
            {"horse on 26's far corner", 26, {{28, H}}, Move},
            {"21 closed all round", 21, {{22, R}, {16, oR}, {18, oH}, {24, oC}, {26, oS}, {9, E}}, None},
            {"21 opened by the enemy cannon",
             21,
             {{22, R}, {16, oR}, {18, oH}, {24, oC}, {26, oS}, {25, C}},
             Move},
            {"21, face-down enemy cannon",
             21,
             {{22, R}, {16, oR}, {18, oH}, {24, oC}, {26, oS}, {25, C, kDown}},
             None},
            {"21, own advisor is no guard", 21, {{22, R}, {16, oR}, {18, oA}, {24, oC}, {26, oS}}, Move},
            {"25 closed, chariot beyond",
             25,
             {{21, E}, {20, oR}, {22, oR}, {28, oR}, {30, oR}, {31, R}},
             None},
            {"elephant beside, general beside", 17, {{13, E}, {21, G}}, GoDie},
            {"two advisors on 22's diagonals", 22, {{17, A}, {27, A}}, TwoMove, {"22-號卡位"}},
            {"and a chariot on the list", 22, {{17, A}, {27, A}, {30, R}}, Move},
            {"soldier on a diagonal, chariot on the corner", 26, {{21, S}, {31, R}}, TwoMove, {"26-號卡位"}},
        });
}

TEST_F(DestinationTest, ElephantMoves) {
    check_moves(dc::Xiang, {
                               {"soldier beside 17", 17, {{16, S}}, Move},
                               {"soldier on 17's diagonal", 17, {{12, S}}, TwoMove, {"17-號卡位"}},
                               {"soldier two up from 17", 17, {{9, S}}, None},
                               {"soldier below 17", 17, {{21, S}}, Move},
                               {"soldier two below 17", 17, {{25, S}}, None},
                               {"soldier beside 10", 10, {{9, S}}, Move},
                               {"soldier beside 13", 13, {{9, S}}, None},
                               {"soldier on 13's diagonal", 13, {{8, S}}, TwoMove, {"13-號卡位"}},
                               {"soldier beside a side edge", 16, {{17, S}}, TwoMove},
                               {"soldier beside a corner", 28, {{29, S}}, TwoMove},
                               {"cannon beside a corner", 28, {{29, C}}, TwoMove | Move},
                               {"elephant beside", 21, {{17, E}}, GoDie},
                               {"elephant on a diagonal", 21, {{16, E}}, TwoMove, {"21-號卡位"}},
                               {"elephant two away", 21, {{29, E}}, None},
                               {"general and advisor away", 17, {{12, G}, {9, A}}, None},
                               {"general beside", 17, {{13, G}}, GoDie},
                               {"elephant on a diagonal, cannon on the list", 18, {{13, E}, {30, C}}, Move},
                               {"horse on 25's corner", 25, {{28, H}}, TwoMove, {"25-號卡位"}},
                               {"horse on 25's list", 25, {{31, H}}, Move},
                               {"chariot on 26's corner", 26, {{31, R}}, TwoMove, {"26-號卡位"}},
                               {"chariot on 26's list", 26, {{28, R}}, Move},
                               {"elephant beside a corner", 28, {{24, E}}, GoDie},
                               {"horse beside a corner", 28, {{24, H}}, TwoMove | Move},
                               {"own soldier beside", 17, {{16, oS}}, None},
                               // Xiang_Move_9: the soldier rule holds only with the computer on red.
                               {"soldier beside 9, computer black", 9, {{13, S}}, None, {}, {}, 1, kDown},
                               {"soldier beside 9, computer red", 9, {{13, oS}}, Move, {}, {}, 2, kDown},
                           });
}

TEST_F(DestinationTest, ChariotMoves) {
    check_moves(dc::Che, {
                             {"chariot on a diagonal", 9, {{4, R}}, TwoMove, {"9-號卡位"}},
                             {"chariot two up the column", 9, {{1, R}}, None},
                             {"chariot beside", 9, {{13, R}}, GoDie},
                             {"horse on a diagonal", 9, {{4, H}}, Move},
                             {"soldier further, chariot on a diagonal", 9, {{21, S}, {4, R}}, Move},
                             {"general two away", 9, {{1, G}}, None},
                             {"and a chariot on a diagonal", 9, {{1, G}, {14, R}}, TwoMove, {"9-號卡位"}},
                             {"horse on 5's corner", 5, {{0, H}}, TwoMove, {"5-號卡位"}},
                             {"and a horse on the list", 5, {{0, H}, {17, H}}, Move},
                             {"cannon on 6's corner", 6, {{3, C}}, TwoMove, {"6-號卡位"}},
                             {"cannon on 6's list", 6, {{0, C}}, Move},
                             {"cannon beside a corner", 0, {{1, C}}, TwoMove | Move},
                             {"chariot beside a corner", 0, {{1, R}}, GoDie},
                             {"horse on the corner's diagonal", 0, {{5, H}}, TwoMove},
                             {"soldier on an end edge's list", 1, {{7, S}}, TwoMove | Move},
                             {"soldier off it", 1, {{4, S}}, TwoMove},
                             {"soldier two down", 4, {{12, S}}, TwoMove | Move},
                             {"face-down soldier beside", 4, {{5, S, kDown}}, TwoMove},
                             {"own chariot beside", 4, {{5, oR}}, TwoMove},
                             {"covered, soldier on the list", 4, {{12, S}}, GoDie, {}, {4}},
                             {"advisor beside", 9, {{8, A}}, GoDie},
                         });
}

TEST_F(DestinationTest, HorseMoves) {
    check_moves(dc::Ma, {
                            {"horse on a diagonal", 9, {{4, H}}, TwoMove, {"9-號卡位"}},
                            {"horse two up the column", 9, {{1, H}}, None},
                            {"horse beside", 9, {{13, H}}, GoDie},
                            {"cannon on a diagonal", 9, {{4, C}}, Move},
                            {"chariot on a diagonal", 9, {{4, R}}, None},
                            {"and a horse on another", 9, {{4, R}, {14, H}}, TwoMove, {"9-號卡位"}},
                            {"chariot beside", 9, {{8, R}}, GoDie},
                            {"general on a diagonal", 13, {{8, G}}, None},
                            {"soldier three away", 14, {{26, S}}, Move},
                            {"soldier four away", 14, {{3, S}}, None},
                            {"soldier on 5's corner", 5, {{0, S}}, TwoMove, {"5-號卡位"}},
                            {"and a cannon on the list", 5, {{0, S}, {17, C}}, Move},
                            {"cannon beside a corner", 0, {{1, C}}, TwoMove | Move},
                            {"horse beside a corner", 0, {{1, H}}, GoDie},
                            {"soldier on the corner's diagonal", 0, {{5, S}}, TwoMove},
                            {"horses two from a side edge", 8, {{5, H}, {13, H}}, TwoMove},
                            {"soldier on 9 from red", 9, {{0, S}}, Move},
                            {"cannon beside", 9, {{8, C}}, Move},
                        });
}

TEST_F(DestinationTest, SoldierMoves) {
    check_moves(dc::Bing, {
                              {"general on 5's corner", 5, {{0, G}}, TwoMove, {"5-號卡位"}},
                              {"general on 5's diagonal", 5, {{2, G}}, Move},
                              {"general three down from 5", 5, {{17, G}}, Move},
                              {"general on 6's corner", 6, {{3, G}}, TwoMove, {"6-號卡位"}},
                              {"general three from 6", 6, {{0, G}}, Move},
                              {"general four away", 9, {{3, G}}, None},
                              {"general beside is no threat", 9, {{8, G}}, Move},
                              {"soldier beside", 9, {{8, S}}, GoDie},
                              {"soldier two away", 9, {{1, S}}, None},
                              {"cannon beside", 9, {{8, C}}, None},
                              {"soldier beside, general further", 10, {{11, S}, {22, G}}, GoDie},
                              {"general three down", 13, {{25, G}}, Move},
                              {"general beside a corner", 0, {{1, G}}, TwoMove | Move},
                              {"general on the corner's diagonal", 0, {{5, G}}, TwoMove},
                              {"soldier beside a corner, general too", 0, {{4, S}, {1, G}}, GoDie},
                              {"general on 2's far diagonal", 2, {{4, G}}, TwoMove | Move},
                              {"general on 2's near diagonal", 2, {{7, G}}, TwoMove},
                              {"general two down a side edge", 12, {{20, G}}, TwoMove | Move},
                              {"general three from a side edge", 12, {{21, G}}, TwoMove},
                              {"elephant beside", 12, {{8, E}}, GoDie},
                              {"horse beside", 15, {{14, H}}, GoDie},
                              {"face-down horse beside", 17, {{21, H, kDown}}, None},
                              {"horse beside 17", 17, {{21, H}}, GoDie},
                              {"general beside a side edge", 16, {{20, G}}, TwoMove | Move},
                              {"cannon beside a side edge", 16, {{12, C}}, TwoMove},
                              {"general three from 16", 16, {{28, G}}, TwoMove},
                              {"general on 25's corner", 25, {{28, G}}, TwoMove, {"25-號卡位"}},
                              {"general on 25's diagonal", 25, {{20, G}}, Move},
                              {"general on 26's corner", 26, {{31, G}}, TwoMove, {"26-號卡位"}},
                              {"general on 26's far corner", 26, {{28, G}}, Move},
                              {"general beside a corner from 24", 24, {{28, G}}, TwoMove | Move},
                              {"general on 29's neighbour", 29, {{28, G}}, TwoMove | Move},
                              {"general three from 29", 29, {{27, G}}, TwoMove | Move},
                              {"general on 29's near diagonal", 29, {{24, G}}, TwoMove},
                              {"general three from 30", 30, {{24, G}}, TwoMove | Move},
                              {"general on 30's near diagonal", 30, {{27, G}}, TwoMove},
                              {"horse beside, general on the list", 21, {{17, H}, {22, G}}, GoDie},
                          });
}

}  // namespace
}  // namespace desttest
