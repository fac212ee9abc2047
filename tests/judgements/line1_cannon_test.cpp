// The cannon section on board line 1: the ray walk (enemy cannon reach of the player's cannon,
// capture recording of the computer's, the rear-cannon rule), then the computer cannon's moves,
// escapes and immediate capture.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";

TEST(Cannon, EnemyCannonReach) {
    const Keys player = {{kSide, 1}};
    run_cases({
        jm("the empty squares beyond the screen are covered, the hidden computer piece is a target", 4,
           {{4, oP}, {8, oM}, {20, eC, kDown}})
            .set(player)
            .expect(covers({12, 16}) + target(20)),
        jm("the player's own piece beyond them is covered, no target", 4, {{4, oP}, {8, oM}, {20, oC, kDown}})
            .set(player)
            .expect(covers({12, 16, 20})),
        jm("nothing before the screen; a ray whose only piece is its last square yields nothing", 4,
           {{4, oP}, {7, eS}, {28, eS}})
            .set(player),
        jm("both rays: the line over a screen on 5, the column over one on 12", 4,
           {{4, oP}, {5, eM}, {7, eS}, {12, oS}, {20, eJ}})
            .set(player)
            .expect(covers({6}) + target(7) + covers({16}) + target(20)),
        jm("on the player's turn the hits are enabled too", 6,
           {{6, oP}, {5, oM}, {4, eS}, {10, eX}, {14, oB, kDown}})
            .set(player)
            .expect(Calls{"chess02", "chess07", "chess04"} + target(4) + covers({14}))
            .on_players_turn(),
    });
}

TEST(Cannon, CaptureRecording) {
    run_cases({
        jm("threatened: every hit is recorded, face down too, on both rays; then its escapes", 5,
           {{5, oP}, {9, eM}, {6, oS}, {7, eJ, kDown}, {13, eC}})
            .set({{"Can_Att5_1", 9}})
            .expect(Calls{"Can_Att_RC_7", "Can_Att_RC_13"} + each("Pao_Run_", {1, 4, 6, 9}) +
                    Calls{"Kill_Att_9"}),
        jm("a player's cannon behind, opposite a ray with a hit: nothing recorded, the judgement ends", 5,
           {{5, oP}, {4, eP}, {6, oS}, {7, eX}, {9, oS}, {13, eC}})
            .set({{"P_B6_R14_2", 4}}),
        jm("the same with an enemy advisor as the hit: recorded, then the end", 5,
           {{5, oP}, {4, eP}, {6, oS}, {7, eS}})
            .set({{"P_B6_R14_2", 4}})
            .expect({"Can_Att_RC_7"}),
        jm("the player's cannon on 1: the line ray as usual, the rule ends the column ray", 5,
           {{5, oP}, {1, eP}, {6, oS}, {7, eX}, {9, oS}, {13, eC}})
            .set({{"P_B6_R14_1", 1}})
            .expect({"Can_Att_RC_7"}),
        jm("no hit on the ray behind which the cannon stands: the column and the moves follow", 5,
           {{5, oP}, {4, eP}, {6, oS}, {7, oM}, {9, oS}, {17, eC}})
            .set({{"P_B6_R14_1", 4}})
            .expect(Calls{"Pao_Att_17"} + each("Pao_Move_", {1, 4, 6, 9})),
        jm("threatened by a cannon: the rule does not apply", 5,
           {{5, oP}, {6, oS}, {7, eX}, {9, oS}, {13, eC, kDown}})
            .set({{"P_Pao_Kill_3", 5}, {"P_B6_R14_1", 4}})
            .expect(Calls{"Can_Att_RC_7", "Can_Att_RC_13"} + each("Pao_Run_", {1, 4, 6, 9})),
        jm("near hits over a face-up screen: a chariot recorded, a soldier and a hidden piece not", 4,
           {{4, oP}, {5, oS}, {6, eC}, {8, oS}, {12, eB}})
            .expect(Calls{"Can_Att_RC_6"} + each("Pao_Move_", {0, 5, 8})),
        jm("a hidden hit next to a face-up screen", 7, {{7, oP}, {6, oS}, {5, eC, kDown}})
            .expect(each("Pao_Move_", {3, 6, 11})),
        jm("near hits over face-down screens go to the capture evaluator", 4,
           {{4, oP}, {5, oS, kDown}, {6, eB}, {8, eM, kDown}, {12, eC, kDown}})
            .expect(Calls{"Pao_Att_6", "Pao_Att_12"} + each("Pao_Move_", {0, 5, 8})),
        jm("far hits go to the capture evaluator, whatever they hold", 4,
           {{4, oP}, {6, oS}, {7, eB}, {8, oS}, {16, eJ}})
            .expect(Calls{"Pao_Att_7", "Pao_Att_16"} + each("Pao_Move_", {0, 5, 8})),
        jm("sides undecided: only the highlight of the hits", 5, {{5, oP}, {6, oS}, {7, eS}})
            .set({{kSide, 0}})
            .expect({"chess01", "chess04", "chess09", "chess07"})
            .on_players_turn(),
    });
}

TEST(Cannon, MovesEscapesAndImmediateCapture) {
    run_cases({
        jm("safe: an enemy cannon and soldier beside and a hidden general are no threat", 5,
           {{5, oP}, {1, eP}, {9, eB}, {4, eJ, kDown}})
            .expect(each("Pao_Move_", {1, 4, 6, 9})),
        jm("a threatening horse listed by another slot: escapes, then its capture", 5, {{5, oP}, {9, eM}})
            .set({{"Can_Att8_1", 9}})
            .expect(each("Pao_Run_", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}),
        jm("the same under a cannon threat: escapes and return", 5, {{5, oP}, {9, eM}})
            .set({{"Can_Att8_1", 9}, {"P_Pao_Kill_3", 5}})
            .expect(each("Pao_Run_", {1, 4, 6, 9})),
        jm("a listed threatening elephant, the unlisted advisor before it passed over", 6,
           {{6, oP}, {2, eS}, {7, eX}})
            .set({{"Can_Att3_1", 7}})
            .expect(each("Pao_Run_", {2, 5, 7, 10}) + Calls{"Kill_Att_7"}),
        jm("a listed enemy cannon beside is no target", 6, {{6, oP}, {2, eS}, {7, eP}})
            .set({{"Can_Att3_1", 7}})
            .expect(each("Pao_Run_", {2, 5, 7, 10})),
        jm("square 4: a listed chariot below", 4, {{4, oP}, {8, eC}})
            .set({{"Can_Att_1", 8}})
            .expect(each("Pao_Run_", {0, 5, 8}) + Calls{"Kill_Att_8"}),
        jm("the player's cannon: the reach only", 5, {{5, oP}, {9, eM}})
            .set({{kSide, 1}})
            .expect(covers({13, 17, 21, 25, 29})),
        jm("the computer's banned cannon", 5, {{5, oP}, {6, oS}, {7, eS}})
            .set({{"Chess_Cant_Move", 5}})
            .expect({"log:電腦被禁手了--JM_5--"}),
    });
}

}  // namespace
}  // namespace jmtest
