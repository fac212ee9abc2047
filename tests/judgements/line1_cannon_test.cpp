// The cannon section on board line 1: the ray walk (enemy cannon reach of the player's cannon,
// capture recording of the computer's, the rear-cannon rule), then the computer cannon's moves,
// escapes and immediate capture.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// A ray runs outward past its first piece, the screen, to the second. The empty squares after the
// screen are covered. The second piece is a target when it is the computer's, even face down, and
// merely covered when it is the player's. With the cannon on 4 and a screen on 8, squares 12 and
// 16 are covered and 20 ends the ray. If the first piece stands on the last square, as on 7 or 28
// in the third case, nothing lies beyond it. In the last case the empty neighbours 2 and 7 get
// buttons as plain steps, while 14 is covered without one.
TEST(Cannon, EnemyCannonReach) {
    // With the computer's side set to 1, kOwn stands for the player's pieces and kEnemy for the
    // computer's. That choice makes the judgement report reach; without it the same cannon takes
    // the computer's path and records captures and moves, as the next two tests expect.
    const Keys player = {{kComSide, 1}};
    run_cases({
        jm("the empty squares beyond the screen are covered, the hidden computer piece is a target", 4,
           {{4, kOwn.cannon}, {8, kOwn.horse}, {20, kEnemy.chariot, kDown}})
            .set(player)
            .expect(covers({12, 16}) + target(20)),
        jm("the player's own piece beyond them is covered, no target", 4,
           {{4, kOwn.cannon}, {8, kOwn.horse}, {20, kOwn.chariot, kDown}})
            .set(player)
            .expect(covers({12, 16, 20})),
        jm("nothing before the screen; a ray whose only piece is its last square yields nothing", 4,
           {{4, kOwn.cannon}, {7, kEnemy.advisor}, {28, kEnemy.advisor}})
            .set(player),
        jm("both rays: the line over a screen on 5, the column over one on 12", 4,
           {{4, kOwn.cannon},
            {5, kEnemy.horse},
            {7, kEnemy.advisor},
            {12, kOwn.advisor},
            {20, kEnemy.general}})
            .set(player)
            .expect(covers({6}) + target(7) + covers({16}) + target(20)),
        jm("on the player's turn the hits are enabled too", 6,
           {{6, kOwn.cannon},
            {5, kOwn.horse},
            {4, kEnemy.advisor},
            {10, kEnemy.elephant},
            {14, kOwn.soldier, kDown}})
            .set(player)
            .expect(Calls{"chess02", "chess07", "chess04"} + target(4) + covers({14}))
            .on_players_turn(),
    });
}

// A near hit stands directly behind an adjacent screen, such as 6 behind 5 for a cannon on 4. An
// unthreatened cannon records it at once (Can_Att_RC) if screen and hit are face up and the hit is
// in its range; a face-down screen or a longer ray sends it to Pao_Att instead. Under threat both
// kinds of test give way to plain recording. With a player's cannon on 4 behind a cannon on 5, a
// hit on 7 ends the judgement, so neither the column hit on 13 nor a Pao_Move follows. Moves
// therefore appear only where that rule stayed silent.
TEST(Cannon, CaptureRecording) {
    run_cases({
        jm("threatened: every hit is recorded, face down too, on both rays; then its escapes", 5,
           {{5, kOwn.cannon},
            {9, kEnemy.horse},
            {6, kOwn.advisor},
            {7, kEnemy.general, kDown},
            {13, kEnemy.chariot}})
            .set({{"Can_Att5_1", 9}})
            .expect(Calls{"Can_Att_RC_7", "Can_Att_RC_13"} + each("Pao_Run_", {1, 4, 6, 9}) +
                    Calls{"Kill_Att_9"}),
        jm("a player's cannon behind, opposite a ray with a hit: nothing recorded, the judgement ends", 5,
           {{5, kOwn.cannon},
            {4, kEnemy.cannon},
            {6, kOwn.advisor},
            {7, kEnemy.elephant},
            {9, kOwn.advisor},
            {13, kEnemy.chariot}})
            .set({{kPlayerCannon2, 4}}),
        jm("the same with an enemy advisor as the hit: recorded, then the end", 5,
           {{5, kOwn.cannon}, {4, kEnemy.cannon}, {6, kOwn.advisor}, {7, kEnemy.advisor}})
            .set({{kPlayerCannon2, 4}})
            .expect({"Can_Att_RC_7"}),
        jm("the player's cannon on 1: the line ray as usual, the rule ends the column ray", 5,
           {{5, kOwn.cannon},
            {1, kEnemy.cannon},
            {6, kOwn.advisor},
            {7, kEnemy.elephant},
            {9, kOwn.advisor},
            {13, kEnemy.chariot}})
            .set({{kPlayerCannon1, 1}})
            .expect({"Can_Att_RC_7"}),
        jm("no hit on the ray behind which the cannon stands: the column and the moves follow", 5,
           {{5, kOwn.cannon},
            {4, kEnemy.cannon},
            {6, kOwn.advisor},
            {7, kOwn.horse},
            {9, kOwn.advisor},
            {17, kEnemy.chariot}})
            .set({{kPlayerCannon1, 4}})
            .expect(Calls{"Pao_Att_17"} + each("Pao_Move_", {1, 4, 6, 9})),
        jm("threatened by a cannon: the rule does not apply", 5,
           {{5, kOwn.cannon},
            {6, kOwn.advisor},
            {7, kEnemy.elephant},
            {9, kOwn.advisor},
            {13, kEnemy.chariot, kDown}})
            .set({{kPaoKill3, 5}, {kPlayerCannon1, 4}})
            .expect(Calls{"Can_Att_RC_7", "Can_Att_RC_13"} + each("Pao_Run_", {1, 4, 6, 9})),
        jm("near hits over a face-up screen: a chariot recorded, a soldier and a hidden piece not", 4,
           {{4, kOwn.cannon},
            {5, kOwn.advisor},
            {6, kEnemy.chariot},
            {8, kOwn.advisor},
            {12, kEnemy.soldier}})
            .expect(Calls{"Can_Att_RC_6"} + each("Pao_Move_", {0, 5, 8})),
        jm("a hidden hit next to a face-up screen", 7,
           {{7, kOwn.cannon}, {6, kOwn.advisor}, {5, kEnemy.chariot, kDown}})
            .expect(each("Pao_Move_", {3, 6, 11})),
        jm("near hits over face-down screens go to the capture evaluator", 4,
           {{4, kOwn.cannon},
            {5, kOwn.advisor, kDown},
            {6, kEnemy.soldier},
            {8, kEnemy.horse, kDown},
            {12, kEnemy.chariot, kDown}})
            .expect(Calls{"Pao_Att_6", "Pao_Att_12"} + each("Pao_Move_", {0, 5, 8})),
        jm("far hits go to the capture evaluator, whatever they hold", 4,
           {{4, kOwn.cannon},
            {6, kOwn.advisor},
            {7, kEnemy.soldier},
            {8, kOwn.advisor},
            {16, kEnemy.general}})
            .expect(Calls{"Pao_Att_7", "Pao_Att_16"} + each("Pao_Move_", {0, 5, 8})),
        jm("sides undecided: only the highlight of the hits", 5,
           {{5, kOwn.cannon}, {6, kOwn.advisor}, {7, kEnemy.advisor}})
            .set({{kComSide, 0}})
            .expect({"chess01", "chess04", "chess09", "chess07"})
            .on_players_turn(),
    });
}

// The neighbours decide between Pao_Move and Pao_Run, and both visit up, left, right, down: 1, 4,
// 6, 9 from square 5, but 0, 5, 8 from square 4, because 3 lies on another line. After the
// escapes, a neighbour is captured at once if it threatens and some Can_Att entry names its
// square, even an entry of another slot. On 6 the advisor on 2 comes first but is unlisted, so the
// elephant on 7 is taken. A cannon threat stops before this capture. The banned case has a valid
// hit on 7, which shows that the ban is tested before the ray walk.
TEST(Cannon, MovesEscapesAndImmediateCapture) {
    run_cases({
        jm("safe: an enemy cannon and soldier beside and a hidden general are no threat", 5,
           {{5, kOwn.cannon}, {1, kEnemy.cannon}, {9, kEnemy.soldier}, {4, kEnemy.general, kDown}})
            .expect(each("Pao_Move_", {1, 4, 6, 9})),
        jm("a threatening horse listed by another slot: escapes, then its capture", 5,
           {{5, kOwn.cannon}, {9, kEnemy.horse}})
            .set({{"Can_Att8_1", 9}})
            .expect(each("Pao_Run_", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}),
        jm("the same under a cannon threat: escapes and return", 5, {{5, kOwn.cannon}, {9, kEnemy.horse}})
            .set({{"Can_Att8_1", 9}, {kPaoKill3, 5}})
            .expect(each("Pao_Run_", {1, 4, 6, 9})),
        jm("a listed threatening elephant, the unlisted advisor before it passed over", 6,
           {{6, kOwn.cannon}, {2, kEnemy.advisor}, {7, kEnemy.elephant}})
            .set({{"Can_Att3_1", 7}})
            .expect(each("Pao_Run_", {2, 5, 7, 10}) + Calls{"Kill_Att_7"}),
        jm("a listed enemy cannon beside is no target", 6,
           {{6, kOwn.cannon}, {2, kEnemy.advisor}, {7, kEnemy.cannon}})
            .set({{"Can_Att3_1", 7}})
            .expect(each("Pao_Run_", {2, 5, 7, 10})),
        jm("square 4: a listed chariot below", 4, {{4, kOwn.cannon}, {8, kEnemy.chariot}})
            .set({{"Can_Att_1", 8}})
            .expect(each("Pao_Run_", {0, 5, 8}) + Calls{"Kill_Att_8"}),
        jm("the player's cannon: the reach only", 5, {{5, kOwn.cannon}, {9, kEnemy.horse}})
            .set({{kComSide, 1}})
            .expect(covers({13, 17, 21, 25, 29})),
        jm("the computer's banned cannon", 5, {{5, kOwn.cannon}, {6, kOwn.advisor}, {7, kEnemy.advisor}})
            .set({{kBan, 5}})
            .expect({"log:電腦被禁手了--JM_5--"}),
    });
}

}  // namespace
}  // namespace jmtest
