// The black piece on squares 26 and 27 (JM_26_Red, JM_27_Red). Cases are written in the red
// piece's codes, as everywhere in these tests, and run colour-mirrored only: the red members of
// these squares are another table's.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kCannon1 = "P_B6_R14_1";
constexpr auto kCannon2 = "P_B6_R14_2";

void run_black(std::vector<Case> cases) {
    for (Case& c : cases) c.colours = Colours::RedOnly;
    run_cases(cases);
}

TEST(LineSixEndBlack, FrameAndHighlight) {
    run_black({
        jm("the computer's banned cannon: the log line alone", 26, {{26, oP}, {22, oS}, {18, eC}})
            .set({{"Chess_Cant_Move", 26}})
            .expect({"log:電腦被禁手了--JM_26--"})
            .on_players_turn(),
        jm("the banned square holding the player's advisor: a hidden soldier and an empty square", 27,
           {{27, oS}, {23, eB, kDown}, {26, eJ}})
            .set({{"Chess_Cant_Move", 27}, {kSide, 1}})
            .expect({"chess23", "chess31"})
            .on_players_turn(),
        jm("the player's horse: a hidden cannon and an empty square, not a chariot nor an own piece", 26,
           {{26, oM}, {22, eP, kDown}, {25, eC}, {27, oS}})
            .set({{kSide, 1}})
            .expect({"chess22", "chess30"})
            .on_players_turn(),
    });
}

TEST(LineSixEndBlack, SafeBranch) {
    run_black({
        jm("general: all captures, then all moves", 26, {{26, oJ}}).expect(option("Jiang", {22, 25, 27, 30})),
        jm("chariot beside a hidden general", 26, {{26, oC}, {25, eJ, kDown}})
            .expect(option("Che", {22, 25, 27, 30})),
        jm("horse: capture and move of each neighbour; a cannon beside is no threat", 27,
           {{27, oM}, {26, eP}})
            .expect(pairs("Ma", {23, 26, 31})),
    });
}

TEST(LineSixEndBlack, CannonThreatBranch) {
    const Keys line26 = {{"P_Pao_Kill_2", 26}, {kCannon1, 24}};
    const Keys column26 = {{"P_Pao_Kill_3", 26}};
    const Keys line27 = {{"P_Pao_Kill_2", 27}, {kCannon1, 25}};
    const Keys column27 = {{"P_Pao_Kill_1", 27}, {kCannon1, 15}};
    run_black({
        jm("26, second slot: the hidden own horse on the screen 25 is no target, 27 and 30 empty", 26,
           {{26, oS}, {25, oM, kDown}})
            .set(with(line26, {{"B2_R10_2", 26}}))
            .expect(scan("Shi", {22, 30})),
        jm("26, first slot: it is turned over", 26, {{26, oS}, {25, oM, kDown}})
            .set(with(line26, {{"B2_R10_1", 26}}))
            .expect(scan("Shi", {22, 30}) + forced(3))
            .on_att(25),
        jm("an own chariot on 27 guards the general: no scan; 27 cannot fit, the hidden elephant on 30 can",
           26, {{26, oJ}, {27, oC}, {30, oX, kDown}})
            .set(line26)
            .expect(forced(7))
            .on_att(30),
        jm("an own soldier on 27 does not guard it", 26, {{26, oJ}, {27, oB}, {30, oX, kDown}})
            .set(line26)
            .expect(scan("Jiang", {22, 30}) + forced(7))
            .on_att(30),
        jm("cannons on 10 and 24: the line case, so the soldier on 22 is no target", 26,
           {{26, oC}, {25, eM}, {22, eB}})
            .set({{"P_Pao_Kill_1", 26}, {kCannon1, 10}, {kCannon2, 24}, {"B4_R12_1", 26}})
            .expect(scan("Che", {22, 30}) + forced(8))
            .on_att(25),
        jm("26, column case: along 25 and 27, screen 22", 26, {{26, oC}, {22, eB}})
            .set(with(column26, {{"B4_R12_1", 26}}))
            .expect(scan("Che", {25, 27}) + forced(8))
            .on_att(22),
        jm("an own cannon on 30 guards: fallback 27", 26, {{26, oC}, {30, oP}, {22, eB}, {27, eM}})
            .set(with(column26, {{"B4_R12_1", 26}}))
            .expect(forced(8))
            .on_att(27),
        jm("the same in the second slot: a hidden own horse on 27 is no target", 26,
           {{26, oC}, {30, oP}, {22, eB, kDown}, {27, oM, kDown}})
            .set(with(column26, {{"B4_R12_2", 26}})),
        jm("27, line case: across 23 and 31, the horse on the screen 26", 27, {{27, oJ}, {26, eM}})
            .set(line27)
            .expect(scan("Jiang", {23, 31}) + forced(7))
            .on_att(26),
        jm("the general turns over a hidden own chariot on 26", 27, {{27, oJ}, {26, oC, kDown}})
            .set(line27)
            .expect(scan("Jiang", {23, 31}) + forced(7))
            .on_att(26),
        jm("the second advisor slot does not, and 31 holds no enemy", 27, {{27, oS}, {26, oC, kDown}})
            .set(with(line27, {{"B2_R10_2", 27}}))
            .expect(scan("Shi", {23, 31})),
        jm("a soldier on the screen is out of the general's range: fallback 31", 27,
           {{27, oJ}, {26, eB}, {31, eC}})
            .set(line27)
            .expect(scan("Jiang", {23, 31}) + forced(7))
            .on_att(31),
        jm("27, column case: an own elephant on 31 guards the general", 27,
           {{27, oJ}, {19, oB}, {15, eP}, {31, oX}})
            .set(column27),
        jm("not the advisor: along 26, then 23 empty and 31 its own", 27,
           {{27, oS}, {19, oB}, {15, eP}, {31, oX}})
            .set(with(column27, {{"B2_R10_1", 27}}))
            .expect(scan("Shi", {26})),
        jm("cannons on 19 and 24: the line case, whichever threatens", 27,
           {{27, oC}, {24, eP}, {19, eP}, {23, oB}, {26, eB}})
            .set({{"P_Pao_Kill_1", 27}, {kCannon1, 19}, {kCannon2, 24}, {"B4_R12_1", 27}})
            .expect(scan("Che", {23, 31}) + forced(8))
            .on_att(26),
    });
}

TEST(LineSixEndBlack, AdjacentThreatBranch) {
    run_black({
        jm("the listed general on 27 is taken, the unlisted soldier on 22 passed over", 26,
           {{26, oJ}, {22, eB}, {27, eJ}})
            .set({{"Can_Att_1", 27}})
            .expect(scan("Jiang", {22, 25, 27, 30}) + Calls{"Kill_Att_27"}),
        jm("unlisted: the exchange passes over the soldier and takes the chariot on 25", 26,
           {{26, oJ}, {22, eB}, {25, eC}})
            .expect(scan("Jiang", {22, 25, 27, 30}) + forced(7))
            .on_att(25),
        jm("second advisor slot", 26, {{26, oS}, {25, eS}, {30, eM}})
            .set({{"B2_R10_2", 26}})
            .expect(scan("Shi", {22, 25, 27, 30}) + forced(4))
            .on_att(25),
        jm("27: the listed general on 31", 27, {{27, oJ}, {23, eB}, {31, eJ}})
            .set({{"Can_Att_1", 31}})
            .expect(scan("Jiang", {23, 26, 31}) + Calls{"Kill_Att_31"}),
        jm("27: an escape of its own blocks the exchange", 27, {{27, oJ}, {23, eB}, {26, eC}})
            .set({{"Can_Run7_1", 31}})
            .expect(scan("Jiang", {23, 26, 31})),
    });
}

TEST(LineSixEndBlack, Soldier) {
    run_black({
        jm("JM_26_Red: an adjacent enemy cannon threatens and is never taken", 26, {{26, oB}, {25, eP}})
            .set({{"Can_Att3_1", 25}})
            .expect(scan("Bing", {22, 25, 27, 30})),
        jm("JM_27_Red: no threat", 27, {{27, oB}, {26, eP}})
            .set({{"Can_Att3_1", 26}})
            .expect(pairs("Bing", {23, 26, 31})),
        jm("the listed soldier on 30, the unlisted horse on 22 passed over", 26,
           {{26, oB}, {22, eM}, {30, eB}})
            .set({{"Can_Att12_1", 30}})
            .expect(scan("Bing", {22, 25, 27, 30}) + Calls{"Kill_Att_30"}),
        jm("line case, an own chariot on 27: nothing", 26, {{26, oB}, {27, oC}})
            .set({{"P_Pao_Kill_1", 26}, {kCannon1, 24}}),
        jm("an own soldier there does not guard: across", 26, {{26, oB}, {27, oB}})
            .set({{"P_Pao_Kill_1", 26}, {kCannon1, 24}})
            .expect(scan("Bing", {22, 30})),
        jm("column case: along", 26, {{26, oB}}).set({{"P_Pao_Kill_1", 26}}).expect(scan("Bing", {25, 27})),
        jm("column case, an own horse on 30: nothing", 26, {{26, oB}, {30, oM}}).set({{"P_Pao_Kill_1", 26}}),
        jm("27, line case: across; the own chariot on 31 guards only the column case", 27,
           {{27, oB}, {31, oC}})
            .set({{"P_Pao_Kill_4", 27}, {kCannon2, 25}})
            .expect(scan("Bing", {23, 31})),
    });
}

TEST(LineSixEndBlack, Cannon) {
    const Calls moves26 = each("Pao_Move_", {22, 25, 27, 30});
    const Calls moves27 = each("Pao_Move_", {23, 26, 31});
    run_black({
        jm("a soldier right behind a face-up screen: nothing; no screen on the board line", 26,
           {{26, oP}, {22, oS}, {18, eB}})
            .expect(moves26),
        jm("behind a face-down screen: the capture evaluator", 26, {{26, oP}, {22, oS, kDown}, {18, eB}})
            .expect(Calls{"Pao_Att_18"} + moves26),
        jm("two squares behind the screen: the evaluator, whatever the hit", 26,
           {{26, oP}, {22, oS}, {14, eB}})
            .expect(Calls{"Pao_Att_14"} + moves26),
        jm("a player's cannon on 30: the advisor on 18 recorded, then the end", 26,
           {{26, oP}, {22, oS}, {18, eS}, {25, oS}, {24, eC}})
            .set({{kCannon1, 30}})
            .expect({"Can_Att_RC_18"}),
        jm("a horse there instead: nothing, the end just the same", 26,
           {{26, oP}, {22, oS}, {18, eM}, {25, oS}, {24, eC}})
            .set({{kCannon1, 30}}),
        jm("a player's cannon on 27: the column as usual, then only an advisor on 24", 26,
           {{26, oP}, {22, oS}, {14, eB}, {25, oS}, {24, eS}})
            .set({{kCannon2, 27}})
            .expect({"Pao_Att_14", "Can_Att_RC_24"}),
        jm("a chariot on 24 instead", 26, {{26, oP}, {22, oS}, {14, eB}, {25, oS}, {24, eC}})
            .set({{kCannon2, 27}})
            .expect({"Pao_Att_14"}),
        jm("threatened by a horse on 27: every hit, face down too; escapes, then its capture", 26,
           {{26, oP}, {27, eM}, {22, oS}, {18, eC, kDown}, {25, oS}, {24, eX}})
            .set({{kCannon1, 30}, {"Can_Att4_1", 27}})
            .expect(Calls{"Can_Att_RC_18", "Can_Att_RC_24"} + each("Pao_Run_", {22, 25, 27, 30}) +
                    Calls{"Kill_Att_27"}),
        jm("27: the column over a face-up screen, the board line over a face-down one", 27,
           {{27, oP}, {23, oM}, {19, eB}, {26, oS, kDown}, {25, eB}})
            .expect(Calls{"Pao_Att_25"} + moves27),
        jm("27: a hit two squares behind the screen 26", 27, {{27, oP}, {26, oS}, {24, eB}})
            .expect(Calls{"Pao_Att_24"} + moves27),
        jm("27, a player's cannon on 31: the advisor on 15, then the end", 27,
           {{27, oP}, {23, oS}, {15, eS}, {26, oS}, {25, eC}})
            .set({{kCannon2, 31}})
            .expect({"Can_Att_RC_15"}),
        jm("27 threatened by a horse on the screen 26: both rays recorded, then escapes and the capture", 27,
           {{27, oP}, {23, oS}, {15, eS}, {26, eM}, {25, eC}})
            .set({{kCannon2, 31}, {"Can_Att_1", 26}})
            .expect(Calls{"Can_Att_RC_15", "Can_Att_RC_25"} + each("Pao_Run_", {23, 26, 31}) +
                    Calls{"Kill_Att_26"}),
        jm("the player's cannon on 26: the column, then an own piece behind the hidden screen 25", 26,
           {{26, oP}, {22, oM}, {14, eC}, {25, oB, kDown}, {24, oX}})
            .set({{kSide, 1}})
            .expect(reach_cover("18") + reach_target("14") + reach_cover("24")),
        jm("an enemy there, on the player's turn: the hit enabled too", 26,
           {{26, oP}, {25, oB, kDown}, {24, eX}})
            .set({{kSide, 1}})
            .expect(Calls{"chess22", "chess27", "chess30", "chess24"} + reach_target("24"))
            .on_players_turn(),
        jm("the player's cannon on 27", 27, {{27, oP}, {23, oB}, {19, eM}, {25, oX, kDown}, {24, oS}})
            .set({{kSide, 1}})
            .expect(reach_target("19") + reach_cover("24")),
    });
}

}  // namespace
}  // namespace jmtest
