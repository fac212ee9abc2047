// The black pieces' judgements on board line 5 (JM_20_Red .. JM_23_Red). Cases are written from the
// judged piece's side as the fixture writes them (own codes oX, enemy codes eX, the computer on side
// 2) and run colour-mirrored only, as the black member: the line's red members are another table.
// Covered: the frame, the highlight, the option scans (the general's and the cannon's move order on
// 21, the paired horse and soldier), the column chain of the cannon-threat branch (line case, then
// the cannon below on n+8 or else above, then the fallback), the flips 20 refuses, the adjacent-threat
// branch, the cannon's rays and the soldier.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kKill = "P_Pao_Kill_1";
constexpr auto kCannon1 = "P_B6_R14_1";
constexpr auto kCannon2 = "P_B6_R14_2";

Case black(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls,
           int target = dc::kNone) {
    return make_case(std::move(what), n, std::move(board), std::move(keys), std::move(calls), target,
                     Colours::RedOnly);
}

TEST(LineFiveBlack, FrameAndHighlight) {
    run_cases({
        black("the computer's banned square: the log line alone", 20, {{20, oS}, {16, eJ}},
              {{"Chess_Cant_Move", 20}, {kKill, 20}}, {"log:電腦被禁手了--JM_20--"}),
        black("the same square banned while the piece is the player's: judged", 23, {{23, oC}},
              {{"Chess_Cant_Move", 23}, {kSide, 1}}, {}),
        on_players_turn(black("general on 20: a hidden enemy in range and the empty 24, not an enemy soldier",
                              20, {{20, oJ}, {16, eC, kDown}, {21, eB}}, {{kSide, 1}},
                              {"chess16", "chess24"})),
        on_players_turn(black("soldier on 22: the enemy general, hidden or not, and soldiers", 22,
                              {{22, oB}, {18, eJ, kDown}, {21, eB}, {23, eS}}, {{kSide, 1}},
                              {"chess18", "chess21", "chess26"})),
        on_players_turn(black("cannon on 21: empty neighbours, then the hits of its rays", 21,
                              {{21, oP}, {17, oM}, {9, eX, kDown}, {22, eB}, {23, eC}, {25, oS}, {29, eJ}},
                              {{kSide, 0}}, {"chess20", "chess09", "chess23", "chess29"})),
    });
}

TEST(LineFiveBlack, SafeBranch) {
    run_cases({
        black("general on 21: captures in neighbour order, moves 20, 17, 25, 22", 21, {{21, oJ}, {17, eS}},
              {}, each("Jiang_Att_", {17, 20, 22, 25}) + each("Jiang_Move_", {20, 17, 25, 22})),
        black("advisor on 21: neighbour order throughout", 21, {{21, oS}}, {},
              option("Shi", {17, 20, 22, 25})),
        black("general on 22: neighbour order", 22, {{22, oJ}}, {}, option("Jiang", {18, 21, 23, 26})),
        black("horse on 20: capture and move of each neighbour", 20, {{20, oM}}, {},
              pairs("Ma", {16, 21, 24})),
        black("chariot on 23", 23, {{23, oC}, {22, eP}}, {}, option("Che", {19, 22, 27})),
    });
}

TEST(LineFiveBlack, CannonThreatBranch) {
    run_cases({
        // Line case first; when it acts nothing else runs.
        black("21, cannon on 23: across 17, 25, the general takes the chariot on the screen 22", 21,
              {{21, oJ}, {22, eC}}, {{kKill, 21}, {kCannon1, 23}}, scan("Jiang", {17, 25}) + forced(7), 22),
        black("21, the same with a soldier on 22: on to the cannon above, screen 17, fallback 20", 21,
              {{21, oJ}, {22, eB}}, {{kKill, 21}, {kCannon1, 23}},
              scan("Jiang", {17, 25}) + scan("Jiang", {20, 22})),
        black("21: the fallback 20 taken after the column case misses", 21, {{21, oS}, {20, eM}},
              {{kKill, 21}, {"B2_R10_1", 21}}, scan("Shi", {20, 22}) + forced(3), 20),
        black("20, cannons on 22 and 28, an own chariot on 21: the line misses, an own advisor guards 16", 20,
              {{20, oJ}, {21, oC}, {16, oS}, {24, eM}}, {{kKill, 20}, {kCannon1, 22}, {kCannon2, 28}},
              scan("Jiang", {16, 24})),
        black("20, the same with an enemy on 16: along 21, the hidden own horse on 24 turned over", 20,
              {{20, oJ}, {21, oC}, {16, eS}, {24, oM, kDown}}, {{kKill, 20}, {kCannon1, 22}, {kCannon2, 28}},
              scan("Jiang", {16, 24}) + scan("Jiang", {21}) + forced(7), 24),
        after_an_action(black("20, the same after an earlier action: the scans, no write, no click", 20,
                              {{20, oJ}, {21, oC}, {16, eS}, {24, oM, kDown}},
                              {{kKill, 20}, {kCannon1, 22}, {kCannon2, 28}},
                              scan("Jiang", {16, 24}) + scan("Jiang", {21}))),
        black("20, an own chariot on 21 guards no line case (none on a side edge); the column case follows",
              20, {{20, oX}, {21, oC}, {16, eB}}, {{kKill, 20}, {kCannon1, 23}, {"B3_R11_1", 20}},
              scan("Xiang", {16, 24}) + scan("Xiang", {21}) + forced(5), 16),
        // Square 20's elephant, chariot and horse flip nothing; its general and advisor do.
        black("20, elephant in its first slot: no flip of the hidden own horse on 16", 20,
              {{20, oX}, {16, oM, kDown}}, {{kKill, 20}, {"B3_R11_1", 20}}, scan("Xiang", {21})),
        black("20, chariot in its first slot: no flip on the line screen 21 either", 20,
              {{20, oC}, {21, oS, kDown}}, {{kKill, 20}, {kCannon1, 23}, {"B4_R12_1", 20}},
              scan("Che", {16, 24}) + scan("Che", {21})),
        black("20, horse in its first slot: a face-up enemy on the screen is taken", 20, {{20, oM}, {16, eB}},
              {{kKill, 20}, {"B5_R13_1", 20}}, scan("Ma", {21}) + forced(10), 16),
        black("20, advisor in its first slot: the hidden own horse on 16 turned over", 20,
              {{20, oS}, {16, oM, kDown}}, {{kKill, 20}, {"B2_R10_1", 20}}, scan("Shi", {21}) + forced(3),
              16),
        black("20, advisor in its second slot, cannon on 23, screen 21 face down: on to the column case", 20,
              {{20, oS}, {21, oX, kDown}, {16, eX}}, {{kKill, 20}, {kCannon2, 23}, {"B2_R10_2", 20}},
              scan("Shi", {16, 24}) + scan("Shi", {21}) + forced(4), 16),
        // The other column case, its guard, and the flips of squares 21 to 23.
        black("21, horse in its second slot, cannon on 29: the hidden own chariot on 25 refused", 21,
              {{21, oM}, {25, oC, kDown}}, {{kKill, 21}, {kCannon1, 29}, {"B5_R13_2", 21}},
              scan("Ma", {20, 22})),
        black("21, the same horse in its first slot: 25 turned over", 21, {{21, oM}, {25, oC, kDown}},
              {{kKill, 21}, {kCannon1, 29}, {"B5_R13_1", 21}}, scan("Ma", {20, 22}) + forced(10), 25),
        black("21, an own advisor on 20 guards the line case of the general", 21,
              {{21, oJ}, {20, oS}, {22, eC}}, {{kKill, 21}, {kCannon1, 23}}, scan("Jiang", {20, 22})),
        black("22, elephant, cannon on 20, an own chariot on 23: no line case, column above, 23 refused", 22,
              {{22, oX}, {23, oC}, {21, eX}}, {{kKill, 22}, {kCannon2, 20}, {"B3_R11_1", 22}},
              scan("Xiang", {21, 23})),
        black("22, advisor, cannon on 30, an own elephant on 18 does not guard: screen 26", 22,
              {{22, oS}, {18, oX}, {26, eB}}, {{kKill, 22}, {kCannon1, 30}, {"B2_R10_1", 22}},
              scan("Shi", {21, 23}) + forced(3), 26),
        black("22, chariot in its first slot: the hidden own general on 18 turned over", 22,
              {{22, oC}, {18, oJ, kDown}}, {{kKill, 22}, {"B4_R12_1", 22}}, scan("Che", {21, 23}) + forced(8),
              18),
        black("23, cannon on 20 over 21, 22 empty: column above, the enemy horse on 19 taken", 23,
              {{23, oC}, {21, oS}, {19, eM}}, {{kKill, 23}, {kCannon1, 20}, {"B4_R12_1", 23}},
              scan("Che", {19, 27}) + scan("Che", {22}) + forced(8), 19),
        black("23, cannons on 20 and 31, an own piece on 22: the own advisor on 19 guards", 23,
              {{23, oJ}, {22, oM}, {19, oS}}, {{kKill, 23}, {kCannon1, 20}, {kCannon2, 31}},
              scan("Jiang", {19, 27})),
        black("23, advisor in its second slot, cannon on 31, hidden own horse on 27: refused", 23,
              {{23, oS}, {27, oM, kDown}}, {{kKill, 23}, {kCannon1, 31}, {"B2_R10_2", 23}},
              scan("Shi", {22})),
        black("23, the same advisor in its first slot: 27 turned over", 23, {{23, oS}, {27, oM, kDown}},
              {{kKill, 23}, {kCannon1, 31}, {"B2_R10_1", 23}}, scan("Shi", {22}) + forced(3), 27),
        black("23, in neither slot: the scans, no action", 23, {{23, oS}, {22, eS}},
              {{kKill, 23}, {kCannon1, 21}}, scan("Shi", {19, 27}) + scan("Shi", {22})),
    });
}

TEST(LineFiveBlack, AdjacentThreatBranch) {
    run_cases({
        black("21, general beside an unlisted soldier: the exchange takes the advisor, never the soldier", 21,
              {{21, oJ}, {17, eB}, {25, eS}}, {}, scan("Jiang", {17, 20, 22, 25}) + forced(7), 25),
        black("21, the same with nothing else in range: no action", 21, {{21, oJ}, {17, eB}}, {},
              scan("Jiang", {17, 20, 22, 25})),
        black("22, two listed threats: the earlier in neighbour order", 22, {{22, oC}, {21, eX}, {26, eC}},
              {{"B4_R12_1", 22}, {"Can_Att2_1", 26}, {"Can_Att14_1", 21}},
              scan("Che", {18, 21, 23, 26}) + Calls{"Kill_Att_21"}),
        with_effect(black("23, an escape the scan records blocks the exchange", 23, {{23, oC}, {22, eC}},
                          {{"B4_R12_1", 23}}, scan("Che", {19, 22, 27})),
                    {"RunKill_RC_Che_19", "Can_Run8_1", 19}),
        black("20, horse in its second slot: the exchange clicks slot 11", 20, {{20, oM}, {24, eM}},
              {{"B5_R13_2", 20}}, scan("Ma", {16, 21, 24}) + forced(11), 24),
    });
}

TEST(LineFiveBlack, Cannon) {
    run_cases({
        black("20, a player cannon behind on 24: a chariot beyond 16 ends the judgement unrecorded", 20,
              {{20, oP}, {16, oS}, {12, eC}, {21, oS}, {22, eX}}, {{kCannon1, 24}}, {}),
        black("20, the same with an advisor there: recorded, then the end", 20,
              {{20, oP}, {16, oS}, {12, eS}, {21, oS}, {22, eX}}, {{kCannon1, 24}}, {"Can_Att_RC_12"}),
        black("20, a player cannon on 16 is the upward screen; 28 behind 24 ends it", 20,
              {{20, oP}, {16, eP}, {8, eX}, {24, oS}, {28, eC}}, {{kCannon2, 16}}, {"Pao_Att_8"}),
        black("20, the same with an own piece on 28: no hit there, the moves follow", 20,
              {{20, oP}, {16, eP}, {8, eX}, {24, oS}, {28, oC}}, {{kCannon2, 16}},
              Calls{"Pao_Att_8"} + each("Pao_Move_", {16, 21, 24})),
        black(
            "20, threatened by a horse: every hit recorded, face down too; escapes; its capture", 20,
            {{20, oP}, {21, eM}, {23, eC, kDown}, {16, oS}, {12, eB}}, {{"Can_Att5_1", 21}},
            Calls{"Can_Att_RC_12", "Can_Att_RC_23"} + each("Pao_Run_", {16, 21, 24}) + Calls{"Kill_Att_21"}),
        black("20, the player's cannon: 12 and the own piece on 8 covered, nothing beyond", 20,
              {{20, oP}, {16, eS, kDown}, {8, oM}, {4, eC}}, {{kSide, 1}}, covers({12, 8})),
        black("21, safe: the moves in the order 20, 17, 25, 22", 21, {{21, oP}}, {},
              each("Pao_Move_", {20, 17, 25, 22})),
        black("21, near hits over a face-up screen: an advisor recorded, a soldier not", 21,
              {{21, oP}, {17, oM}, {13, eS}, {25, eB}, {29, eB}}, {},
              Calls{"Can_Att_RC_13"} + each("Pao_Move_", {20, 17, 25, 22})),
        black("21, a face-down screen hands the near hit to the capture evaluator", 21,
              {{21, oP}, {17, oM, kDown}, {13, eB}}, {},
              Calls{"Pao_Att_13"} + each("Pao_Move_", {20, 17, 25, 22})),
        black("22, under a cannon threat: the hits recorded, the escapes, and return", 22,
              {{22, oP}, {21, eM}, {20, eX}, {18, oS}, {10, eC, kDown}},
              {{"P_Pao_Kill_3", 22}, {"Can_Att2_1", 21}},
              Calls{"Can_Att_RC_10", "Can_Att_RC_20"} + each("Pao_Run_", {18, 21, 23, 26})),
        black("23, the leftward ray has no cannon behind: a player cannon on 24 stops nothing", 23,
              {{23, oP}, {22, oS, kDown}, {21, eB}, {27, oS}, {31, eX}}, {{kCannon1, 24}},
              Calls{"Pao_Att_21", "Can_Att_RC_31"} + each("Pao_Move_", {19, 22, 27})),
    });
}

TEST(LineFiveBlack, Soldier) {
    run_cases({
        black("20 counts an adjacent enemy cannon: escapes, the listed cannon never taken", 20,
              {{20, oB}, {24, eP}}, {{"Can_Att2_1", 24}}, scan("Bing", {16, 21, 24})),
        black("22 counts it too", 22, {{22, oB}, {18, eP}}, {}, scan("Bing", {18, 21, 23, 26})),
        black("21 does not: the option scan, paired", 21, {{21, oB}, {25, eP}}, {},
              pairs("Bing", {17, 20, 22, 25})),
        black("23 does not either", 23, {{23, oB}, {19, eP}}, {}, pairs("Bing", {19, 22, 27})),
        black("21, cannon on 23: across 17, 25, then along 20, 22", 21, {{21, oB}},
              {{kKill, 21}, {kCannon1, 23}}, scan("Bing", {17, 25}) + scan("Bing", {20, 22})),
        black("22, cannon on 20, an own chariot on 23: no across; along 21, 23", 22, {{22, oB}, {23, oC}},
              {{kKill, 22}, {kCannon2, 20}}, scan("Bing", {21, 23})),
        black("20, cannons on 23 and 28, an own horse on 16: across only", 20, {{20, oB}, {16, oM}},
              {{kKill, 20}, {kCannon1, 23}, {kCannon2, 28}}, scan("Bing", {16, 24})),
        black("23, an own soldier on the guard square 27 does not guard", 23, {{23, oB}, {27, oB}},
              {{kKill, 23}}, scan("Bing", {22})),
        black("23, under both threats: the cannon's branch, no capture of the listed horse", 23,
              {{23, oB}, {22, eM}}, {{kKill, 23}, {"Can_Att12_1", 22}}, scan("Bing", {22})),
        black("21, a listed soldier is taken", 21, {{21, oB}, {20, eB}}, {{"Can_Att12_1", 20}},
              scan("Bing", {17, 20, 22, 25}) + Calls{"Kill_Att_20"}),
    });
}

}  // namespace
}  // namespace jmtest
