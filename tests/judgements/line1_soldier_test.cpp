// The soldier section on board line 1: its threat set (an adjacent enemy cannon counts in half of
// the members, one colour per square), the escape scans of the cannon-threat branch, and the
// adjacent-threat branch's immediate capture; it never makes a forced action.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Whether a cannon beside the soldier is a threat depends on both square and colour: Back on 4 and
// 6, Red on 5 and 7. The expected calls reveal the branch taken. A threat gives the escape scan,
// otherwise the capture and move options are evaluated, all captures first on square 4 (option)
// and capture plus move per neighbour on 5, 6 and 7 (pairs). Each case is limited to one colour
// because the other must give a different result. Merging the two members or making them agree
// would break half of these cases.
TEST(Soldier, AdjacentEnemyCannon) {
    // These entries name the cannon's square in the cases on 4, 5 and 6 (8, 9 and 10), whichever
    // slot holds it. An unlisted neighbour is not captured anyway, so without them the missing
    // Kill_Att would prove nothing. With them, the threat cases show that an adjacent cannon can
    // trigger the escape scan without ever becoming the target of the immediate capture.
    const Keys listed = {{"Can_Att2_1", 5}, {"Can_Att3_1", 8}, {"Can_Att4_1", 9}, {"Can_Att5_1", 10}};
    run_cases({
        jm("JM_4_Back: a threat, never taken", 4, {{4, kOwn.soldier}, {8, kEnemy.cannon}})
            .set(listed)
            .expect(scan("Bing", {0, 5, 8}))
            .only(Colours::BackOnly),
        jm("JM_4_Red: no threat", 4, {{4, kOwn.soldier}, {8, kEnemy.cannon}})
            .set(listed)
            .expect(option("Bing", {0, 5, 8}))
            .only(Colours::RedOnly),
        jm("JM_5_Back: no threat", 5, {{5, kOwn.soldier}, {9, kEnemy.cannon}})
            .set(listed)
            .expect(pairs("Bing", {1, 4, 6, 9}))
            .only(Colours::BackOnly),
        jm("JM_5_Red: a threat", 5, {{5, kOwn.soldier}, {9, kEnemy.cannon}})
            .set(listed)
            .expect(scan("Bing", {1, 4, 6, 9}))
            .only(Colours::RedOnly),
        jm("JM_6_Back: a threat", 6, {{6, kOwn.soldier}, {10, kEnemy.cannon}})
            .set(listed)
            .expect(scan("Bing", {2, 5, 7, 10}))
            .only(Colours::BackOnly),
        jm("JM_6_Red: no threat", 6, {{6, kOwn.soldier}, {10, kEnemy.cannon}})
            .set(listed)
            .expect(pairs("Bing", {2, 5, 7, 10}))
            .only(Colours::RedOnly),
        jm("JM_7_Back: no threat", 7, {{7, kOwn.soldier}, {6, kEnemy.cannon}})
            .expect(pairs("Bing", {3, 6, 11}))
            .only(Colours::BackOnly),
        jm("JM_7_Red: a threat", 7, {{7, kOwn.soldier}, {6, kEnemy.cannon}})
            .expect(scan("Bing", {3, 6, 11}))
            .only(Colours::RedOnly),
    });
}

// A cannon threat is handled first. A player's cannon on the soldier's line gives the line case,
// with escapes across it: 1 and 9 from square 5. Otherwise the column case escapes along the line,
// as 5 from square 4. The line case wins when cannons on 7 and 21 fit both. A guarding piece on
// the far side, 4 for a cannon on 7, suppresses the scan. For adjacent threats the scan comes
// first, then the capture of a listed threat, in board order and not list order: slot 14 names 1
// and slot 12 names 9, yet 1 is taken.
TEST(Soldier, Branches) {
    run_cases({
        jm("an enemy general beside is no threat", 5, {{5, kOwn.soldier}, {9, kEnemy.general}})
            .expect(pairs("Bing", {1, 4, 6, 9}))
            .only(Colours::BothAnyway),
        jm("a hidden enemy chariot is no threat", 4, {{4, kOwn.soldier}, {5, kEnemy.chariot, kDown}})
            .expect(option("Bing", {0, 5, 8}))
            .only(Colours::BothAnyway),
        jm("line case, an own advisor on the far side: nothing at all", 5,
           {{5, kOwn.soldier}, {4, kOwn.advisor}})
            .set({{kPaoKill2, 5}, {kPlayerCannon1, 7}})
            .only(Colours::BothAnyway),
        jm("an own soldier there does not guard", 5, {{5, kOwn.soldier}, {4, kOwn.soldier}})
            .set({{kPaoKill2, 5}, {kPlayerCannon1, 7}})
            .expect(scan("Bing", {1, 9}))
            .only(Colours::BothAnyway),
        jm("nor a hidden advisor", 5, {{5, kOwn.soldier}, {4, kOwn.advisor, kDown}})
            .set({{kPaoKill2, 5}, {kPlayerCannon1, 7}})
            .expect(scan("Bing", {1, 9}))
            .only(Colours::BothAnyway),
        jm("column case on 4: along 5", 4, {{4, kOwn.soldier}})
            .set({{kPaoKill2, 4}})
            .expect(scan("Bing", {5}))
            .only(Colours::BothAnyway),
        jm("column case on 4, an own horse on 0: nothing", 4, {{4, kOwn.soldier}, {0, kOwn.horse}})
            .set({{kPaoKill2, 4}})
            .only(Colours::BothAnyway),
        jm("square 7, line case: no guard square", 7, {{7, kOwn.soldier}, {6, kOwn.general}})
            .set({{kPaoKill2, 7}, {kPlayerCannon2, 4}})
            .expect(scan("Bing", {3, 11}))
            .only(Colours::BothAnyway),
        jm("cannons on 7 and 21: the line case", 5, {{5, kOwn.soldier}})
            .set({{kPaoKill2, 5}, {kPlayerCannon1, 7}, {kPlayerCannon2, 21}})
            .expect(scan("Bing", {1, 9}))
            .only(Colours::BothAnyway),
        jm("the cannon threat wins: no capture of the listed chariot", 6,
           {{6, kOwn.soldier}, {5, kEnemy.chariot}})
            .set({{kPaoKill2, 6}, {"Can_Att4_1", 5}})
            .expect(scan("Bing", {5, 7}))
            .only(Colours::BothAnyway),
        jm("the listed soldier, the unlisted horse before it passed over", 7,
           {{7, kOwn.soldier}, {3, kEnemy.horse}, {11, kEnemy.soldier}})
            .set({{"Can_Att5_1", 11}})
            .expect(scan("Bing", {3, 6, 11}) + Calls{"Kill_Att_11"})
            .only(Colours::BothAnyway),
        jm("both listed: the first in order", 5,
           {{5, kOwn.soldier}, {1, kEnemy.advisor}, {9, kEnemy.elephant}})
            .set({{"Can_Att12_1", 9}, {"Can_Att14_1", 1}})
            .expect(scan("Bing", {1, 4, 6, 9}) + Calls{"Kill_Att_1"})
            .only(Colours::BothAnyway),
        jm("square 0 is a target like any other", 4, {{4, kOwn.soldier}, {0, kEnemy.horse}})
            .set({{"Can_Att9_1", 0}})
            .expect(scan("Bing", {0, 5, 8}) + Calls{"Kill_Att_0"})
            .only(Colours::BothAnyway),
        jm("unlisted: no forced exchange", 5, {{5, kOwn.soldier}, {9, kEnemy.chariot}})
            .expect(scan("Bing", {1, 4, 6, 9}))
            .only(Colours::BothAnyway),
        jm("the player's soldier: nothing", 5, {{5, kOwn.soldier}, {9, kEnemy.chariot}})
            .set({{kComSide, 1}})
            .only(Colours::BothAnyway),
    });
}

}  // namespace
}  // namespace jmtest
