// The square judgements of board line 7 (28..31, the short side at the bottom): the neighbour order
// 24, 29 / 30, 25, 28 / 29, 26, 31 / 27, 30 of the stepping kinds and the soldier, their forced
// exchange in ascending order, the cannon-threat branch of a cannon on the line or up the column, the
// cannon's rays up the column and along the line, and the members that deviate.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kBan = "Chess_Cant_Move";
constexpr auto kKill = "P_Pao_Kill_1";
constexpr auto kCannon1 = "P_B6_R14_1";
constexpr auto kCannon2 = "P_B6_R14_2";

Case on_player_turn(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls,
                    Colours colours = Colours::Both) {
    return {std::move(what), n,      std::move(board), std::move(keys), std::move(calls), dc::kNone, {}, true,
            false,           colours};
}

// Every neighbour of the judged piece that is empty or holds an enemy it takes, face-down ones by
// the code they hide.
TEST(LineSeven, TargetHighlight) {
    const Keys player = {{kSide, 1}};
    run_cases({
        on_player_turn("general: a hidden advisor yes, a soldier and an own piece no", 30,
                       {{30, oJ}, {29, eB}, {26, eS, kDown}, {31, oM}}, player, {"chess26"}),
        on_player_turn("advisor: a hidden elephant yes, a hidden general and an own piece no", 29,
                       {{29, oS}, {30, eX, kDown}, {25, eJ, kDown}, {28, oM}}, player, {"chess30"}),
        on_player_turn("elephant: a hidden soldier yes, a hidden advisor and an own piece no", 29,
                       {{29, oX}, {30, eB, kDown}, {25, eS, kDown}, {28, oC, kDown}}, player, {"chess30"}),
        on_player_turn("chariot: a hidden soldier yes, a hidden elephant no", 31,
                       {{31, oC}, {30, eB, kDown}, {27, eX, kDown}}, player, {"chess30"}),
        on_player_turn("horse: a hidden cannon and an empty square yes, a chariot no", 28,
                       {{28, oM}, {24, eP, kDown}, {29, eC}}, player, {"chess24"}),
        on_player_turn("soldier: a hidden general and an empty square yes, an advisor no", 29,
                       {{29, oB}, {25, eJ, kDown}, {30, eS}}, player, {"chess25", "chess28"},
                       Colours::BothAnyway),
        on_player_turn("an enemy code on n: nothing", 28, {{28, eJ}, {24, oB}}, player, {}),
        on_player_turn("the computer's banned piece: the log line, not even the highlight", 29,
                       {{29, oJ}, {25, eS}}, {{kBan, 29}}, {"log:電腦被禁手了--JM_29--"}),
        on_player_turn("the banned square holding the player's piece is judged", 31, {{31, oJ}},
                       {{kBan, 31}, {kSide, 1}}, {"chess27", "chess30"}),
        jm("the player's general on the computer's turn: nothing", 31, {{31, oJ}, {27, eB}}).set(player),
    });
}

TEST(LineSeven, SafeBranch) {
    run_cases({
        jm("general on 29: captures, then moves, ascending", 29, {{29, oJ}})
            .expect(option("Jiang", {25, 28, 30})),
        jm("JM_30: the general's captures in neighbour order, its moves ascending", 30, {{30, oJ}, {26, eS}})
            .expect(each("Jiang_Att_", {29, 26, 31}) + each("Jiang_Move_", {26, 29, 31})),
        jm("general on 28, an advisor beside is no threat", 28, {{28, oJ}, {24, eS}})
            .expect(option("Jiang", {24, 29})),
        jm("general on 31, a hidden soldier beside is no threat", 31, {{31, oJ}, {27, eB, kDown}})
            .expect(option("Jiang", {27, 30})),
        jm("advisor on 29, a chariot beside is no threat", 29, {{29, oS}, {30, eC}})
            .expect(option("Shi", {30, 25, 28})),
        jm("elephant on 30, a chariot beside is no threat", 30, {{30, oX}, {29, eC}})
            .expect(option("Xiang", {29, 26, 31})),
        jm("chariot on 31, a cannon and a soldier beside are no threat", 31, {{31, oC}, {27, eP}, {30, eB}})
            .expect(option("Che", {27, 30})),
        jm("horse on 29: capture and move of each neighbour; a hidden chariot is no threat", 29,
           {{29, oM}, {30, eC, kDown}, {25, eJ, kDown}})
            .expect(pairs("Ma", {30, 25, 28})),
        jm("horse on 28", 28, {{28, oM}}).expect(pairs("Ma", {24, 29})),
    });
}

// Line case: a player's cannon two or more squares along the line (guard on the far side, escape
// across to n-4, screen the line neighbour toward it); else the column case (escape along the line,
// screen n-4). On 29 and 30 the corner neighbour is the fallback target.
TEST(LineSeven, CannonThreatBranch) {
    run_cases({
        jm("the cannon threat wins over an adjacent soldier; a soldier is out of the general's range", 29,
           {{29, oJ}, {28, eB}})
            .set({{"P_Pao_Kill_2", 29}})
            .expect(scan("Jiang", {30, 28})),
        jm("line case, an own chariot on 28 guards the general: nothing at all", 29,
           {{29, oJ}, {28, oC}, {30, eM}})
            .set({{kKill, 29}, {kCannon1, 31}}),
        jm("an own soldier on 28 does not guard: escape across to 25, the horse on 30 taken", 29,
           {{29, oJ}, {28, oB}, {30, eM}})
            .set({{kKill, 29}, {kCannon1, 31}})
            .expect(scan("Jiang", {25}) + forced(7))
            .on_att(30),
        jm("a hidden own horse on the screen is turned over", 29, {{29, oJ}, {30, oM, kDown}})
            .set({{kKill, 29}, {kCannon2, 31}})
            .expect(scan("Jiang", {25}) + forced(7))
            .on_att(30),
        jm("a hidden own cannon there is no flip: the fallback 28", 29, {{29, oJ}, {30, oP, kDown}, {28, eS}})
            .set({{kKill, 29}, {kCannon1, 31}})
            .expect(scan("Jiang", {25}) + forced(7))
            .on_att(28),
        jm("column case (cannon on 9): escape to 30, then 28; screen 25 empty, fallback 28", 29,
           {{29, oJ}, {28, eX}})
            .set({{kKill, 29}, {kCannon1, 9}})
            .expect(scan("Jiang", {30, 28}) + forced(7))
            .on_att(28),
        jm("column case: the screen 25 before the fallback", 29, {{29, oJ}, {25, eC}, {28, eX}})
            .set({{kKill, 29}})
            .expect(scan("Jiang", {30, 28}) + forced(7))
            .on_att(25),
        jm("another cannon on 31 makes it the line case all the same", 29, {{29, oC}, {25, eM}, {28, eB}})
            .set({{kKill, 29}, {kCannon1, 13}, {kCannon2, 31}, {"B4_R12_1", 29}})
            .expect(scan("Che", {25}) + forced(8))
            .on_att(28),
        jm("square 30, cannon on 28: the guard on 31", 30, {{30, oJ}, {31, oS}, {29, eC}})
            .set({{kKill, 30}, {kCannon1, 28}}),
        jm("square 30, cannon on 28: across 26, screen 29", 30, {{30, oJ}, {29, eC}})
            .set({{kKill, 30}, {kCannon2, 28}})
            .expect(scan("Jiang", {26}) + forced(7))
            .on_att(29),
        jm("square 30, column case: along 29, then 31; fallback 31", 30, {{30, oX}, {31, eB}})
            .set({{kKill, 30}, {"B3_R11_1", 30}})
            .expect(scan("Xiang", {29, 31}) + forced(5))
            .on_att(31),
        jm("corner 28, cannon on 31 behind a screen on 30: only 29 tried, no fallback", 28,
           {{28, oJ}, {24, eM}, {30, eM}})
            .set({{kKill, 28}, {kCannon1, 31}})
            .expect(scan("Jiang", {24})),
        jm("corner 28, cannon right behind 29: the same line case", 28, {{28, oS}, {29, eM}})
            .set({{kKill, 28}, {kCannon2, 30}, {"B2_R10_1", 28}})
            .expect(scan("Shi", {24}) + forced(3))
            .on_att(29),
        jm("corner 31, column case: along 30, screen 27", 31, {{31, oJ}, {27, eC}})
            .set({{kKill, 31}})
            .expect(scan("Jiang", {30}) + forced(7))
            .on_att(27),
        jm("corner 31, second slot: a face-up screen fits", 31, {{31, oX}, {27, eX}})
            .set({{kKill, 31}, {"B3_R11_2", 31}})
            .expect(scan("Xiang", {30}) + forced(6))
            .on_att(27),
        jm("advisor: an own advisor on 28 guards", 29, {{29, oS}, {28, oS}, {30, eM}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B2_R10_1", 29}}),
        jm("advisor: an own elephant on 28 does not", 29, {{29, oS}, {28, oX}, {30, eM}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B2_R10_1", 29}})
            .expect(scan("Shi", {25}) + forced(3))
            .on_att(30),
        jm("advisor on 30: an own advisor on 31 guards", 30, {{30, oS}, {31, oS}, {29, eM}})
            .set({{kKill, 30}, {kCannon1, 28}, {"B2_R10_1", 30}}),
        jm("elephant, chariot, horse: any own piece but a soldier guards (elephant)", 29,
           {{29, oX}, {28, oC}, {30, eM}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B3_R11_1", 29}}),
        jm("(chariot)", 29, {{29, oC}, {28, oP}, {30, eM}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B4_R12_1", 29}}),
        jm("(horse)", 29, {{29, oM}, {28, oX}, {30, eB}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B5_R13_1", 29}}),
        jm("horse: an own soldier on 28 does not guard", 29, {{29, oM}, {28, oB}, {30, eB}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B5_R13_1", 29}})
            .expect(scan("Ma", {25}) + forced(10))
            .on_att(30),
        jm("first slot: a hidden own chariot on the screen is turned over", 29,
           {{29, oM}, {30, oC, kDown}, {28, eB}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B5_R13_1", 29}})
            .expect(scan("Ma", {25}) + forced(10))
            .on_att(30),
        jm("second slot: no flip, the fallback 28 instead", 29, {{29, oM}, {30, oC, kDown}, {28, eB}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B5_R13_2", 29}})
            .expect(scan("Ma", {25}) + forced(11))
            .on_att(28),
        jm("second slot, nothing on the fallback: no action", 29, {{29, oS}, {30, oM, kDown}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B2_R10_2", 29}})
            .expect(scan("Shi", {25})),
        jm("a hidden own cannon or soldier fits neither slot", 29,
           {{29, oX}, {30, oP, kDown}, {28, oB, kDown}})
            .set({{kKill, 29}, {kCannon1, 31}, {"B3_R11_1", 29}})
            .expect(scan("Xiang", {25})),
        jm("a listed neighbour under a cannon threat is not taken; the screen 25 is", 29,
           {{29, oM}, {30, eC}, {25, eB}})
            .set({{kKill, 29}, {"Can_Att8_1", 30}, {"B5_R13_1", 29}})
            .expect(scan("Ma", {30, 28}) + forced(10))
            .on_att(25),
        jm("a piece in neither slot: the scan, then the return", 29, {{29, oC}, {25, eM}})
            .set({{kKill, 29}})
            .expect(scan("Che", {30, 28})),
        jm("an action already this turn: no write, no log, no click", 29, {{29, oJ}, {30, oM, kDown}})
            .set({{kKill, 29}, {kCannon1, 31}})
            .expect(scan("Jiang", {25}))
            .after_an_action(),
    });
}

// The escape scan and the immediate capture in the neighbour order, the forced exchange ascending.
TEST(LineSeven, AdjacentThreatBranch) {
    run_cases({
        jm("general on 29: the exchange takes 25, though 30 comes first in the scan", 29,
           {{29, oJ}, {28, eB}, {30, eC}, {25, eM}})
            .expect(scan("Jiang", {30, 25, 28}) + forced(7))
            .on_att(25),
        jm("general on 30: a soldier on 29 listed by slot 12 is taken at once", 30, {{30, oJ}, {29, eB}})
            .set({{"Can_Att12_1", 29}})
            .expect(scan("Jiang", {29, 26, 31}) + Calls{"Kill_Att_29"}),
        jm("both threats listed: 30 before 25", 29, {{29, oJ}, {30, eB}, {25, eJ}})
            .set({{"Can_Att3_1", 25}, {"Can_Att9_1", 30}})
            .expect(scan("Jiang", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        jm("only 25 listed", 29, {{29, oM}, {30, eC}, {25, eX}})
            .set({{"Can_Att2_1", 25}, {"B5_R13_1", 29}})
            .expect(scan("Ma", {30, 25, 28}) + Calls{"Kill_Att_25"}),
        jm("a capture of its own blocks the general's exchange", 29, {{29, oJ}, {28, eB}, {30, eC}})
            .set({{"Can_Att7_1", 30}})
            .expect(scan("Jiang", {30, 25, 28})),
        jm("general on 30: the exchange takes 26 first", 30, {{30, oJ}, {31, eB}, {29, eM}, {26, eX}})
            .expect(scan("Jiang", {29, 26, 31}) + forced(7))
            .on_att(26),
        jm("advisor: a threatening general is no target, the soldier on 25 is", 29,
           {{29, oS}, {28, eJ}, {30, eB}, {25, eB}})
            .set({{"B2_R10_1", 29}})
            .expect(scan("Shi", {30, 25, 28}) + forced(3))
            .on_att(25),
        jm("second slot", 29, {{29, oS}, {28, eJ}, {30, eB}, {25, eB}})
            .set({{"B2_R10_2", 29}})
            .expect(scan("Shi", {30, 25, 28}) + forced(4))
            .on_att(25),
        jm("a listed elephant is no immediate capture for the advisor; the unlisted advisor exchanged", 29,
           {{29, oS}, {30, eX}, {28, eS}})
            .set({{"Can_Att7_1", 30}, {"B2_R10_1", 29}})
            .expect(scan("Shi", {30, 25, 28}) + forced(3))
            .on_att(28),
        jm("an advisor listed by another slot is taken at once", 29, {{29, oS}, {30, eS}})
            .set({{"Can_Att12_1", 30}, {"B2_R10_1", 29}})
            .expect(scan("Shi", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        jm("an escape the scan records blocks the exchange", 29, {{29, oS}, {28, eS}, {25, eB}})
            .set({{"B2_R10_1", 29}})
            .expect(scan("Shi", {30, 25, 28}))
            .effect({"RunKill_RC_Shi_30", "Can_Run3_1", 30}),
        jm("elephant: the horse on 25 before the chariot on 30", 29, {{29, oX}, {28, eS}, {30, eC}, {25, eM}})
            .set({{"B3_R11_1", 29}})
            .expect(scan("Xiang", {30, 25, 28}) + forced(5))
            .on_att(25),
        jm("elephant: an advisor listed by the general is taken, without a slot of its own", 29,
           {{29, oX}, {30, eS}})
            .set({{"Can_Att7_1", 30}})
            .expect(scan("Xiang", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        jm("elephant: a listed chariot is not; the exchange passes the advisor and takes it", 29,
           {{29, oX}, {30, eC}, {28, eS}})
            .set({{"Can_Att7_1", 30}, {"B3_R11_1", 29}})
            .expect(scan("Xiang", {30, 25, 28}) + forced(5))
            .on_att(30),
        jm("elephant threatened by a general and an advisor alone: nothing in range", 29,
           {{29, oX}, {28, eJ}, {30, eS}})
            .set({{"B3_R11_1", 29}})
            .expect(scan("Xiang", {30, 25, 28})),
        jm("chariot: the horse on 25", 29, {{29, oC}, {28, eC}, {30, eM}, {25, eM}})
            .set({{"B4_R12_1", 29}})
            .expect(scan("Che", {30, 25, 28}) + forced(8))
            .on_att(25),
        jm("chariot: a chariot on 30 listed by a cannon", 29, {{29, oC}, {30, eC}})
            .set({{"Can_Att_1", 30}})
            .expect(scan("Che", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        jm("chariot in neither slot: no exchange", 29, {{29, oC}, {28, eC}})
            .expect(scan("Che", {30, 25, 28})),
        jm("horse on 30: the soldier on 26 before 29 and 31", 30, {{30, oM}, {31, eM}, {29, eP}, {26, eB}})
            .set({{"B5_R13_1", 30}})
            .expect(scan("Ma", {29, 26, 31}) + forced(10))
            .on_att(26),
        jm("a capture the scan records blocks the horse's exchange", 30, {{30, oM}, {31, eM}, {26, eB}})
            .set({{"B5_R13_1", 30}})
            .expect(scan("Ma", {29, 26, 31}))
            .effect({"RunKill_RC_Ma_26", "Can_Att10_1", 26}),
        jm("corner 28: the exchange takes 24 first", 28, {{28, oC}, {24, eM}, {29, eC}})
            .set({{"B4_R12_2", 28}})
            .expect(scan("Che", {24, 29}) + forced(9))
            .on_att(24),
        jm("an action already this turn: no exchange played", 29, {{29, oJ}, {28, eB}, {25, eM}})
            .expect(scan("Jiang", {30, 25, 28}))
            .after_an_action(),
    });
}

// The player's cannon: every hit into the target list, every other reached square into the cover
// list; up the column first, then along the line.
TEST(LineSeven, EnemyCannonReach) {
    const Keys player = {{kSide, 1}};
    run_cases({
        on_player_turn(
            "selected on 29: empty neighbours, then over the hidden 25 the covered 21 and the hit 17", 29,
            {{29, oP}, {25, oB, kDown}, {17, eM}}, player,
            Calls{"chess28", "chess30"} + covers({21}) + Calls{"chess17"} + target(17)),
        jm("only the first piece beyond the screen", 29, {{29, oP}, {25, eB, kDown}, {21, eM}, {17, eM}})
            .set(player)
            .expect(target(21)),
        jm("a hidden own piece beyond the screen is covered, no hit", 28,
           {{28, oP}, {24, oS}, {20, oM, kDown}})
            .set(player)
            .expect(covers({20})),
        jm("31 along the line over a hidden 30: the empty 29 and the own piece on 28 covered", 31,
           {{31, oP}, {30, oX, kDown}, {28, oM}})
            .set(player)
            .expect(covers({29, 28})),
        jm("28 along the line: over 29, the empty 30 and the hit 31", 28, {{28, oP}, {29, eS}, {31, eC}})
            .set(player)
            .expect(covers({30}) + target(31)),
        jm("30 along the line: over 29, the hit 28", 30, {{30, oP}, {29, oS}, {28, eJ, kDown}})
            .set(player)
            .expect(target(28)),
        jm("plain decimal: the hit 5", 29, {{29, oP}, {9, oS}, {5, eS}}).set(player).expect(target(5)),
        jm("plain decimal: the covered 0", 28, {{28, oP}, {4, eB}}).set(player).expect(covers({0})),
        jm("a ray whose only piece is its last square: nothing", 30, {{30, oP}, {2, eS}, {28, eS}})
            .set(player),
        on_player_turn("sides undecided: the highlight alone", 29, {{29, oP}, {25, oS}, {21, eS}},
                       {{kSide, 0}}, {"chess28", "chess30", "chess21"}),
    });
}

TEST(LineSeven, CannonCaptureRecording) {
    const Calls moves29 = each("Pao_Move_", {25, 28, 30});
    run_cases({
        jm("near hit over a face-up screen: a soldier not recorded", 29, {{29, oP}, {25, oS}, {21, eB}})
            .expect(moves29),
        jm("a chariot recorded directly", 29, {{29, oP}, {25, oS}, {21, eC}})
            .expect(Calls{"Can_Att_RC_21"} + moves29),
        jm("a hidden chariot not", 29, {{29, oP}, {25, oS}, {21, eC, kDown}}).expect(moves29),
        jm("over a hidden screen: the capture evaluator", 29, {{29, oP}, {25, oS, kDown}, {21, eB}})
            .expect(Calls{"Pao_Att_21"} + moves29),
        jm("a far hit: the capture evaluator", 29, {{29, oP}, {21, oS}, {17, eB}})
            .expect(Calls{"Pao_Att_17"} + moves29),
        jm("threatened: every hit recorded, hidden too, no rear-cannon rule; escapes, then the return", 29,
           {{29, oP}, {28, eP}, {25, oS}, {21, eB, kDown}, {30, oS}, {31, eC}})
            .set({{"P_Pao_Kill_3", 29}, {kCannon1, 28}})
            .expect(Calls{"Can_Att_RC_21", "Can_Att_RC_31"} + each("Pao_Run_", {25, 28, 30})),
        jm("the player's cannon right behind on 28: a chariot hit on 31 not recorded, the judgement ends", 29,
           {{29, oP}, {28, eP}, {30, oS}, {31, eC}})
            .set({{kCannon2, 28}}),
        jm("an advisor hit recorded, then the end", 29, {{29, oP}, {28, eP}, {30, oS, kDown}, {31, eS}})
            .set({{kCannon2, 28}})
            .expect({"Can_Att_RC_31"}),
        jm("a hidden advisor not", 29, {{29, oP}, {28, eP}, {30, oS}, {31, eS, kDown}}).set({{kCannon2, 28}}),
        jm("no hit on that ray: the rule never asked, the moves follow", 29, {{29, oP}, {28, eP}, {31, eC}})
            .set({{kCannon2, 28}})
            .expect(moves29),
        jm("square 30, the player's cannon on 31", 30, {{30, oP}, {31, eP}, {29, oS, kDown}, {28, eS}})
            .set({{kCannon1, 31}})
            .expect({"Can_Att_RC_28"}),
        jm("corner 31: nothing behind it, a far hit along the line as usual", 31,
           {{31, oP}, {27, eP}, {30, oS}, {28, eC}})
            .set({{kCannon1, 27}})
            .expect(Calls{"Pao_Att_28"} + each("Pao_Move_", {27, 30})),
    });
}

// The computer cannon's decision: its neighbours ascending in every step.
TEST(LineSeven, CannonDecision) {
    run_cases({
        jm("safe: the move tests ascending, an own piece on 30 too", 29, {{29, oP}, {30, oS}})
            .expect(each("Pao_Move_", {25, 28, 30})),
        jm("an enemy cannon, a soldier and a hidden general beside are no threat", 29,
           {{29, oP}, {25, eP}, {30, eB}, {28, eJ, kDown}})
            .expect(each("Pao_Move_", {25, 28, 30})),
        jm("cannon threat: escapes, then the return, a listed horse beside not taken", 29,
           {{29, oP}, {30, eM}})
            .set({{"P_Pao_Kill_3", 29}, {"Can_Att10_1", 30}})
            .expect(each("Pao_Run_", {25, 28, 30})),
        jm("listed chariot on 28 and horse on 25: 25 first", 29, {{29, oP}, {28, eC}, {25, eM}})
            .set({{"Can_Att8_1", 28}, {"Can_Att10_1", 25}})
            .expect(each("Pao_Run_", {25, 28, 30}) + Calls{"Kill_Att_25"}),
        jm("square 30: 26 before 29", 30, {{30, oP}, {29, eS}, {26, eS}})
            .set({{"Can_Att3_1", 29}, {"Can_Att4_1", 26}})
            .expect(each("Pao_Run_", {26, 29, 31}) + Calls{"Kill_Att_26"}),
        jm("square 28: 24 before 29", 28, {{28, oP}, {24, eS}, {29, eS}})
            .set({{"Can_Att3_1", 29}, {"Can_Att4_1", 24}})
            .expect(each("Pao_Run_", {24, 29}) + Calls{"Kill_Att_24"}),
        jm("square 31: 27 before 30", 31, {{31, oP}, {27, eX}, {30, eX}})
            .set({{"Can_Att6_1", 30}, {"Can_Att5_1", 27}})
            .expect(each("Pao_Run_", {27, 30}) + Calls{"Kill_Att_27"}),
        jm("an unlisted threat: the escapes alone", 29, {{29, oP}, {28, eS}})
            .expect(each("Pao_Run_", {25, 28, 30})),
        jm("a listed hidden neighbour is never taken", 29, {{29, oP}, {25, eC, kDown}, {28, eM}})
            .set({{"Can_Att_1", 25}, {"Can_Att2_1", 28}})
            .expect(each("Pao_Run_", {25, 28, 30}) + Calls{"Kill_Att_28"}),
        jm("the player's cannon: the reach only", 30, {{30, oP}, {29, eM}})
            .set({{kSide, 1}})
            .expect(covers({28})),
    });
}

Case soldier(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls,
             Colours colours = Colours::BothAnyway) {
    return {std::move(what), n,     std::move(board), std::move(keys), std::move(calls), dc::kNone, {},
            false,           false, colours};
}

// JM_29_Back, JM_31_Back, JM_28_Red and JM_30_Red count an adjacent enemy cannon as a threat (never
// as a capture); their twins do not.
TEST(LineSeven, SoldierFearsAnAdjacentCannon) {
    const Colours back = Colours::BackOnly, red = Colours::RedOnly;
    const Keys listed = {{"Can_Att2_1", 24}, {"Can_Att3_1", 30}, {"Can_Att4_1", 31}, {"Can_Att5_1", 27}};
    run_cases({
        soldier("JM_28_Back: no threat", 28, {{28, oB}, {24, eP}}, listed, pairs("Bing", {24, 29}), back),
        soldier("JM_28_Red: a threat, never taken", 28, {{28, oB}, {24, eP}}, listed, scan("Bing", {24, 29}),
                red),
        soldier("JM_29_Back: a threat", 29, {{29, oB}, {30, eP}}, listed, scan("Bing", {30, 25, 28}), back),
        soldier("JM_29_Red: no threat", 29, {{29, oB}, {30, eP}}, listed, pairs("Bing", {30, 25, 28}), red),
        soldier("JM_30_Back: no threat", 30, {{30, oB}, {31, eP}}, listed, pairs("Bing", {29, 26, 31}), back),
        soldier("JM_30_Red: a threat", 30, {{30, oB}, {31, eP}}, listed, scan("Bing", {29, 26, 31}), red),
        soldier("JM_31_Back: a threat", 31, {{31, oB}, {27, eP}}, listed, scan("Bing", {27, 30}), back),
        soldier("JM_31_Red: no threat", 31, {{31, oB}, {27, eP}}, listed, pairs("Bing", {27, 30}), red),
    });
}

TEST(LineSeven, SoldierBranches) {
    run_cases({
        soldier("an enemy general beside is no threat", 31, {{31, oB}, {27, eJ}}, {},
                pairs("Bing", {27, 30})),
        soldier("a cannon threat wins over a listed soldier beside: the column case's scans", 29,
                {{29, oB}, {30, eB}}, {{kKill, 29}, {"Can_Att12_1", 30}}, scan("Bing", {30, 28})),
        soldier("line case, an own horse on 28: nothing at all", 29, {{29, oB}, {28, oM}},
                {{kKill, 29}, {kCannon2, 31}}, {}),
        soldier("an own soldier there does not guard", 29, {{29, oB}, {28, oB}},
                {{kKill, 29}, {kCannon2, 31}}, scan("Bing", {25})),
        soldier("nor a hidden own piece", 29, {{29, oB}, {28, oM, kDown}}, {{kKill, 29}, {kCannon2, 31}},
                scan("Bing", {25})),
        soldier("square 30, cannon on 28: across 26", 30, {{30, oB}}, {{kKill, 30}, {kCannon1, 28}},
                scan("Bing", {26})),
        soldier("corner 28, cannon on 30: across 24 only", 28, {{28, oB}}, {{kKill, 28}, {kCannon1, 30}},
                scan("Bing", {24})),
        soldier("corner 31, column case: along 30", 31, {{31, oB}}, {{kKill, 31}}, scan("Bing", {30})),
        soldier("only 25 listed", 29, {{29, oB}, {30, eC}, {25, eX}}, {{"Can_Att5_1", 25}},
                scan("Bing", {30, 25, 28}) + Calls{"Kill_Att_25"}),
        soldier("both listed: 30", 29, {{29, oB}, {30, eC}, {25, eX}},
                {{"Can_Att5_1", 25}, {"Can_Att9_1", 30}}, scan("Bing", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        soldier("a listed advisor beside is taken", 30, {{30, oB}, {29, eS}}, {{"Can_Att7_1", 29}},
                scan("Bing", {29, 26, 31}) + Calls{"Kill_Att_29"}),
        soldier("unlisted: no forced exchange", 29, {{29, oB}, {30, eC}}, {}, scan("Bing", {30, 25, 28})),
        soldier("the player's soldier: nothing", 29, {{29, oB}, {30, eC}}, {{kSide, 1}}, {}),
    });
}

}  // namespace
}  // namespace jmtest
