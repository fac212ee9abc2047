// The cannon section on board line 1: the ray walk (enemy cannon reach of the player's cannon,
// capture recording of the computer's, the rear-cannon rule), then the computer cannon's moves,
// escapes and immediate capture.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";

Calls covers(std::initializer_list<int> squares) {
    Calls c;
    for (int t : squares) {
        c.push_back("log:敵人炮在++保護++這個位子上的棋=" + std::to_string(t));
        c.push_back("P_Can_PT_RC_" + std::to_string(t));
    }
    return c;
}
Calls target(int t) {
    return {"log:敵人炮可攻擊的位子" + std::to_string(t), "P_Can_Att_RC_" + std::to_string(t)};
}
TEST(Cannon, EnemyCannonReach) {
    const Keys player = {{kSide, 1}};
    run_cases({
        {"the empty squares beyond the screen are covered, the hidden computer piece is a target",
         4,
         {{4, oP}, {8, oM}, {20, eC, kDown}},
         player,
         covers({12, 16}) + target(20)},
        {"the player's own piece beyond them is covered, no target",
         4,
         {{4, oP}, {8, oM}, {20, oC, kDown}},
         player,
         covers({12, 16, 20})},
        {"nothing before the screen; a ray whose only piece is its last square yields nothing",
         4,
         {{4, oP}, {7, eS}, {28, eS}},
         player,
         {}},
        {"both rays: the line over a screen on 5, the column over one on 12",
         4,
         {{4, oP}, {5, eM}, {7, eS}, {12, oS}, {20, eJ}},
         player,
         covers({6}) + target(7) + covers({16}) + target(20)},
        {"on the player's turn the hits are enabled too",
         6,
         {{6, oP}, {5, oM}, {4, eS}, {10, eX}, {14, oB, kDown}},
         player,
         Calls{"chess02", "chess07", "chess04"} + target(4) + covers({14}),
         dc::kNone,
         {},
         true},
    });
}

TEST(Cannon, CaptureRecording) {
    run_cases({
        {"threatened: every hit is recorded, face down too, on both rays; then its escapes",
         5,
         {{5, oP}, {9, eM}, {6, oS}, {7, eJ, kDown}, {13, eC}},
         {{"Can_Att5_1", 9}},
         Calls{"Can_Att_RC_7", "Can_Att_RC_13"} + each("Pao_Run_", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}},
        {"a player's cannon behind, opposite a ray with a hit: nothing recorded, the judgement ends",
         5,
         {{5, oP}, {4, eP}, {6, oS}, {7, eX}, {9, oS}, {13, eC}},
         {{"P_B6_R14_2", 4}},
         {}},
        {"the same with an enemy advisor as the hit: recorded, then the end",
         5,
         {{5, oP}, {4, eP}, {6, oS}, {7, eS}},
         {{"P_B6_R14_2", 4}},
         {"Can_Att_RC_7"}},
        {"the player's cannon on 1: the line ray as usual, the rule ends the column ray",
         5,
         {{5, oP}, {1, eP}, {6, oS}, {7, eX}, {9, oS}, {13, eC}},
         {{"P_B6_R14_1", 1}},
         {"Can_Att_RC_7"}},
        {"no hit on the ray behind which the cannon stands: the column and the moves follow",
         5,
         {{5, oP}, {4, eP}, {6, oS}, {7, oM}, {9, oS}, {17, eC}},
         {{"P_B6_R14_1", 4}},
         Calls{"Pao_Att_17"} + each("Pao_Move_", {1, 4, 6, 9})},
        {"threatened by a cannon: the rule does not apply",
         5,
         {{5, oP}, {6, oS}, {7, eX}, {9, oS}, {13, eC, kDown}},
         {{"P_Pao_Kill_3", 5}, {"P_B6_R14_1", 4}},
         Calls{"Can_Att_RC_7", "Can_Att_RC_13"} + each("Pao_Run_", {1, 4, 6, 9})},
        {"near hits over a face-up screen: a chariot recorded, a soldier and a hidden piece not",
         4,
         {{4, oP}, {5, oS}, {6, eC}, {8, oS}, {12, eB}},
         {},
         Calls{"Can_Att_RC_6"} + each("Pao_Move_", {0, 5, 8})},
        {"a hidden hit next to a face-up screen",
         7,
         {{7, oP}, {6, oS}, {5, eC, kDown}},
         {},
         each("Pao_Move_", {3, 6, 11})},
        {"near hits over face-down screens go to the capture evaluator",
         4,
         {{4, oP}, {5, oS, kDown}, {6, eB}, {8, eM, kDown}, {12, eC, kDown}},
         {},
         Calls{"Pao_Att_6", "Pao_Att_12"} + each("Pao_Move_", {0, 5, 8})},
        {"far hits go to the capture evaluator, whatever they hold",
         4,
         {{4, oP}, {6, oS}, {7, eB}, {8, oS}, {16, eJ}},
         {},
         Calls{"Pao_Att_7", "Pao_Att_16"} + each("Pao_Move_", {0, 5, 8})},
        {"sides undecided: only the highlight of the hits",
         5,
         {{5, oP}, {6, oS}, {7, eS}},
         {{kSide, 0}},
         {"chess01", "chess04", "chess09", "chess07"},
         dc::kNone,
         {},
         true},
    });
}

TEST(Cannon, MovesEscapesAndImmediateCapture) {
    run_cases({
        {"safe: an enemy cannon and soldier beside and a hidden general are no threat",
         5,
         {{5, oP}, {1, eP}, {9, eB}, {4, eJ, kDown}},
         {},
         each("Pao_Move_", {1, 4, 6, 9})},
        {"a threatening horse listed by another slot: escapes, then its capture",
         5,
         {{5, oP}, {9, eM}},
         {{"Can_Att8_1", 9}},
         each("Pao_Run_", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}},
        {"the same under a cannon threat: escapes and return",
         5,
         {{5, oP}, {9, eM}},
         {{"Can_Att8_1", 9}, {"P_Pao_Kill_3", 5}},
         each("Pao_Run_", {1, 4, 6, 9})},
        {"a listed threatening elephant, the unlisted advisor before it passed over",
         6,
         {{6, oP}, {2, eS}, {7, eX}},
         {{"Can_Att3_1", 7}},
         each("Pao_Run_", {2, 5, 7, 10}) + Calls{"Kill_Att_7"}},
        {"a listed enemy cannon beside is no target",
         6,
         {{6, oP}, {2, eS}, {7, eP}},
         {{"Can_Att3_1", 7}},
         each("Pao_Run_", {2, 5, 7, 10})},
        {"square 4: a listed chariot below",
         4,
         {{4, oP}, {8, eC}},
         {{"Can_Att_1", 8}},
         each("Pao_Run_", {0, 5, 8}) + Calls{"Kill_Att_8"}},
        {"the player's cannon: the reach only",
         5,
         {{5, oP}, {9, eM}},
         {{kSide, 1}},
         covers({13, 17, 21, 25, 29})},
        {"the computer's banned cannon",
         5,
         {{5, oP}, {6, oS}, {7, eS}},
         {{"Chess_Cant_Move", 5}},
         {"log:電腦被禁手了--JM_5--"}},
    });
}

}  // namespace
}  // namespace jmtest
