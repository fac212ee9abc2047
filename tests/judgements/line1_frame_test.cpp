// The frame of the square judgements on board line 1: the banned-square entry test, the side and
// code tests and the target highlight.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// The ban stops a judgement when the banned square holds the computer's own piece; with the
// computer's side set to 1 the same square is judged normally. The dispatch then needs a piece of
// the side being judged, so an enemy code, an empty square or code 0 produces nothing, even on the
// player's turn. With sides undecided, the chariot on 5 still highlights the soldier on 4 and the
// empty 6 and 9, but not the general on 1. Squares run from 0 to 31, so 32 is the first index to
// be refused, with a log line.
TEST(JudgementFrame, EntryAndDispatch) {
    run_cases({
        jm("the computer's banned piece: the log line and nothing else", 5,
           {{5, kOwn.advisor}, {9, kEnemy.general}})
            .set({{kBan, 5}})
            .expect({"log:電腦被禁手了--JM_5--"})
            .on_players_turn(),
        jm("the banned square holding the player's piece is judged", 5, {{5, kOwn.advisor}})
            .set({{kBan, 5}, {kComSide, 1}})
            .expect({"chess01", "chess04", "chess06", "chess09"})
            .on_players_turn(),
        jm("another banned square", 7, {{7, kOwn.chariot}})
            .set({{kBan, 6}})
            .expect({"Che_Att_3", "Che_Att_6", "Che_Att_11", "Che_Move_3", "Che_Move_6", "Che_Move_11"}),
        jm("an enemy code on n", 5, {{5, kEnemy.advisor}, {9, kOwn.general}}).on_players_turn(),
        jm("an empty n", 6).on_players_turn(),
        jm("code 0 on n", 6, {{6, 0}}).on_players_turn(),
        jm("sides undecided: the highlight alone", 5,
           {{5, kOwn.chariot}, {4, kEnemy.soldier}, {1, kEnemy.general}})
            .set({{kComSide, 0}})
            .expect({"chess04", "chess06", "chess09"})
            .on_players_turn(),
        jm("the player's piece on the computer's turn: nothing", 5, {{5, kOwn.advisor}, {9, kEnemy.general}})
            .set({{kComSide, 1}}),
        jm("a square off the board", 32).expect({"log:JM: no square 32"}),
    });
}

// Buttons by the codes alone: face-down neighbours count by the code they hide.
TEST(JudgementFrame, TargetHighlight) {
    // Highlighting needs the player's turn as well as a piece on the player's side, so these cases
    // combine this key with on_players_turn. For the advisor on 5, the hidden soldier on 9 and the
    // empty 6 get buttons; the hidden general on 1 outranks it and 4 holds its own horse.
    const Keys player = {{kComSide, 1}};
    // With the player's side set, the cannon on 6 would also report 4 as a target beyond the
    // screen on 5, mixing reach with buttons. Undecided sides leave just the buttons: the empty 2
    // and 7, and the hit on 4, while the adjacent chariot on 10 is no hit because no screen stands
    // between.
    const Keys undecided = {{kComSide, 0}};  // no enemy cannon reach beside the cannon's highlight
    run_cases({
        jm("advisor: a hidden enemy soldier yes, a hidden enemy general and an own piece no", 5,
           {{5, kOwn.advisor}, {9, kEnemy.soldier, kDown}, {1, kEnemy.general, kDown}, {4, kOwn.horse}})
            .set(player)
            .expect({"chess06", "chess09"})
            .on_players_turn(),
        jm("general: a hidden advisor and an empty square, not a soldier nor an own piece", 5,
           {{5, kOwn.general}, {1, kEnemy.advisor, kDown}, {4, kEnemy.soldier}, {6, kOwn.elephant}})
            .set(player)
            .expect({"chess01", "chess09"})
            .on_players_turn(),
        jm("elephant", 4, {{4, kOwn.elephant}, {5, kEnemy.chariot, kDown}, {8, kOwn.soldier}})
            .set(player)
            .expect({"chess00", "chess05"})
            .on_players_turn(),
        jm("chariot", 5,
           {{5, kOwn.chariot}, {1, kEnemy.horse, kDown}, {4, kOwn.horse, kDown}, {6, kEnemy.general}})
            .set(player)
            .expect({"chess01", "chess09"})
            .on_players_turn(),
        jm("horse", 6, {{6, kOwn.horse}, {2, kEnemy.cannon, kDown}, {5, kEnemy.chariot}, {7, kOwn.advisor}})
            .set(player)
            .expect({"chess02", "chess10"})
            .on_players_turn(),
        jm("soldier: the general and soldiers, hidden or not", 6,
           {{6, kOwn.soldier}, {2, kEnemy.general, kDown}, {10, kEnemy.soldier, kDown}, {5, kEnemy.advisor}})
            .set(player)
            .expect({"chess02", "chess07", "chess10"})
            .on_players_turn()
            .only(Colours::BothAnyway),
        jm("cannon: empty neighbours, then its hit over the screen", 6,
           {{6, kOwn.cannon}, {5, kOwn.horse}, {4, kEnemy.advisor, kDown}, {10, kEnemy.chariot}})
            .set(undecided)
            .expect({"chess02", "chess07", "chess04"})
            .on_players_turn(),
        jm("cannon: a hidden own piece beyond the screen is no hit", 6,
           {{6, kOwn.cannon}, {5, kOwn.horse}, {4, kOwn.advisor, kDown}})
            .set(undecided)
            .expect({"chess02", "chess07", "chess10"})
            .on_players_turn(),
    });
}

}  // namespace
}  // namespace jmtest
