// Board line 0, squares 0 and 1: the frame, and per square the rows in which a member leaves the
// template or its colour mirror. A case names its colour where the two members differ.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// A forced action that writes no log line.
Calls silent(int slot) {
    // The entries stand in the order the port receives them, because run_one compares the whole
    // trace as one vector. silent(7) is F_Kill, Com_Can_Att7, Com_ON_Bet, which is forced(7)
    // without its second entry, so swapping the two helpers in a case fails it. The square acted
    // on is not among the calls: a case states it apart with on_att, which is checked against
    // "ComOnAtt".
    return {"F_Kill", "Com_Can_Att" + std::to_string(slot), "Com_ON_Bet"};
}

// What is settled before or around the piece's own plan: the ban, whose piece stands on the
// square, and which neighbours become clickable. The fixture starts with the computer on the side
// of kOwn, so setting kComSide to 1 is what turns the kOwn piece into the player's. The ban ends
// the judgement for the computer's piece, while the same ban on the player's piece leaves the
// buttons to be enabled as usual.
TEST(LineZero, Frame) {
    // Each row runs in both colours here. In the mirrored run the piece codes and the value of
    // kComSide change, 1 becoming 2, but kBan holds a square number and stays as written. On the
    // player's turn a face-down neighbour is enabled whatever it hides, as 0 is for the advisor on
    // 1, while a face-up one must be in the piece's range: the soldier on 0 gets no chess04 for
    // the advisor on 4. Square 3 ends its line, so the general there has the neighbours 2 and 7,
    // not 4.
    run_cases({
        jm("banned on 0: the log line alone", 0, {{0, kOwn.chariot}, {1, kEnemy.soldier}})
            .set({{kBan, 0}})
            .expect({"log:電腦被禁手了--JM_0--"}),
        jm("banned on 2, a cannon: no rays", 2, {{2, kOwn.cannon}, {1, kOwn.advisor}, {0, kEnemy.chariot}})
            .set({{kBan, 2}})
            .expect({"log:電腦被禁手了--JM_2--"})
            .only(Colours::BothAnyway),
        jm("the banned square holding the player's piece is judged", 1,
           {{1, kOwn.advisor}, {0, kEnemy.soldier, kDown}, {2, kEnemy.general}})
            .set({{kBan, 1}, {kComSide, 1}})
            .expect({"chess00", "chess05"})
            .on_players_turn()
            .only(Colours::BothAnyway),
        jm("the player's soldier on 0: a hidden general, not an advisor", 0,
           {{0, kOwn.soldier}, {1, kEnemy.general, kDown}, {4, kEnemy.advisor}})
            .set({{kComSide, 1}})
            .expect({"chess01"})
            .on_players_turn()
            .only(Colours::BothAnyway),
        jm("the player's general on 3: empty and in range", 3, {{3, kOwn.general}, {7, kEnemy.soldier}})
            .set({{kComSide, 1}})
            .expect({"chess02"})
            .on_players_turn()
            .only(Colours::BothAnyway),
    });
}

// Square 0 is a corner with the two neighbours 1 and 4, so a threat along one direction leaves a
// single way out. The cases take the branches in turn: a cannon threat read from the keys, a
// threat from a neighbour read from the board, then the soldier, which follows rules of its own.
// Where the two members part, the same board often stands twice with different expectations, once
// BackOnly and once RedOnly; change such a pair together.
TEST(LineZero, SquareZero) {
    // The cannon threat along the line: a kPaoKill entry holding 0 names square 0 as the
    // threatened one, 0 being a square here and not an off value, and the cannon's key puts it on
    // 2, in the same line. Stepping to 1 would stay on that line, so the escape scan expected with
    // these keys is 4 alone. The boards place no cannon on 2; the keys by themselves bring the
    // judgement to this branch.
    const Keys line = {{kPaoKill3, 0}, {kPlayerCannon1, 2}};
    // The same threat down the column: 12 is 0 + 3 * 4, three rows below square 0 on a board four
    // squares wide. The way out is now sideways, so the scan expected is 1 alone, and the capture
    // cases look at 4, the neighbour on the cannon's column.
    const Keys column = {{kPaoKill2, 0}, {kPlayerCannon1, 12}};
    // The number given to forced or silent follows from which key holds the piece's square. With
    // B4_R12_1 at 5 and B4_R12_2 at 0, the chariot on 0 is the second one and the call is
    // Com_Can_Att9; with B4_R12_1 at 0 it is Com_Can_Att8. A case that leaves these keys out or
    // gives them another square tests another slot. The general needs no such key and acts as 7.
    // With cannons on both 3 and 16, which share a line and a column with 0, the line decides: the
    // scan is 4 and the soldier on 1 is taken.
    run_cases({
        // cannon-threat branch
        jm("JM_0_Back's general, line case: across 4, the horse on the screen 1, logged", 0,
           {{0, kOwn.general}, {1, kEnemy.horse}})
            .set(line)
            .expect(scan("Jiang", {4}) + forced(7))
            .on_att(1)
            .only(Colours::BackOnly),
        jm("JM_0_Red's general: no log line", 0, {{0, kOwn.general}, {1, kEnemy.horse}})
            .set(line)
            .expect(scan("Jiang", {4}) + silent(7))
            .on_att(1)
            .only(Colours::RedOnly),
        jm("JM_0_Back's elephant logs, column case", 0, {{0, kOwn.elephant}, {4, kEnemy.soldier}})
            .set(with(column, {{"B3_R11_1", 0}}))
            .expect(scan("Xiang", {1}) + forced(5))
            .on_att(4)
            .only(Colours::BackOnly),
        jm("JM_0_Red's does not", 0, {{0, kOwn.elephant}, {4, kEnemy.soldier}})
            .set(with(column, {{"B3_R11_1", 0}}))
            .expect(scan("Xiang", {1}) + silent(5))
            .on_att(4)
            .only(Colours::RedOnly),
        jm("the second advisor slot turns over a hidden own chariot, silently", 0,
           {{0, kOwn.advisor}, {1, kOwn.chariot, kDown}})
            .set(with(line, {{"B2_R10_2", 0}}))
            .expect(scan("Shi", {4}) + silent(4))
            .on_att(1),
        jm("the second chariot slot turns over a hidden own horse on 4", 0,
           {{0, kOwn.chariot}, {4, kOwn.horse, kDown}})
            .set(with(column, {{"B4_R12_1", 5}, {"B4_R12_2", 0}}))
            .expect(scan("Che", {1}) + silent(9))
            .on_att(4),
        jm("a soldier on the screen is out of the general's range, and there is no fallback", 0,
           {{0, kOwn.general}, {1, kEnemy.soldier}, {4, kEnemy.chariot}})
            .set(line)
            .expect(scan("Jiang", {4}))
            .only(Colours::BothAnyway),
        jm("a general there is out of the chariot's", 0,
           {{0, kOwn.chariot}, {1, kEnemy.general}, {4, kEnemy.soldier}})
            .set(with(line, {{"B4_R12_2", 0}}))
            .expect(scan("Che", {4})),
        jm("cannons on 3 and 16: the line case", 0,
           {{0, kOwn.chariot}, {1, kEnemy.soldier}, {4, kEnemy.soldier}})
            .set({{kPaoKill1, 0}, {kPlayerCannon1, 3}, {kPlayerCannon2, 16}, {"B4_R12_1", 0}})
            .expect(scan("Che", {4}) + silent(8))
            .on_att(1),
        // adjacent-threat branch
        jm("the first capture candidate 1 is taken, not the threatening soldier on 4", 0,
           {{0, kOwn.general}, {4, kEnemy.soldier}, {1, kEnemy.horse}})
            .set({{"Can_Att12_1", 1}})
            .expect(scan("Jiang", {1, 4}) + Calls{"Kill_Att_1"})
            .only(Colours::BothAnyway),
        jm("no occupant test: an empty 1 some slot lists first is taken", 0,
           {{0, kOwn.general}, {4, kEnemy.soldier}})
            .set({{"Can_Att9_1", 1}})
            .expect(scan("Jiang", {1, 4}) + Calls{"Kill_Att_1"})
            .only(Colours::BothAnyway),
        jm("the advisor scans 4, then 1; the exchange passes over the general for the chariot", 0,
           {{0, kOwn.advisor}, {1, kEnemy.general}, {4, kEnemy.chariot}})
            .set({{"B2_R10_1", 0}})
            .expect(scan("Shi", {4, 1}) + forced(3))
            .on_att(4),
        // soldier
        jm("JM_0_Back's soldier: a cannon beside threatens, and a listed 1 is taken", 0,
           {{0, kOwn.soldier}, {1, kEnemy.cannon}})
            .set({{"Can_Att3_1", 1}})
            .expect(scan("Bing", {4, 1}) + Calls{"Kill_Att_1"})
            .only(Colours::BackOnly),
        jm("JM_0_Red's: no threat", 0, {{0, kOwn.soldier}, {1, kEnemy.cannon}})
            .set({{"Can_Att3_1", 1}})
            .expect(option("Bing", {1, 4}))
            .only(Colours::RedOnly),
        jm("JM_0_Red's tests the occupant: the listed general on 1 no, the listed horse on 4 yes", 0,
           {{0, kOwn.soldier}, {1, kEnemy.general}, {4, kEnemy.horse}})
            .set({{"Can_Att5_1", 1}, {"Can_Att6_1", 4}})
            .expect(scan("Bing", {1, 4}) + Calls{"Kill_Att_4"})
            .only(Colours::RedOnly),
        jm("JM_0_Back's takes 1", 0, {{0, kOwn.soldier}, {1, kEnemy.general}, {4, kEnemy.horse}})
            .set({{"Can_Att5_1", 1}, {"Can_Att6_1", 4}})
            .expect(scan("Bing", {4, 1}) + Calls{"Kill_Att_1"})
            .only(Colours::BackOnly),
        jm("soldier, line case: across 4", 0, {{0, kOwn.soldier}})
            .set(line)
            .expect(scan("Bing", {4}))
            .only(Colours::BothAnyway),
        jm("soldier, column case: along 1", 0, {{0, kOwn.soldier}})
            .set(column)
            .expect(scan("Bing", {1}))
            .only(Colours::BothAnyway),
    });
    // F_Kill is already set when the judgement starts. The chariot's slot, the column threat and
    // the hidden horse on 4 would otherwise lead to silent(8) with "ComOnAtt" at 4, much as the
    // second chariot slot gets silent(9) above. The scan of 1 is still expected, so the flag holds
    // back the forced action and not the whole judgement, and "ComOnAtt" must stay at dc::kNone.
    run_cases({jm("a forced action after an earlier action: nothing", 0,
                  {{0, kOwn.chariot}, {4, kOwn.horse, kDown}})
                   .set(with(column, {{"B4_R12_1", 0}}))
                   .expect(scan("Che", {1}))
                   .after_an_action()});
}

// From the corner the cannon looks along 1, 2, 3 and down 4, 8, 12 and on. The first piece met is
// the screen and the next one behind it is the hit, at which the walk stops. A player's cannon
// reports covered squares and targets; the computer's cannon hands its hits to a recorder or to
// the capture evaluator, then tests its moves or escapes. The cases name their colours because the
// near squares 2 and 8 are treated differently by the two members.
TEST(LineZero, SquareZeroCannon) {
    // The move tests come after the captures and are expected for both neighbours even when a
    // screen stands on one of them, as the advisor on 1 does, so the judgement does not look at
    // the occupant before it calls. A threatened cannon makes the Pao_Run_ calls on the same
    // squares instead.
    const Calls moves = each("Pao_Move_", {1, 4});
    // Reach numbers have two digits on this square: reach_cover("02") expects 02 in the log line
    // but P_Can_PT_RC_2 as the call, since the helper converts the text to a number. With a screen
    // on 4 and an own elephant on 16, the covered squares are 8, 12 and 16 itself, and nothing
    // beyond. The last two cases both list 4 in Can_Att_1: the neighbouring chariot's threat ends
    // in Kill_Att_4, whereas under a cannon threat the judgement stops after the escapes and the
    // listed capture is not made.
    run_cases({
        jm("the player's cannon on the player's turn: the hit on 3 enabled, never 2; two digits", 0,
           {{0, kOwn.cannon}, {1, kOwn.advisor, kDown}, {3, kEnemy.chariot}})
            .set({{kComSide, 1}})
            .expect(Calls{"chess04"} + reach_cover("02") + Calls{"chess03"} + reach_target("03"))
            .on_players_turn()
            .only(Colours::BothAnyway),
        jm("on the computer's turn, the records alone", 0,
           {{0, kOwn.cannon}, {1, kOwn.advisor, kDown}, {3, kEnemy.chariot}})
            .set({{kComSide, 1}})
            .expect(reach_cover("02") + reach_target("03"))
            .only(Colours::BothAnyway),
        jm("the column covered up to its own piece", 0,
           {{0, kOwn.cannon}, {4, kOwn.advisor}, {16, kOwn.elephant}})
            .set({{kComSide, 1}})
            .expect(reach_cover("08") + reach_cover("12") + reach_cover("16"))
            .only(Colours::BothAnyway),
        jm("JM_0_Red: a horse behind a face-down screen goes to the capture evaluator", 0,
           {{0, kOwn.cannon}, {1, kOwn.advisor, kDown}, {2, kEnemy.horse}})
            .expect(Calls{"Pao_Att_2"} + moves)
            .only(Colours::RedOnly),
        jm("JM_0_Back: recorded whatever the screen's face", 0,
           {{0, kOwn.cannon}, {1, kOwn.advisor, kDown}, {2, kEnemy.horse}})
            .expect(Calls{"Can_Att_RC_2"} + moves)
            .only(Colours::BackOnly),
        jm("JM_0_Back: a soldier behind the face-down screen 4 is not", 0,
           {{0, kOwn.cannon}, {4, kOwn.advisor, kDown}, {8, kEnemy.soldier}})
            .expect(moves)
            .only(Colours::BackOnly),
        jm("behind a face-up screen, recorded", 0, {{0, kOwn.cannon}, {1, kOwn.advisor}, {2, kEnemy.horse}})
            .expect(Calls{"Can_Att_RC_2"} + moves)
            .only(Colours::BothAnyway),
        jm("a soldier there: nothing, and the walk stops", 0,
           {{0, kOwn.cannon}, {1, kOwn.advisor}, {2, kEnemy.soldier}, {3, kEnemy.chariot}})
            .expect(moves)
            .only(Colours::BothAnyway),
        jm("a hit further out goes to the evaluator", 0,
           {{0, kOwn.cannon}, {4, kOwn.advisor, kDown}, {12, kEnemy.elephant}})
            .expect(Calls{"Pao_Att_12"} + moves)
            .only(Colours::BothAnyway),
        jm("threatened by the chariot on the screen 4: every hit recorded; escapes; the listed chariot", 0,
           {{0, kOwn.cannon}, {4, kEnemy.chariot}, {12, kEnemy.elephant}})
            .set({{"Can_Att_1", 4}})
            .expect(Calls{"Can_Att_RC_12"} + each("Pao_Run_", {1, 4}) + Calls{"Kill_Att_4"})
            .only(Colours::BothAnyway),
        jm("a cannon threat (an entry holding 0): hidden hits too, escapes, the end", 0,
           {{0, kOwn.cannon}, {1, kOwn.advisor}, {2, kEnemy.soldier, kDown}, {4, kEnemy.horse}})
            .set({{kPaoKill4, 0}, {"Can_Att_1", 4}})
            .expect(Calls{"Can_Att_RC_2"} + each("Pao_Run_", {1, 4}))
            .only(Colours::BothAnyway),
    });
}

// Square 1 has three neighbours, 0, 2 and 5. Two of them share its line, which brings in what
// square 0 cannot show: a piece on 0, on the far side from the cannon, may guard the threatened
// piece, or be the fallback target when the screen offers none. A guard that counts usually ends
// the judgement before the scan, hence the cases that expect no calls at all. Whether a piece
// counts depends on the one it guards: an own advisor does for the general, an own soldier does
// not.
TEST(LineZero, SquareOne) {
    // The cannon is on 3 and the screen's place is 2. Square 0 lies on the same line beyond the
    // piece, and a cannon firing over 2 would still reach it once 1 is empty, so the escape scan
    // expected is 5 alone even when 0 is free.
    const Keys line = {{kPaoKill1, 1}, {kPlayerCannon1, 3}};
    // The cannon is on 13, which is 1 + 3 * 4, so 5 and 9 lie between it and the piece and the
    // escapes are 0 and 2. Some boards used with these keys have no screen on 5 or 9 at all: the
    // branch is chosen by the keys, and the board matters for the guards and the targets.
    const Keys column = {{kPaoKill2, 1}, {kPlayerCannon1, 13}};
    // Under a neighbour's threat three orders are at work, and they must not be made alike. The
    // scan runs 5, 0, 2. The immediate capture prefers 0 to 5 whatever the list numbers: Can_Att_1
    // holding 5 and Can_Att2_1 holding 0 give Kill_Att_0. The exchange tries 2, then 5, then 0:
    // with a soldier on 2 and a horse on 5 the chariot takes 2, and without the soldier it takes
    // 5. Targets that are kOwn pieces placed face down are turned over, and which hidden kinds
    // qualify depends on the piece, its slot and the colour.
    run_cases({
        // cannon-threat branch
        jm("general, line case: across 5, the horse on the screen 2", 1,
           {{1, kOwn.general}, {2, kEnemy.horse}})
            .set(line)
            .expect(scan("Jiang", {5}) + forced(7))
            .on_att(2)
            .only(Colours::BothAnyway),
        jm("an own advisor on 0 guards it: nothing", 1,
           {{1, kOwn.general}, {2, kEnemy.horse}, {0, kOwn.advisor}})
            .set(line)
            .only(Colours::BothAnyway),
        jm("an own soldier does not", 1, {{1, kOwn.general}, {2, kEnemy.horse}, {0, kOwn.soldier}})
            .set(line)
            .expect(scan("Jiang", {5}) + forced(7))
            .on_att(2)
            .only(Colours::BothAnyway),
        jm("an own elephant does not guard the advisor", 1,
           {{1, kOwn.advisor}, {2, kEnemy.chariot}, {0, kOwn.elephant}})
            .set(with(line, {{"B2_R10_1", 1}}))
            .expect(scan("Shi", {5}) + forced(3))
            .on_att(2)
            .only(Colours::BothAnyway),
        jm("column case: the second advisor slot turns over the hidden chariot on 5", 1,
           {{1, kOwn.advisor}, {5, kOwn.chariot, kDown}})
            .set(with(column, {{"B2_R10_2", 1}}))
            .expect(scan("Shi", {0, 2}) + forced(4))
            .on_att(5)
            .only(Colours::BothAnyway),
        jm("JM_1_Back's line case falls back on 0 alone", 1,
           {{1, kOwn.advisor}, {2, kOwn.soldier}, {5, kEnemy.horse}})
            .set(with(line, {{"B2_R10_1", 1}}))
            .expect(scan("Shi", {5}))
            .only(Colours::BackOnly),
        jm("JM_1_Red's on 5, then 0", 1, {{1, kOwn.advisor}, {2, kOwn.soldier}, {5, kEnemy.horse}})
            .set(with(line, {{"B2_R10_1", 1}}))
            .expect(scan("Shi", {5}) + forced(3))
            .on_att(5)
            .only(Colours::RedOnly),
        jm("JM_1_Back's horse: no fallback in the line case", 1,
           {{1, kOwn.horse}, {2, kOwn.soldier}, {0, kEnemy.soldier}})
            .set(with(line, {{"B5_R13_1", 1}}))
            .expect(scan("Ma", {5}))
            .only(Colours::BackOnly),
        jm("JM_1_Red's falls back on 0", 1, {{1, kOwn.horse}, {2, kOwn.soldier}, {0, kEnemy.soldier}})
            .set(with(line, {{"B5_R13_1", 1}}))
            .expect(scan("Ma", {5}) + forced(10))
            .on_att(0)
            .only(Colours::RedOnly),
        jm("guarded by an own chariot on 0, JM_1_Back's horse ends at once", 1,
           {{1, kOwn.horse}, {0, kOwn.chariot}, {5, kEnemy.soldier}})
            .set(with(line, {{"B5_R13_1", 1}}))
            .only(Colours::BackOnly),
        jm("JM_1_Red's skips the scan and takes 5", 1,
           {{1, kOwn.horse}, {0, kOwn.chariot}, {5, kEnemy.soldier}})
            .set(with(line, {{"B5_R13_1", 1}}))
            .expect(forced(10))
            .on_att(5)
            .only(Colours::RedOnly),
        jm("cannons on 13 and 3: the line case; JM_1_Back's chariot acts on nothing", 1,
           {{1, kOwn.chariot}, {5, kEnemy.horse}})
            .set({{kPaoKill1, 1}, {kPlayerCannon1, 13}, {kPlayerCannon2, 3}, {"B4_R12_1", 1}})
            .expect(scan("Che", {5}))
            .only(Colours::BackOnly),
        jm("JM_1_Red's takes 5", 1, {{1, kOwn.chariot}, {5, kEnemy.horse}})
            .set({{kPaoKill1, 1}, {kPlayerCannon1, 13}, {kPlayerCannon2, 3}, {"B4_R12_1", 1}})
            .expect(scan("Che", {5}) + forced(8))
            .on_att(5)
            .only(Colours::RedOnly),
        jm("column case: JM_1_Back's first horse slot turns over a hidden advisor on 0", 1,
           {{1, kOwn.horse}, {9, kOwn.soldier}, {0, kOwn.advisor, kDown}})
            .set(with(column, {{"B5_R13_1", 1}}))
            .expect(scan("Ma", {0, 2}) + forced(10))
            .on_att(0)
            .only(Colours::BackOnly),
        jm("JM_1_Red's does not", 1, {{1, kOwn.horse}, {9, kOwn.soldier}, {0, kOwn.advisor, kDown}})
            .set(with(column, {{"B5_R13_1", 1}}))
            .expect(scan("Ma", {0, 2}))
            .only(Colours::RedOnly),
        jm("the second slot does", 1, {{1, kOwn.horse}, {9, kOwn.soldier}, {0, kOwn.advisor, kDown}})
            .set(with(column, {{"B5_R13_2", 1}}))
            .expect(scan("Ma", {0, 2}) + forced(11))
            .on_att(0)
            .only(Colours::BothAnyway),
        jm("the first slot turns over a hidden elephant on 0", 1,
           {{1, kOwn.horse}, {0, kOwn.elephant, kDown}})
            .set(with(column, {{"B5_R13_1", 1}}))
            .expect(scan("Ma", {0, 2}) + forced(10))
            .on_att(0)
            .only(Colours::BothAnyway),
        // adjacent-threat branch
        jm("immediate capture: 0 before 5", 1, {{1, kOwn.chariot}, {0, kEnemy.elephant}, {5, kEnemy.chariot}})
            .set({{"Can_Att_1", 5}, {"Can_Att2_1", 0}})
            .expect(scan("Che", {5, 0, 2}) + Calls{"Kill_Att_0"})
            .only(Colours::BothAnyway),
        jm("the exchange tries 2 first", 1,
           {{1, kOwn.chariot}, {0, kEnemy.chariot}, {5, kEnemy.horse}, {2, kEnemy.soldier}})
            .set({{"B4_R12_1", 1}})
            .expect(scan("Che", {5, 0, 2}) + forced(8))
            .on_att(2)
            .only(Colours::BothAnyway),
        jm("then 5, then 0", 1, {{1, kOwn.chariot}, {0, kEnemy.chariot}, {5, kEnemy.horse}})
            .set({{"B4_R12_1", 1}})
            .expect(scan("Che", {5, 0, 2}) + forced(8))
            .on_att(5)
            .only(Colours::BothAnyway),
        jm("JM_1_Back's elephant turns over the hidden horse on 2", 1,
           {{1, kOwn.elephant}, {0, kEnemy.general}, {2, kOwn.horse, kDown}})
            .set({{"B3_R11_1", 1}})
            .expect(scan("Xiang", {5, 0, 2}) + forced(5))
            .on_att(2)
            .only(Colours::BackOnly),
        jm("JM_1_Red's takes no hidden horse", 1,
           {{1, kOwn.elephant}, {0, kEnemy.general}, {2, kOwn.horse, kDown}})
            .set({{"B3_R11_1", 1}})
            .expect(scan("Xiang", {5, 0, 2}))
            .only(Colours::RedOnly),
        jm("a hidden advisor, by both elephants", 1,
           {{1, kOwn.elephant}, {0, kEnemy.general}, {2, kOwn.advisor, kDown}})
            .set({{"B3_R11_1", 1}})
            .expect(scan("Xiang", {5, 0, 2}) + forced(5))
            .on_att(2)
            .only(Colours::BothAnyway),
        jm("JM_1_Red's chariot: a hidden elephant, not a hidden chariot", 1,
           {{1, kOwn.chariot}, {0, kEnemy.general}, {2, kOwn.chariot, kDown}, {5, kOwn.elephant, kDown}})
            .set({{"B4_R12_1", 1}})
            .expect(scan("Che", {5, 0, 2}) + forced(8))
            .on_att(5)
            .only(Colours::RedOnly),
        jm("JM_1_Back's second advisor slot turns over a hidden horse too", 1,
           {{1, kOwn.advisor}, {0, kEnemy.general}, {2, kOwn.horse, kDown}})
            .set({{"B2_R10_2", 1}})
            .expect(scan("Shi", {5, 0, 2}) + forced(4))
            .on_att(2)
            .only(Colours::BackOnly),
        jm("JM_1_Red's advisor takes face-up pieces only", 1,
           {{1, kOwn.advisor}, {0, kEnemy.general}, {2, kOwn.horse, kDown}})
            .set({{"B2_R10_2", 1}})
            .expect(scan("Shi", {5, 0, 2}))
            .only(Colours::RedOnly),
        jm("JM_1_Back's general takes no hidden piece", 1,
           {{1, kOwn.general}, {2, kEnemy.soldier}, {5, kOwn.chariot, kDown}})
            .expect(scan("Jiang", {5, 0, 2}))
            .only(Colours::BackOnly),
        jm("JM_1_Red's takes the hidden chariot on 5", 1,
           {{1, kOwn.general}, {2, kEnemy.soldier}, {5, kOwn.chariot, kDown}})
            .expect(scan("Jiang", {5, 0, 2}) + forced(7))
            .on_att(5)
            .only(Colours::RedOnly),
        jm("JM_1_Red's first horse slot: no hidden advisor on 0", 1,
           {{1, kOwn.horse}, {5, kEnemy.general}, {0, kOwn.advisor, kDown}})
            .set({{"B5_R13_1", 1}})
            .expect(scan("Ma", {5, 0, 2}))
            .only(Colours::RedOnly),
        jm("a hidden chariot there, yes", 1, {{1, kOwn.horse}, {5, kEnemy.general}, {0, kOwn.chariot, kDown}})
            .set({{"B5_R13_1", 1}})
            .expect(scan("Ma", {5, 0, 2}) + forced(10))
            .on_att(0)
            .only(Colours::RedOnly),
        jm("the second slot takes the advisor", 1,
           {{1, kOwn.horse}, {5, kEnemy.general}, {0, kOwn.advisor, kDown}})
            .set({{"B5_R13_2", 1}})
            .expect(scan("Ma", {5, 0, 2}) + forced(11))
            .on_att(0)
            .only(Colours::RedOnly),
        // soldier
        jm("JM_1_Back's soldier: a cannon beside is no threat", 1, {{1, kOwn.soldier}, {2, kEnemy.cannon}})
            .set({{"Can_Att3_1", 2}})
            .expect(option("Bing", {0, 2, 5}))
            .only(Colours::BackOnly),
        jm("JM_1_Red's: it is; escapes 0, 2, 5 and the cannon is never taken", 1,
           {{1, kOwn.soldier}, {2, kEnemy.cannon}})
            .set({{"Can_Att3_1", 2}})
            .expect(scan("Bing", {0, 2, 5}))
            .only(Colours::RedOnly),
        jm("line case, an own chariot on 0: nothing", 1, {{1, kOwn.soldier}, {0, kOwn.chariot}})
            .set(line)
            .only(Colours::BothAnyway),
        jm("column case: along 0, 2", 1, {{1, kOwn.soldier}, {0, kOwn.chariot}})
            .set(column)
            .expect(scan("Bing", {0, 2}))
            .only(Colours::BothAnyway),
    });
}

// No case here names a colour, so run_cases first checks that both members follow the same plan
// for the cannon on square 1 and reports a failure if they do not. Each board therefore also runs
// with its codes swapped and must give the same calls. If the two plans are ever made to differ,
// these cases have to say which colour they mean.
TEST(LineZero, SquareOneCannon) {
    // Expected after the captures of a cannon under no threat, in the order 0, 2, 5. The first two
    // cases leave them out because a player's cannon on 0 ends the judgement before the move
    // tests, and the threatened cannon gets Pao_Run_ on the same three squares.
    const Calls moves = each("Pao_Move_", {0, 2, 5});
    // With the player's cannon on 0, the chariot on 13 behind the screen 5 shows where the
    // judgement ends: it is a hit in the column, yet no call for it is expected. In the last case
    // the line gives the target 3, a hidden piece counting as one, and the column gives 13 as
    // covered and 17 as the target, since 9 is the screen; 5 lies before the screen and is not
    // reported. The log writes 3 here without a leading zero, unlike on square 0, so the text
    // passed to reach_target matters.
    run_cases({
        jm("a player's cannon on 0: the advisor on 3 recorded, then the end", 1,
           {{1, kOwn.cannon},
            {2, kOwn.advisor},
            {3, kEnemy.advisor},
            {5, kOwn.advisor},
            {13, kEnemy.chariot}})
            .set({{kPlayerCannon1, 0}})
            .expect({"Can_Att_RC_3"}),
        jm("a horse there: nothing, the end just the same", 1,
           {{1, kOwn.cannon}, {2, kOwn.advisor}, {3, kEnemy.horse}, {5, kOwn.advisor}, {13, kEnemy.chariot}})
            .set({{kPlayerCannon1, 0}}),
        jm("a soldier behind a face-up screen: nothing", 1,
           {{1, kOwn.cannon}, {2, kOwn.advisor}, {3, kEnemy.soldier}})
            .expect(moves),
        jm("behind a face-down screen: the evaluator", 1,
           {{1, kOwn.cannon}, {2, kOwn.advisor, kDown}, {3, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_3"} + moves),
        jm("threatened by a horse on 0: a hidden advisor on 3 recorded; escapes", 1,
           {{1, kOwn.cannon}, {0, kEnemy.horse}, {2, kOwn.advisor}, {3, kEnemy.advisor, kDown}})
            .expect(Calls{"Can_Att_RC_3"} + each("Pao_Run_", {0, 2, 5})),
        jm("the player's cannon", 1,
           {{1, kOwn.cannon},
            {2, kOwn.advisor},
            {3, kEnemy.elephant, kDown},
            {9, kOwn.advisor},
            {17, kEnemy.horse}})
            .set({{kComSide, 1}})
            .expect(reach_target("3") + reach_cover("13") + reach_target("17")),
    });
}

}  // namespace
}  // namespace jmtest
