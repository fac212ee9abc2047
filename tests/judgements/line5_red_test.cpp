// The square judgements of the red pieces on board line 5, JM_20_Back..JM_23_Back (the black pieces'
// members are another table's, so no case runs mirrored): the cannon-threat chain of each square,
// the adjacent-threat branch, the cannon and the soldier, and the rows of JM_20_Back (no flip by the
// elephant, chariot and horse), JM_21_Back (the general's and the cannon's move order, the soldier
// fearing a cannon) and JM_23_Back (the soldier fearing a cannon).
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// These cases stop before any branch weighs threats. The computer's banned general on 20 has an
// enemy soldier beside it on 16, a threat in other cases, yet the log line is the whole record.
// The player's general on 22 shows the highlight rule among 18, 21, 23 and 26: a face-down piece
// counts whatever it hides, an empty square counts, but the face-up soldier on 21 is out of a
// general's range and the horse on 23 is its own.
TEST(LineFiveRed, Frame) {
    // A case without expect is a claim too: the member must record nothing. That is the whole
    // point of the last case, where a piece of the other colour stands on 21 next to a soldier
    // that would otherwise threaten it, so a missing colour check would show up as extra calls.
    run_cases(
        Colours::BackOnly,
        {
            jm("the computer's banned general", 20, {{20, kOwn.general}, {16, kEnemy.soldier}})
                .set({{kBan, 20}})
                .expect({"log:電腦被禁手了--JM_20--"})
                .on_players_turn(),
            jm("the player's banned general is highlighted: hidden advisor and empty squares", 22,
               {{22, kOwn.general}, {18, kEnemy.advisor, kDown}, {21, kEnemy.soldier}, {23, kOwn.horse}})
                .set({{kBan, 22}, {kComSide, 1}})
                .expect({"chess18", "chess26"})
                .on_players_turn(),
            jm("a black piece is no red member's", 21, {{21, kEnemy.general}, {17, kOwn.soldier}}),
        });
}

// No kPaoKill key names the square and no neighbour threatens, so each piece gets its plain list
// of captures and moves. The helpers differ in order: option puts all the captures before all the
// moves, while pairs gives the capture and the move of one neighbour before going to the next. The
// general on 21 is spelt out with two each lists because its moves run 20, 17, 25, 22 while its
// captures keep 17, 20, 22, 25, which option cannot express.
TEST(LineFiveRed, SafeBranch) {
    // Order is part of the expected result, so a list must not be sorted for neatness: the cannon
    // on 21 moves in the order 20, 17, 25, 22, the one on 22 in the order 18, 21, 23, 26. The
    // cannon's cases expect no captures because an empty board gives it no screen to jump. The
    // soldiers on 20 and 22 keep their pairs with an enemy cannon beside them; the Soldier test
    // below holds the opposite result for 21 and 23.
    run_cases(Colours::BackOnly,
              {
                  jm("JM_21_Back: the general's captures in order, its moves 20, 17, 25, 22", 21,
                     {{21, kOwn.general}})
                      .expect(each("Jiang_Att_", {17, 20, 22, 25}) + each("Jiang_Move_", {20, 17, 25, 22})),
                  jm("21, the advisor keeps the neighbour order", 21, {{21, kOwn.advisor}})
                      .expect(option("Shi", {17, 20, 22, 25})),
                  jm("21, the horse", 21, {{21, kOwn.horse}}).expect(pairs("Ma", {17, 20, 22, 25})),
                  jm("JM_21_Back: the safe cannon's moves 20, 17, 25, 22", 21, {{21, kOwn.cannon}})
                      .expect(each("Pao_Move_", {20, 17, 25, 22})),
                  jm("20, the general", 20, {{20, kOwn.general}}).expect(option("Jiang", {16, 21, 24})),
                  jm("22, the cannon's moves in neighbour order", 22, {{22, kOwn.cannon}})
                      .expect(each("Pao_Move_", {18, 21, 23, 26})),
                  jm("22, an adjacent cannon is no threat to the soldier", 22,
                     {{22, kOwn.soldier}, {18, kEnemy.cannon}})
                      .expect(pairs("Bing", {18, 21, 23, 26})),
                  jm("20, nor here", 20, {{20, kOwn.soldier}, {21, kEnemy.cannon}})
                      .expect(pairs("Bing", {16, 21, 24})),
                  jm("23, the chariot", 23, {{23, kOwn.chariot}}).expect(option("Che", {19, 22, 27})),
              });
}

// A kPaoKill key naming the square opens this branch, and the player-cannon keys choose the step.
// A cannon on the board line means scanning the column neighbours and then trying the screen
// between the two: on 20 with a cannon on 22, scan 16 and 24, then try 21. A cannon below turns
// this round: with one on 28, scan 21, then try 24. With neither, the threat is taken to come from
// above. A step that is guarded, or whose screen offers no target, hands over to the next, so one
// case may expect two scans; a forced capture or flip ends the chain.
TEST(LineFiveRed, CannonThreatBranch) {
    // The slot keys, such as B2_R10_1 and B2_R10_2, say which of two like pieces stands on the
    // square. They matter twice: they fix the number in forced (3 for the first advisor, 5 for the
    // first elephant, 8 for the first chariot, 10 for the first horse, 7 for the general), and a
    // second-slot advisor or chariot does not turn over a hidden own piece. Guarding depends on
    // both pieces: an own elephant guards the horse on 22 but not the advisor on 23. After an
    // earlier action the scans stay and the forced part drops out.
    run_cases(
        Colours::BackOnly,
        {
            // Square 20: line {22, 23} unguarded; below {28}; else above; no fallback.
            jm("20, cannon on 22: the general turns the hidden horse on 21 over", 20,
               {{20, kOwn.general}, {21, kOwn.horse, kDown}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 22}})
                .expect(scan("Jiang", {16, 24}) + forced(7))
                .on_att(21),
            jm("JM_20_Back: the elephant turns nothing over; the horse on 16 taken", 20,
               {{20, kOwn.elephant}, {21, kOwn.horse, kDown}, {16, kEnemy.horse}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 22}, {"B3_R11_1", 20}})
                .expect(scan("Xiang", {16, 24}) + scan("Xiang", {21}) + forced(5))
                .on_att(16),
            jm("JM_20_Back: the same after an earlier action", 20,
               {{20, kOwn.elephant}, {21, kOwn.horse, kDown}, {16, kEnemy.horse}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 22}, {"B3_R11_1", 20}})
                .expect(scan("Xiang", {16, 24, 21}))
                .after_an_action(),
            jm("20, cannon on 28: the first advisor turns the hidden horse on 24 over", 20,
               {{20, kOwn.advisor}, {24, kOwn.horse, kDown}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 28}, {"B2_R10_1", 20}})
                .expect(scan("Shi", {21}) + forced(3))
                .on_att(24),
            jm("20, the second advisor does not", 20, {{20, kOwn.advisor}, {24, kOwn.horse, kDown}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 28}, {"B2_R10_2", 20}})
                .expect(scan("Shi", {21})),
            jm("JM_20_Back: nor the first chariot", 20, {{20, kOwn.chariot}, {24, kOwn.horse, kDown}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 28}, {"B4_R12_1", 20}})
                .expect(scan("Che", {21})),
            jm("JM_20_Back: nor the first horse", 20, {{20, kOwn.horse}, {16, kOwn.elephant, kDown}})
                .set({{kPaoKill1, 20}, {"B5_R13_1", 20}})
                .expect(scan("Ma", {21})),
            jm("20, the chariot takes a face-up enemy on the screen", 20,
               {{20, kOwn.chariot}, {24, kEnemy.chariot}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 28}, {"B4_R12_1", 20}})
                .expect(scan("Che", {21}) + forced(8))
                .on_att(24),
            // Square 21: line {23} guarded on 20; below {29}; else above; fallback 20.
            jm("21, cannon on 23: the horse on 22", 21, {{21, kOwn.general}, {22, kEnemy.horse}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                .expect(scan("Jiang", {17, 25}) + forced(7))
                .on_att(22),
            jm("21, an own advisor on 20: the line passed over, nothing on 17 nor 20", 21,
               {{21, kOwn.general}, {22, kEnemy.horse}, {20, kOwn.advisor}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                .expect(scan("Jiang", {20, 22})),
            jm("21, a soldier on the screen is out of the general's range", 21,
               {{21, kOwn.general}, {22, kEnemy.soldier}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                .expect(scan("Jiang", {17, 25}) + scan("Jiang", {20, 22})),
            jm("21, the second advisor: no flip on 22, nor anything later", 21,
               {{21, kOwn.advisor}, {22, kOwn.elephant, kDown}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}, {"B2_R10_2", 21}})
                .expect(scan("Shi", {17, 25}) + scan("Shi", {20, 22})),
            jm("21, the first advisor turns 22 over", 21, {{21, kOwn.advisor}, {22, kOwn.elephant, kDown}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}, {"B2_R10_1", 21}})
                .expect(scan("Shi", {17, 25}) + forced(3))
                .on_att(22),
            jm("21, cannon on 29, an own chariot on 17 guards: the fallback 20", 21,
               {{21, kOwn.horse}, {17, kOwn.chariot}, {25, kEnemy.horse}, {20, kEnemy.soldier}})
                .set({{kPaoKill1, 21}, {kPlayerCannon2, 29}, {"B5_R13_1", 21}})
                .expect(forced(10))
                .on_att(20),
            // Square 22: line {20} guarded on 23; below {30}; else above; fallback 23.
            jm("22, cannon on 20: the horse on 21", 22, {{22, kOwn.general}, {21, kEnemy.horse}})
                .set({{kPaoKill1, 22}, {kPlayerCannon1, 20}})
                .expect(scan("Jiang", {18, 26}) + forced(7))
                .on_att(21),
            jm("22, an own advisor on 23: along, nothing on 18 nor 23", 22,
               {{22, kOwn.general}, {21, kEnemy.horse}, {23, kOwn.advisor}})
                .set({{kPaoKill1, 22}, {kPlayerCannon1, 20}})
                .expect(scan("Jiang", {21, 23})),
            jm("22, the second chariot: no flip on 21", 22, {{22, kOwn.chariot}, {21, kOwn.horse, kDown}})
                .set({{kPaoKill1, 22}, {kPlayerCannon1, 20}, {"B4_R12_2", 22}})
                .expect(scan("Che", {18, 26}) + scan("Che", {21, 23})),
            jm("22, the first chariot turns 21 over", 22, {{22, kOwn.chariot}, {21, kOwn.horse, kDown}})
                .set({{kPaoKill1, 22}, {kPlayerCannon1, 20}, {"B4_R12_1", 22}})
                .expect(scan("Che", {18, 26}) + forced(8))
                .on_att(21),
            jm("22, cannon on 30, an own elephant on 18 guards: the cannon on 23 taken", 22,
               {{22, kOwn.horse}, {18, kOwn.elephant}, {26, kEnemy.horse}, {23, kEnemy.cannon}})
                .set({{kPaoKill1, 22}, {kPlayerCannon2, 30}, {"B5_R13_1", 22}})
                .expect(forced(10))
                .on_att(23),
            // Square 23: line {20, 21} unguarded; below {31}; else above; no fallback.
            jm("23, an adjacent soldier and a cannon threat: the cannon-threat branch alone", 23,
               {{23, kOwn.general}, {19, kEnemy.soldier}})
                .set({{kPaoKill2, 23}, {"Can_Att12_1", 19}})
                .expect(scan("Jiang", {22})),
            jm("23, cannons on 20 and 31, an own soldier on 22: on to the cannon below", 23,
               {{23, kOwn.general}, {22, kOwn.soldier}, {27, kEnemy.chariot}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 20}, {kPlayerCannon2, 31}})
                .expect(scan("Jiang", {19, 27}) + scan("Jiang", {22}) + forced(7))
                .on_att(27),
            jm("23, the second advisor: no flip on 22", 23, {{23, kOwn.advisor}, {22, kOwn.horse, kDown}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 21}, {"B2_R10_1", 3}, {"B2_R10_2", 23}})
                .expect(scan("Shi", {19, 27}) + scan("Shi", {22})),
            jm("23, the first advisor turns 22 over", 23, {{23, kOwn.advisor}, {22, kOwn.horse, kDown}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 21}, {"B2_R10_1", 23}})
                .expect(scan("Shi", {19, 27}) + forced(3))
                .on_att(22),
            jm("23, cannon on 31, an own advisor on 19 guards the advisor", 23,
               {{23, kOwn.advisor}, {19, kOwn.advisor}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 31}, {"B2_R10_1", 23}}),
            jm("23, an own elephant there does not", 23, {{23, kOwn.advisor}, {19, kOwn.elephant}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 31}, {"B2_R10_1", 23}})
                .expect(scan("Shi", {22})),
        });
}

// Here the threat comes from a neighbour and no kPaoKill key is set. The member first scans every
// neighbour, then looks for a threatening piece in its capture list, and only without one tries
// the exchange. The first two cases share a board to show this: unlisted, the soldier on 16 is
// passed over, since a general cannot take a soldier, and the chariot on 24 goes with forced(7);
// once Can_Att9_1 holds 16, Kill_Att_16 comes instead and the chariot is left alone.
TEST(LineFiveRed, AdjacentThreatBranch) {
    // The advisor's cases draw the same line for a general, which outranks it. On 21 the exchange
    // refuses the general on 17 and either ends after the scan or takes the soldier on 25. On 22
    // the list entry for 18 wins, so Kill_Att_18 is expected although the soldier on 26 would fit
    // an exchange. The elephant's case is in the second slot and therefore expects 6, not the 5 of
    // the first.
    run_cases(
        Colours::BackOnly,
        {
            jm("20, a soldier threatens the general, the exchange takes the chariot", 20,
               {{20, kOwn.general}, {16, kEnemy.soldier}, {24, kEnemy.chariot}})
                .expect(scan("Jiang", {16, 21, 24}) + forced(7))
                .on_att(24),
            jm("20, the listed soldier taken at once", 20,
               {{20, kOwn.general}, {16, kEnemy.soldier}, {24, kEnemy.chariot}})
                .set({{"Can_Att9_1", 16}})
                .expect(scan("Jiang", {16, 21, 24}) + Calls{"Kill_Att_16"}),
            jm("21, the advisor never takes the general", 21, {{21, kOwn.advisor}, {17, kEnemy.general}})
                .set({{"B2_R10_1", 21}})
                .expect(scan("Shi", {17, 20, 22, 25})),
            jm("21, with a soldier on 25 it takes that", 21,
               {{21, kOwn.advisor}, {17, kEnemy.general}, {25, kEnemy.soldier}})
                .set({{"B2_R10_1", 21}})
                .expect(scan("Shi", {17, 20, 22, 25}) + forced(3))
                .on_att(25),
            jm("22, the listed general taken", 22,
               {{22, kOwn.advisor}, {18, kEnemy.general}, {26, kEnemy.soldier}})
                .set({{"B2_R10_1", 22}, {"Can_Att7_1", 18}})
                .expect(scan("Shi", {18, 21, 23, 26}) + Calls{"Kill_Att_18"}),
            jm("23, second elephant", 23, {{23, kOwn.elephant}, {27, kEnemy.elephant}})
                .set({{"B3_R11_2", 23}})
                .expect(scan("Xiang", {19, 22, 27}) + forced(6))
                .on_att(27),
        });
}

// A cannon takes the first piece beyond exactly one screen, so each case lays out screen and hit
// along a ray: from 20, a screen on 16 and a hit on 12 going up, or 24 and 28 going down. The rear
// rule concerns the neighbour on the far side of the cannon from the ray. If a player's cannon
// stands there, an advisor hit is recorded, a chariot or horse is not, and the judgement ends
// without moves or further rays. On 22, with that cannon on 23, the advisor on 20 is recorded and
// the one on 30 is never reached.
TEST(LineFiveRed, Cannon) {
    // What a hit yields depends on the cannon's own state. Unthreatened, a hit right behind a
    // face-down screen goes to Pao_Att_, while behind a face-up one a chariot is recorded with
    // Can_Att_RC_ and a soldier is not. Threatened by a horse, every hit is recorded, hidden
    // pieces and soldiers included, and Pao_Run_ replaces Pao_Move_. The order on 21 changes with
    // it: escapes run 17, 20, 22, 25, moves 20, 17, 25, 22. For the player's cannon, empty squares
    // past the screen are covers and the first piece is the target: screen 16, cover 12, target 8.
    run_cases(Colours::BackOnly,
              {
                  jm("20, a player's cannon on the rear 24: the advisor on 12, then the end", 20,
                     {{20, kOwn.cannon}, {24, kEnemy.cannon}, {16, kOwn.advisor}, {12, kEnemy.advisor}})
                      .set({{kPlayerCannon1, 24}})
                      .expect({"Can_Att_RC_12"}),
                  jm("20, a chariot there: nothing at all", 20,
                     {{20, kOwn.cannon}, {24, kEnemy.cannon}, {16, kOwn.advisor}, {12, kEnemy.chariot}})
                      .set({{kPlayerCannon1, 24}}),
                  jm("20, the player's cannon on 16 is the screen; the rear rule ends the ray down", 20,
                     {{20, kOwn.cannon},
                      {16, kEnemy.cannon},
                      {12, kEnemy.elephant},
                      {24, kOwn.advisor},
                      {28, kEnemy.advisor}})
                      .set({{kPlayerCannon1, 16}})
                      .expect({"Can_Att_RC_12", "Can_Att_RC_28"}),
                  jm("20, a chariot beyond 24", 20,
                     {{20, kOwn.cannon},
                      {16, kEnemy.cannon},
                      {12, kEnemy.elephant},
                      {24, kOwn.advisor},
                      {28, kEnemy.chariot}})
                      .set({{kPlayerCannon1, 16}})
                      .expect({"Can_Att_RC_12"}),
                  jm("20, a hidden screen on 24", 20,
                     {{20, kOwn.cannon}, {24, kOwn.advisor, kDown}, {28, kEnemy.soldier}})
                      .expect(Calls{"Pao_Att_28"} + each("Pao_Move_", {16, 21, 24})),
                  jm("20, threatened by a horse: every hit recorded, no capture unlisted", 20,
                     {{20, kOwn.cannon},
                      {21, kEnemy.horse},
                      {16, kOwn.advisor, kDown},
                      {12, kEnemy.elephant, kDown},
                      {24, kOwn.advisor},
                      {28, kEnemy.soldier}})
                      .expect(Calls{"Can_Att_RC_12", "Can_Att_RC_28"} + each("Pao_Run_", {16, 21, 24})),
                  jm("20, the player's cannon", 20,
                     {{20, kOwn.cannon}, {16, kOwn.horse, kDown}, {8, kEnemy.chariot}, {22, kOwn.advisor}})
                      .set({{kComSide, 1}})
                      .expect(covers({12}) + target(8) + covers({23})),
                  jm("21, threatened: escapes in neighbour order, then the listed horse", 21,
                     {{21, kOwn.cannon}, {20, kEnemy.horse}})
                      .set({{"Can_Att4_1", 20}})
                      .expect(each("Pao_Run_", {17, 20, 22, 25}) + Calls{"Kill_Att_20"}),
                  jm("21, a player's cannon on the rear 25: an advisor beyond 17", 21,
                     {{21, kOwn.cannon}, {25, kEnemy.cannon}, {17, kOwn.elephant}, {13, kEnemy.advisor}})
                      .set({{kPlayerCannon1, 25}})
                      .expect({"Can_Att_RC_13"}),
                  jm("21, a hidden screen: the capture evaluator for a hidden hit", 21,
                     {{21, kOwn.cannon}, {17, kOwn.elephant, kDown}, {13, kEnemy.soldier, kDown}})
                      .expect(Calls{"Pao_Att_13"} + each("Pao_Move_", {20, 17, 25, 22})),
                  jm("22, the player's cannon on 23, the rear of the board-line ray", 22,
                     {{22, kOwn.cannon},
                      {23, kEnemy.cannon},
                      {21, kOwn.advisor},
                      {20, kEnemy.advisor},
                      {26, kOwn.advisor},
                      {30, kEnemy.advisor}})
                      .set({{kPlayerCannon2, 23}})
                      .expect({"Can_Att_RC_20"}),
                  jm("23, a face-up screen: a soldier not recorded, a chariot is", 23,
                     {{23, kOwn.cannon},
                      {19, kOwn.chariot},
                      {15, kEnemy.chariot},
                      {22, kOwn.advisor},
                      {21, kEnemy.soldier}})
                      .expect(Calls{"Can_Att_RC_15"} + each("Pao_Move_", {19, 22, 27})),
                  jm("23, a player's cannon on the rear 27: a horse on 15 ends it all the same", 23,
                     {{23, kOwn.cannon},
                      {27, kEnemy.cannon},
                      {19, kOwn.advisor},
                      {15, kEnemy.horse},
                      {22, kOwn.advisor},
                      {21, kEnemy.advisor}})
                      .set({{kPlayerCannon1, 27}}),
                  jm("23, the player's cannon selected", 23,
                     {{23, kOwn.cannon}, {19, kOwn.horse, kDown}, {11, kEnemy.elephant, kDown}})
                      .set({{kComSide, 1}})
                      .expect(Calls{"chess22", "chess27"} + covers({15}) + Calls{"chess11"} + target(11))
                      .on_players_turn(),
              });
}

// No soldier case expects a forced exchange: under threat the soldier scans and at most takes a
// listed piece, as with the horse on 21. Under a cannon threat the two directions are judged
// apart, each dropped when an own piece guards it. Unguarded on 21, the scan covers 17 and 25,
// then 20 and 22. A chariot on 25 removes the second pair, an advisor on 23 removes the first pair
// for the soldier on 22, and an own soldier guards nothing.
TEST(LineFiveRed, Soldier) {
    // Both cannons are listed as capturable, 17 for the case on 21 and 22 for the case on 23.
    // Without these entries the missing Kill_Att_ would prove little, since an unlisted piece is
    // not taken anyway; with them the cases show that the soldier leaves a cannon alone even when
    // the list offers it. The entry for 22 is also set in the case on 21, where that square is
    // empty.
    const Keys listed = {{"Can_Att3_1", 17}, {"Can_Att4_1", 22}};
    // Whether a threat was seen shows in the helper: scan is the threatened form, pairs the
    // unthreatened one. The cases on 21 and 23 expect scan beside a cannon, the SafeBranch cases
    // on 20 and 22 expect pairs, so the four squares cannot share one expectation. On 20 with a
    // cannon on 28 even a cannon of its own on 16 guards the column, which leaves nothing to
    // record.
    run_cases(
        Colours::BackOnly,
        {
            jm("JM_21_Back: an adjacent cannon is a threat, never taken", 21,
               {{21, kOwn.soldier}, {17, kEnemy.cannon}})
                .set(listed)
                .expect(scan("Bing", {17, 20, 22, 25})),
            jm("JM_23_Back: the same", 23, {{23, kOwn.soldier}, {22, kEnemy.cannon}})
                .set(listed)
                .expect(scan("Bing", {19, 22, 27})),
            jm("20, cannon on 22, an own horse on 24: across only", 20,
               {{20, kOwn.soldier}, {24, kOwn.horse}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 22}})
                .expect(scan("Bing", {16, 24})),
            jm("20, cannon on 28, an own piece on 16: nothing", 20, {{20, kOwn.soldier}, {16, kOwn.cannon}})
                .set({{kPaoKill1, 20}, {kPlayerCannon1, 28}}),
            jm("21, cannon on 23, unguarded: every scan", 21, {{21, kOwn.soldier}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                .expect(scan("Bing", {17, 25, 20, 22})),
            jm("21, an own soldier on 20 does not guard, an own chariot on 25 does", 21,
               {{21, kOwn.soldier}, {20, kOwn.soldier}, {25, kOwn.chariot}})
                .set({{kPaoKill1, 21}, {kPlayerCannon1, 23}})
                .expect(scan("Bing", {17, 25})),
            jm("22, cannons on 20 and 30, an own advisor on 23", 22, {{22, kOwn.soldier}, {23, kOwn.advisor}})
                .set({{kPaoKill1, 22}, {kPlayerCannon1, 20}, {kPlayerCannon2, 30}})
                .expect(scan("Bing", {21, 23})),
            jm("23, cannon on 21, an own general on 27", 23, {{23, kOwn.soldier}, {27, kOwn.general}})
                .set({{kPaoKill1, 23}, {kPlayerCannon1, 21}})
                .expect(scan("Bing", {19, 27})),
            jm("22, adjacent: the listed horse", 22, {{22, kOwn.soldier}, {21, kEnemy.horse}})
                .set({{"Can_Att8_1", 21}})
                .expect(scan("Bing", {18, 21, 23, 26}) + Calls{"Kill_Att_21"}),
        });
}

}  // namespace
}  // namespace jmtest
