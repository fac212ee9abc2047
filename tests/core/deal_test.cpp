// The deal: its list helpers in the deal geometry, scripted trap placements, and the invariants of
// every layout over many seeds.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ChessBoard.h"
#include "core/GP2_GM.h"
#include "core/names.h"
#include "scenes/scenes.h"

namespace {

using Layout = ChessBoard::Layout;
using Squares = std::vector<int>;

TEST(DealHelpers, NeighboursAndCannonSquaresStayInTheDealRow) {
    const Layout empty{};
    struct Case {
        int square;
        Squares neighbours, cannon_squares;
    };
    const Case cases[] = {
        {0, {1, 8}, {2, 16}},     {7, {6, 15}, {5, 23}},    {8, {0, 9, 16}, {10, 24}},
        {1, {0, 2, 9}, {3, 17}},  {6, {5, 7, 14}, {4, 22}}, {17, {9, 16, 18, 25}, {1, 19}},
        {31, {23, 30}, {15, 29}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChessBoard::GetNeighborChessIndex(empty, c.square), c.neighbours) << "square " << c.square;
        EXPECT_EQ(ChessBoard::GetCannonChessIndex(empty, c.square), c.cannon_squares)
            << "square " << c.square;
    }
}

TEST(DealHelpers, DealtSquaresAreLeftOut) {
    Layout a{};
    a[9] = 1;
    a[25] = 14;
    a[19] = 3;
    EXPECT_EQ(ChessBoard::GetNeighborChessIndex(a, 17), (Squares{16, 18}));
    EXPECT_EQ(ChessBoard::GetCannonChessIndex(a, 17), (Squares{1}));
    const Squares free = ChessBoard::GetNullSlot(a);
    EXPECT_EQ(free.size(), 29u);
    EXPECT_TRUE(std::is_sorted(free.begin(), free.end()));
    EXPECT_EQ(std::count(free.begin(), free.end(), 9), 0);
}

// A deal whose first draws are scripted; the rest come from a seeded generator.
Layout scripted_deal(std::initializer_list<int> draws) {
    plat::Random r;
    r.seed(11);
    for (int v : draws) r.script(v);
    plat::Generator g = r.make_generator();
    Layout a = ChessBoard::deal(g);
    EXPECT_EQ(r.scripted_left(), 0u);
    EXPECT_TRUE(r.script_error().empty()) << r.script_error();
    EXPECT_TRUE(ChessBoard::is_full_set(a));
    return a;
}

TEST(DealTraps, ACannonLandsOnADealCannonSquareOfThePiece) {
    // Generals on 0 and 1, black advisors on 2 and 3, red advisors on 4 and 5.
    // Black trap 10, the first red advisor (4, cannon squares 6 and 20), its second square.
    EXPECT_EQ(scripted_deal({0, 0, 0, 0, 0, 0, 10, 0, 1})[20], 6);
    // Black trap 9: the red general on 1, whose only free cannon square is 17.
    EXPECT_EQ(scripted_deal({0, 0, 0, 0, 0, 0, 9, 0})[17], 6);
    // Red trap 1 after no black trap: the second black advisor (3; cannon squares 1 dealt, 19).
    const Layout red_trap = scripted_deal({0, 0, 0, 0, 0, 0, 50, 0, 0, 1, 1, 0});
    EXPECT_EQ(red_trap[19], 14);
    // Red trap 0: by the black general on 0 (cannon squares 2 dealt, 16).
    EXPECT_EQ(scripted_deal({0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0})[16], 14);
}

TEST(DealTraps, ATrapWithoutRoomFallsBackToThePairOrToRandomCannons) {
    // Black general 2, red general 16, black advisors 3 and 17, red advisors 0 and 1: the cannon
    // squares of both red advisors (2, 16 and 3, 17) are dealt.
    const std::initializer_list<int> placed = {2, 15, 2, 14, 0, 0};
    // Trap 10 on the pair places nothing, so both black cannons go to random squares (4, then 5).
    std::vector<int> draws(placed);
    draws.insert(draws.end(), {10, 0, 0, 0});
    plat::Random r;
    r.seed(5);
    for (int v : draws) r.script(v);
    plat::Generator g = r.make_generator();
    const Layout a = ChessBoard::deal(g);
    EXPECT_EQ(a[4], 6);
    EXPECT_EQ(a[5], 6);
    // With the red advisors on 18 (no room: 2, 16, 20 dealt) and 19, the trap goes to 19's square.
    // Black general 2, red general 16, black advisors 20 and 0, red advisors 18 and 19.
    const Layout b = scripted_deal({2, 15, 18, 0, 15, 15, 10, 0, 1});
    EXPECT_EQ(b[18], 10);
    EXPECT_EQ(b[19], 10);
    EXPECT_EQ(b[17], 6);  // 19's cannon squares: 3, 17, 21; the second
}

TEST(DealInvariants, EveryLayoutIsTheFullSetOverManySeeds) {
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        plat::Random r;
        r.seed(seed);
        plat::Generator g = r.make_generator();
        const Layout a = ChessBoard::deal(g);
        ASSERT_TRUE(ChessBoard::is_full_set(a)) << "seed " << seed;
        // The black general's neighbourhood rule places at most one red soldier beside it.
        const int general = static_cast<int>(std::find(a.begin(), a.end(), 1) - a.begin());
        int red_soldiers = 0;
        for (int m : {general - 8, general - 1, general + 1, general + 8}) {
            const bool sideways = m == general - 1 || m == general + 1;
            if (m < 0 || m >= 32 || (sideways && m / 8 != general / 8)) continue;
            red_soldiers += a[m] == 15;
        }
        ASSERT_LE(red_soldiers, 1) << "seed " << seed;
    }
}

TEST(DealInvariants, TheFullSetCheckCatchesAWrongLayout) {
    plat::Random r;
    r.seed(3);
    plat::Generator g = r.make_generator();
    Layout a = ChessBoard::deal(g);
    ASSERT_TRUE(ChessBoard::is_full_set(a));
    std::swap(a[0], a[31]);
    EXPECT_TRUE(ChessBoard::is_full_set(a));
    Layout extra = a;
    extra[std::find(a.begin(), a.end(), 1) - a.begin()] = 9;  // two red generals, no black one
    EXPECT_FALSE(ChessBoard::is_full_set(extra));
    Layout undealt = a;
    undealt[7] = 0;
    EXPECT_FALSE(ChessBoard::is_full_set(undealt));
}

TEST(DealInvariants, ANewGameLaysTheDealFaceDownOnTheBoard) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        plat::Engine e;
        game::install(e, plat::HostOptions{});
        e.random().seed(seed);
        ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
        Layout board;
        for (int n = 0; n < 32; ++n) {
            board[n] = e.store().get_int(key::chessID(n));
            EXPECT_EQ(e.store().get_int(key::Chess_close(n)), 0) << "seed " << seed << " square " << n;
            EXPECT_EQ(e.find_quiet(dc::square_object_name(dc::SquareObject::Sprite, n)).sprite(), "BackOff");
        }
        EXPECT_TRUE(ChessBoard::is_full_set(board)) << "seed " << seed;
    }
}

}  // namespace
