// The piece decision of the general, advisor, elephant, chariot and horse on board line 1: the
// safe branch's option scan, the cannon-threat branch (line and column cases, far-side guard,
// screen, fallback targets, flips) and the adjacent-threat branch (escape scan, immediate capture,
// forced exchange), with the forced action that ends both.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// A neighbour threatens when it is face up and able to take the piece, so hidden enemies leave the
// safe branch in force whatever they hide. The evaluators are still called for occupied
// neighbours: the horse on 7 gets both Ma_Att_11 and Ma_Move_11 with a cannon on 11, and sorting
// those out is left to them. Neighbours off the line are skipped, which gives square 4 three and
// square 5 four. The horse differs by square: on 4 captures precede moves, while on 5 and 7 each
// neighbour gets its capture and move together. Holding a slot key does not alter the safe scan.
TEST(SteppingKinds, SafeBranch) {
    run_cases({
        jm("advisor on 5", 5, {{5, kOwn.advisor}}).set({{"B2_R10_1", 5}}).expect(option("Shi", {1, 4, 6, 9})),
        jm("advisor on 4: three of each", 4, {{4, kOwn.advisor}}).expect(option("Shi", {0, 5, 8})),
        jm("a hidden enemy general and a face-up elephant threaten no advisor", 5,
           {{5, kOwn.advisor}, {1, kEnemy.general, kDown}, {9, kEnemy.elephant}})
            .expect(option("Shi", {1, 4, 6, 9})),
        jm("an enemy advisor, chariot and cannon threaten no general", 6,
           {{6, kOwn.general}, {2, kEnemy.advisor}, {5, kEnemy.chariot}, {7, kEnemy.cannon}})
            .expect(option("Jiang", {2, 5, 7, 10})),
        jm("a hidden enemy soldier threatens no general", 5, {{5, kOwn.general}, {9, kEnemy.soldier, kDown}})
            .expect(option("Jiang", {1, 4, 6, 9})),
        jm("hidden enemy generals around the elephant", 4,
           {{4, kOwn.elephant},
            {0, kEnemy.general, kDown},
            {5, kEnemy.general, kDown},
            {8, kEnemy.general, kDown}})
            .expect(option("Xiang", {0, 5, 8})),
        jm("an enemy cannon threatens no chariot", 5, {{5, kOwn.chariot}, {9, kEnemy.cannon}})
            .expect(option("Che", {1, 4, 6, 9})),
        jm("horse on 4: captures, then moves", 4, {{4, kOwn.horse}}).expect(option("Ma", {0, 5, 8})),
        jm("horse on 7: capture and move of each neighbour", 7, {{7, kOwn.horse}, {11, kEnemy.cannon}})
            .expect(pairs("Ma", {3, 6, 11})),
        jm("horse on 5, a hidden enemy general beside", 5, {{5, kOwn.horse}, {1, kEnemy.general, kDown}})
            .expect({"Ma_Att_1", "Ma_Move_1", "Ma_Att_4", "Ma_Move_4", "Ma_Att_6", "Ma_Move_6", "Ma_Att_9",
                     "Ma_Move_9"}),
    });
}

// For a piece on 5 and a cannon on 7, the screen is 6, the far side 4 and the escapes 1 and 9.
// After the scan the screen is tried first, then 1, then 4; 9 is no target. The column case on 5
// escapes to 4 and 6 and uses 9 as screen. A far-side guard removes both scan and screen but keeps
// the fallbacks, so the chariot on 1 is still attacked. Turning over a hidden own piece needs the
// first slot. The cannon's position comes from its key, so most cases put no cannon on the board.
TEST(SteppingKinds, CannonThreatBranch) {
    run_cases({
        jm("line case, first slot: the hidden own horse on the screen is turned over", 5,
           {{5, kOwn.advisor}, {6, kOwn.horse, kDown}})
            .set({{kPaoKill1, 5}, {kPlayerCannon1, 7}, {"B2_R10_1", 5}})
            .expect(scan("Shi", {1, 9}) + forced(3))
            .on_att(6),
        jm("second slot: no flip, on the screen nor on fallback 1; a face-up enemy on fallback 4", 5,
           {{5, kOwn.advisor}, {6, kOwn.horse, kDown}, {1, kOwn.chariot, kDown}, {4, kEnemy.soldier}})
            .set({{kPaoKill4, 5}, {kPlayerCannon1, 7}, {"B2_R10_2", 5}})
            .expect(scan("Shi", {1, 9}) + forced(4))
            .on_att(4),
        jm("an own advisor on the far side: no scan, no screen; fallback 1 still", 5,
           {{5, kOwn.advisor}, {4, kOwn.advisor}, {6, kEnemy.horse}, {1, kEnemy.chariot}})
            .set({{kPaoKill1, 5}, {kPlayerCannon2, 7}, {"B2_R10_1", 5}})
            .expect(forced(3))
            .on_att(1),
        jm("guarded, nothing on the fallback targets: no action at all", 5,
           {{5, kOwn.advisor}, {4, kOwn.advisor}, {6, kEnemy.horse}})
            .set({{kPaoKill1, 5}, {kPlayerCannon1, 7}, {"B2_R10_1", 5}}),
        jm("an own chariot does not guard the advisor", 5,
           {{5, kOwn.advisor}, {4, kOwn.chariot}, {6, kEnemy.horse}})
            .set({{kPaoKill1, 5}, {kPlayerCannon1, 7}, {"B2_R10_1", 5}})
            .expect(scan("Shi", {1, 9}) + forced(3))
            .on_att(6),
        jm("it guards the general: fallback 1 empty, 4 its own", 5,
           {{5, kOwn.general}, {4, kOwn.chariot}, {6, kEnemy.horse}})
            .set({{kPaoKill1, 5}, {kPlayerCannon1, 7}}),
        jm("a hidden own cannon or soldier is no flip, a hidden enemy no target", 5,
           {{5, kOwn.elephant},
            {6, kOwn.cannon, kDown},
            {1, kEnemy.chariot, kDown},
            {4, kOwn.soldier, kDown}})
            .set({{kPaoKill1, 5}, {kPlayerCannon1, 7}, {"B3_R11_1", 5}})
            .expect(scan("Xiang", {1, 9})),
        jm("square 4, cannon on 6: across 0 and 8, screen 5, fallback 0", 4,
           {{4, kOwn.elephant}, {0, kEnemy.soldier}})
            .set({{kPaoKill1, 4}, {kPlayerCannon2, 6}, {"B3_R11_1", 4}})
            .expect(scan("Xiang", {0, 8}) + forced(5))
            .on_att(0),
        jm("square 7, cannon on 4: a general on the screen is out of range, fallback 3", 7,
           {{7, kOwn.chariot}, {6, kEnemy.general}, {3, kEnemy.horse}})
            .set({{kPaoKill1, 7}, {kPlayerCannon1, 4}, {"B4_R12_1", 7}})
            .expect(scan("Che", {3, 11}) + forced(8))
            .on_att(3),
        jm("square 4, line case: no guard on the side edge", 4,
           {{4, kOwn.horse}, {0, kOwn.general}, {5, kEnemy.soldier}})
            .set({{kPaoKill1, 4}, {kPlayerCannon1, 7}, {"B5_R13_1", 4}})
            .expect(scan("Ma", {0, 8}) + forced(10))
            .on_att(5),
        jm("column case on 4, an own soldier on 0 does not guard: along 5, screen 8", 4,
           {{4, kOwn.chariot}, {0, kOwn.soldier}, {8, kEnemy.soldier}})
            .set({{kPaoKill1, 4}, {"B4_R12_1", 4}})
            .expect(scan("Che", {5}) + forced(8))
            .on_att(8),
        jm("column case on 4, an own cannon on 0 guards and is the only fallback", 4,
           {{4, kOwn.chariot}, {0, kOwn.cannon}, {8, kEnemy.soldier}})
            .set({{kPaoKill1, 4}, {"B4_R12_1", 4}}),
        jm("column case on 5, the general: along 4 and 6, screen 9, logged with its target", 5,
           {{5, kOwn.general}, {9, kEnemy.horse}})
            .set({{kPaoKill1, 5}})
            .expect(scan("Jiang", {4, 6}) + forced(7, "ComOnAtt=9"))
            .on_att(9),
        jm("column case on 6 (a cannon on 18), first slot: the hidden own horse on 10 is turned over", 6,
           {{6, kOwn.chariot}, {10, kOwn.horse, kDown}})
            .set({{kPaoKill1, 6}, {kPlayerCannon1, 18}, {"B4_R12_1", 6}})
            .expect(scan("Che", {5, 7}) + forced(8))
            .on_att(10),
        jm("the same, second slot: the scan alone", 6, {{6, kOwn.chariot}, {10, kOwn.horse, kDown}})
            .set({{kPaoKill1, 6}, {kPlayerCannon1, 18}, {"B4_R12_2", 6}})
            .expect(scan("Che", {5, 7})),
        jm("cannons on 17 and 7: the line case, so 9 is no target", 5, {{5, kOwn.horse}, {9, kEnemy.soldier}})
            .set({{kPaoKill1, 5}, {kPlayerCannon1, 17}, {kPlayerCannon2, 7}, {"B5_R13_1", 5}})
            .expect(scan("Ma", {1, 9})),
        jm("the cannon threat wins over an adjacent one: no capture of the listed neighbour", 5,
           {{5, kOwn.advisor}, {6, kEnemy.advisor}})
            .set({{kPaoKill1, 5}, {"Can_Att2_1", 6}, {"B2_R10_1", 5}})
            .expect(scan("Shi", {4, 6})),
        jm("a threatening advisor on the screen is out of the chariot's range; fallback 7", 6,
           {{6, kOwn.chariot}, {5, kEnemy.advisor}, {7, kEnemy.cannon}})
            .set({{kPaoKill1, 6}, {kPlayerCannon1, 4}, {"B4_R12_1", 6}})
            .expect(scan("Che", {2, 10}) + forced(8))
            .on_att(7),
        jm("an own soldier on the far side does not guard the general", 6,
           {{6, kOwn.general}, {7, kOwn.soldier}, {5, kEnemy.chariot}})
            .set({{kPaoKill1, 6}, {kPlayerCannon1, 4}})
            .expect(scan("Jiang", {2, 10}) + forced(7))
            .on_att(5),
        jm("in both slots: the first slot takes the flip", 5, {{5, kOwn.horse}, {6, kOwn.elephant, kDown}})
            .set({{kPaoKill1, 5}, {kPlayerCannon1, 7}, {"B5_R13_1", 5}, {"B5_R13_2", 5}})
            .expect(scan("Ma", {1, 9}) + forced(10))
            .on_att(6),
        jm("a piece in neither slot: the scan, no action", 5, {{5, kOwn.advisor}, {9, kEnemy.horse}})
            .set({{kPaoKill1, 5}})
            .expect(scan("Shi", {4, 6})),
    });
}

// The escape scan comes first, then the capture lists are read, so an entry written during the
// scan counts: with Can_Att8_1 set to 9 by the scan, Kill_Att_9 follows. That capture needs a
// neighbour that is listed, face up and threatening. The forced exchange is the last resort. It
// needs a slot, except for the general, and no escape or capture recorded under the piece's own
// number; an entry of square 0 blocks it too, so zero must not be read as empty. It takes the
// first neighbour in range, threatening or not: the advisor on 5 takes the elephant on 6, not the
// advisor on 9.
TEST(SteppingKinds, AdjacentThreatBranch) {
    run_cases({
        jm("the threatening neighbour first in order is taken, whichever list names it", 5,
           {{5, kOwn.chariot}, {4, kEnemy.elephant}, {9, kEnemy.chariot}})
            .set({{"B4_R12_1", 5}, {"Can_Att3_1", 9}, {"Can_Att12_1", 4}})
            .expect(scan("Che", {1, 4, 6, 9}) + Calls{"Kill_Att_4"}),
        jm("listed but face down or no threat: not taken; the exchange takes the first in range", 5,
           {{5, kOwn.advisor}, {4, kEnemy.general, kDown}, {6, kEnemy.elephant}, {9, kEnemy.advisor}})
            .set({{"B2_R10_1", 5}, {"Can_Att_1", 4}, {"Can_Att2_1", 6}})
            .expect(scan("Shi", {1, 4, 6, 9}) + forced(3))
            .on_att(6),
        jm("slot 1's list counts like the others", 5, {{5, kOwn.advisor}, {9, kEnemy.general}})
            .set({{"Can_Att_1", 9}})
            .expect(scan("Shi", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}),
        jm("a capture the escape scan records is read after it", 5, {{5, kOwn.chariot}, {9, kEnemy.chariot}})
            .set({{"B4_R12_1", 5}})
            .expect(scan("Che", {1, 4, 6, 9}) + Calls{"Kill_Att_9"})
            .effect({"RunKill_RC_Che_9", "Can_Att8_1", 9}),
        jm("an escape the scan records blocks the exchange", 5, {{5, kOwn.advisor}, {9, kEnemy.advisor}})
            .set({{"B2_R10_1", 5}})
            .expect(scan("Shi", {1, 4, 6, 9}))
            .effect({"RunKill_RC_Shi_1", "Can_Run3_1", 1}),
        jm("a capture entry of square 0 blocks it too", 4, {{4, kOwn.advisor}, {5, kEnemy.advisor}})
            .set({{"B2_R10_1", 4}, {"Can_Att3_1", 0}})
            .expect(scan("Shi", {0, 5, 8})),
        jm("the advisor never targets the enemy general", 6,
           {{6, kOwn.advisor}, {2, kEnemy.general}, {5, kEnemy.soldier}, {10, kEnemy.advisor}})
            .set({{"B2_R10_1", 6}})
            .expect(scan("Shi", {2, 5, 7, 10}) + forced(3))
            .on_att(5),
        jm("the general takes a listed soldier at once", 5,
           {{5, kOwn.general}, {9, kEnemy.soldier}, {4, kEnemy.horse}})
            .set({{"Can_Att12_1", 9}})
            .expect(scan("Jiang", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}),
        jm("unlisted: the exchange goes to the horse, never the soldier, logged with its target", 5,
           {{5, kOwn.general}, {9, kEnemy.soldier}, {4, kEnemy.horse}})
            .expect(scan("Jiang", {1, 4, 6, 9}) + forced(7, "ComOnAtt=4"))
            .on_att(4),
        jm("general on 6: the threatening general is a target", 6,
           {{6, kOwn.general}, {2, kEnemy.general}, {10, kEnemy.soldier}})
            .expect(scan("Jiang", {2, 5, 7, 10}) + forced(7))
            .on_att(2),
        jm("general on 6 with the soldier listed: taken at once", 6,
           {{6, kOwn.general}, {2, kEnemy.general}, {10, kEnemy.soldier}})
            .set({{"Can_Att9_1", 10}})
            .expect(scan("Jiang", {2, 5, 7, 10}) + Calls{"Kill_Att_10"}),
        jm("a capture of its own blocks the general's exchange", 6, {{6, kOwn.general}, {2, kEnemy.general}})
            .set({{"Can_Att7_1", 5}})
            .expect(scan("Jiang", {2, 5, 7, 10})),
        jm("first slot: the horse, never the chariot", 5,
           {{5, kOwn.horse}, {4, kEnemy.horse}, {9, kEnemy.chariot}})
            .set({{"B5_R13_1", 5}})
            .expect(scan("Ma", {1, 4, 6, 9}) + forced(10))
            .on_att(4),
        jm("second slot", 5, {{5, kOwn.horse}, {4, kEnemy.horse}, {9, kEnemy.chariot}})
            .set({{"B5_R13_2", 5}})
            .expect(scan("Ma", {1, 4, 6, 9}) + forced(11))
            .on_att(4),
        jm("the elephant takes the listed 9, the unlisted advisor on 1 passed over", 5,
           {{5, kOwn.elephant}, {1, kEnemy.advisor}, {9, kEnemy.elephant}})
            .set({{"B3_R11_1", 5}, {"Can_Att5_1", 9}})
            .expect(scan("Xiang", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}),
        jm("an advisor threatens, the exchange takes the horse on 10", 6,
           {{6, kOwn.elephant}, {5, kEnemy.advisor}, {10, kEnemy.horse}})
            .set({{"B3_R11_1", 6}})
            .expect(scan("Xiang", {2, 5, 7, 10}) + forced(5))
            .on_att(10),
        jm("the same with a general on 10: nothing in range", 6,
           {{6, kOwn.elephant}, {5, kEnemy.advisor}, {10, kEnemy.general}})
            .set({{"B3_R11_1", 6}})
            .expect(scan("Xiang", {2, 5, 7, 10})),
        jm("in neither slot: the scan, then nothing", 5, {{5, kOwn.elephant}, {9, kEnemy.general}})
            .expect(scan("Xiang", {1, 4, 6, 9})),
        jm("in both slots: the first slot acts", 5, {{5, kOwn.chariot}, {9, kEnemy.chariot}})
            .set({{"B4_R12_1", 5}, {"B4_R12_2", 5}})
            .expect(scan("Che", {1, 4, 6, 9}) + forced(8))
            .on_att(9),
    });
}

// The first two setups repeat cases that end in forced(3) and forced(7) above; with an action
// already made, the scan is all that remains, so a turn cannot get a second forced action. The
// scan itself must still run, since its calls are expected unchanged. The immediate capture is
// different: the judgement calls Kill_Att_9 regardless and relies on the callee to refuse. Moving
// that test into the judgement would drop the expected call and fail the last case, while removing
// it from the forced action would bring back the write, the log and the click in the first two.
TEST(SteppingKinds, ForcedActionAfterAnEarlierAction) {
    run_cases({
        jm("cannon-threat action: no write, no log, no click", 5, {{5, kOwn.advisor}, {6, kOwn.horse, kDown}})
            .set({{kPaoKill1, 5}, {kPlayerCannon1, 7}, {"B2_R10_1", 5}})
            .expect(scan("Shi", {1, 9}))
            .after_an_action(),
        jm("forced exchange: the same", 5, {{5, kOwn.general}, {9, kEnemy.soldier}, {4, kEnemy.horse}})
            .expect(scan("Jiang", {1, 4, 6, 9}))
            .after_an_action(),
        jm("the immediate capture is still called: it refuses by itself", 5,
           {{5, kOwn.advisor}, {9, kEnemy.general}})
            .set({{"Can_Att_1", 9}})
            .expect(scan("Shi", {1, 4, 6, 9}) + Calls{"Kill_Att_9"})
            .after_an_action(),
    });
}

}  // namespace
}  // namespace jmtest
