// The judgements of board line 6 built here: squares 24 and 25 in both colours (each case runs as
// written and colour-mirrored) and the red pieces on 26 and 27 (JM_26_Back, JM_27_Back; their cases
// run as written only). Covered: the frame, the option scans, the exclusive cannon-threat branch (the
// line case, or else the cannon above, then the fallback targets), the adjacent-threat branch, the
// cannon's two rays and the soldiers, whose colours differ on 24 and 25.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// A ban ends the judgement only when the banned piece is the computer's. The cannon banned on 26
// has a screen on 25 and an enemy advisor behind it on 24, yet the log line is the whole
// expectation; with kComSide 1 the ban on 25 must not even log. The chariot on 27 shows the
// player's path: the hidden soldier on 23 and the empty 31 are highlighted, the general on 26 is
// not. A case without an expect list demands that no call is recorded at all.
TEST(LineSix, FrameAndSafeBranch) {
    // The board is four squares wide, so the neighbours of n are n-4, n-1, n+1 and n+4, cut at the
    // edges: 24 reaches 20, 25 and 28 but not 23, which ends the line above. The adjacent enemies
    // here are ones the judged piece need not fear. The horse on 27 beside a cannon gets its
    // capture and move tests, while beside a horse in AdjacentThreatBranch it gets the escape
    // scan.
    run_cases({
        jm("24, the computer's banned square: the log line alone", 24,
           {{24, kOwn.horse}, {25, kEnemy.chariot}})
            .set({{kBan, 24}})
            .expect({"log:電腦被禁手了--JM_24--"}),
        jm("25 banned while the piece is the player's: judged (highlight only)", 25,
           {{25, kOwn.advisor}, {21, kEnemy.soldier}})
            .set({{kBan, 25}, {kComSide, 1}}),
        jm("26, banned", 26, {{26, kOwn.cannon}, {25, kOwn.advisor}, {24, kEnemy.advisor}})
            .set({{kBan, 26}})
            .expect({"log:電腦被禁手了--JM_26--"})
            .only(Colours::BackOnly),
        jm("27, banned", 27, {{27, kOwn.general}})
            .set({{kBan, 27}})
            .expect({"log:電腦被禁手了--JM_27--"})
            .only(Colours::BackOnly),
        jm("27, the player's chariot: its targets, not the enemy general", 27,
           {{27, kOwn.chariot}, {23, kEnemy.soldier, kDown}, {26, kEnemy.general}})
            .set({{kComSide, 1}})
            .expect({"chess23", "chess31"})
            .on_players_turn()
            .only(Colours::BackOnly),
        jm("24, general: captures, then moves", 24, {{24, kOwn.general}, {20, kEnemy.advisor}})
            .expect(option("Jiang", {20, 25, 28})),
        jm("25, horse: capture and move of each neighbour", 25, {{25, kOwn.horse}})
            .expect(pairs("Ma", {21, 24, 26, 29})),
        jm("26, elephant", 26, {{26, kOwn.elephant}, {27, kEnemy.chariot}})
            .expect(option("Xiang", {22, 25, 27, 30}))
            .only(Colours::BackOnly),
        jm("27, horse", 27, {{27, kOwn.horse}, {26, kEnemy.cannon}})
            .expect(pairs("Ma", {23, 26, 31}))
            .only(Colours::BackOnly),
    });
}

// kPaoKill2 holds the threatened square, and the player's cannon positions choose the case. A
// cannon two or more squares off on the same line gives the line case: 26 or 27 for square 24, 24
// or 25 for square 27. The piece then escapes across the line, and the neighbour toward the cannon
// is the screen. Without such a cannon the piece escapes along the line and n-4 is the screen.
// Square 25 with cannons on 13 and 27 meets both, and the line case wins: scans of 21 and 29, then
// 26.
TEST(LineSix, CannonThreatBranch) {
    // A guarding own piece stops the scan and the attack on the screen, but the fallback targets
    // are still tried. The general on 25 with its horse on 24 leaves the chariot on 26 alone,
    // refuses 24 and turns over 29. An own advisor guards an advisor, an own elephant does not. A
    // piece in its first slot may turn over a hidden own piece; in its second it wants a face-up
    // enemy, so with 24 hidden the advisor on 25 goes on to 29.
    run_cases({
        jm("24, cannon on 27, 25 empty: across 20, 28; the fallback 28 turned over", 24,
           {{24, kOwn.general}, {26, kEnemy.advisor}, {28, kOwn.horse, kDown}})
            .set({{kPaoKill2, 24}, {kPlayerCannon1, 27}})
            .expect(scan("Jiang", {20, 28}) + forced(7))
            .on_att(28),
        jm("24, the same with nothing on 28: no column case, no action", 24,
           {{24, kOwn.general}, {26, kEnemy.advisor}, {20, kEnemy.chariot}})
            .set({{kPaoKill2, 24}, {kPlayerCannon2, 26}})
            .expect(scan("Jiang", {20, 28})),
        jm("24, column case: an own advisor on 28 guards the advisor, 28 refused", 24,
           {{24, kOwn.advisor}, {28, kOwn.advisor}, {20, kEnemy.advisor}})
            .set({{kPaoKill2, 24}, {"B2_R10_1", 24}}),
        jm("24, an own soldier on 28 guards nothing: along 25, screen 20", 24,
           {{24, kOwn.general}, {28, kOwn.soldier}, {20, kEnemy.horse}})
            .set({{kPaoKill2, 24}})
            .expect(scan("Jiang", {25}) + forced(7))
            .on_att(20),
        jm("24, advisor in its second slot: the hidden own horse on 20 refused, 28 offered too", 24,
           {{24, kOwn.advisor}, {20, kOwn.horse, kDown}, {28, kEnemy.soldier}})
            .set({{kPaoKill2, 24}, {"B2_R10_2", 24}})
            .expect(scan("Shi", {25}) + forced(4))
            .on_att(28),
        jm("24, the same in its first slot: 20 turned over", 24,
           {{24, kOwn.advisor}, {20, kOwn.horse, kDown}, {28, kEnemy.soldier}})
            .set({{kPaoKill2, 24}, {"B2_R10_1", 24}})
            .expect(scan("Shi", {25}) + forced(3))
            .on_att(20),
        jm("25, cannons on 27 and up the column: the line case alone, screen 26", 25,
           {{25, kOwn.chariot}, {26, kEnemy.chariot}})
            .set({{kPaoKill2, 25}, {kPlayerCannon1, 13}, {kPlayerCannon2, 27}, {"B4_R12_1", 25}})
            .expect(scan("Che", {21, 29}) + forced(8))
            .on_att(26),
        jm("25, general, cannon on 27, an own horse on 24: 24 refused, the hidden own elephant on 29 "
           "flipped",
           25, {{25, kOwn.general}, {24, kOwn.horse}, {26, kEnemy.chariot}, {29, kOwn.elephant, kDown}})
            .set({{kPaoKill2, 25}, {kPlayerCannon1, 27}})
            .expect(forced(7))
            .on_att(29),
        jm("25, the same after an earlier action: nothing", 25,
           {{25, kOwn.general}, {24, kOwn.horse}, {26, kEnemy.chariot}, {29, kOwn.elephant, kDown}})
            .set({{kPaoKill2, 25}, {kPlayerCannon1, 27}})
            .after_an_action(),
        jm("25, advisor, an own elephant on 24 does not guard: across, screen 26", 25,
           {{25, kOwn.advisor}, {24, kOwn.elephant}, {26, kEnemy.advisor}})
            .set({{kPaoKill2, 25}, {kPlayerCannon1, 27}, {"B2_R10_1", 25}})
            .expect(scan("Shi", {21, 29}) + forced(3))
            .on_att(26),
        jm("25, second slot, column case: fallbacks 24, 29 for face-up enemies only", 25,
           {{25, kOwn.advisor}, {21, kOwn.horse, kDown}, {24, kOwn.chariot, kDown}, {29, kEnemy.elephant}})
            .set({{kPaoKill2, 25}, {"B2_R10_2", 25}})
            .expect(scan("Shi", {24, 26}) + forced(4))
            .on_att(29),
        jm("25, first slot, column case: the fallback 24 turned over before 29 is tried", 25,
           {{25, kOwn.advisor}, {24, kOwn.chariot, kDown}, {29, kEnemy.elephant}})
            .set({{kPaoKill2, 25}, {"B2_R10_1", 25}})
            .expect(scan("Shi", {24, 26}) + forced(3))
            .on_att(24),
        jm("26, general, cannon on 24, an own horse on 27: no scan, 27 refused, 30 taken", 26,
           {{26, kOwn.general}, {27, kOwn.horse}, {25, kEnemy.chariot}, {30, kEnemy.elephant}})
            .set({{kPaoKill2, 26}, {kPlayerCannon1, 24}})
            .expect(forced(7))
            .on_att(30)
            .only(Colours::BackOnly),
        jm("26, advisor, an own elephant on 27 does not guard: across 22, 30, screen 25", 26,
           {{26, kOwn.advisor}, {27, kOwn.elephant}, {25, kEnemy.soldier}})
            .set({{kPaoKill2, 26}, {kPlayerCannon2, 24}, {"B2_R10_1", 26}})
            .expect(scan("Shi", {22, 30}) + forced(3))
            .on_att(25)
            .only(Colours::BackOnly),
        jm("26, advisor in its second slot, column case: the hidden own horse on 22 refused", 26,
           {{26, kOwn.advisor}, {22, kOwn.horse, kDown}, {27, kOwn.general, kDown}})
            .set({{kPaoKill2, 26}, {"B2_R10_2", 26}})
            .expect(scan("Shi", {25, 27}))
            .only(Colours::BackOnly),
        jm("27, general, cannon on 25, the hidden own horse on 26 turned over", 27,
           {{27, kOwn.general}, {26, kOwn.horse, kDown}})
            .set({{kPaoKill2, 27}, {kPlayerCannon1, 25}})
            .expect(scan("Jiang", {23, 31}) + forced(7))
            .on_att(26)
            .only(Colours::BackOnly),
        jm("27, a hidden own cannon on 26 is no flip: 31 next", 27,
           {{27, kOwn.general}, {26, kOwn.cannon, kDown}, {31, kEnemy.horse}})
            .set({{kPaoKill2, 27}, {kPlayerCannon2, 24}})
            .expect(scan("Jiang", {23, 31}) + forced(7))
            .on_att(31)
            .only(Colours::BackOnly),
        jm("27, advisor in its second slot, column case: along 26, the chariot on 23", 27,
           {{27, kOwn.advisor}, {23, kEnemy.chariot}})
            .set({{kPaoKill2, 27}, {"B2_R10_2", 27}})
            .expect(scan("Shi", {26}) + forced(4))
            .on_att(23)
            .only(Colours::BackOnly),
        jm("27, an own advisor on 31 guards it: nothing", 27,
           {{27, kOwn.advisor}, {23, kEnemy.chariot}, {31, kOwn.advisor}})
            .set({{kPaoKill2, 27}, {"B2_R10_2", 27}})
            .only(Colours::BackOnly),
        jm("27, an own elephant on 31 does not", 27,
           {{27, kOwn.advisor}, {23, kEnemy.chariot}, {31, kOwn.elephant}})
            .set({{kPaoKill2, 27}, {"B2_R10_2", 27}})
            .expect(scan("Shi", {26}) + forced(4))
            .on_att(23)
            .only(Colours::BackOnly),
    });
}

// Three steps follow each other: the escape scan of the neighbours, the immediate capture of a
// threatening piece that a Can_Att key lists, and the forced exchange if the piece has no record
// of its own by then. With Can_Att9_1 at 26 the horse on 27 takes the horse there through
// Kill_Att_26 and no exchange follows; unlisted, but with 27 in B5_R13_1, it exchanges on 26. A
// chariot there is beyond what a horse captures, so the scan stands alone.
TEST(LineSix, AdjacentThreatBranch) {
    // When the scan of 21 writes Can_Run8_1, the chariot on 25 drops its exchange with the chariot
    // on 24, although its slot is set. Among listed threats the position decides, not the number
    // in the key: Can_Att2_1 names 28 and Can_Att13_1 names 25, and 25 is taken because the order
    // is 20, 25, 28. The general needs no slot key; on 26 it passes the soldier on 22, which it
    // cannot capture, and takes the cannon on 30.
    run_cases({
        jm("27, horse beside a listed horse: taken at once", 27, {{27, kOwn.horse}, {26, kEnemy.horse}})
            .set({{"Can_Att9_1", 26}})
            .expect(scan("Ma", {23, 26, 31}) + Calls{"Kill_Att_26"})
            .only(Colours::BackOnly),
        jm("27, unlisted, first slot: the exchange", 27, {{27, kOwn.horse}, {26, kEnemy.horse}})
            .set({{"B5_R13_1", 27}})
            .expect(scan("Ma", {23, 26, 31}) + forced(10))
            .on_att(26)
            .only(Colours::BackOnly),
        jm("27, a chariot beside is out of the horse's range: nothing", 27,
           {{27, kOwn.horse}, {26, kEnemy.chariot}})
            .set({{"B5_R13_1", 27}})
            .expect(scan("Ma", {23, 26, 31}))
            .only(Colours::BackOnly),
        jm("25, chariot: an escape the scan records blocks the exchange", 25,
           {{25, kOwn.chariot}, {24, kEnemy.chariot}})
            .set({{"B4_R12_1", 25}})
            .expect(scan("Che", {21, 24, 26, 29}))
            .effect({"RunKill_RC_Che_21", "Can_Run8_1", 21}),
        jm("24, two listed threats: the earlier in neighbour order", 24,
           {{24, kOwn.elephant}, {25, kEnemy.elephant}, {28, kEnemy.advisor}})
            .set({{"Can_Att2_1", 28}, {"Can_Att13_1", 25}})
            .expect(scan("Xiang", {20, 25, 28}) + Calls{"Kill_Att_25"}),
        jm("26, general: the exchange takes the first in range, never the soldier", 26,
           {{26, kOwn.general}, {22, kEnemy.soldier}, {30, kEnemy.cannon}})
            .expect(scan("Jiang", {22, 25, 27, 30}) + forced(7))
            .on_att(30)
            .only(Colours::BackOnly),
    });
}

// A hit is the first piece beyond a screen, and an unthreatened cannon has two routes for it.
// Right behind a face-up adjacent screen it is recorded directly or dropped: the advisor on 26
// behind 25 is recorded, the soldier on 25 behind 26 is not. With a hidden screen or a gap the
// evaluator gets it: from 24 over 25 the chariot on 27 lies past the empty 26, so Pao_Att_27 is
// expected.
TEST(LineSix, Cannon) {
    // A player's cannon right behind the piece matters on the ray that leads away from it. From 24
    // with that cannon on 28, an upward hit on 12 ends the judgement, while an own chariot on 12
    // is no hit and the other ray and the moves follow. A threatened cannon tests escapes instead
    // of moves. Under kPaoKill2 it then returns with the listed elephant on 21 untouched;
    // threatened by the horse on 27 alone, it goes on to Kill_Att_27.
    run_cases({
        jm("24, a player cannon behind on 28: the first upward hit ends it, an advisor recorded", 24,
           {{24, kOwn.cannon},
            {20, kOwn.advisor},
            {12, kEnemy.advisor},
            {25, kOwn.horse},
            {27, kEnemy.chariot}})
            .set({{kPlayerCannon1, 28}})
            .expect({"Can_Att_RC_12"}),
        jm("24, the same with a chariot: nothing", 24,
           {{24, kOwn.cannon},
            {20, kOwn.advisor},
            {12, kEnemy.chariot},
            {25, kOwn.horse},
            {27, kEnemy.chariot}})
            .set({{kPlayerCannon1, 28}}),
        jm("24, no upward hit: the rightward ray and the moves as usual", 24,
           {{24, kOwn.cannon},
            {20, kOwn.advisor},
            {12, kOwn.chariot},
            {25, kOwn.horse},
            {27, kEnemy.chariot}})
            .set({{kPlayerCannon2, 28}})
            .expect(Calls{"Pao_Att_27"} + each("Pao_Move_", {20, 25, 28})),
        jm("24, face-up screen 20: a hidden enemy on 16 is neither recorded nor evaluated", 24,
           {{24, kOwn.cannon},
            {20, kOwn.advisor},
            {16, kEnemy.chariot, kDown},
            {25, kOwn.horse, kDown},
            {26, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_26"} + each("Pao_Move_", {20, 25, 28})),
        jm("24, far hits go to the capture evaluator", 24,
           {{24, kOwn.cannon},
            {16, kOwn.advisor},
            {0, kEnemy.soldier},
            {25, kOwn.horse},
            {26, kEnemy.advisor}})
            .expect(Calls{"Pao_Att_0", "Can_Att_RC_26"} + each("Pao_Move_", {20, 25, 28})),
        jm("25, a player cannon on 24 beside: no threat; 27 recorded only as an advisor, then the end", 25,
           {{25, kOwn.cannon},
            {24, kEnemy.cannon},
            {21, kOwn.advisor, kDown},
            {17, kEnemy.chariot, kDown},
            {26, kOwn.advisor},
            {27, kEnemy.horse}})
            .set({{kPlayerCannon1, 24}})
            .expect({"Pao_Att_17"}),
        jm("25, threatened under a cannon threat: hits recorded, escapes, return", 25,
           {{25, kOwn.cannon},
            {21, kEnemy.elephant},
            {13, kEnemy.soldier, kDown},
            {26, kOwn.advisor},
            {27, kEnemy.advisor}})
            .set({{kPaoKill2, 25}, {"Can_Att3_1", 21}})
            .expect(Calls{"Can_Att_RC_13", "Can_Att_RC_27"} + each("Pao_Run_", {21, 24, 26, 29})),
        jm("26, threatened by a horse only: escapes, then the listed horse taken", 26,
           {{26, kOwn.cannon}, {27, kEnemy.horse}, {22, kOwn.advisor}, {14, kEnemy.cannon}})
            .set({{"Can_Att11_1", 27}})
            .expect(Calls{"Can_Att_RC_14"} + each("Pao_Run_", {22, 25, 27, 30}) + Calls{"Kill_Att_27"})
            .only(Colours::BackOnly),
        jm("27, the player's cannon: 19 covered, 15 aimed at, nothing beyond", 27,
           {{27, kOwn.cannon},
            {23, kEnemy.advisor, kDown},
            {15, kEnemy.chariot},
            {11, kEnemy.general},
            {26, kOwn.soldier},
            {25, kOwn.advisor},
            {24, kEnemy.elephant}})
            .set({{kComSide, 1}})
            .expect(covers({19}) + target(15) + covers({25}))
            .only(Colours::BackOnly),
        jm("27, face-up screen 26: a soldier on 25 not recorded", 27,
           {{27, kOwn.cannon}, {26, kOwn.advisor}, {25, kEnemy.soldier}})
            .expect(each("Pao_Move_", {23, 26, 31}))
            .only(Colours::BackOnly),
        jm("27, face-down screen 26: to the capture evaluator", 27,
           {{27, kOwn.cannon}, {26, kOwn.advisor, kDown}, {25, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_25"} + each("Pao_Move_", {23, 26, 31}))
            .only(Colours::BackOnly),
        jm("27, 25 empty: the hit on 24 evaluated whatever the screen", 27,
           {{27, kOwn.cannon}, {26, kOwn.advisor}, {24, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_24"} + each("Pao_Move_", {23, 26, 31}))
            .only(Colours::BackOnly),
    });
}

// An enemy cannon beside the soldier separates the members: those that fear it expect the escape
// scan, the others the plain capture and move pairs. JM_24_Red and JM_25_Back scan, JM_24_Back and
// JM_25_Red do not, so one threat test shared by both colours would fail here. Fear does not lead
// to capture: Can_Att2_1 lists the cannon on 25 for JM_24_Red, yet no Kill_Att_25 is expected.
TEST(LineSix, Soldier) {
    // Under a cannon threat the soldier gets the escape scan or nothing; no forced move is
    // expected in these cases. On 27 with a cannon on 24 the enemy horse on the screen 26 is left
    // alone, and 23 and 31 are scanned. An own horse on 24 or an own cannon on 30 guards and
    // cancels the scan, an own soldier on 28 does not. A listed adjacent threat is still taken
    // after the scan, as the soldier on 20 shows.
    run_cases({
        jm("JM_24_Back: an adjacent enemy cannon is no threat", 24, {{24, kOwn.soldier}, {25, kEnemy.cannon}})
            .expect(pairs("Bing", {20, 25, 28}))
            .only(Colours::BackOnly),
        jm("JM_24_Red: it is", 24, {{24, kOwn.soldier}, {25, kEnemy.cannon}})
            .set({{"Can_Att2_1", 25}})
            .expect(scan("Bing", {20, 25, 28}))
            .only(Colours::RedOnly),
        jm("JM_25_Back: it is", 25, {{25, kOwn.soldier}, {26, kEnemy.cannon}})
            .expect(scan("Bing", {21, 24, 26, 29}))
            .only(Colours::BackOnly),
        jm("JM_25_Red: it is not", 25, {{25, kOwn.soldier}, {26, kEnemy.cannon}})
            .expect(pairs("Bing", {21, 24, 26, 29}))
            .only(Colours::RedOnly),
        jm("JM_26_Back: it is not", 26, {{26, kOwn.soldier}, {27, kEnemy.cannon}})
            .expect(pairs("Bing", {22, 25, 27, 30}))
            .only(Colours::BackOnly),
        jm("JM_27_Back: it is", 27, {{27, kOwn.soldier}, {23, kEnemy.cannon}})
            .expect(scan("Bing", {23, 26, 31}))
            .only(Colours::BackOnly),
        jm("25, line case: across 21, 29 only", 25, {{25, kOwn.soldier}})
            .set({{kPaoKill2, 25}, {kPlayerCannon1, 27}})
            .expect(scan("Bing", {21, 29}))
            .only(Colours::BothAnyway),
        jm("25, line case guarded by an own horse on 24: nothing", 25, {{25, kOwn.soldier}, {24, kOwn.horse}})
            .set({{kPaoKill2, 25}, {kPlayerCannon2, 27}})
            .only(Colours::BothAnyway),
        jm("24, column case: along 25; an own soldier on 28 does not guard", 24,
           {{24, kOwn.soldier}, {28, kOwn.soldier}})
            .set({{kPaoKill2, 24}})
            .expect(scan("Bing", {25}))
            .only(Colours::BothAnyway),
        jm("26, column case guarded by an own cannon on 30", 26, {{26, kOwn.soldier}, {30, kOwn.cannon}})
            .set({{kPaoKill2, 26}})
            .only(Colours::BackOnly),
        jm("27, line case: across 23, 31", 27, {{27, kOwn.soldier}, {26, kEnemy.horse}})
            .set({{kPaoKill2, 27}, {kPlayerCannon1, 24}})
            .expect(scan("Bing", {23, 31}))
            .only(Colours::BackOnly),
        jm("24, a listed threatening soldier is taken", 24, {{24, kOwn.soldier}, {20, kEnemy.soldier}})
            .set({{"Can_Att14_1", 20}})
            .expect(scan("Bing", {20, 25, 28}) + Calls{"Kill_Att_20"})
            .only(Colours::BothAnyway),
    });
}

}  // namespace
}  // namespace jmtest
