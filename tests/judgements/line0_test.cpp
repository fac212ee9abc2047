// Board line 0, squares 0..3: the frame, and per square the rows in which a member leaves the
// template or its colour mirror. A case names its colour where the two members differ.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Set to 1, it makes the piece on the judged square the player's; rows that leave it out judge the
// computer's piece. Whose turn it is is a separate matter, given by the last argument of on().
constexpr auto kSide = "Com_is_red_or_back";
// Holds the square of one of the player's cannons. Together with a P_Pao_Kill entry naming the
// judged square it brings about the cannon-threat branch; the rows do not list the cannon on the
// board as well.
constexpr auto kCannon1 = "P_B6_R14_1";
// The second cannon's square. Neither key belongs to a direction: square 0 is tested with 3 here
// and 16 there for line and column, square 1 with 3 in this key and 13 in the other, and the line
// case wins both times.
constexpr auto kCannon2 = "P_B6_R14_2";
// For rows whose calls are the same for both members. Some rows pass Colours::Both directly
// instead, a separate enumerator with no short name here.
constexpr Colours kAny = Colours::BothAnyway;
// Binds a row to the Back member alone. The Red member's answer to the same board needs a row of
// its own.
constexpr Colours kBack = Colours::BackOnly;
// The counterpart for the Red member. Many of its rows repeat the board and keys of the kBack row
// just above, so the pair has to be edited together.
constexpr Colours kRed = Colours::RedOnly;

// A forced action that writes no log line.
Calls silent(int slot) {
    // The slot number ends the middle name, so slot 7 gives Com_Can_Att7. Only square 0's table
    // uses this: there the general and the first elephant slot log in JM_0_Back but not in
    // JM_0_Red, while slots 4, 8 and 9 are silent in both. The other squares expect forced()
    // throughout.
    return {"F_Kill", "Com_Can_Att" + std::to_string(slot), "Com_ON_Bet"};
}

// A case with its colours named first, as this line's tables read best.
Case on(Colours colours, std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls,
        int com_on_att = dc::kNone, bool player_turn = false) {
    // The by-value arguments are moved on, so what, board, keys and calls must not be read after
    // this line. The colours go from first place to last. com_on_att is the square a forced action
    // is expected to aim at: each row with forced() or silent() passes one, while rows ending in
    // Kill_Att leave it at kNone because the square is already in the call's name.
    Case c = make_case(std::move(what), n, std::move(board), std::move(keys), std::move(calls), com_on_att,
                       colours);
    // player_turn comes after com_on_att, so a row played on the player's turn has to write out
    // dc::kNone first. The result of on_players_turn is what counts, since c itself is not
    // returned in that case.
    return player_turn ? on_players_turn(c) : c;
}

// Covers what surrounds the judgement of a computer's piece: the ban on a square, and the squares
// enabled when the player's own piece is judged on the player's turn.
TEST(LineZero, Frame) {
    // The ban comes before anything else: on 2 the cannon has a screen on 1 and a piece on 0
    // behind it, yet the log line is the whole result. It stops the computer's piece and not the
    // player's, whose banned square 1 still enables its neighbours. There the hidden 0 and the
    // empty 5 are enabled and the face-up piece on 2 is not. The names carry two digits, so square
    // 5 is chess05.
    run_cases({
        on(Colours::Both, "banned on 0: the log line alone", 0, {{0, oC}, {1, eB}}, {{"Chess_Cant_Move", 0}},
           {"log:電腦被禁手了--JM_0--"}),
        on(kAny, "banned on 2, a cannon: no rays", 2, {{2, oP}, {1, oS}, {0, eC}}, {{"Chess_Cant_Move", 2}},
           {"log:電腦被禁手了--JM_2--"}),
        on(kAny, "the banned square holding the player's piece is judged", 1,
           {{1, oS}, {0, eB, kDown}, {2, eJ}}, {{"Chess_Cant_Move", 1}, {kSide, 1}}, {"chess00", "chess05"},
           dc::kNone, true),
        on(kAny, "the player's soldier on 0: a hidden general, not an advisor", 0,
           {{0, oB}, {1, eJ, kDown}, {4, eS}}, {{kSide, 1}}, {"chess01"}, dc::kNone, true),
        on(kAny, "the player's general on 3: empty and in range", 3, {{3, oJ}, {7, eB}}, {{kSide, 1}},
           {"chess02"}, dc::kNone, true),
    });
}

// Square 0 is a corner with the neighbours 1 and 4. Its two members differ in three ways: whether
// some forced actions are logged, the order in which the soldier scans, and whether the soldier
// looks at what stands on a listed square.
TEST(LineZero, SquareZero) {
    // The cannon on 2 fires over 1 along the line, so 4 is the escape. The entry used is number 3
    // here and number 1 in the two-cannon row, and both lead to the line case.
    const Keys line = {{"P_Pao_Kill_3", 0}, {kCannon1, 2}};
    // 12 is three rows down the same column, with 4 and 8 between. The rows that act put the
    // screen on 4, which is then the target, and the escape is 1.
    const Keys column = {{"P_Pao_Kill_2", 0}, {kCannon1, 12}};
    // The line case has no second target here: with a soldier on 1 the general scans 4 and stops,
    // though a chariot stands there. When cannons threaten along both directions, 3 and 16, the
    // line wins and the scan is 4. In the adjacent branch a listed capture follows the scan and
    // replaces the exchange. It goes by the key alone: with 1 in Can_Att9_1 and nothing on 1,
    // Kill_Att_1 is still expected. JM_0_Red's soldier is the exception, passing over the general
    // listed on 1 for the horse listed on 4, where JM_0_Back's takes 1.
    run_cases({
        // cannon-threat branch
        on(kBack, "JM_0_Back's general, line case: across 4, the horse on the screen 1, logged", 0,
           {{0, oJ}, {1, eM}}, line, scan("Jiang", {4}) + forced(7), 1),
        on(kRed, "JM_0_Red's general: no log line", 0, {{0, oJ}, {1, eM}}, line,
           scan("Jiang", {4}) + silent(7), 1),
        on(kBack, "JM_0_Back's elephant logs, column case", 0, {{0, oX}, {4, eB}},
           with(column, {{"B3_R11_1", 0}}), scan("Xiang", {1}) + forced(5), 4),
        on(kRed, "JM_0_Red's does not", 0, {{0, oX}, {4, eB}}, with(column, {{"B3_R11_1", 0}}),
           scan("Xiang", {1}) + silent(5), 4),
        on(Colours::Both, "the second advisor slot turns over a hidden own chariot, silently", 0,
           {{0, oS}, {1, oC, kDown}}, with(line, {{"B2_R10_2", 0}}), scan("Shi", {4}) + silent(4), 1),
        on(Colours::Both, "the second chariot slot turns over a hidden own horse on 4", 0,
           {{0, oC}, {4, oM, kDown}}, with(column, {{"B4_R12_1", 5}, {"B4_R12_2", 0}}),
           scan("Che", {1}) + silent(9), 4),
        on(kAny, "a soldier on the screen is out of the general's range, and there is no fallback", 0,
           {{0, oJ}, {1, eB}, {4, eC}}, line, scan("Jiang", {4})),
        on(Colours::Both, "a general there is out of the chariot's", 0, {{0, oC}, {1, eJ}, {4, eB}},
           with(line, {{"B4_R12_2", 0}}), scan("Che", {4})),
        on(Colours::Both, "cannons on 3 and 16: the line case", 0, {{0, oC}, {1, eB}, {4, eB}},
           {{"P_Pao_Kill_1", 0}, {kCannon1, 3}, {kCannon2, 16}, {"B4_R12_1", 0}},
           scan("Che", {4}) + silent(8), 1),
        // adjacent-threat branch
        on(kAny, "the first capture candidate 1 is taken, not the threatening soldier on 4", 0,
           {{0, oJ}, {4, eB}, {1, eM}}, {{"Can_Att12_1", 1}}, scan("Jiang", {1, 4}) + Calls{"Kill_Att_1"}),
        on(kAny, "no occupant test: an empty 1 some slot lists first is taken", 0, {{0, oJ}, {4, eB}},
           {{"Can_Att9_1", 1}}, scan("Jiang", {1, 4}) + Calls{"Kill_Att_1"}),
        on(Colours::Both, "the advisor scans 4, then 1; the exchange passes over the general for the chariot",
           0, {{0, oS}, {1, eJ}, {4, eC}}, {{"B2_R10_1", 0}}, scan("Shi", {4, 1}) + forced(3), 4),
        // soldier
        on(kBack, "JM_0_Back's soldier: a cannon beside threatens, and a listed 1 is taken", 0,
           {{0, oB}, {1, eP}}, {{"Can_Att3_1", 1}}, scan("Bing", {4, 1}) + Calls{"Kill_Att_1"}),
        on(kRed, "JM_0_Red's: no threat", 0, {{0, oB}, {1, eP}}, {{"Can_Att3_1", 1}}, option("Bing", {1, 4})),
        on(kRed, "JM_0_Red's tests the occupant: the listed general on 1 no, the listed horse on 4 yes", 0,
           {{0, oB}, {1, eJ}, {4, eM}}, {{"Can_Att5_1", 1}, {"Can_Att6_1", 4}},
           scan("Bing", {1, 4}) + Calls{"Kill_Att_4"}),
        on(kBack, "JM_0_Back's takes 1", 0, {{0, oB}, {1, eJ}, {4, eM}},
           {{"Can_Att5_1", 1}, {"Can_Att6_1", 4}}, scan("Bing", {4, 1}) + Calls{"Kill_Att_1"}),
        on(kAny, "soldier, line case: across 4", 0, {{0, oB}}, line, scan("Bing", {4})),
        on(kAny, "soldier, column case: along 1", 0, {{0, oB}}, column, scan("Bing", {1})),
    });
    // The board repeats the second chariot slot's row above, with a hidden own horse on 4 that
    // would be turned over. Once an action has been taken the scan for escapes still runs, but the
    // forced action after it is held back, so one judgement does not add a second action to an
    // earlier one.
    run_cases(
        {after_an_action(on(Colours::Both, "a forced action after an earlier action: nothing", 0,
                            {{0, oC}, {4, oM, kDown}}, with(column, {{"B4_R12_1", 0}}), scan("Che", {1})))});
}

// The cannon in the corner has two rays, 1 to 3 along the line and 4, 8, 12 and on down the
// column. On each, the first piece met is the screen and the next one the hit.
TEST(LineZero, SquareZeroCannon) {
    // The unthreatened cannon's last calls, placed after the hits in each row. A cannon under
    // threat gets Pao_Run_ for the same two squares.
    const Calls moves = each("Pao_Move_", {1, 4});
    // In the first row 1 is the screen, the empty 2 is covered and 3 is the target; the player's
    // turn adds chess04 for the empty neighbour and chess03 for the hit, but no chess02, since a
    // cannon cannot land short of its hit. An own piece closes a ray as covered, not as a target:
    // 16 behind the screen 4. The last two rows both list the chariot's square 4 in Can_Att_1, but
    // it is captured only under the adjacent threat; under the cannon threat the judgement ends
    // after the escapes.
    run_cases({
        on(kAny, "the player's cannon on the player's turn: the hit on 3 enabled, never 2; two digits", 0,
           {{0, oP}, {1, oS, kDown}, {3, eC}}, {{kSide, 1}},
           Calls{"chess04"} + reach_cover("02") + Calls{"chess03"} + reach_target("03"), dc::kNone, true),
        on(kAny, "on the computer's turn, the records alone", 0, {{0, oP}, {1, oS, kDown}, {3, eC}},
           {{kSide, 1}}, reach_cover("02") + reach_target("03")),
        on(kAny, "the column covered up to its own piece", 0, {{0, oP}, {4, oS}, {16, oX}}, {{kSide, 1}},
           reach_cover("08") + reach_cover("12") + reach_cover("16")),
        on(kRed, "JM_0_Red: a horse behind a face-down screen goes to the capture evaluator", 0,
           {{0, oP}, {1, oS, kDown}, {2, eM}}, {}, Calls{"Pao_Att_2"} + moves),
        on(kBack, "JM_0_Back: recorded whatever the screen's face", 0, {{0, oP}, {1, oS, kDown}, {2, eM}}, {},
           Calls{"Can_Att_RC_2"} + moves),
        on(kBack, "JM_0_Back: a soldier behind the face-down screen 4 is not", 0,
           {{0, oP}, {4, oS, kDown}, {8, eB}}, {}, moves),
        on(kAny, "behind a face-up screen, recorded", 0, {{0, oP}, {1, oS}, {2, eM}}, {},
           Calls{"Can_Att_RC_2"} + moves),
        on(kAny, "a soldier there: nothing, and the walk stops", 0, {{0, oP}, {1, oS}, {2, eB}, {3, eC}}, {},
           moves),
        on(kAny, "a hit further out goes to the evaluator", 0, {{0, oP}, {4, oS, kDown}, {12, eX}}, {},
           Calls{"Pao_Att_12"} + moves),
        on(kAny, "threatened by the chariot on the screen 4: every hit recorded; escapes; the listed chariot",
           0, {{0, oP}, {4, eC}, {12, eX}}, {{"Can_Att_1", 4}},
           Calls{"Can_Att_RC_12"} + each("Pao_Run_", {1, 4}) + Calls{"Kill_Att_4"}),
        on(kAny, "a cannon threat (an entry holding 0): hidden hits too, escapes, the end", 0,
           {{0, oP}, {1, oS}, {2, eB, kDown}, {4, eM}}, {{"P_Pao_Kill_4", 0}, {"Can_Att_1", 4}},
           Calls{"Can_Att_RC_2"} + each("Pao_Run_", {1, 4})),
    });
}

// Square 1 has three neighbours, 0, 2 and 5, and here the two members drift furthest apart: in
// fallbacks, in which hidden pieces they turn over, and in what they do when the piece is guarded.
TEST(LineZero, SquareOne) {
    // With the cannon on 3 the screen is 2 and the escape 5. 0 lies on the far side of the piece,
    // so it is looked at as a possible guard and, for some pieces, as a fallback target.
    const Keys line = {{"P_Pao_Kill_1", 1}, {kCannon1, 3}};
    // Between 13 and 1 lie 5 and 9, and the rows use either as the screen: the hidden chariot on
    // 5, or the soldier on 9 with 5 empty. Both give the escapes 0 and 2.
    const Keys column = {{"P_Pao_Kill_2", 1}, {kCannon1, 13}};
    // The adjacent branch uses three orders that must not be merged: escapes go 5, 0, 2, an
    // immediate capture tries 0 before 5, and the exchange goes 2, 5, 0. With enemies on all three
    // the chariot trades on 2; take 2 away and it trades on 5, though 0 is still occupied. In the
    // line case a guard on 0 ends JM_1_Back's horse with no calls, while JM_1_Red's drops the scan
    // and still acts on 5. Hidden targets depend on the slot as well as the colour: JM_1_Red's
    // first horse slot leaves a hidden advisor on 0 alone and its second turns it over.
    run_cases({
        // cannon-threat branch
        on(kAny, "general, line case: across 5, the horse on the screen 2", 1, {{1, oJ}, {2, eM}}, line,
           scan("Jiang", {5}) + forced(7), 2),
        on(kAny, "an own advisor on 0 guards it: nothing", 1, {{1, oJ}, {2, eM}, {0, oS}}, line, {}),
        on(kAny, "an own soldier does not", 1, {{1, oJ}, {2, eM}, {0, oB}}, line,
           scan("Jiang", {5}) + forced(7), 2),
        on(kAny, "an own elephant does not guard the advisor", 1, {{1, oS}, {2, eC}, {0, oX}},
           with(line, {{"B2_R10_1", 1}}), scan("Shi", {5}) + forced(3), 2),
        on(kAny, "column case: the second advisor slot turns over the hidden chariot on 5", 1,
           {{1, oS}, {5, oC, kDown}}, with(column, {{"B2_R10_2", 1}}), scan("Shi", {0, 2}) + forced(4), 5),
        on(kBack, "JM_1_Back's line case falls back on 0 alone", 1, {{1, oS}, {2, oB}, {5, eM}},
           with(line, {{"B2_R10_1", 1}}), scan("Shi", {5})),
        on(kRed, "JM_1_Red's on 5, then 0", 1, {{1, oS}, {2, oB}, {5, eM}}, with(line, {{"B2_R10_1", 1}}),
           scan("Shi", {5}) + forced(3), 5),
        on(kBack, "JM_1_Back's horse: no fallback in the line case", 1, {{1, oM}, {2, oB}, {0, eB}},
           with(line, {{"B5_R13_1", 1}}), scan("Ma", {5})),
        on(kRed, "JM_1_Red's falls back on 0", 1, {{1, oM}, {2, oB}, {0, eB}}, with(line, {{"B5_R13_1", 1}}),
           scan("Ma", {5}) + forced(10), 0),
        on(kBack, "guarded by an own chariot on 0, JM_1_Back's horse ends at once", 1,
           {{1, oM}, {0, oC}, {5, eB}}, with(line, {{"B5_R13_1", 1}}), {}),
        on(kRed, "JM_1_Red's skips the scan and takes 5", 1, {{1, oM}, {0, oC}, {5, eB}},
           with(line, {{"B5_R13_1", 1}}), forced(10), 5),
        on(kBack, "cannons on 13 and 3: the line case; JM_1_Back's chariot acts on nothing", 1,
           {{1, oC}, {5, eM}}, {{"P_Pao_Kill_1", 1}, {kCannon1, 13}, {kCannon2, 3}, {"B4_R12_1", 1}},
           scan("Che", {5})),
        on(kRed, "JM_1_Red's takes 5", 1, {{1, oC}, {5, eM}},
           {{"P_Pao_Kill_1", 1}, {kCannon1, 13}, {kCannon2, 3}, {"B4_R12_1", 1}},
           scan("Che", {5}) + forced(8), 5),
        on(kBack, "column case: JM_1_Back's first horse slot turns over a hidden advisor on 0", 1,
           {{1, oM}, {9, oB}, {0, oS, kDown}}, with(column, {{"B5_R13_1", 1}}),
           scan("Ma", {0, 2}) + forced(10), 0),
        on(kRed, "JM_1_Red's does not", 1, {{1, oM}, {9, oB}, {0, oS, kDown}},
           with(column, {{"B5_R13_1", 1}}), scan("Ma", {0, 2})),
        on(kAny, "the second slot does", 1, {{1, oM}, {9, oB}, {0, oS, kDown}},
           with(column, {{"B5_R13_2", 1}}), scan("Ma", {0, 2}) + forced(11), 0),
        on(kAny, "the first slot turns over a hidden elephant on 0", 1, {{1, oM}, {0, oX, kDown}},
           with(column, {{"B5_R13_1", 1}}), scan("Ma", {0, 2}) + forced(10), 0),
        // adjacent-threat branch
        on(kAny, "immediate capture: 0 before 5", 1, {{1, oC}, {0, eX}, {5, eC}},
           {{"Can_Att_1", 5}, {"Can_Att2_1", 0}}, scan("Che", {5, 0, 2}) + Calls{"Kill_Att_0"}),
        on(kAny, "the exchange tries 2 first", 1, {{1, oC}, {0, eC}, {5, eM}, {2, eB}}, {{"B4_R12_1", 1}},
           scan("Che", {5, 0, 2}) + forced(8), 2),
        on(kAny, "then 5, then 0", 1, {{1, oC}, {0, eC}, {5, eM}}, {{"B4_R12_1", 1}},
           scan("Che", {5, 0, 2}) + forced(8), 5),
        on(kBack, "JM_1_Back's elephant turns over the hidden horse on 2", 1,
           {{1, oX}, {0, eJ}, {2, oM, kDown}}, {{"B3_R11_1", 1}}, scan("Xiang", {5, 0, 2}) + forced(5), 2),
        on(kRed, "JM_1_Red's takes no hidden horse", 1, {{1, oX}, {0, eJ}, {2, oM, kDown}}, {{"B3_R11_1", 1}},
           scan("Xiang", {5, 0, 2})),
        on(kAny, "a hidden advisor, by both elephants", 1, {{1, oX}, {0, eJ}, {2, oS, kDown}},
           {{"B3_R11_1", 1}}, scan("Xiang", {5, 0, 2}) + forced(5), 2),
        on(kRed, "JM_1_Red's chariot: a hidden elephant, not a hidden chariot", 1,
           {{1, oC}, {0, eJ}, {2, oC, kDown}, {5, oX, kDown}}, {{"B4_R12_1", 1}},
           scan("Che", {5, 0, 2}) + forced(8), 5),
        on(kBack, "JM_1_Back's second advisor slot turns over a hidden horse too", 1,
           {{1, oS}, {0, eJ}, {2, oM, kDown}}, {{"B2_R10_2", 1}}, scan("Shi", {5, 0, 2}) + forced(4), 2),
        on(kRed, "JM_1_Red's advisor takes face-up pieces only", 1, {{1, oS}, {0, eJ}, {2, oM, kDown}},
           {{"B2_R10_2", 1}}, scan("Shi", {5, 0, 2})),
        on(kBack, "JM_1_Back's general takes no hidden piece", 1, {{1, oJ}, {2, eB}, {5, oC, kDown}}, {},
           scan("Jiang", {5, 0, 2})),
        on(kRed, "JM_1_Red's takes the hidden chariot on 5", 1, {{1, oJ}, {2, eB}, {5, oC, kDown}}, {},
           scan("Jiang", {5, 0, 2}) + forced(7), 5),
        on(kRed, "JM_1_Red's first horse slot: no hidden advisor on 0", 1, {{1, oM}, {5, eJ}, {0, oS, kDown}},
           {{"B5_R13_1", 1}}, scan("Ma", {5, 0, 2})),
        on(kRed, "a hidden chariot there, yes", 1, {{1, oM}, {5, eJ}, {0, oC, kDown}}, {{"B5_R13_1", 1}},
           scan("Ma", {5, 0, 2}) + forced(10), 0),
        on(kRed, "the second slot takes the advisor", 1, {{1, oM}, {5, eJ}, {0, oS, kDown}},
           {{"B5_R13_2", 1}}, scan("Ma", {5, 0, 2}) + forced(11), 0),
        // soldier
        on(kBack, "JM_1_Back's soldier: a cannon beside is no threat", 1, {{1, oB}, {2, eP}},
           {{"Can_Att3_1", 2}}, option("Bing", {0, 2, 5})),
        on(kRed, "JM_1_Red's: it is; escapes 0, 2, 5 and the cannon is never taken", 1, {{1, oB}, {2, eP}},
           {{"Can_Att3_1", 2}}, scan("Bing", {0, 2, 5})),
        on(kAny, "line case, an own chariot on 0: nothing", 1, {{1, oB}, {0, oC}}, line, {}),
        on(kAny, "column case: along 0, 2", 1, {{1, oB}, {0, oC}}, column, scan("Bing", {0, 2})),
    });
}

// The rays from 1 run over 2 to 3 and down the column from 5. 0 is the edge, so an enemy there
// threatens the cannon without being a screen.
TEST(LineZero, SquareOneCannon) {
    // One call per neighbour, occupied or not: Pao_Move_2 is expected although 2 holds the screen.
    const Calls moves = each("Pao_Move_", {0, 2, 5});
    // A player's cannon on 0 cuts the judgement short: 5 is a screen and 13 a hit behind it, but
    // only the advisor on 3 is recorded, and a horse in its place is not. An ordinary threat, the
    // horse on 0, records even a hidden hit and goes on to the escapes. In the last row the column
    // screen is 9 rather than 5, which makes 13 covered and 17 the target. The hit on 3 is written
    // with one digit, unlike the "03" of square 0.
    run_cases({
        on(Colours::Both, "a player's cannon on 0: the advisor on 3 recorded, then the end", 1,
           {{1, oP}, {2, oS}, {3, eS}, {5, oS}, {13, eC}}, {{kCannon1, 0}}, {"Can_Att_RC_3"}),
        on(Colours::Both, "a horse there: nothing, the end just the same", 1,
           {{1, oP}, {2, oS}, {3, eM}, {5, oS}, {13, eC}}, {{kCannon1, 0}}, {}),
        on(Colours::Both, "a soldier behind a face-up screen: nothing", 1, {{1, oP}, {2, oS}, {3, eB}}, {},
           moves),
        on(Colours::Both, "behind a face-down screen: the evaluator", 1, {{1, oP}, {2, oS, kDown}, {3, eB}},
           {}, Calls{"Pao_Att_3"} + moves),
        on(Colours::Both, "threatened by a horse on 0: a hidden advisor on 3 recorded; escapes", 1,
           {{1, oP}, {0, eM}, {2, oS}, {3, eS, kDown}}, {},
           Calls{"Can_Att_RC_3"} + each("Pao_Run_", {0, 2, 5})),
        on(Colours::Both, "the player's cannon", 1, {{1, oP}, {2, oS}, {3, eX, kDown}, {9, oS}, {17, eM}},
           {{kSide, 1}}, reach_target("3") + reach_cover("13") + reach_target("17")),
    });
}

// Here the order of escapes tells the members apart: under an adjacent threat JM_2_Back's general,
// advisor and soldier try 6 first, JM_2_Red's general and advisor go 1, 3, 6. The elephant's order
// is common to both.
TEST(LineZero, SquareTwo) {
    // The piece stands on 2 with the cannon at the near end of the line, so 1 is the screen and 3
    // the square behind the piece. An own advisor on 3 makes the judgement end with no call at
    // all.
    const Keys line = {{"P_Pao_Kill_1", 2}, {kCannon1, 0}};
    // A cannon two rows down leaves 6 as the one square between. It is both screen and first
    // target, and 1 and 3 are the escapes.
    const Keys column = {{"P_Pao_Kill_2", 2}, {kCannon1, 10}};
    // Turning over a hidden own piece counts as an action on its square: the first horse slot aims
    // at 1, where its own chariot lies face down. Whether that is allowed changes with slot,
    // colour and piece. On the same column keys JM_2_Back's second advisor slot takes the hidden
    // chariot on 6, JM_2_Red's does not, and the second chariot slot refuses a hidden horse in
    // both. Among the soldier's rows scan marks a threat and option none, so the cannon on 1
    // alarms JM_2_Back alone, and even there the 1 in Can_Att3_1 leads to no Kill_Att_1.
    run_cases({
        // cannon-threat branch
        on(kAny, "general, line case: across 6, the horse on the screen 1", 2, {{2, oJ}, {1, eM}}, line,
           scan("Jiang", {6}) + forced(7), 1),
        on(kAny, "an own advisor on 3 guards it", 2, {{2, oJ}, {1, eM}, {3, oS}}, line, {}),
        on(kAny, "a soldier on the screen: the fallback 3", 2, {{2, oJ}, {1, eB}, {3, eC}}, line,
           scan("Jiang", {6}) + forced(7), 3),
        on(kBack, "column case: JM_2_Back's second advisor slot turns over the hidden chariot on 6", 2,
           {{2, oS}, {6, oC, kDown}}, with(column, {{"B2_R10_2", 2}}), scan("Shi", {1, 3}) + forced(4), 6),
        on(kRed, "JM_2_Red's does not, and 3 holds no enemy", 2, {{2, oS}, {6, oC, kDown}},
           with(column, {{"B2_R10_2", 2}}), scan("Shi", {1, 3})),
        on(kAny, "the second chariot slot does not either", 2, {{2, oC}, {6, oM, kDown}},
           with(column, {{"B4_R12_2", 2}}), scan("Che", {1, 3})),
        on(kAny, "the first horse slot turns over the hidden chariot on the screen 1", 2,
           {{2, oM}, {1, oC, kDown}}, with(line, {{"B5_R13_1", 2}}), scan("Ma", {6}) + forced(10), 1),
        // adjacent-threat branch
        on(kBack, "JM_2_Back's advisor: escapes 6, 1, 3; the exchange turns over the soldier under 1", 2,
           {{2, oS}, {3, eS}, {1, oB, kDown}}, {{"B2_R10_1", 2}}, scan("Shi", {6, 1, 3}) + forced(3), 1),
        on(kBack, "a hidden chariot there is passed over for the advisor on 3", 2,
           {{2, oS}, {3, eS}, {1, oC, kDown}}, {{"B2_R10_1", 2}}, scan("Shi", {6, 1, 3}) + forced(3), 3),
        on(kRed, "JM_2_Red's: escapes 1, 3, 6, face-up targets only", 2, {{2, oS}, {3, eS}, {1, oB, kDown}},
           {{"B2_R10_1", 2}}, scan("Shi", {1, 3, 6}) + forced(3), 3),
        on(kBack, "JM_2_Back's general: escapes 6, 1, 3; the exchange turns over a hidden chariot", 2,
           {{2, oJ}, {1, eB}, {6, oC, kDown}}, {}, scan("Jiang", {6, 1, 3}) + forced(7), 6),
        on(kRed, "JM_2_Red's: 1, 3, 6, and no hidden piece", 2, {{2, oJ}, {1, eB}, {6, oC, kDown}}, {},
           scan("Jiang", {1, 3, 6})),
        on(kAny, "the elephant scans 1, 3, 6", 2, {{2, oX}, {1, eX}}, {}, scan("Xiang", {1, 3, 6})),
        on(kBack, "JM_2_Back's elephant turns over a hidden advisor, not a hidden elephant", 2,
           {{2, oX}, {3, eJ}, {1, oX, kDown}, {6, oS, kDown}}, {{"B3_R11_1", 2}},
           scan("Xiang", {1, 3, 6}) + forced(5), 6),
        // soldier
        on(kBack, "JM_2_Back's soldier: a cannon beside threatens, never taken; escapes 6, 1, 3", 2,
           {{2, oB}, {1, eP}}, {{"Can_Att3_1", 1}}, scan("Bing", {6, 1, 3})),
        on(kRed, "JM_2_Red's: no threat", 2, {{2, oB}, {1, eP}}, {{"Can_Att3_1", 1}},
           option("Bing", {1, 3, 6})),
        on(kAny, "line case, an own cannon on 3: nothing", 2, {{2, oB}, {3, oP}}, line, {}),
    });
}

// Mirrors square 1's cannon: the short ray now runs over 1 to 0. A hit on 0 is where the members
// differ, both in recording it while hidden and in how its number is written.
TEST(LineZero, SquareTwoCannon) {
    // Used where no enemy is beside the cannon and no player's cannon threatens it. The screen's
    // face affects what comes before these calls, not the calls themselves.
    const Calls moves = each("Pao_Move_", {1, 3, 6});
    // Used by the rows with the horse on 3. The threat changes the prefix and not the squares, so
    // 3 is still named though the enemy stands there.
    const Calls runs = each("Pao_Run_", {1, 3, 6});
    // Under threat a hidden piece on 0 is recorded by JM_2_Red and ignored by JM_2_Back; face up,
    // both record it. The soldier rows hang on the screen: face up on 1 the soldier on 0 gives
    // nothing, face down it goes to Pao_Att_0. For the player's cannon the hit on 0 is "00" in one
    // member and "0" in the other, yet an empty 0 is "0" in both, so the two spellings cannot be
    // folded into one rule per member.
    run_cases({
        on(kBack, "JM_2_Back's threatened cannon does not record a hidden 0", 2,
           {{2, oP}, {3, eM}, {1, oS}, {0, eX, kDown}}, {}, runs),
        on(kRed, "JM_2_Red's does", 2, {{2, oP}, {3, eM}, {1, oS}, {0, eX, kDown}}, {},
           Calls{"Can_Att_RC_0"} + runs),
        on(kAny, "a face-up 0 is recorded by both", 2, {{2, oP}, {3, eM}, {1, oS}, {0, eX}}, {},
           Calls{"Can_Att_RC_0"} + runs),
        on(kAny, "a player's cannon on 3: the advisor on 0 recorded, then the end", 2,
           {{2, oP}, {1, oS}, {0, eS}, {6, oS}, {14, eC}}, {{kCannon2, 3}}, {"Can_Att_RC_0"}),
        on(kAny, "a horse there: nothing", 2, {{2, oP}, {1, oS}, {0, eM}, {6, oS}, {14, eC}}, {{kCannon2, 3}},
           {}),
        on(kAny, "a soldier behind a face-up screen: nothing", 2, {{2, oP}, {1, oS}, {0, eB}}, {}, moves),
        on(kAny, "behind a face-down screen: the evaluator", 2, {{2, oP}, {1, oS, kDown}, {0, eB}}, {},
           Calls{"Pao_Att_0"} + moves),
        on(kBack, "the player's cannon: JM_2_Back writes hit 0 as 00", 2,
           {{2, oP}, {1, oS}, {0, eX, kDown}, {10, oS}, {18, eM}}, {{kSide, 1}},
           reach_target("00") + reach_cover("14") + reach_target("18")),
        on(kRed, "JM_2_Red as 0", 2, {{2, oP}, {1, oS}, {0, eX, kDown}, {10, oS}, {18, eM}}, {{kSide, 1}},
           reach_target("0") + reach_cover("14") + reach_target("18")),
        on(kAny, "an empty 0 is covered as 0 by both", 2, {{2, oP}, {1, oS}}, {{kSide, 1}}, reach_cover("0")),
    });
}

// The far corner of the line, with 2 and 7 beside it. Which soldier sees a threat in a cannon
// beside it changes from square to square: the Back member's on 0 and 2, the Red member's on 1 and
// 3, so neither square's rows can be copied to the next.
TEST(LineZero, SquareThree) {
    // The screen is 2 and the piece stands at the end of the line, with no square behind it. The
    // fallback is therefore 7, the same square the scan offers as escape.
    const Keys line = {{"P_Pao_Kill_1", 3}, {kCannon1, 1}};
    // The cannon is three rows below. The row using this places the screen on 7 and expects the
    // escape 2.
    const Keys column = {{"P_Pao_Kill_2", 3}, {kCannon1, 15}};
    // Closing calls of the unthreatened cannon in this corner, 2 before 7.
    const Calls moves = each("Pao_Move_", {2, 7});
    // The general may turn over a hidden own chariot on the screen 2, giving forced(7) aimed at 2.
    // The second advisor slot may not, and as 7 is empty its row ends with the scan; put an enemy
    // chariot on 7 and the slot acts there with forced(4). The row with the cannon on 0 holds the
    // judged square in P_Pao_Kill_4 and still scans 7, as the line case does. For the cannon
    // piece, a soldier on 1 needs a face-down screen on 2 to reach the evaluator, while a soldier
    // on 0 reaches it over a face-up 1.
    run_cases({
        // cannon-threat branch
        on(kAny, "general, line case: across 7, the horse on the screen 2", 3, {{3, oJ}, {2, eM}}, line,
           scan("Jiang", {7}) + forced(7), 2),
        on(kAny, "it turns over a hidden own chariot there", 3, {{3, oJ}, {2, oC, kDown}}, line,
           scan("Jiang", {7}) + forced(7), 2),
        on(kAny, "the second advisor slot does not, and the fallback 7 holds no enemy", 3,
           {{3, oS}, {2, oC, kDown}}, with(line, {{"B2_R10_2", 3}}), scan("Shi", {7})),
        on(kAny, "a soldier on the screen: the fallback 7", 3, {{3, oJ}, {2, eB}, {7, eC}}, line,
           scan("Jiang", {7}) + forced(7), 7),
        on(kAny, "a cannon on 0 takes the line case too; the second slot falls back on 7", 3,
           {{3, oS}, {7, eC}}, {{"P_Pao_Kill_4", 3}, {kCannon2, 0}, {"B2_R10_2", 3}},
           scan("Shi", {7}) + forced(4), 7),
        on(kAny, "column case: along 2; 7 hides an enemy, and 2 is never tried", 3,
           {{3, oJ}, {7, eM, kDown}, {2, eM}}, column, scan("Jiang", {2})),
        // adjacent-threat branch
        on(kBack, "JM_3_Back's general scans 7, then 2", 3, {{3, oJ}, {2, eB}}, {}, scan("Jiang", {7, 2})),
        on(kRed, "JM_3_Red's 2, then 7", 3, {{3, oJ}, {2, eB}}, {}, scan("Jiang", {2, 7})),
        on(kBack, "JM_3_Back's elephant too", 3, {{3, oX}, {7, eX}}, {}, scan("Xiang", {7, 2})),
        on(Colours::Both, "the chariot scans 2, then 7", 3, {{3, oC}, {7, eC}}, {{"B4_R12_1", 3}},
           scan("Che", {2, 7}) + forced(8), 7),
        on(Colours::Both, "immediate capture: 2 before 7", 3, {{3, oM}, {2, eM}, {7, eX}},
           {{"Can_Att_1", 7}, {"Can_Att10_1", 2}}, scan("Ma", {2, 7}) + Calls{"Kill_Att_2"}),
        // soldier
        on(kRed, "JM_3_Red's soldier: a cannon beside threatens, never taken", 3, {{3, oB}, {2, eP}},
           {{"Can_Att3_1", 2}}, scan("Bing", {2, 7})),
        on(kBack, "JM_3_Back's: no threat", 3, {{3, oB}, {2, eP}}, {{"Can_Att3_1", 2}},
           option("Bing", {2, 7})),
        // cannon
        on(Colours::Both, "a soldier on 1 behind a face-down screen 2: the evaluator", 3,
           {{3, oP}, {2, oS, kDown}, {1, eB}}, {}, Calls{"Pao_Att_1"} + moves),
        on(Colours::Both, "behind a face-up one: nothing", 3, {{3, oP}, {2, oS}, {1, eB}}, {}, moves),
        on(Colours::Both, "on 0 behind the screen 1: the evaluator whatever the face", 3,
           {{3, oP}, {1, oS}, {0, eB}}, {}, Calls{"Pao_Att_0"} + moves),
        on(Colours::Both, "the player's cannon", 3, {{3, oP}, {11, oS}, {19, eM}}, {{kSide, 1}},
           reach_cover("15") + reach_target("19")),
    });
}

}  // namespace
}  // namespace jmtest
