// The black pieces' judgements on board line 5 (JM_20_Red .. JM_23_Red). Cases are written from the
// judged piece's side as the fixture writes them (own codes kOwn.elephant, enemy codes kEnemy.elephant, the
// computer on side 2) and run colour-mirrored only, as the black member: the line's red members are another
// table. Covered: the frame, the highlight, the option scans (the general's and the cannon's move order on
// 21, the paired horse and soldier), the column chain of the cannon-threat branch (line case, then
// the cannon below on n+8 or else above, then the fallback), the flips 20 refuses, the adjacent-threat
// branch, the cannon's rays and the soldier.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// A banned computer square ends the judgement before the threat marks count: kPaoKill1 also names
// 20 in the first case, yet the log line stands alone. The cannon case traces the two passes. The
// neighbours of 21 are 17, 20, 22 and 25, and 20 is the one empty square, so chess20 comes first.
// Then the rays: up over 17 and the empty 13 to the face-down elephant on 9, right over 22 to 23,
// down over 25 to 29. The soldier on 22 serves as a screen and gets no highlight. Square numbers
// below ten are padded, as in chess09.
TEST(LineFiveBlack, FrameAndHighlight) {
    run_cases(
        Colours::RedOnly,
        {
            jm("the computer's banned square: the log line alone", 20,
               {{20, kOwn.advisor}, {16, kEnemy.general}})
                .set({{kBan, 20}, {kPaoKill1, 20}})
                .expect({"log:電腦被禁手了--JM_20--"}),
            jm("the same square banned while the piece is the player's: judged", 23, {{23, kOwn.chariot}})
                .set({{kBan, 23}, {kComSide, 1}}),
            jm("general on 20: a hidden enemy in range and the empty 24, not an enemy soldier", 20,
               {{20, kOwn.general}, {16, kEnemy.chariot, kDown}, {21, kEnemy.soldier}})
                .set({{kComSide, 1}})
                .expect({"chess16", "chess24"})
                .on_players_turn(),
            jm("soldier on 22: the enemy general, hidden or not, and soldiers", 22,
               {{22, kOwn.soldier}, {18, kEnemy.general, kDown}, {21, kEnemy.soldier}, {23, kEnemy.advisor}})
                .set({{kComSide, 1}})
                .expect({"chess18", "chess21", "chess26"})
                .on_players_turn(),
            jm("cannon on 21: empty neighbours, then the hits of its rays", 21,
               {{21, kOwn.cannon},
                {17, kOwn.horse},
                {9, kEnemy.elephant, kDown},
                {22, kEnemy.soldier},
                {23, kEnemy.chariot},
                {25, kOwn.advisor},
                {29, kEnemy.general}})
                .set({{kComSide, 0}})
                .expect({"chess20", "chess09", "chess23", "chess29"})
                .on_players_turn(),
        });
}

// Neighbour order is n-4, n-1, n+1, n+4, with a side edge dropping its missing square: 20 has 16,
// 21, 24 and 23 has 19, 22, 27. The general on 21 keeps that order for captures and swaps to 20,
// 17, 25, 22 for moves, so its two lists are spelled out instead of using option(). Occupancy does
// not thin the lists: 17 holds an enemy advisor and still appears among the moves. The horse
// interleaves capture and move per square, hence pairs(). The advisor beside the general and the
// cannon beside the chariot do not open the threat branch.
TEST(LineFiveBlack, SafeBranch) {
    run_cases(Colours::RedOnly,
              {
                  jm("general on 21: captures in neighbour order, moves 20, 17, 25, 22", 21,
                     {{21, kOwn.general}, {17, kEnemy.advisor}})
                      .expect(each("Jiang_Att_", {17, 20, 22, 25}) + each("Jiang_Move_", {20, 17, 25, 22})),
                  jm("advisor on 21: neighbour order throughout", 21, {{21, kOwn.advisor}})
                      .expect(option("Shi", {17, 20, 22, 25})),
                  jm("general on 22: neighbour order", 22, {{22, kOwn.general}})
                      .expect(option("Jiang", {18, 21, 23, 26})),
                  jm("horse on 20: capture and move of each neighbour", 20, {{20, kOwn.horse}})
                      .expect(pairs("Ma", {16, 21, 24})),
                  jm("chariot on 23", 23, {{23, kOwn.chariot}, {22, kEnemy.cannon}})
                      .expect(option("Che", {19, 22, 27})),
              });
}

// kPaoKill1 holding the judged square opens this branch. Each case scans the squares off the
// threatened line, then acts on the screen. With 20 judged and cannons on 22 and 28, the line case
// scans 16 and 24 but its screen 21 is an own face-up chariot; the column case then scans 21 and
// turns over 24, the screen before 28. The guard square lies opposite the screen: 16 when the
// cannon is on 28, 20 when it is on 23 and 21 is judged. The forced() number follows piece and
// slot: advisor 3 or 4, horse 10 in its first slot.
TEST(LineFiveBlack, CannonThreatBranch) {
    run_cases(
        Colours::RedOnly,
        {
            // Line case first; when it acts nothing else runs.
            jm("21, cannon on 23: across 17, 25, the general takes the chariot on the screen 22", 21,
               {{21, kOwn.general}, {22, kEnemy.chariot}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                .expect(scan("Jiang", {17, 25}) + forced(7))
                .on_att(22),
            jm("21, the same with a soldier on 22: on to the cannon above, screen 17, fallback 20", 21,
               {{21, kOwn.general}, {22, kEnemy.soldier}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                .expect(scan("Jiang", {17, 25}) + scan("Jiang", {20, 22})),
            jm("21: the fallback 20 taken after the column case misses", 21,
               {{21, kOwn.advisor}, {20, kEnemy.horse}})
                .set({{kPaoKill1, 21}, {"B2_R10_1", 21}})
                .expect(scan("Shi", {20, 22}) + forced(3))
                .on_att(20),
            jm("20, cannons on 22 and 28, an own chariot on 21: the line misses, an own advisor guards 16",
               20, {{20, kOwn.general}, {21, kOwn.chariot}, {16, kOwn.advisor}, {24, kEnemy.horse}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 22}, {kPlayerCannon2, 28}})
                .expect(scan("Jiang", {16, 24})),
            jm("20, the same with an enemy on 16: along 21, the hidden own horse on 24 turned over", 20,
               {{20, kOwn.general}, {21, kOwn.chariot}, {16, kEnemy.advisor}, {24, kOwn.horse, kDown}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 22}, {kPlayerCannon2, 28}})
                .expect(scan("Jiang", {16, 24}) + scan("Jiang", {21}) + forced(7))
                .on_att(24),
            jm("20, the same after an earlier action: the scans, no write, no click", 20,
               {{20, kOwn.general}, {21, kOwn.chariot}, {16, kEnemy.advisor}, {24, kOwn.horse, kDown}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 22}, {kPlayerCannon2, 28}})
                .expect(scan("Jiang", {16, 24}) + scan("Jiang", {21}))
                .after_an_action(),
            jm("20, an own chariot on 21 guards no line case (none on a side edge); the column case follows",
               20, {{20, kOwn.elephant}, {21, kOwn.chariot}, {16, kEnemy.soldier}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 23}, {"B3_R11_1", 20}})
                .expect(scan("Xiang", {16, 24}) + scan("Xiang", {21}) + forced(5))
                .on_att(16),
            // Square 20's elephant, chariot and horse flip nothing; its general and advisor do.
            jm("20, elephant in its first slot: no flip of the hidden own horse on 16", 20,
               {{20, kOwn.elephant}, {16, kOwn.horse, kDown}})
                .set({{kPaoKill1, 20}, {"B3_R11_1", 20}})
                .expect(scan("Xiang", {21})),
            jm("20, chariot in its first slot: no flip on the line screen 21 either", 20,
               {{20, kOwn.chariot}, {21, kOwn.advisor, kDown}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 23}, {"B4_R12_1", 20}})
                .expect(scan("Che", {16, 24}) + scan("Che", {21})),
            jm("20, horse in its first slot: a face-up enemy on the screen is taken", 20,
               {{20, kOwn.horse}, {16, kEnemy.soldier}})
                .set({{kPaoKill1, 20}, {"B5_R13_1", 20}})
                .expect(scan("Ma", {21}) + forced(10))
                .on_att(16),
            jm("20, advisor in its first slot: the hidden own horse on 16 turned over", 20,
               {{20, kOwn.advisor}, {16, kOwn.horse, kDown}})
                .set({{kPaoKill1, 20}, {"B2_R10_1", 20}})
                .expect(scan("Shi", {21}) + forced(3))
                .on_att(16),
            jm("20, advisor in its second slot, cannon on 23, screen 21 face down: on to the column case", 20,
               {{20, kOwn.advisor}, {21, kOwn.elephant, kDown}, {16, kEnemy.elephant}})
                .set({{kPaoKill1, 20}, {kPlayerCannon2, 23}, {"B2_R10_2", 20}})
                .expect(scan("Shi", {16, 24}) + scan("Shi", {21}) + forced(4))
                .on_att(16),
            // The other column case, its guard, and the flips of squares 21 to 23.
            jm("21, horse in its second slot, cannon on 29: the hidden own chariot on 25 refused", 21,
               {{21, kOwn.horse}, {25, kOwn.chariot, kDown}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 29}, {"B5_R13_2", 21}})
                .expect(scan("Ma", {20, 22})),
            jm("21, the same horse in its first slot: 25 turned over", 21,
               {{21, kOwn.horse}, {25, kOwn.chariot, kDown}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 29}, {"B5_R13_1", 21}})
                .expect(scan("Ma", {20, 22}) + forced(10))
                .on_att(25),
            jm("21, an own advisor on 20 guards the line case of the general", 21,
               {{21, kOwn.general}, {20, kOwn.advisor}, {22, kEnemy.chariot}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                .expect(scan("Jiang", {20, 22})),
            jm("22, elephant, cannon on 20, an own chariot on 23: no line case, column above, 23 refused", 22,
               {{22, kOwn.elephant}, {23, kOwn.chariot}, {21, kEnemy.elephant}})
                .set({{kPaoKill1, 22}, {kPlayerCannon2, 20}, {"B3_R11_1", 22}})
                .expect(scan("Xiang", {21, 23})),
            jm("22, advisor, cannon on 30, an own elephant on 18 does not guard: screen 26", 22,
               {{22, kOwn.advisor}, {18, kOwn.elephant}, {26, kEnemy.soldier}})
                .set({{kPaoKill1, 22}, {kPlayerCannon1, 30}, {"B2_R10_1", 22}})
                .expect(scan("Shi", {21, 23}) + forced(3))
                .on_att(26),
            jm("22, chariot in its first slot: the hidden own general on 18 turned over", 22,
               {{22, kOwn.chariot}, {18, kOwn.general, kDown}})
                .set({{kPaoKill1, 22}, {"B4_R12_1", 22}})
                .expect(scan("Che", {21, 23}) + forced(8))
                .on_att(18),
            jm("23, cannon on 20 over 21, 22 empty: column above, the enemy horse on 19 taken", 23,
               {{23, kOwn.chariot}, {21, kOwn.advisor}, {19, kEnemy.horse}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 20}, {"B4_R12_1", 23}})
                .expect(scan("Che", {19, 27}) + scan("Che", {22}) + forced(8))
                .on_att(19),
            jm("23, cannons on 20 and 31, an own piece on 22: the own advisor on 19 guards", 23,
               {{23, kOwn.general}, {22, kOwn.horse}, {19, kOwn.advisor}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 20}, {kPlayerCannon2, 31}})
                .expect(scan("Jiang", {19, 27})),
            jm("23, advisor in its second slot, cannon on 31, hidden own horse on 27: refused", 23,
               {{23, kOwn.advisor}, {27, kOwn.horse, kDown}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 31}, {"B2_R10_2", 23}})
                .expect(scan("Shi", {22})),
            jm("23, the same advisor in its first slot: 27 turned over", 23,
               {{23, kOwn.advisor}, {27, kOwn.horse, kDown}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 31}, {"B2_R10_1", 23}})
                .expect(scan("Shi", {22}) + forced(3))
                .on_att(27),
            jm("23, in neither slot: the scans, no action", 23, {{23, kOwn.advisor}, {22, kEnemy.advisor}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 21}})
                .expect(scan("Shi", {19, 27}) + scan("Shi", {22})),
        });
}

// No cannon mark is set here; an enemy on a neighbouring square is enough to open the branch. The
// scan lists every neighbour, occupied or not, and the answer comes after it. Where Can_Att fields
// name threats, board position decides and not field number: for 22, Can_Att14_1 on 21 wins over
// Can_Att2_1 on 26, because 21 precedes 26 in neighbour order, and Kill_Att_21 replaces the forced
// click. The escape case relies on effect() filling Can_Run8_1 during the scan, so the exchange
// must read that field after the scan; the enemy chariot on 22 is then left alone.
TEST(LineFiveBlack, AdjacentThreatBranch) {
    run_cases(
        Colours::RedOnly,
        {
            jm("21, general beside an unlisted soldier: the exchange takes the advisor, never the soldier",
               21, {{21, kOwn.general}, {17, kEnemy.soldier}, {25, kEnemy.advisor}})
                .expect(scan("Jiang", {17, 20, 22, 25}) + forced(7))
                .on_att(25),
            jm("21, the same with nothing else in range: no action", 21,
               {{21, kOwn.general}, {17, kEnemy.soldier}})
                .expect(scan("Jiang", {17, 20, 22, 25})),
            jm("22, two listed threats: the earlier in neighbour order", 22,
               {{22, kOwn.chariot}, {21, kEnemy.elephant}, {26, kEnemy.chariot}})
                .set({{"B4_R12_1", 22}, {"Can_Att2_1", 26}, {"Can_Att14_1", 21}})
                .expect(scan("Che", {18, 21, 23, 26}) + Calls{"Kill_Att_21"}),
            jm("23, an escape the scan records blocks the exchange", 23,
               {{23, kOwn.chariot}, {22, kEnemy.chariot}})
                .set({{"B4_R12_1", 23}})
                .expect(scan("Che", {19, 22, 27}))
                .effect({"RunKill_RC_Che_19", "Can_Run8_1", 19}),
            jm("20, horse in its second slot: the exchange clicks slot 11", 20,
               {{20, kOwn.horse}, {24, kEnemy.horse}})
                .set({{"B5_R13_2", 20}})
                .expect(scan("Ma", {16, 21, 24}) + forced(11))
                .on_att(24),
        });
}

// A ray needs a screen on the adjacent square. When safe, a hit two steps away over a face-up
// screen is recorded with Can_Att_RC, as 13 from 21, while a face-down screen or a farther hit, as
// 8 from 20, goes to Pao_Att. Under threat the hits are recorded whatever their rank, so even the
// soldier on 12 appears. Ray order matters: with a player cannon on 24, the upward hit on 12 ends
// the judgement before the elephant on 22 is reached. A kPaoKill3 mark returns after the escapes,
// so the listed horse on 21 gets no Kill_Att, unlike the same kind of threat on 20.
TEST(LineFiveBlack, Cannon) {
    run_cases(
        Colours::RedOnly,
        {
            jm("20, a player cannon behind on 24: a chariot beyond 16 ends the judgement unrecorded", 20,
               {{20, kOwn.cannon},
                {16, kOwn.advisor},
                {12, kEnemy.chariot},
                {21, kOwn.advisor},
                {22, kEnemy.elephant}})
                .set({{kPlayerCannon1, 24}}),
            jm("20, the same with an advisor there: recorded, then the end", 20,
               {{20, kOwn.cannon},
                {16, kOwn.advisor},
                {12, kEnemy.advisor},
                {21, kOwn.advisor},
                {22, kEnemy.elephant}})
                .set({{kPlayerCannon1, 24}})
                .expect({"Can_Att_RC_12"}),
            jm("20, a player cannon on 16 is the upward screen; 28 behind 24 ends it", 20,
               {{20, kOwn.cannon},
                {16, kEnemy.cannon},
                {8, kEnemy.elephant},
                {24, kOwn.advisor},
                {28, kEnemy.chariot}})
                .set({{kPlayerCannon2, 16}})
                .expect({"Pao_Att_8"}),
            jm("20, the same with an own piece on 28: no hit there, the moves follow", 20,
               {{20, kOwn.cannon},
                {16, kEnemy.cannon},
                {8, kEnemy.elephant},
                {24, kOwn.advisor},
                {28, kOwn.chariot}})
                .set({{kPlayerCannon2, 16}})
                .expect(Calls{"Pao_Att_8"} + each("Pao_Move_", {16, 21, 24})),
            jm("20, threatened by a horse: every hit recorded, face down too; escapes; its capture", 20,
               {{20, kOwn.cannon},
                {21, kEnemy.horse},
                {23, kEnemy.chariot, kDown},
                {16, kOwn.advisor},
                {12, kEnemy.soldier}})
                .set({{"Can_Att5_1", 21}})
                .expect(Calls{"Can_Att_RC_12", "Can_Att_RC_23"} + each("Pao_Run_", {16, 21, 24}) +
                        Calls{"Kill_Att_21"}),
            jm("20, the player's cannon: 12 and the own piece on 8 covered, nothing beyond", 20,
               {{20, kOwn.cannon}, {16, kEnemy.advisor, kDown}, {8, kOwn.horse}, {4, kEnemy.chariot}})
                .set({{kComSide, 1}})
                .expect(covers({12, 8})),
            jm("21, safe: the moves in the order 20, 17, 25, 22", 21, {{21, kOwn.cannon}})
                .expect(each("Pao_Move_", {20, 17, 25, 22})),
            jm("21, near hits over a face-up screen: an advisor recorded, a soldier not", 21,
               {{21, kOwn.cannon},
                {17, kOwn.horse},
                {13, kEnemy.advisor},
                {25, kEnemy.soldier},
                {29, kEnemy.soldier}})
                .expect(Calls{"Can_Att_RC_13"} + each("Pao_Move_", {20, 17, 25, 22})),
            jm("21, a face-down screen hands the near hit to the capture evaluator", 21,
               {{21, kOwn.cannon}, {17, kOwn.horse, kDown}, {13, kEnemy.soldier}})
                .expect(Calls{"Pao_Att_13"} + each("Pao_Move_", {20, 17, 25, 22})),
            jm("22, under a cannon threat: the hits recorded, the escapes, and return", 22,
               {{22, kOwn.cannon},
                {21, kEnemy.horse},
                {20, kEnemy.elephant},
                {18, kOwn.advisor},
                {10, kEnemy.chariot, kDown}})
                .set({{kPaoKill3, 22}, {"Can_Att2_1", 21}})
                .expect(Calls{"Can_Att_RC_10", "Can_Att_RC_20"} + each("Pao_Run_", {18, 21, 23, 26})),
            jm("23, the leftward ray has no cannon behind: a player cannon on 24 stops nothing", 23,
               {{23, kOwn.cannon},
                {22, kOwn.advisor, kDown},
                {21, kEnemy.soldier},
                {27, kOwn.advisor},
                {31, kEnemy.elephant}})
                .set({{kPlayerCannon1, 24}})
                .expect(Calls{"Pao_Att_21", "Can_Att_RC_31"} + each("Pao_Move_", {19, 22, 27})),
        });
}

// Whether an adjacent enemy cannon counts as a threat depends on the square: 20 and 22 answer with
// the escape scan, 21 and 23 stay in the safe branch with its paired options. Under kPaoKill1 the
// soldier's cases expect scans and no forced click, so the line scan does not stop the column
// scan: 21 with a cannon on 23 gives 17, 25 and then 20, 22. A guard drops its own scan alone: on
// 20 the horse on 16 removes the scan of 21, but 16 and 24 remain. The cannon branch is tested
// first, so on 23 the horse listed on 22 is not taken.
TEST(LineFiveBlack, Soldier) {
    run_cases(Colours::RedOnly,
              {
                  jm("20 counts an adjacent enemy cannon: escapes, the listed cannon never taken", 20,
                     {{20, kOwn.soldier}, {24, kEnemy.cannon}})
                      .set({{"Can_Att2_1", 24}})
                      .expect(scan("Bing", {16, 21, 24})),
                  jm("22 counts it too", 22, {{22, kOwn.soldier}, {18, kEnemy.cannon}})
                      .expect(scan("Bing", {18, 21, 23, 26})),
                  jm("21 does not: the option scan, paired", 21, {{21, kOwn.soldier}, {25, kEnemy.cannon}})
                      .expect(pairs("Bing", {17, 20, 22, 25})),
                  jm("23 does not either", 23, {{23, kOwn.soldier}, {19, kEnemy.cannon}})
                      .expect(pairs("Bing", {19, 22, 27})),
                  jm("21, cannon on 23: across 17, 25, then along 20, 22", 21, {{21, kOwn.soldier}})
                      .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                      .expect(scan("Bing", {17, 25}) + scan("Bing", {20, 22})),
                  jm("22, cannon on 20, an own chariot on 23: no across; along 21, 23", 22,
                     {{22, kOwn.soldier}, {23, kOwn.chariot}})
                      .set({{kPaoKill1, 22}, {kPlayerCannon2, 20}})
                      .expect(scan("Bing", {21, 23})),
                  jm("20, cannons on 23 and 28, an own horse on 16: across only", 20,
                     {{20, kOwn.soldier}, {16, kOwn.horse}})
                      .set({{kPaoKill1, 20}, {kPlayerCannon1, 23}, {kPlayerCannon2, 28}})
                      .expect(scan("Bing", {16, 24})),
                  jm("23, an own soldier on the guard square 27 does not guard", 23,
                     {{23, kOwn.soldier}, {27, kOwn.soldier}})
                      .set({{kPaoKill1, 23}})
                      .expect(scan("Bing", {22})),
                  jm("23, under both threats: the cannon's branch, no capture of the listed horse", 23,
                     {{23, kOwn.soldier}, {22, kEnemy.horse}})
                      .set({{kPaoKill1, 23}, {"Can_Att12_1", 22}})
                      .expect(scan("Bing", {22})),
                  jm("21, a listed soldier is taken", 21, {{21, kOwn.soldier}, {20, kEnemy.soldier}})
                      .set({{"Can_Att12_1", 20}})
                      .expect(scan("Bing", {17, 20, 22, 25}) + Calls{"Kill_Att_20"}),
              });
}

}  // namespace
}  // namespace jmtest
