// Board line 0, squares 2 and 3: per square the rows in which a member leaves the template or its
// colour mirror. A case names its colour where the two members differ.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Square 2 touches 1, 3 and 6. A row gives a board, the keys set on it and the calls expected in
// order. Where JM_2_Back and JM_2_Red part, the same board usually comes as a BackOnly row and a
// RedOnly row with different calls, so a change to one member moves its own half of the pair. A
// BackOnly row with no partner, such as the elephant that turns over a hidden advisor, pins down
// nothing for the other member.
TEST(LineZero, SquareTwo) {
    // Cannon on 0, screen on 1, judged piece on 2: all three share the line, so the scan expected
    // under these keys names 6 alone, the one neighbour off that line. 3 is left out as an escape
    // and serves as guard or fallback target. The rows list no piece on 0; the keys alone stand
    // for the cannon.
    const Keys line = {{kPaoKill1, 2}, {kPlayerCannon1, 0}};
    // 10 is two rows below 2, which makes 6 the screen. The escapes turn with the threat: the
    // scans under these keys name 1 and 3 and leave 6 out.
    const Keys column = {{kPaoKill2, 2}, {kPlayerCannon1, 10}};
    // In the line case the screen is tried before the fallback: with a soldier on 1 and a chariot
    // on 3 the general scans 6, then acts on 3. The slot key a row adds picks the number in
    // forced, B2_R10_1 giving 3 and B2_R10_2 giving 4; the general's rows need no slot key for
    // forced(7). In the adjacent branch a hidden own soldier on 1 is JM_2_Back's target, yet a
    // hidden own chariot on the same square sends the advisor to 3, so the kind of hidden piece
    // matters and not just its being face down.
    run_cases({
        // cannon-threat branch
        jm("general, line case: across 6, the horse on the screen 1", 2,
           {{2, kOwn.general}, {1, kEnemy.horse}})
            .set(line)
            .expect(scan("Jiang", {6}) + forced(7))
            .on_att(1)
            .only(Colours::BothAnyway),
        jm("an own advisor on 3 guards it", 2, {{2, kOwn.general}, {1, kEnemy.horse}, {3, kOwn.advisor}})
            .set(line)
            .only(Colours::BothAnyway),
        jm("a soldier on the screen: the fallback 3", 2,
           {{2, kOwn.general}, {1, kEnemy.soldier}, {3, kEnemy.chariot}})
            .set(line)
            .expect(scan("Jiang", {6}) + forced(7))
            .on_att(3)
            .only(Colours::BothAnyway),
        jm("column case: JM_2_Back's second advisor slot turns over the hidden chariot on 6", 2,
           {{2, kOwn.advisor}, {6, kOwn.chariot, kDown}})
            .set(with(column, {{"B2_R10_2", 2}}))
            .expect(scan("Shi", {1, 3}) + forced(4))
            .on_att(6)
            .only(Colours::BackOnly),
        jm("JM_2_Red's does not, and 3 holds no enemy", 2, {{2, kOwn.advisor}, {6, kOwn.chariot, kDown}})
            .set(with(column, {{"B2_R10_2", 2}}))
            .expect(scan("Shi", {1, 3}))
            .only(Colours::RedOnly),
        jm("the second chariot slot does not either", 2, {{2, kOwn.chariot}, {6, kOwn.horse, kDown}})
            .set(with(column, {{"B4_R12_2", 2}}))
            .expect(scan("Che", {1, 3}))
            .only(Colours::BothAnyway),
        jm("the first horse slot turns over the hidden chariot on the screen 1", 2,
           {{2, kOwn.horse}, {1, kOwn.chariot, kDown}})
            .set(with(line, {{"B5_R13_1", 2}}))
            .expect(scan("Ma", {6}) + forced(10))
            .on_att(1)
            .only(Colours::BothAnyway),
        // adjacent-threat branch
        jm("JM_2_Back's advisor: escapes 6, 1, 3; the exchange turns over the soldier under 1", 2,
           {{2, kOwn.advisor}, {3, kEnemy.advisor}, {1, kOwn.soldier, kDown}})
            .set({{"B2_R10_1", 2}})
            .expect(scan("Shi", {6, 1, 3}) + forced(3))
            .on_att(1)
            .only(Colours::BackOnly),
        jm("a hidden chariot there is passed over for the advisor on 3", 2,
           {{2, kOwn.advisor}, {3, kEnemy.advisor}, {1, kOwn.chariot, kDown}})
            .set({{"B2_R10_1", 2}})
            .expect(scan("Shi", {6, 1, 3}) + forced(3))
            .on_att(3)
            .only(Colours::BackOnly),
        jm("JM_2_Red's: escapes 1, 3, 6, face-up targets only", 2,
           {{2, kOwn.advisor}, {3, kEnemy.advisor}, {1, kOwn.soldier, kDown}})
            .set({{"B2_R10_1", 2}})
            .expect(scan("Shi", {1, 3, 6}) + forced(3))
            .on_att(3)
            .only(Colours::RedOnly),
        jm("JM_2_Back's general: escapes 6, 1, 3; the exchange turns over a hidden chariot", 2,
           {{2, kOwn.general}, {1, kEnemy.soldier}, {6, kOwn.chariot, kDown}})
            .expect(scan("Jiang", {6, 1, 3}) + forced(7))
            .on_att(6)
            .only(Colours::BackOnly),
        jm("JM_2_Red's: 1, 3, 6, and no hidden piece", 2,
           {{2, kOwn.general}, {1, kEnemy.soldier}, {6, kOwn.chariot, kDown}})
            .expect(scan("Jiang", {1, 3, 6}))
            .only(Colours::RedOnly),
        jm("the elephant scans 1, 3, 6", 2, {{2, kOwn.elephant}, {1, kEnemy.elephant}})
            .expect(scan("Xiang", {1, 3, 6}))
            .only(Colours::BothAnyway),
        jm("JM_2_Back's elephant turns over a hidden advisor, not a hidden elephant", 2,
           {{2, kOwn.elephant}, {3, kEnemy.general}, {1, kOwn.elephant, kDown}, {6, kOwn.advisor, kDown}})
            .set({{"B3_R11_1", 2}})
            .expect(scan("Xiang", {1, 3, 6}) + forced(5))
            .on_att(6)
            .only(Colours::BackOnly),
        // soldier
        jm("JM_2_Back's soldier: a cannon beside threatens, never taken; escapes 6, 1, 3", 2,
           {{2, kOwn.soldier}, {1, kEnemy.cannon}})
            .set({{"Can_Att3_1", 1}})
            .expect(scan("Bing", {6, 1, 3}))
            .only(Colours::BackOnly),
        jm("JM_2_Red's: no threat", 2, {{2, kOwn.soldier}, {1, kEnemy.cannon}})
            .set({{"Can_Att3_1", 1}})
            .expect(option("Bing", {1, 3, 6}))
            .only(Colours::RedOnly),
        jm("line case, an own cannon on 3: nothing", 2, {{2, kOwn.soldier}, {3, kOwn.cannon}})
            .set(line)
            .only(Colours::BothAnyway),
    });
}

// From 2 the cannon has two ways to jump: over 1 to 0, and down the column, over 6 to 10 or over a
// screen further out. 3 is the edge of the board, so a piece there can threaten the cannon but
// cannot serve as its screen.
TEST(LineZero, SquareTwoCannon) {
    // Expected when nothing threatens the cannon, after whatever the hits produce. All three
    // neighbours are named whatever stands on them: Pao_Move_1 stays in the list although an own
    // advisor occupies 1 in the rows that use it.
    const Calls moves = each("Pao_Move_", {1, 3, 6});
    // Takes the place of the moves once an enemy beside the cannon threatens it, here the horse on
    // 3. The record of a hit comes first, so Can_Att_RC_0 stands before Pao_Run_1.
    const Calls runs = each("Pao_Run_", {1, 3, 6});
    // The first three rows keep the threat and the screen and vary the face of 0 and the colour.
    // With a player's cannon on 3 the judgement stops early: the chariot on 14 behind the advisor
    // on 6 is a hit down the column, yet no call for it is expected, nor any move or run. With
    // kComSide at 1 the column is walked from the screen 10: 14 is empty and covered, 18 holds the
    // horse and is the target. The text "00" against "0" is part of the expectation, and it
    // differs for a hit on 0 but not for an empty 0.
    run_cases({
        jm("JM_2_Back's threatened cannon does not record a hidden 0", 2,
           {{2, kOwn.cannon}, {3, kEnemy.horse}, {1, kOwn.advisor}, {0, kEnemy.elephant, kDown}})
            .expect(runs)
            .only(Colours::BackOnly),
        jm("JM_2_Red's does", 2,
           {{2, kOwn.cannon}, {3, kEnemy.horse}, {1, kOwn.advisor}, {0, kEnemy.elephant, kDown}})
            .expect(Calls{"Can_Att_RC_0"} + runs)
            .only(Colours::RedOnly),
        jm("a face-up 0 is recorded by both", 2,
           {{2, kOwn.cannon}, {3, kEnemy.horse}, {1, kOwn.advisor}, {0, kEnemy.elephant}})
            .expect(Calls{"Can_Att_RC_0"} + runs)
            .only(Colours::BothAnyway),
        jm("a player's cannon on 3: the advisor on 0 recorded, then the end", 2,
           {{2, kOwn.cannon},
            {1, kOwn.advisor},
            {0, kEnemy.advisor},
            {6, kOwn.advisor},
            {14, kEnemy.chariot}})
            .set({{kPlayerCannon2, 3}})
            .expect({"Can_Att_RC_0"})
            .only(Colours::BothAnyway),
        jm("a horse there: nothing", 2,
           {{2, kOwn.cannon}, {1, kOwn.advisor}, {0, kEnemy.horse}, {6, kOwn.advisor}, {14, kEnemy.chariot}})
            .set({{kPlayerCannon2, 3}})
            .only(Colours::BothAnyway),
        jm("a soldier behind a face-up screen: nothing", 2,
           {{2, kOwn.cannon}, {1, kOwn.advisor}, {0, kEnemy.soldier}})
            .expect(moves)
            .only(Colours::BothAnyway),
        jm("behind a face-down screen: the evaluator", 2,
           {{2, kOwn.cannon}, {1, kOwn.advisor, kDown}, {0, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_0"} + moves)
            .only(Colours::BothAnyway),
        jm("the player's cannon: JM_2_Back writes hit 0 as 00", 2,
           {{2, kOwn.cannon},
            {1, kOwn.advisor},
            {0, kEnemy.elephant, kDown},
            {10, kOwn.advisor},
            {18, kEnemy.horse}})
            .set({{kComSide, 1}})
            .expect(reach_target("00") + reach_cover("14") + reach_target("18"))
            .only(Colours::BackOnly),
        jm("JM_2_Red as 0", 2,
           {{2, kOwn.cannon},
            {1, kOwn.advisor},
            {0, kEnemy.elephant, kDown},
            {10, kOwn.advisor},
            {18, kEnemy.horse}})
            .set({{kComSide, 1}})
            .expect(reach_target("0") + reach_cover("14") + reach_target("18"))
            .only(Colours::RedOnly),
        jm("an empty 0 is covered as 0 by both", 2, {{2, kOwn.cannon}, {1, kOwn.advisor}})
            .set({{kComSide, 1}})
            .expect(reach_cover("0"))
            .only(Colours::BothAnyway),
    });
}

// Square 3 is a corner with the neighbours 2 and 7. In the adjacent branch the members differ
// mostly in the order of those two, so {7, 2} and {2, 7} are separate expectations even though
// they name the same squares. The chariot and horse rows there carry no colour and hold for both.
TEST(LineZero, SquareThree) {
    // The cannon on 1 fires over 2 along the line, which leaves 7 as the escape. The same 7 is the
    // fallback target when the piece on the screen cannot be taken.
    const Keys line = {{kPaoKill1, 3}, {kPlayerCannon1, 1}};
    // 15 is three rows below 3, so 7 and 11 both lie between and either could be the screen. The
    // row that uses these keys puts it on 7. The escape is then 2, the neighbour outside the
    // column.
    const Keys column = {{kPaoKill2, 3}, {kPlayerCannon1, 15}};
    // The unthreatened cannon's closing calls, one for each of the corner's two neighbours. In the
    // soldier rows they follow the evaluator call, or stand alone when the hit yields nothing.
    const Calls moves = each("Pao_Move_", {2, 7});
    // A cannon on 0 is not next to the screen square 2, yet it takes the line case as one on 1
    // does. In the column case a hidden enemy on 7 is no target, and the open horse on 2 is not
    // tried instead, so the scan ends the row. For the immediate capture the order of squares
    // decides and not the order of keys: Can_Att_1 lists 7 and Can_Att10_1 lists 2, and 2 is
    // taken. The cannon rows show that distance matters: a soldier on 1 just behind a face-up 2
    // yields nothing, while one on 0 behind a face-up 1 goes to the evaluator.
    run_cases({
        // cannon-threat branch
        jm("general, line case: across 7, the horse on the screen 2", 3,
           {{3, kOwn.general}, {2, kEnemy.horse}})
            .set(line)
            .expect(scan("Jiang", {7}) + forced(7))
            .on_att(2)
            .only(Colours::BothAnyway),
        jm("it turns over a hidden own chariot there", 3, {{3, kOwn.general}, {2, kOwn.chariot, kDown}})
            .set(line)
            .expect(scan("Jiang", {7}) + forced(7))
            .on_att(2)
            .only(Colours::BothAnyway),
        jm("the second advisor slot does not, and the fallback 7 holds no enemy", 3,
           {{3, kOwn.advisor}, {2, kOwn.chariot, kDown}})
            .set(with(line, {{"B2_R10_2", 3}}))
            .expect(scan("Shi", {7}))
            .only(Colours::BothAnyway),
        jm("a soldier on the screen: the fallback 7", 3,
           {{3, kOwn.general}, {2, kEnemy.soldier}, {7, kEnemy.chariot}})
            .set(line)
            .expect(scan("Jiang", {7}) + forced(7))
            .on_att(7)
            .only(Colours::BothAnyway),
        jm("a cannon on 0 takes the line case too; the second slot falls back on 7", 3,
           {{3, kOwn.advisor}, {7, kEnemy.chariot}})
            .set({{kPaoKill4, 3}, {kPlayerCannon2, 0}, {"B2_R10_2", 3}})
            .expect(scan("Shi", {7}) + forced(4))
            .on_att(7)
            .only(Colours::BothAnyway),
        jm("column case: along 2; 7 hides an enemy, and 2 is never tried", 3,
           {{3, kOwn.general}, {7, kEnemy.horse, kDown}, {2, kEnemy.horse}})
            .set(column)
            .expect(scan("Jiang", {2}))
            .only(Colours::BothAnyway),
        // adjacent-threat branch
        jm("JM_3_Back's general scans 7, then 2", 3, {{3, kOwn.general}, {2, kEnemy.soldier}})
            .expect(scan("Jiang", {7, 2}))
            .only(Colours::BackOnly),
        jm("JM_3_Red's 2, then 7", 3, {{3, kOwn.general}, {2, kEnemy.soldier}})
            .expect(scan("Jiang", {2, 7}))
            .only(Colours::RedOnly),
        jm("JM_3_Back's elephant too", 3, {{3, kOwn.elephant}, {7, kEnemy.elephant}})
            .expect(scan("Xiang", {7, 2}))
            .only(Colours::BackOnly),
        jm("the chariot scans 2, then 7", 3, {{3, kOwn.chariot}, {7, kEnemy.chariot}})
            .set({{"B4_R12_1", 3}})
            .expect(scan("Che", {2, 7}) + forced(8))
            .on_att(7),
        jm("immediate capture: 2 before 7", 3, {{3, kOwn.horse}, {2, kEnemy.horse}, {7, kEnemy.elephant}})
            .set({{"Can_Att_1", 7}, {"Can_Att10_1", 2}})
            .expect(scan("Ma", {2, 7}) + Calls{"Kill_Att_2"}),
        // soldier
        jm("JM_3_Red's soldier: a cannon beside threatens, never taken", 3,
           {{3, kOwn.soldier}, {2, kEnemy.cannon}})
            .set({{"Can_Att3_1", 2}})
            .expect(scan("Bing", {2, 7}))
            .only(Colours::RedOnly),
        jm("JM_3_Back's: no threat", 3, {{3, kOwn.soldier}, {2, kEnemy.cannon}})
            .set({{"Can_Att3_1", 2}})
            .expect(option("Bing", {2, 7}))
            .only(Colours::BackOnly),
        // cannon
        jm("a soldier on 1 behind a face-down screen 2: the evaluator", 3,
           {{3, kOwn.cannon}, {2, kOwn.advisor, kDown}, {1, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_1"} + moves),
        jm("behind a face-up one: nothing", 3, {{3, kOwn.cannon}, {2, kOwn.advisor}, {1, kEnemy.soldier}})
            .expect(moves),
        jm("on 0 behind the screen 1: the evaluator whatever the face", 3,
           {{3, kOwn.cannon}, {1, kOwn.advisor}, {0, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_0"} + moves),
        jm("the player's cannon", 3, {{3, kOwn.cannon}, {11, kOwn.advisor}, {19, kEnemy.horse}})
            .set({{kComSide, 1}})
            .expect(reach_cover("15") + reach_target("19")),
    });
}

}  // namespace
}  // namespace jmtest
