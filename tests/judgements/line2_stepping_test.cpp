// The piece decision on board line 2 of the general, advisor, elephant, chariot and horse: the
// safe, adjacent-threat and cannon-threat branches, the last with its line case followed by a
// column case above or below.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// No scan or capture is expected in these rows, because a neighbour counts as a threat only when
// it is an enemy, face up and of a kind this piece has to fear. An elephant is no threat to an
// advisor, an advisor or chariot is none to a general, and a cannon beside a horse does not count
// either. Squares are listed in ascending order: above (n - 4), left, right, then below (n + 4).
// For square 9 that gives 5, 8, 10 and 13; an edge square has three, such as 4, 9 and 12 for
// square 8.
TEST(LineTwoStepping, SafeBranch) {
    // The expected squares do not depend on what stands on them. The last row has own pieces on 5,
    // 8, 10 and 13 and still expects all four, so the branch does no filtering of occupied
    // neighbours itself. The horse is the one kind here checked with pairs, a capture followed by
    // a move for each neighbour, where the others use option. Hidden enemy generals on 4 and 9
    // must not push the elephant out of this branch, since reacting to them would use knowledge of
    // face-down pieces.
    run_cases({
        jm("advisor on 9, a face-up enemy elephant beside", 9, {{9, kOwn.advisor}, {5, kEnemy.elephant}})
            .set({{"B2_R10_1", 9}})
            .expect(option("Shi", {5, 8, 10, 13})),
        jm("chariot on 10", 10, {{10, kOwn.chariot}}).expect(option("Che", {6, 9, 11, 14})),
        jm("an enemy advisor and chariot threaten no general", 11,
           {{11, kOwn.general}, {10, kEnemy.advisor}, {7, kEnemy.chariot}})
            .expect(option("Jiang", {7, 10, 15})),
        jm("hidden enemy generals threaten no elephant", 8,
           {{8, kOwn.elephant}, {4, kEnemy.general, kDown}, {9, kEnemy.general, kDown}})
            .expect(option("Xiang", {4, 9, 12})),
        jm("horse on 8: capture and move of each neighbour", 8, {{8, kOwn.horse}})
            .expect(pairs("Ma", {4, 9, 12})),
        jm("horse on 10, a hidden enemy general beside", 10, {{10, kOwn.horse}, {14, kEnemy.general, kDown}})
            .expect(pairs("Ma", {6, 9, 11, 14})),
        jm("an enemy cannon beside threatens no horse", 9, {{9, kOwn.horse}, {10, kEnemy.cannon}})
            .expect(pairs("Ma", {5, 8, 10, 13})),
        jm("own pieces beside threaten nothing", 9,
           {{9, kOwn.advisor}, {5, kOwn.general}, {8, kOwn.advisor}, {10, kOwn.chariot}, {13, kOwn.horse}})
            .expect(option("Shi", {5, 8, 10, 13})),
    });
}

// The order of steps inside the branch is what these rows pin down. The neighbours are scanned for
// an escape first, then a face-up threatening neighbour that is the first capture entry of some
// slot is taken at once. Failing that, the piece looks for a target of its own and makes the
// forced exchange, provided its square is in one of its location entries and that slot has neither
// a first run entry nor a first capture entry. The scan has to come first because it can fill
// those same entries, as the effect rows imitate.
TEST(LineTwoStepping, AdjacentThreatBranch) {
    // Threat and target are separate questions. An advisor on 8 facing a general on 4 is
    // threatened but has nothing it may take, so just the scans of 4, 9 and 12 are expected; with
    // a horse added on 12 the same threat leads to an exchange on 12 through slot 4. The slot
    // follows from the location entry that holds the square: for the chariot B4_R12_1 gives 8 and
    // B4_R12_2 gives 9. A first capture entry of 0 still blocks the exchange, since 0 is a real
    // board square and not the mark of an empty entry.
    run_cases({
        jm("general on 8, a soldier on 12 that another slot lists: taken at once", 8,
           {{8, kOwn.general}, {12, kEnemy.soldier}})
            .set({{"Can_Att12_1", 12}})
            .expect(scan("Jiang", {4, 9, 12}) + kill(12)),
        jm("unlisted: the soldier is no target of the general", 8, {{8, kOwn.general}, {12, kEnemy.soldier}})
            .expect(scan("Jiang", {4, 9, 12})),
        jm("general on 11, a soldier on 10 a soldier's slot lists", 11,
           {{11, kOwn.general}, {10, kEnemy.soldier}})
            .set({{"Can_Att14_1", 10}})
            .expect(scan("Jiang", {7, 10, 15}) + kill(10)),
        jm("chariot on 8: the capture its escape scan records is taken at once", 8,
           {{8, kOwn.chariot}, {9, kEnemy.chariot}})
            .set({{"B4_R12_1", 8}})
            .expect(scan("Che", {4, 9, 12}) + kill(9))
            .effect({"RunKill_RC_Che_9", "Can_Att8_1", 9}),
        jm("nothing recorded: the forced exchange on the threatening chariot", 8,
           {{8, kOwn.chariot}, {9, kEnemy.chariot}})
            .set({{"B4_R12_1", 8}})
            .expect(scan("Che", {4, 9, 12}) + forced(8))
            .on_att(9),
        jm("a target on 4 comes first", 8, {{8, kOwn.chariot}, {9, kEnemy.chariot}, {4, kEnemy.horse}})
            .set({{"B4_R12_1", 8}})
            .expect(scan("Che", {4, 9, 12}) + forced(8))
            .on_att(4),
        jm("threats on 4 and 12, only 12 listed", 8,
           {{8, kOwn.elephant}, {4, kEnemy.advisor}, {12, kEnemy.elephant}})
            .set({{"B3_R11_1", 8}, {"Can_Att6_1", 12}})
            .expect(scan("Xiang", {4, 9, 12}) + kill(12)),
        jm("both listed: the first in neighbour order, whatever the slots", 11,
           {{11, kOwn.horse}, {7, kEnemy.chariot}, {15, kEnemy.horse}})
            .set({{"Can_Att_1", 15}, {"Can_Att9_1", 7}})
            .expect(scan("Ma", {7, 10, 15}) + kill(7)),
        jm("a hidden chariot is passed over; the exchange takes the horse", 11,
           {{11, kOwn.horse}, {7, kEnemy.chariot, kDown}, {10, kEnemy.horse}})
            .set({{"B5_R13_1", 11}, {"Can_Att3_1", 7}})
            .expect(scan("Ma", {7, 10, 15}) + forced(10))
            .on_att(10),
        jm("the advisor never targets the threatening general", 8, {{8, kOwn.advisor}, {4, kEnemy.general}})
            .set({{"B2_R10_1", 8}})
            .expect(scan("Shi", {4, 9, 12}))
            .only(Colours::BothAnyway),
        jm("second advisor: the general threatens, the horse is the target", 8,
           {{8, kOwn.advisor}, {4, kEnemy.general}, {12, kEnemy.horse}})
            .set({{"B2_R10_1", 3}, {"B2_R10_2", 8}})
            .expect(scan("Shi", {4, 9, 12}) + forced(4))
            .on_att(12)
            .only(Colours::BothAnyway),
        jm("chariot on 11: the elephant threatens, the horse on 7 is the target", 11,
           {{11, kOwn.chariot}, {15, kEnemy.elephant}, {7, kEnemy.horse}})
            .set({{"B4_R12_1", 11}})
            .expect(scan("Che", {7, 10, 15}) + forced(8))
            .on_att(7)
            .only(Colours::BothAnyway),
        jm("second elephant on 11, targets on 7 and 15: 7", 11,
           {{11, kOwn.elephant}, {7, kEnemy.soldier}, {15, kEnemy.elephant}})
            .set({{"B3_R11_2", 11}})
            .expect(scan("Xiang", {7, 10, 15}) + forced(6))
            .on_att(7)
            .only(Colours::BothAnyway),
        jm("an escape the scan records blocks the exchange", 11, {{11, kOwn.general}, {10, kEnemy.general}})
            .expect(scan("Jiang", {7, 10, 15}))
            .effect({"RunKill_RC_Jiang_15", "Can_Run7_1", 15}),
        jm("a capture entry of square 0 blocks it", 9, {{9, kOwn.chariot}, {13, kEnemy.chariot}})
            .set({{"B4_R12_2", 9}, {"Can_Att9_1", 0}})
            .expect(scan("Che", {5, 8, 10, 13})),
        jm("second entries do not", 9, {{9, kOwn.chariot}, {13, kEnemy.chariot}})
            .set({{"B4_R12_2", 9}, {"Can_Run9_2", 5}, {"Can_Att9_2", 13}})
            .expect(scan("Che", {5, 8, 10, 13}) + forced(9))
            .on_att(13),
        jm("in neither slot: no exchange", 9, {{9, kOwn.elephant}, {13, kEnemy.elephant}})
            .set({{"B3_R11_1", 5}, {"B3_R11_2", 6}})
            .expect(scan("Xiang", {5, 8, 10, 13})),
        jm("general on 9, a listed soldier on 5", 9, {{9, kOwn.general}, {5, kEnemy.soldier}})
            .set({{"Can_Att12_1", 5}})
            .expect(scan("Jiang", {5, 8, 10, 13}) + kill(5)),
        jm("threats on 5 and 13, only 13 listed", 9,
           {{9, kOwn.chariot}, {5, kEnemy.advisor}, {13, kEnemy.general}})
            .set({{"Can_Att3_1", 13}})
            .expect(scan("Che", {5, 8, 10, 13}) + kill(13)),
        jm("second advisor on 9: the horse on 13", 9,
           {{9, kOwn.advisor}, {5, kEnemy.general}, {13, kEnemy.horse}})
            .set({{"B2_R10_1", 2}, {"B2_R10_2", 9}})
            .expect(scan("Shi", {5, 8, 10, 13}) + forced(4))
            .on_att(13),
        jm("square 10, targets on 9 and 14: 9", 10,
           {{10, kOwn.chariot}, {9, kEnemy.soldier}, {14, kEnemy.chariot}})
            .set({{"B4_R12_1", 10}})
            .expect(scan("Che", {6, 9, 11, 14}) + forced(8))
            .on_att(9),
        jm("square 10: the elephant on 14 threatens, the horse on 6 is the target", 10,
           {{10, kOwn.chariot}, {14, kEnemy.elephant}, {6, kEnemy.horse}})
            .set({{"B4_R12_1", 10}})
            .expect(scan("Che", {6, 9, 11, 14}) + forced(8))
            .on_att(6),
        jm("after an earlier action the listed neighbour is still handed to the immediate capture", 10,
           {{10, kOwn.horse}, {9, kEnemy.chariot}})
            .set({{"B5_R13_1", 10}, {"Can_Att5_1", 9}})
            .expect(scan("Ma", {6, 9, 11, 14}) + kill(9))
            .after_an_action(),
        jm("after an earlier action the forced exchange makes no click", 10,
           {{10, kOwn.horse}, {9, kEnemy.horse}})
            .set({{"B5_R13_1", 10}})
            .expect(scan("Ma", {6, 9, 11, 14}))
            .after_an_action(),
    });
}

// A cannon threat on 8 or 11 is worked in two stages. When a player's cannon stands on the same
// line, the squares across (4 and 12 for square 8) are scanned and the neighbour towards the
// cannon, the screen, is tried as a target. If that brings no action, the column stage scans along
// the line and tries the square above or below as the screen. Above is chosen when a player's
// cannon is recorded higher in the column, as on 0; otherwise below is assumed, even with no
// cannon on record.
TEST(LineTwoStepping, CannonThreatOnTheSideEdges) {
    // A face-up own piece on the far side from the cannon can act as a guard and stop the column
    // stage, scan included. With the cannon on 0 and an own chariot on 12, the general on 8 gets
    // no calls at all. For an advisor, or with a soldier or a hidden chariot on 12, the scan of 9
    // and the exchange on 4 go ahead. After an earlier action a fitting screen still closes the
    // branch: the horse on 8 meets the cannon on 9, makes no click, and neither scans 9 nor turns
    // to the horse on 12.
    run_cases({
        jm("cannon on 10: across 4 and 12, the enemy on the screen 9", 8,
           {{8, kOwn.advisor}, {9, kEnemy.soldier}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B2_R10_2", 8}})
            .expect(scan("Shi", {4, 12}) + forced(4))
            .on_att(9)
            .only(Colours::BothAnyway),
        jm("the horse, first slot, a cannon on the screen", 8, {{8, kOwn.horse}, {9, kEnemy.cannon}})
            .set({{kPaoKill4, 8}, {kPlayerCannon2, 10}, {"B5_R13_1", 8}})
            .expect(scan("Ma", {4, 12}) + forced(10))
            .on_att(9),
        jm("cannons on 11 and 0, 9 empty: across, then above: along 9, the enemy on 4", 8,
           {{8, kOwn.chariot}, {4, kEnemy.horse}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 11}, {kPlayerCannon2, 0}, {"B4_R12_1", 8}})
            .expect(scan("Che", {4, 12}) + scan("Che", {9}) + forced(8))
            .on_att(4),
        jm("the same with an own horse on 12: across only", 8,
           {{8, kOwn.chariot}, {4, kEnemy.horse}, {12, kOwn.horse}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 11}, {kPlayerCannon2, 0}, {"B4_R12_1", 8}})
            .expect(scan("Che", {4, 12})),
        jm("a cannon on 10 alone: taken to stand below, along 9, the enemy on 12", 8,
           {{8, kOwn.elephant}, {12, kEnemy.chariot}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B3_R11_1", 8}})
            .expect(scan("Xiang", {4, 12}) + scan("Xiang", {9}) + forced(5))
            .on_att(12),
        jm("square 11, a cannon on 23: below at once, along 10, screen 15", 11,
           {{11, kOwn.chariot}, {15, kEnemy.soldier}})
            .set({{kPaoKill1, 11}, {kPlayerCannon1, 23}, {"B4_R12_1", 11}})
            .expect(scan("Che", {10}) + forced(8))
            .on_att(15)
            .only(Colours::BothAnyway),
        jm("no player's cannon on record: below", 11, {{11, kOwn.general}, {15, kEnemy.advisor}})
            .set({{kPaoKill1, 11}})
            .expect(scan("Jiang", {10}) + forced(7))
            .on_att(15),
        jm("cannon on 0, an own chariot on 12 guards the general: nothing more", 8,
           {{8, kOwn.general}, {4, kEnemy.chariot}, {12, kOwn.chariot}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}}),
        jm("it does not guard the advisor", 8, {{8, kOwn.advisor}, {4, kEnemy.chariot}, {12, kOwn.chariot}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}, {"B2_R10_1", 8}})
            .expect(scan("Shi", {9}) + forced(3))
            .on_att(4)
            .only(Colours::BothAnyway),
        jm("an own soldier guards no general", 8,
           {{8, kOwn.general}, {4, kEnemy.chariot}, {12, kOwn.soldier}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}})
            .expect(scan("Jiang", {9}) + forced(7))
            .on_att(4),
        jm("nor a hidden own chariot", 8, {{8, kOwn.general}, {4, kEnemy.chariot}, {12, kOwn.chariot, kDown}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}})
            .expect(scan("Jiang", {9}) + forced(7))
            .on_att(4),
        jm("an enemy soldier on the screen is out of the general's range", 8,
           {{8, kOwn.general}, {4, kEnemy.soldier}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}})
            .expect(scan("Jiang", {9})),
        jm("an enemy general there: the general's target", 8, {{8, kOwn.general}, {4, kEnemy.general}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}})
            .expect(scan("Jiang", {9}) + forced(7))
            .on_att(4),
        jm("but not the chariot's", 8, {{8, kOwn.chariot}, {4, kEnemy.general}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}, {"B4_R12_1", 8}})
            .expect(scan("Che", {9})),
        jm("second slot: a hidden own horse on the screen is not turned over", 8,
           {{8, kOwn.chariot}, {9, kOwn.horse, kDown}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B4_R12_2", 8}})
            .expect(scan("Che", {4, 12}) + scan("Che", {9})),
        jm("first slot: it is", 8, {{8, kOwn.chariot}, {9, kOwn.horse, kDown}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B4_R12_1", 8}})
            .expect(scan("Che", {4, 12}) + forced(8))
            .on_att(9),
        jm("a hidden own cannon is no flip for the elephant, a hidden enemy no target", 8,
           {{8, kOwn.elephant}, {9, kOwn.cannon, kDown}, {12, kEnemy.chariot, kDown}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B3_R11_1", 8}})
            .expect(scan("Xiang", {4, 12}) + scan("Xiang", {9})),
        jm("the cannon threat wins over a listed adjacent threat", 11,
           {{11, kOwn.advisor}, {10, kEnemy.advisor}})
            .set({{kPaoKill1, 11}, {"Can_Att2_1", 10}, {"B2_R10_1", 11}})
            .expect(scan("Shi", {10}))
            .only(Colours::BothAnyway),
        jm("in neither slot: the scans, no action", 8, {{8, kOwn.horse}, {9, kEnemy.soldier}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}})
            .expect(scan("Ma", {4, 12}) + scan("Ma", {9})),
        jm("after an earlier action a fitting screen ends the branch without a click", 8,
           {{8, kOwn.horse}, {9, kEnemy.cannon}, {12, kEnemy.horse}})
            .set({{kPaoKill1, 8}, {kPlayerCannon2, 10}, {"B5_R13_1", 8}})
            .expect(scan("Ma", {4, 12}))
            .after_an_action(),
    });
}

// The interior squares 9 and 10 have two neighbours along the line, so the column stage scans both
// and has one more square to try. If the screen above or below offers no target, a line neighbour
// serves as the fallback: 8 for square 9 and 11 for square 10. The order matters. With enemy
// horses on both 13 and 8 and the cannon taken to stand below, 13 is the expected target of the
// chariot on 9, because the screen is tried before the fallback; swapping the two steps would make
// it 8.
TEST(LineTwoStepping, CannonThreatOnTheInteriorSquares) {
    // Guards count separately for each stage. On square 10 with a cannon on 2, the own horse on 14
    // suppresses the scan of 9 and 11 and the attack on the screen 6, yet the fallback still takes
    // the chariot on 11 through slot 5. On square 9 with a cannon on 11, the own chariot on 8
    // cancels just the line stage, so 8 and 10 are scanned and the enemy chariot on 10 is left
    // alone. The same guard means nothing to an advisor, which scans 5 and 13 and takes 10 through
    // slot 3.
    run_cases({
        jm("square 9, cannon on 11: across 5 and 13, the enemy on the screen 10", 9,
           {{9, kOwn.advisor}, {10, kEnemy.soldier}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {"B2_R10_2", 9}})
            .expect(scan("Shi", {5, 13}) + forced(4))
            .on_att(10),
        jm("cannons on 11 and 1: across, above along 8 and 10, screen 5, then the fallback 8", 9,
           {{9, kOwn.elephant}, {8, kEnemy.chariot}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {kPlayerCannon2, 1}, {"B3_R11_1", 9}})
            .expect(scan("Xiang", {5, 13}) + scan("Xiang", {8, 10}) + forced(5))
            .on_att(8),
        jm("nothing fits: all four neighbours scanned, no action", 9, {{9, kOwn.elephant}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {kPlayerCannon2, 1}, {"B3_R11_1", 9}})
            .expect(scan("Xiang", {5, 13}) + scan("Xiang", {8, 10})),
        jm("a cannon on 11 alone: taken to stand below, screen 13", 9,
           {{9, kOwn.chariot}, {13, kEnemy.horse}, {8, kEnemy.horse}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {"B4_R12_1", 9}})
            .expect(scan("Che", {5, 13}) + scan("Che", {8, 10}) + forced(8))
            .on_att(13),
        jm("square 10, a cannon on 22: below, then the fallback 11", 10,
           {{10, kOwn.horse}, {11, kEnemy.soldier}})
            .set({{kPaoKill1, 10}, {kPlayerCannon1, 22}, {"B5_R13_1", 10}})
            .expect(scan("Ma", {9, 11}) + forced(10))
            .on_att(11),
        jm("an own chariot on 8 guards the chariot's line case: on to the column", 9,
           {{9, kOwn.chariot}, {8, kOwn.chariot}, {10, kEnemy.chariot}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {"B4_R12_1", 9}})
            .expect(scan("Che", {8, 10})),
        jm("it does not guard the advisor", 9, {{9, kOwn.advisor}, {8, kOwn.chariot}, {10, kEnemy.chariot}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {"B2_R10_1", 9}})
            .expect(scan("Shi", {5, 13}) + forced(3))
            .on_att(10),
        jm("a guarded column case still tries the fallback", 10,
           {{10, kOwn.elephant}, {14, kOwn.horse}, {6, kEnemy.chariot}, {11, kEnemy.chariot}})
            .set({{kPaoKill1, 10}, {kPlayerCannon1, 2}, {"B3_R11_1", 10}})
            .expect(forced(5))
            .on_att(11)
            .only(Colours::BothAnyway),
        jm("line case, the general: a soldier on the screen is out of range; the general on 11 is not", 10,
           {{10, kOwn.general}, {9, kEnemy.soldier}, {11, kEnemy.general}})
            .set({{kPaoKill1, 10}, {kPlayerCannon2, 8}})
            .expect(scan("Jiang", {6, 14}) + scan("Jiang", {9, 11}) + forced(7))
            .on_att(11),
        jm("the horse in its second slot turns no hidden horse over", 9,
           {{9, kOwn.horse}, {10, kOwn.horse, kDown}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {"B5_R13_2", 9}})
            .expect(scan("Ma", {5, 13}) + scan("Ma", {8, 10})),
    });
}

// Every row where the two colours of a member differ, or where a kind leaves the template.

}  // namespace
}  // namespace jmtest
