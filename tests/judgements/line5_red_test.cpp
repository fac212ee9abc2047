// The square judgements of the red pieces on board line 5, JM_20_Back..JM_23_Back (the black pieces'
// members are another table's, so no case runs mirrored): the cannon-threat chain of each square,
// the adjacent-threat branch, the cannon and the soldier, and the rows of JM_20_Back (no flip by the
// elephant, chariot and horse), JM_21_Back (the general's and the cannon's move order, the soldier
// fearing a cannon) and JM_23_Back (the soldier fearing a cannon).
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kKill = "P_Pao_Kill_1";
constexpr auto kCannon1 = "P_B6_R14_1";
constexpr auto kCannon2 = "P_B6_R14_2";

void run_red(std::vector<Case> cases) {
    for (Case& c : cases) c.colours = Colours::BackOnly;
    run_cases(cases);
}

TEST(LineFiveRed, Frame) {
    run_red({
        jm("the computer's banned general", 20, {{20, oJ}, {16, eB}})
            .set({{"Chess_Cant_Move", 20}})
            .expect({"log:電腦被禁手了--JM_20--"})
            .on_players_turn(),
        jm("the player's banned general is highlighted: hidden advisor and empty squares", 22,
           {{22, oJ}, {18, eS, kDown}, {21, eB}, {23, oM}})
            .set({{"Chess_Cant_Move", 22}, {kSide, 1}})
            .expect({"chess18", "chess26"})
            .on_players_turn(),
        jm("a black piece is no red member's", 21, {{21, eJ}, {17, oB}}),
    });
}

TEST(LineFiveRed, SafeBranch) {
    run_red({
        jm("JM_21_Back: the general's captures in order, its moves 20, 17, 25, 22", 21, {{21, oJ}})
            .expect(each("Jiang_Att_", {17, 20, 22, 25}) + each("Jiang_Move_", {20, 17, 25, 22})),
        jm("21, the advisor keeps the neighbour order", 21, {{21, oS}})
            .expect(option("Shi", {17, 20, 22, 25})),
        jm("21, the horse", 21, {{21, oM}}).expect(pairs("Ma", {17, 20, 22, 25})),
        jm("JM_21_Back: the safe cannon's moves 20, 17, 25, 22", 21, {{21, oP}})
            .expect(each("Pao_Move_", {20, 17, 25, 22})),
        jm("20, the general", 20, {{20, oJ}}).expect(option("Jiang", {16, 21, 24})),
        jm("22, the cannon's moves in neighbour order", 22, {{22, oP}})
            .expect(each("Pao_Move_", {18, 21, 23, 26})),
        jm("22, an adjacent cannon is no threat to the soldier", 22, {{22, oB}, {18, eP}})
            .expect(pairs("Bing", {18, 21, 23, 26})),
        jm("20, nor here", 20, {{20, oB}, {21, eP}}).expect(pairs("Bing", {16, 21, 24})),
        jm("23, the chariot", 23, {{23, oC}}).expect(option("Che", {19, 22, 27})),
    });
}

TEST(LineFiveRed, CannonThreatBranch) {
    run_red({
        // Square 20: line {22, 23} unguarded; below {28}; else above; no fallback.
        jm("20, cannon on 22: the general turns the hidden horse on 21 over", 20, {{20, oJ}, {21, oM, kDown}})
            .set({{kKill, 20}, {kCannon1, 22}})
            .expect(scan("Jiang", {16, 24}) + forced(7))
            .on_att(21),
        jm("JM_20_Back: the elephant turns nothing over; the horse on 16 taken", 20,
           {{20, oX}, {21, oM, kDown}, {16, eM}})
            .set({{kKill, 20}, {kCannon1, 22}, {"B3_R11_1", 20}})
            .expect(scan("Xiang", {16, 24}) + scan("Xiang", {21}) + forced(5))
            .on_att(16),
        jm("JM_20_Back: the same after an earlier action", 20, {{20, oX}, {21, oM, kDown}, {16, eM}})
            .set({{kKill, 20}, {kCannon1, 22}, {"B3_R11_1", 20}})
            .expect(scan("Xiang", {16, 24, 21}))
            .after_an_action(),
        jm("20, cannon on 28: the first advisor turns the hidden horse on 24 over", 20,
           {{20, oS}, {24, oM, kDown}})
            .set({{kKill, 20}, {kCannon1, 28}, {"B2_R10_1", 20}})
            .expect(scan("Shi", {21}) + forced(3))
            .on_att(24),
        jm("20, the second advisor does not", 20, {{20, oS}, {24, oM, kDown}})
            .set({{kKill, 20}, {kCannon1, 28}, {"B2_R10_2", 20}})
            .expect(scan("Shi", {21})),
        jm("JM_20_Back: nor the first chariot", 20, {{20, oC}, {24, oM, kDown}})
            .set({{kKill, 20}, {kCannon1, 28}, {"B4_R12_1", 20}})
            .expect(scan("Che", {21})),
        jm("JM_20_Back: nor the first horse", 20, {{20, oM}, {16, oX, kDown}})
            .set({{kKill, 20}, {"B5_R13_1", 20}})
            .expect(scan("Ma", {21})),
        jm("20, the chariot takes a face-up enemy on the screen", 20, {{20, oC}, {24, eC}})
            .set({{kKill, 20}, {kCannon1, 28}, {"B4_R12_1", 20}})
            .expect(scan("Che", {21}) + forced(8))
            .on_att(24),
        // Square 21: line {23} guarded on 20; below {29}; else above; fallback 20.
        jm("21, cannon on 23: the horse on 22", 21, {{21, oJ}, {22, eM}})
            .set({{kKill, 21}, {kCannon1, 23}})
            .expect(scan("Jiang", {17, 25}) + forced(7))
            .on_att(22),
        jm("21, an own advisor on 20: the line passed over, nothing on 17 nor 20", 21,
           {{21, oJ}, {22, eM}, {20, oS}})
            .set({{kKill, 21}, {kCannon1, 23}})
            .expect(scan("Jiang", {20, 22})),
        jm("21, a soldier on the screen is out of the general's range", 21, {{21, oJ}, {22, eB}})
            .set({{kKill, 21}, {kCannon1, 23}})
            .expect(scan("Jiang", {17, 25}) + scan("Jiang", {20, 22})),
        jm("21, the second advisor: no flip on 22, nor anything later", 21, {{21, oS}, {22, oX, kDown}})
            .set({{kKill, 21}, {kCannon1, 23}, {"B2_R10_2", 21}})
            .expect(scan("Shi", {17, 25}) + scan("Shi", {20, 22})),
        jm("21, the first advisor turns 22 over", 21, {{21, oS}, {22, oX, kDown}})
            .set({{kKill, 21}, {kCannon1, 23}, {"B2_R10_1", 21}})
            .expect(scan("Shi", {17, 25}) + forced(3))
            .on_att(22),
        jm("21, cannon on 29, an own chariot on 17 guards: the fallback 20", 21,
           {{21, oM}, {17, oC}, {25, eM}, {20, eB}})
            .set({{kKill, 21}, {kCannon2, 29}, {"B5_R13_1", 21}})
            .expect(forced(10))
            .on_att(20),
        // Square 22: line {20} guarded on 23; below {30}; else above; fallback 23.
        jm("22, cannon on 20: the horse on 21", 22, {{22, oJ}, {21, eM}})
            .set({{kKill, 22}, {kCannon1, 20}})
            .expect(scan("Jiang", {18, 26}) + forced(7))
            .on_att(21),
        jm("22, an own advisor on 23: along, nothing on 18 nor 23", 22, {{22, oJ}, {21, eM}, {23, oS}})
            .set({{kKill, 22}, {kCannon1, 20}})
            .expect(scan("Jiang", {21, 23})),
        jm("22, the second chariot: no flip on 21", 22, {{22, oC}, {21, oM, kDown}})
            .set({{kKill, 22}, {kCannon1, 20}, {"B4_R12_2", 22}})
            .expect(scan("Che", {18, 26}) + scan("Che", {21, 23})),
        jm("22, the first chariot turns 21 over", 22, {{22, oC}, {21, oM, kDown}})
            .set({{kKill, 22}, {kCannon1, 20}, {"B4_R12_1", 22}})
            .expect(scan("Che", {18, 26}) + forced(8))
            .on_att(21),
        jm("22, cannon on 30, an own elephant on 18 guards: the cannon on 23 taken", 22,
           {{22, oM}, {18, oX}, {26, eM}, {23, eP}})
            .set({{kKill, 22}, {kCannon2, 30}, {"B5_R13_1", 22}})
            .expect(forced(10))
            .on_att(23),
        // Square 23: line {20, 21} unguarded; below {31}; else above; no fallback.
        jm("23, an adjacent soldier and a cannon threat: the cannon-threat branch alone", 23,
           {{23, oJ}, {19, eB}})
            .set({{"P_Pao_Kill_2", 23}, {"Can_Att12_1", 19}})
            .expect(scan("Jiang", {22})),
        jm("23, cannons on 20 and 31, an own soldier on 22: on to the cannon below", 23,
           {{23, oJ}, {22, oB}, {27, eC}})
            .set({{kKill, 23}, {kCannon1, 20}, {kCannon2, 31}})
            .expect(scan("Jiang", {19, 27}) + scan("Jiang", {22}) + forced(7))
            .on_att(27),
        jm("23, the second advisor: no flip on 22", 23, {{23, oS}, {22, oM, kDown}})
            .set({{kKill, 23}, {kCannon1, 21}, {"B2_R10_1", 3}, {"B2_R10_2", 23}})
            .expect(scan("Shi", {19, 27}) + scan("Shi", {22})),
        jm("23, the first advisor turns 22 over", 23, {{23, oS}, {22, oM, kDown}})
            .set({{kKill, 23}, {kCannon1, 21}, {"B2_R10_1", 23}})
            .expect(scan("Shi", {19, 27}) + forced(3))
            .on_att(22),
        jm("23, cannon on 31, an own advisor on 19 guards the advisor", 23, {{23, oS}, {19, oS}})
            .set({{kKill, 23}, {kCannon1, 31}, {"B2_R10_1", 23}}),
        jm("23, an own elephant there does not", 23, {{23, oS}, {19, oX}})
            .set({{kKill, 23}, {kCannon1, 31}, {"B2_R10_1", 23}})
            .expect(scan("Shi", {22})),
    });
}

TEST(LineFiveRed, AdjacentThreatBranch) {
    run_red({
        jm("20, a soldier threatens the general, the exchange takes the chariot", 20,
           {{20, oJ}, {16, eB}, {24, eC}})
            .expect(scan("Jiang", {16, 21, 24}) + forced(7))
            .on_att(24),
        jm("20, the listed soldier taken at once", 20, {{20, oJ}, {16, eB}, {24, eC}})
            .set({{"Can_Att9_1", 16}})
            .expect(scan("Jiang", {16, 21, 24}) + Calls{"Kill_Att_16"}),
        jm("21, the advisor never takes the general", 21, {{21, oS}, {17, eJ}})
            .set({{"B2_R10_1", 21}})
            .expect(scan("Shi", {17, 20, 22, 25})),
        jm("21, with a soldier on 25 it takes that", 21, {{21, oS}, {17, eJ}, {25, eB}})
            .set({{"B2_R10_1", 21}})
            .expect(scan("Shi", {17, 20, 22, 25}) + forced(3))
            .on_att(25),
        jm("22, the listed general taken", 22, {{22, oS}, {18, eJ}, {26, eB}})
            .set({{"B2_R10_1", 22}, {"Can_Att7_1", 18}})
            .expect(scan("Shi", {18, 21, 23, 26}) + Calls{"Kill_Att_18"}),
        jm("23, second elephant", 23, {{23, oX}, {27, eX}})
            .set({{"B3_R11_2", 23}})
            .expect(scan("Xiang", {19, 22, 27}) + forced(6))
            .on_att(27),
    });
}

TEST(LineFiveRed, Cannon) {
    run_red({
        jm("20, a player's cannon on the rear 24: the advisor on 12, then the end", 20,
           {{20, oP}, {24, eP}, {16, oS}, {12, eS}})
            .set({{kCannon1, 24}})
            .expect({"Can_Att_RC_12"}),
        jm("20, a chariot there: nothing at all", 20, {{20, oP}, {24, eP}, {16, oS}, {12, eC}})
            .set({{kCannon1, 24}}),
        jm("20, the player's cannon on 16 is the screen; the rear rule ends the ray down", 20,
           {{20, oP}, {16, eP}, {12, eX}, {24, oS}, {28, eS}})
            .set({{kCannon1, 16}})
            .expect({"Can_Att_RC_12", "Can_Att_RC_28"}),
        jm("20, a chariot beyond 24", 20, {{20, oP}, {16, eP}, {12, eX}, {24, oS}, {28, eC}})
            .set({{kCannon1, 16}})
            .expect({"Can_Att_RC_12"}),
        jm("20, a hidden screen on 24", 20, {{20, oP}, {24, oS, kDown}, {28, eB}})
            .expect(Calls{"Pao_Att_28"} + each("Pao_Move_", {16, 21, 24})),
        jm("20, threatened by a horse: every hit recorded, no capture unlisted", 20,
           {{20, oP}, {21, eM}, {16, oS, kDown}, {12, eX, kDown}, {24, oS}, {28, eB}})
            .expect(Calls{"Can_Att_RC_12", "Can_Att_RC_28"} + each("Pao_Run_", {16, 21, 24})),
        jm("20, the player's cannon", 20, {{20, oP}, {16, oM, kDown}, {8, eC}, {22, oS}})
            .set({{kSide, 1}})
            .expect(covers({12}) + target(8) + covers({23})),
        jm("21, threatened: escapes in neighbour order, then the listed horse", 21, {{21, oP}, {20, eM}})
            .set({{"Can_Att4_1", 20}})
            .expect(each("Pao_Run_", {17, 20, 22, 25}) + Calls{"Kill_Att_20"}),
        jm("21, a player's cannon on the rear 25: an advisor beyond 17", 21,
           {{21, oP}, {25, eP}, {17, oX}, {13, eS}})
            .set({{kCannon1, 25}})
            .expect({"Can_Att_RC_13"}),
        jm("21, a hidden screen: the capture evaluator for a hidden hit", 21,
           {{21, oP}, {17, oX, kDown}, {13, eB, kDown}})
            .expect(Calls{"Pao_Att_13"} + each("Pao_Move_", {20, 17, 25, 22})),
        jm("22, the player's cannon on 23, the rear of the board-line ray", 22,
           {{22, oP}, {23, eP}, {21, oS}, {20, eS}, {26, oS}, {30, eS}})
            .set({{kCannon2, 23}})
            .expect({"Can_Att_RC_20"}),
        jm("23, a face-up screen: a soldier not recorded, a chariot is", 23,
           {{23, oP}, {19, oC}, {15, eC}, {22, oS}, {21, eB}})
            .expect(Calls{"Can_Att_RC_15"} + each("Pao_Move_", {19, 22, 27})),
        jm("23, a player's cannon on the rear 27: a horse on 15 ends it all the same", 23,
           {{23, oP}, {27, eP}, {19, oS}, {15, eM}, {22, oS}, {21, eS}})
            .set({{kCannon1, 27}}),
        jm("23, the player's cannon selected", 23, {{23, oP}, {19, oM, kDown}, {11, eX, kDown}})
            .set({{kSide, 1}})
            .expect(Calls{"chess22", "chess27"} + covers({15}) + Calls{"chess11"} + target(11))
            .on_players_turn(),
    });
}

TEST(LineFiveRed, Soldier) {
    const Keys listed = {{"Can_Att3_1", 17}, {"Can_Att4_1", 22}};
    run_red({
        jm("JM_21_Back: an adjacent cannon is a threat, never taken", 21, {{21, oB}, {17, eP}})
            .set(listed)
            .expect(scan("Bing", {17, 20, 22, 25})),
        jm("JM_23_Back: the same", 23, {{23, oB}, {22, eP}}).set(listed).expect(scan("Bing", {19, 22, 27})),
        jm("20, cannon on 22, an own horse on 24: across only", 20, {{20, oB}, {24, oM}})
            .set({{kKill, 20}, {kCannon1, 22}})
            .expect(scan("Bing", {16, 24})),
        jm("20, cannon on 28, an own piece on 16: nothing", 20, {{20, oB}, {16, oP}})
            .set({{kKill, 20}, {kCannon1, 28}}),
        jm("21, cannon on 23, unguarded: every scan", 21, {{21, oB}})
            .set({{kKill, 21}, {kCannon1, 23}})
            .expect(scan("Bing", {17, 25, 20, 22})),
        jm("21, an own soldier on 20 does not guard, an own chariot on 25 does", 21,
           {{21, oB}, {20, oB}, {25, oC}})
            .set({{kKill, 21}, {kCannon1, 23}})
            .expect(scan("Bing", {17, 25})),
        jm("22, cannons on 20 and 30, an own advisor on 23", 22, {{22, oB}, {23, oS}})
            .set({{kKill, 22}, {kCannon1, 20}, {kCannon2, 30}})
            .expect(scan("Bing", {21, 23})),
        jm("23, cannon on 21, an own general on 27", 23, {{23, oB}, {27, oJ}})
            .set({{kKill, 23}, {kCannon1, 21}})
            .expect(scan("Bing", {19, 27})),
        jm("22, adjacent: the listed horse", 22, {{22, oB}, {21, eM}})
            .set({{"Can_Att8_1", 21}})
            .expect(scan("Bing", {18, 21, 23, 26}) + Calls{"Kill_Att_21"}),
    });
}

}  // namespace
}  // namespace jmtest
