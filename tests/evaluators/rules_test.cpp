// The rules the evaluators share: the landing safety test, the test at distance two and the draws
// that gate looking at face-down pieces.
#include "ai/evaluators/rules.h"

#include "tests/evaluators/fixture.h"

namespace evaltest {
namespace {

using RulesTest = EvaluatorTest;

// Every row puts one piece on an otherwise empty board and asks whether a piece of `kind` may land
// on m. Squares run in lines of four, so 5 touches 1, 4, 6 and 9, while 3 touches 7 but not 4.
// With side 2 the black pieces are the enemy.
TEST_F(RulesTest, OnlyFaceUpEnemiesOfTheThreatSetNextToTheSquareCount) {
    struct Case {
        const char* what;
        int m;
        Piece piece;
        dc::Kind kind;
        int side;
        bool safe;
    };
    const Case cases[] = {
        {"face-up enemy chariot next to a horse's square", 5, {6, kEnemy.chariot}, dc::Ma, 1, false},
        {"the same face down", 5, {6, kEnemy.chariot, kDown}, dc::Ma, 1, true},
        {"a face key neither 0 nor 1", 5, {6, kEnemy.chariot, 2}, dc::Ma, 1, true},
        {"face-up enemy cannon", 5, {6, kEnemy.cannon}, dc::Ma, 1, true},
        {"face-up enemy soldier", 5, {6, kEnemy.soldier}, dc::Ma, 1, true},
        {"own chariot", 5, {6, kOwn.chariot}, dc::Ma, 1, true},
        {"enemy soldier next to a general's square", 5, {9, kEnemy.soldier}, dc::Jiang, 1, false},
        {"enemy elephant next to a general's square", 5, {9, kEnemy.elephant}, dc::Jiang, 1, true},
        {"enemy soldier next to a soldier's square", 5, {1, kEnemy.soldier}, dc::Bing, 1, false},
        {"enemy general next to a soldier's square", 5, {1, kEnemy.general}, dc::Bing, 1, true},
        {"side 2: enemy elephant next to an elephant's square", 5, {4, kBlack.elephant}, dc::Xiang, 2, false},
        {"side 2: the red elephant is the computer's", 5, {4, kRed.elephant}, dc::Xiang, 2, true},
        {"3 and 4 are on different board lines", 3, {4, kEnemy.chariot}, dc::Ma, 1, true},
        {"the square below", 3, {7, kEnemy.chariot}, dc::Ma, 1, false},
        {"two squares away", 0, {2, kEnemy.chariot}, dc::Ma, 1, true},
    };
    for (const Case& c : cases) {
        // Clears the piece of the row before, so the result rests on this row's piece alone.
        reset();
        put(c.piece.sq, c.piece.code, c.piece.face);
        EXPECT_EQ(dc::landing_safe(ca->face_up(), ca->covered(), c.m, static_cast<dc::Side>(c.side), c.kind),
                  c.safe)
            << c.what;
    }
}

// A cover entry holds a square number, and 0 is a real square, so an entry of 0 must make square 0
// unsafe instead of reading as free. The board stays empty, which leaves the entries as the only
// possible cause.
TEST_F(RulesTest, EveryCoverEntryCoversItsSquareAndSquareZeroIsNoException) {
    for (int entry = 1; entry <= 10; ++entry) {
        reset();
        st().set_int(key::P_Pao_baohu(entry), 0);
        EXPECT_FALSE(dc::landing_safe(ca->face_up(), ca->covered(), 0, dc::Black, dc::Che))
            << "entry " << entry;
        EXPECT_TRUE(dc::landing_safe(ca->face_up(), ca->covered(), 1, dc::Black, dc::Che))
            << "entry " << entry;
    }
    reset();
    EXPECT_TRUE(dc::landing_safe(ca->face_up(), ca->covered(), 0, dc::Black, dc::Che))
        << "free entries hold 99";
}

// On lines of four, square 9 is the second square of the third line. 1 and 17 lie two lines up and
// down, 11 two to the right, and 4, 6, 12 and 14 are the diagonals.
TEST_F(RulesTest, DangerAtDistanceTwoNeedsAFaceUpEnemyOfTheLookedForKinds) {
    // Square 9: 1, 4, 6, 11, 12, 14, 17 are two steps away; 8, 10, 5 and 13 are neighbours.
    for (int t : {1, 4, 6, 11, 12, 14, 17}) {
        reset();
        put(t, kEnemy.soldier);
        EXPECT_TRUE(dc::two_step_danger(ca->face_up(), 9, dc::Black, {dc::Bing})) << t;
        EXPECT_FALSE(dc::two_step_danger(ca->face_up(), 9, dc::Black, {dc::Jiang})) << t;
        // Putting a piece on an occupied square replaces it, so the same square is tried face down
        // and then with an own soldier.
        put(t, kEnemy.soldier, kDown);
        EXPECT_FALSE(dc::two_step_danger(ca->face_up(), 9, dc::Black, {dc::Bing})) << "face down on " << t;
        put(t, kOwn.soldier);
        EXPECT_FALSE(dc::two_step_danger(ca->face_up(), 9, dc::Black, {dc::Bing})) << "own soldier on " << t;
    }
    // 7 is 9 - 2 but sits at the far end of the line above, so a test on bare number differences
    // would wrongly count it.
    for (int t : {8, 10, 5, 13, 2, 7, 16, 19, 3}) {
        reset();
        put(t, kEnemy.soldier);
        EXPECT_FALSE(dc::two_step_danger(ca->face_up(), 9, dc::Black, {dc::Bing})) << t;
    }
}

TEST_F(RulesTest, TheKnowingPeekDrawsEveryTimeAndGoesOnBelowAttPower) {
    st().set_int(key::ATT_POWER, 4);
    // With power 4, draws 1 to 3 go on and 4 to 10 do not. One value left, the spare that draws()
    // adds, shows that exactly one was taken.
    for (int r = 1; r <= 10; ++r) {
        draws({r});
        EXPECT_EQ(dc::knowing_peek(e.random(), st()), r < 4) << r;
        EXPECT_EQ(draws_left(), 1u);
        // Drops the unused spare, which would otherwise be the next round's first draw. It also
        // sets ATT_POWER to 0, so the power has to be written again.
        reset();
        st().set_int(key::ATT_POWER, 4);
    }
    // Even a draw of 1 is not below 0 or 1, so the peek is refused, yet the draw is still used up.
    for (int power : {0, 1}) {
        st().set_int(key::ATT_POWER, power);
        draws({1});
        EXPECT_FALSE(dc::knowing_peek(e.random(), st())) << power;
        EXPECT_EQ(draws_left(), 1u);
        reset();
    }
}

TEST_F(RulesTest, TheCannonSkipDropsFaceDownTargetsByLevel) {
    struct Case {
        int level;
        int draw;
        bool dropped;
    };
    // Each level has a highest draw that drops the target: 7, 4, 2 and 0 for levels 1 to 4. The
    // rows test that draw and the one just above it.
    const Case cases[] = {{1, 7, true}, {1, 8, false}, {2, 4, true}, {2, 5, false},
                          {3, 2, true}, {3, 3, false}, {4, 0, true}, {4, 1, false}};
    for (const Case& c : cases) {
        reset();
        put(5, kEnemy.chariot, kDown);
        st().set_int(key::P_LV_Now, c.level);
        draws({c.draw});
        EXPECT_EQ(dc::face_down_skip(e.random(), st(), e.log(), 5, true), c.dropped)
            << c.level << "/" << c.draw;
        EXPECT_EQ(draws_left(), 1u);
        EXPECT_TRUE(logged("************************"));
    }
    for (int level : {0, 5}) {
        reset();
        put(5, kEnemy.chariot, kDown);
        st().set_int(key::P_LV_Now, level);
        // Only the spare is scripted here, so one value left means no draw at all. The line of
        // stars is still written at these levels.
        draws({});
        EXPECT_FALSE(dc::face_down_skip(e.random(), st(), e.log(), 5, true));
        EXPECT_EQ(draws_left(), 1u) << "no draw at level " << level;
        EXPECT_TRUE(logged("************************"));
    }
}

TEST_F(RulesTest, TheCannonSkipIsOffForFaceUpTargetsAndOnceTheFirstCannonHasAnEscape) {
    st().set_int(key::P_LV_Now, 1);
    put(5, kEnemy.chariot);
    // At level 1 a draw of 0 would drop a face-down target, so a false result shows that the skip
    // never got as far as drawing.
    draws({0});
    EXPECT_FALSE(dc::face_down_skip(e.random(), st(), e.log(), 5, true));
    // An escape to square 0 counts as much as one to 17; 99 is what stands for none.
    for (int run : {0, 17}) {
        put(5, kEnemy.chariot, kDown);
        st().set_int(key::candidate(key::Family::Run, 1, 1), run);
        EXPECT_FALSE(dc::face_down_skip(e.random(), st(), e.log(), 5, true)) << run;
    }
    // The scripted 0 and the spare are both left after three calls.
    EXPECT_EQ(draws_left(), 2u);
    EXPECT_FALSE(logged("************************"));
    // With the entry back at 99 the waiting 0 is drawn at last and drops the chariot still lying
    // face down on 5.
    st().set_int(key::candidate(key::Family::Run, 1, 1), 99);
    EXPECT_TRUE(dc::face_down_skip(e.random(), st(), e.log(), 5, false));
    EXPECT_FALSE(logged("************************")) << "asked not to log";
}

}  // namespace
}  // namespace evaltest
