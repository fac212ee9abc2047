// The square judgements of board line 2 (squares 8..11): frame and highlight, the piece decision of
// the general, advisor, elephant, chariot and horse (safe, adjacent-threat and cannon-threat
// branches, the last with its line case followed by a column case above or below), the cannon's
// ray walk and the soldier; and a case for every member row where the two colours differ.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Builds the one log entry that stands for an immediate capture, so that a row can append it with
// + after its scans. The square is part of the name: kill(12) gives Kill_Att_12, and a capture on
// any other square fails the comparison.
Calls kill(int m) {
    return {"Kill_Att_" + std::to_string(m)};
}

// The ban is checked before the highlight and applies to the computer's own piece. With kBan on 9
// the computer's chariot leaves one log line and nothing else, whereas the player's chariot on the
// same square still gets its buttons. An empty square, a code of 0 and an enemy code each leave no
// calls even on the player's turn, so a judgement acts just on pieces of its own colour.
TEST(LineTwoFrame, EntryAndDispatch) {
    // The second row shows how the buttons follow from the board: a chariot on 9 has 5, 8 and 10
    // empty and a general on 13 that it may not take, so three buttons are expected. On 10 the
    // soldier on 6 and the empty 11 light up, while the own horse on 9 and the general on 14 do
    // not. With kComSide at 0 the highlight is drawn but no decision follows. Without
    // on_players_turn the player's horse on 11 leaves no button, although 15 is empty.
    run_cases({
        jm("the computer's banned chariot: the log line alone, before the highlight", 9,
           {{9, kOwn.chariot}, {13, kEnemy.general}})
            .set({{kBan, 9}})
            .expect({"log:電腦被禁手了--JM_9--"})
            .on_players_turn(),
        jm("the same square banned while the player owns the piece: judged", 9,
           {{9, kOwn.chariot}, {13, kEnemy.general}})
            .set({{kBan, 9}, {kComSide, 1}})
            .expect({"chess05", "chess08", "chess10"})
            .on_players_turn(),
        jm("the human's chariot on 10: the highlight alone", 10,
           {{10, kOwn.chariot}, {6, kEnemy.soldier}, {9, kOwn.horse}, {14, kEnemy.general}})
            .set({{kComSide, 1}})
            .expect({"chess06", "chess11"})
            .on_players_turn(),
        jm("the player's horse met by a type scan: nothing", 11,
           {{11, kOwn.horse}, {7, kEnemy.chariot}, {10, kEnemy.advisor}})
            .set({{kComSide, 1}}),
        jm("an empty square 8", 8).on_players_turn(),
        jm("code 0 on 11", 11, {{11, 0}}).on_players_turn(),
        jm("an enemy code on 10", 10, {{10, kEnemy.chariot}, {9, kOwn.general}}).on_players_turn(),
        jm("sides undecided: the highlight alone", 10,
           {{10, kOwn.general}, {6, kEnemy.soldier}, {9, kEnemy.advisor}})
            .set({{kComSide, 0}})
            .expect({"chess09", "chess11", "chess14"})
            .on_players_turn(),
    });
}

// Buttons by the codes alone, whatever the neighbour shows.
TEST(LineTwoFrame, TargetHighlight) {
    // A neighbour gets a button if it is empty or holds an enemy that the kind may take. The rows
    // sit at the edge of each range: the horse lights a horse but not a chariot, the chariot not
    // an elephant, the elephant not an advisor, and the general not a soldier. Face-down pieces
    // are read like open ones. For the advisor on 8 the hidden elephant on 12 lights up and the
    // hidden general on 9 does not, which leaves chess12 alone because 4 holds an own soldier.
    run_cases({
        jm("general: an empty square and a cannon, not a soldier nor an own piece", 9,
           {{9, kOwn.general}, {5, kEnemy.soldier}, {10, kEnemy.cannon}, {13, kOwn.horse}})
            .set({{kComSide, 1}})
            .expect({"chess08", "chess10"})
            .on_players_turn(),
        jm("horse: a horse and a soldier, not a chariot", 11,
           {{11, kOwn.horse}, {7, kEnemy.chariot}, {10, kEnemy.horse}, {15, kEnemy.soldier}})
            .set({{kComSide, 1}})
            .expect({"chess10", "chess15"})
            .on_players_turn(),
        jm("advisor: a hidden elephant yes, a hidden general and an own soldier no", 8,
           {{8, kOwn.advisor}, {4, kOwn.soldier}, {9, kEnemy.general, kDown}, {12, kEnemy.elephant, kDown}})
            .set({{kComSide, 1}})
            .expect({"chess12"})
            .on_players_turn()
            .only(Colours::BothAnyway),
        jm("elephant: not an advisor", 10,
           {{10, kOwn.elephant},
            {6, kEnemy.advisor},
            {9, kEnemy.elephant},
            {11, kEnemy.soldier},
            {14, kEnemy.chariot}})
            .set({{kComSide, 1}})
            .expect({"chess09", "chess11", "chess14"})
            .on_players_turn()
            .only(Colours::BothAnyway),
        jm("chariot: not an elephant", 9,
           {{9, kOwn.chariot},
            {5, kEnemy.elephant},
            {8, kEnemy.chariot},
            {10, kEnemy.horse},
            {13, kOwn.general}})
            .set({{kComSide, 1}})
            .expect({"chess08", "chess10"})
            .on_players_turn(),
        jm("soldier: the general and empty squares, not an advisor", 8,
           {{8, kOwn.soldier}, {4, kEnemy.general}, {12, kEnemy.advisor}})
            .set({{kComSide, 1}})
            .expect({"chess04", "chess09"})
            .on_players_turn()
            .only(Colours::BothAnyway),
        jm("soldier: a hidden general and soldier", 11,
           {{11, kOwn.soldier},
            {7, kEnemy.soldier, kDown},
            {10, kEnemy.general, kDown},
            {15, kEnemy.chariot}})
            .set({{kComSide, 1}})
            .expect({"chess07", "chess10"})
            .on_players_turn()
            .only(Colours::BothAnyway),
    });
}

// A wrong threat test would show up here as scan calls in place of option or pairs. The rows
// therefore use near misses: a general with an open advisor on 10 and an open chariot on 7, both
// too low to take it, and a horse on 10 with a general on 14 that outranks it but lies face down.
TEST(LineTwoStepping, SafeBranch) {
    // Just the first row sets a location entry; the chariot on 10 and the horse on 8 get their
    // calls without one, so this branch needs no slot, unlike the forced exchange. The square
    // lists also check the edges of the board: 11 is the last square of its line, so its
    // neighbours are 7, 10 and 15, and 12, which starts the next line, must not appear.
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

// Being listed counts for more than being a target of the threatened piece. A general on 8 may not
// take the soldier on 12, but when Can_Att12_1 holds 12 another slot can, so Kill_Att_12 follows
// the scans; unlisted, the same soldier draws no action. With several listed threats the neighbour
// order decides, not the slot order: 15 in Can_Att_1 and 7 in Can_Att9_1 still give 7 for the
// horse on 11. An entry that points at a hidden piece is passed over, because a face-down
// neighbour is no threat.
TEST(LineTwoStepping, AdjacentThreatBranch) {
    // The exchange takes the first target in neighbour order, so the chariot on 8 goes for the
    // horse on 4 before the chariot on 9. A first run entry blocks it: once the scan puts 15 in
    // Can_Run7_1, the general on 11 leaves the general on 10 alone. Second entries neither block
    // nor count as a listing, so 13 in Can_Att9_2 gives the exchange through slot 9 and not
    // Kill_Att_13. After an earlier action the immediate capture is still called, but the exchange
    // makes no click.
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

// It makes no difference which entry holds the cannon: 10 in kPlayerCannon2 works for the horse as
// 10 in kPlayerCannon1 does for the advisor, and the threat itself may be marked in kPaoKill1 or
// kPaoKill4. The cannon threat is decided before the adjacent one, so the advisor on 11 just scans
// 10, although Can_Att2_1 lists the enemy advisor standing there.
TEST(LineTwoStepping, CannonThreatOnTheSideEdges) {
    // With cannons on 11 and 0, the chariot on 8 scans 4 and 12 for the line threat, finds 9
    // empty, then scans 9 for the threat from above and takes the horse on 4 through slot 8. A
    // screen is a target if it holds a face-up enemy in the piece's range: a general on 4 suits
    // the general on 8 but not the chariot. An own face-down piece may be turned over instead,
    // depending on the slot: the chariot turns a hidden horse on 9 from B4_R12_1 but not from
    // B4_R12_2.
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

// Square 9 with cannons on 11 and 1 runs through every step: scans of 5 and 13, the empty screen
// 10, scans of 8 and 10, the empty screen 5, then the fallback on 8 through slot 5. Without the
// enemy chariot the same four scans remain and no action follows. A cannon on 22 is in the column
// of square 10 and below it, so the line stage is skipped and the expected calls begin with 9 and
// 11.
TEST(LineTwoStepping, CannonThreatOnTheInteriorSquares) {
    // A screen that is out of range does not end the search. The general on 10, threatened from 8,
    // scans 6 and 14, may not take the soldier on 9, goes on to scan 9 and 11, finds 14 empty and
    // ends on the general on 11 through slot 7. A hidden own horse on 10 is likewise no target for
    // the horse on 9 in its second slot, so both pairs of scans are expected and nothing after
    // them.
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
TEST(LineTwoRows, FaceDownPiecesTurnedOver) {
    // Whether an own face-down piece on the screen may be turned over depends on colour, kind,
    // slot and the cannon's side. In JM_8_Back the advisor's first slot turns a hidden cannon and
    // its second slot leaves a hidden horse; JM_8_Red refuses the cannon in the first slot but
    // turns the horse in the second. For the elephant on 10 with the cannon below, a hidden
    // soldier on 14 is turned by the first slot of JM_10_Back alone, a hidden horse by the first
    // slot in both colours. A refusal on 8 lets the column stage follow, hence the extra scan of
    // 9.
    run_cases({
        jm("JM_8_Back advisor, first slot: a hidden own cannon on the screen", 8,
           {{8, kOwn.advisor}, {9, kOwn.cannon, kDown}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B2_R10_1", 8}})
            .expect(scan("Shi", {4, 12}) + forced(3))
            .on_att(9)
            .only(Colours::BackOnly),
        jm("JM_8_Red advisor, first slot: only general..horse", 8,
           {{8, kOwn.advisor}, {9, kOwn.cannon, kDown}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B2_R10_1", 8}})
            .expect(scan("Shi", {4, 12}) + scan("Shi", {9}))
            .only(Colours::RedOnly),
        jm("JM_8_Back advisor, second slot: no hidden piece", 8, {{8, kOwn.advisor}, {9, kOwn.horse, kDown}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B2_R10_2", 8}})
            .expect(scan("Shi", {4, 12}) + scan("Shi", {9}))
            .only(Colours::BackOnly),
        jm("JM_8_Red advisor, second slot: a hidden own horse", 8,
           {{8, kOwn.advisor}, {9, kOwn.horse, kDown}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 10}, {"B2_R10_2", 8}})
            .expect(scan("Shi", {4, 12}) + forced(4))
            .on_att(9)
            .only(Colours::RedOnly),
        jm("JM_9 advisor, second slot: a hidden own horse", 9, {{9, kOwn.advisor}, {10, kOwn.horse, kDown}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {"B2_R10_2", 9}})
            .expect(scan("Shi", {5, 13}) + forced(4))
            .on_att(10),
        jm("JM_10 advisor, second slot, cannon above: a hidden own elephant", 10,
           {{10, kOwn.advisor}, {6, kOwn.elephant, kDown}})
            .set({{kPaoKill1, 10}, {kPlayerCannon1, 2}, {"B2_R10_2", 10}})
            .expect(scan("Shi", {9, 11}) + forced(4))
            .on_att(6),
        jm("JM_10_Back elephant, first slot, cannon below: a hidden own soldier on 14", 10,
           {{10, kOwn.elephant}, {14, kOwn.soldier, kDown}})
            .set({{kPaoKill1, 10}, {"B3_R11_1", 10}})
            .expect(scan("Xiang", {9, 11}) + forced(5))
            .on_att(14)
            .only(Colours::BackOnly),
        jm("JM_10_Red elephant: not turned over", 10, {{10, kOwn.elephant}, {14, kOwn.soldier, kDown}})
            .set({{kPaoKill1, 10}, {"B3_R11_1", 10}})
            .expect(scan("Xiang", {9, 11}))
            .only(Colours::RedOnly),
        jm("the elephant's first slot takes a hidden general..horse on 14 in both colours", 10,
           {{10, kOwn.elephant}, {14, kOwn.horse, kDown}})
            .set({{kPaoKill1, 10}, {"B3_R11_1", 10}})
            .expect(scan("Xiang", {9, 11}) + forced(5))
            .on_att(14)
            .only(Colours::BothAnyway),
        jm("JM_10_Back elephant, cannon above: a hidden own cannon on 6 is not turned over", 10,
           {{10, kOwn.elephant}, {6, kOwn.cannon, kDown}})
            .set({{kPaoKill1, 10}, {kPlayerCannon1, 2}, {"B3_R11_1", 10}})
            .expect(scan("Xiang", {9, 11}))
            .only(Colours::BothAnyway),
        jm("JM_10_Back elephant, second slot: no hidden piece on 14", 10,
           {{10, kOwn.elephant}, {14, kOwn.soldier, kDown}})
            .set({{kPaoKill1, 10}, {"B3_R11_2", 10}})
            .expect(scan("Xiang", {9, 11}))
            .only(Colours::BothAnyway),
    });
}

// Square 11, the cannon above on 3 and nothing on the screen 7: the enemy horse on the down
// neighbour 15 is tried last by the horse of both members and by the advisor, elephant and chariot
// of JM_11_Red.
TEST(LineTwoRows, FallbackOnFifteen) {
    // One row per kind, expanded below into a case for each colour. The flags default to false, so
    // a row names just the members in which its kind reaches the fallback, and slot is read only
    // where one of them is true.
    struct Row {
        Kind kind;
        std::string slot_key;  // the location entry of its first attacker slot; none for the general
        int slot;              // the slot its forced action clicks
        bool back_falls_back = false, red_falls_back = false;
    };
    // The horse is the one kind that falls back in both members and the general falls back in
    // neither. The other three do so in JM_11_Red alone, which is why each colour has its own
    // flag.
    const Row rows[] = {
        {.kind = dc::Jiang, .slot = 7},
        {.kind = dc::Shi, .slot_key = "B2_R10_1", .slot = 3, .red_falls_back = true},
        {.kind = dc::Xiang, .slot_key = "B3_R11_1", .slot = 5, .red_falls_back = true},
        {.kind = dc::Che, .slot_key = "B4_R12_1", .slot = 8, .red_falls_back = true},
        {.kind = dc::Ma, .slot_key = "B5_R13_1", .slot = 10, .back_falls_back = true, .red_falls_back = true},
    };
    std::vector<Case> cases;
    for (const Row& r : rows) {
        // Square 3 is in the column of 11 and above it, so the case from above is taken, with no
        // line case before it. That makes 7 the screen and 15 the far side.
        Keys keys = {{kPaoKill1, 11}, {kPlayerCannon1, 3}};
        // The general acts without a location entry, as the cannon-threat rows with forced(7)
        // show, so no key is added for it.
        if (!r.slot_key.empty()) keys.emplace_back(r.slot_key, 11);
        // Square 7 stays empty so that the screen offers neither a target nor a piece to turn
        // over. The piece on 15 has to be an enemy, since an own one there could act as a guard
        // and stop the scan of 10.
        const std::vector<Piece> board = {{11, kOwn.of(r.kind)}, {3, kEnemy.cannon}, {15, kEnemy.horse}};
        const std::string word(dc::kind_word(r.kind));
        for (bool red : {false, true}) {
            const bool falls_back = red ? r.red_falls_back : r.back_falls_back;
            // The scan of 10 is expected in all ten cases; kind and colour decide just whether the
            // forced action on 15 comes after it. For the chariot that means slot 8 and target 15
            // in JM_11_Red, and dc::kNone as the target in JM_11_Back.
            cases.push_back(jm(word + (falls_back ? ": the enemy on 15" : ": no fallback"), 11, board)
                                .set(keys)
                                .expect(scan(word, {10}) + (falls_back ? forced(r.slot) : Calls{}))
                                .on_att(falls_back ? 15 : dc::kNone)
                                .only(red ? Colours::RedOnly : Colours::BackOnly));
        }
    }
    run_cases(cases);
}

// With no player's cannon recorded, the threat to 11 is taken to come from below, so 15 is the
// screen and an own piece on 7 stands on the guarding side. The elephant on 7 stops the scan of 10
// for the horse and the chariot alike; what differs is whether 15 is still tried afterwards.
TEST(LineTwoRows, GuardedCannonBelowOnEleven) {
    // The last row moves the cannon to 3, above the piece, which makes 15 the guarding side. The
    // own elephant there stops the scan, and the fallback then looks at the same square and finds
    // an own piece, so no forced action may follow. In the guarded rows a stray scan of 10 would
    // mean that the guard was ignored.
    run_cases({
        jm("the horse: no scan along, the fallback 15 still", 11,
           {{11, kOwn.horse}, {7, kOwn.elephant}, {15, kEnemy.horse}})
            .set({{kPaoKill1, 11}, {"B5_R13_1", 11}})
            .expect(forced(10))
            .on_att(15),
        jm("JM_11_Back chariot: the guard ends the branch", 11,
           {{11, kOwn.chariot}, {7, kOwn.elephant}, {15, kEnemy.horse}})
            .set({{kPaoKill1, 11}, {"B4_R12_1", 11}})
            .only(Colours::BackOnly),
        jm("JM_11_Red chariot: the fallback 15", 11,
           {{11, kOwn.chariot}, {7, kOwn.elephant}, {15, kEnemy.horse}})
            .set({{kPaoKill1, 11}, {"B4_R12_1", 11}})
            .expect(forced(8))
            .on_att(15)
            .only(Colours::RedOnly),
        jm("JM_11_Red chariot, cannon above: a guard on 15 is no target either", 11,
           {{11, kOwn.chariot}, {15, kOwn.elephant}})
            .set({{kPaoKill1, 11}, {kPlayerCannon1, 3}, {"B4_R12_1", 11}})
            .only(Colours::RedOnly),
    });
}

// Along a ray the first piece, face up or down, becomes the screen; empty squares after it are
// covered, and the next piece ends the ray. An enemy there is a target whatever it shows, while an
// own piece is covered too and hides what is behind it. With the horse on 15 as screen and an own
// chariot on 27, the cannon on 11 covers 19, 23 and 27, and the general on 31 stays out of reach.
TEST(LineTwoCannon, EnemyCannonReach) {
    const Keys player = {{kComSide, 1}};
    // One board serves the first two rows, so the buttons are the sole difference between them.
    // From 8 the line ray has the soldier on 9 as its screen, covers 10 and hits the horse on 11.
    // The down ray passes 12 and 16, uses the hidden advisor on 20 as its screen, covers 24 and
    // hits 28. The up ray has no screen and gives nothing.
    const std::vector<Piece> eight = {{8, kOwn.cannon},
                                      {9, kOwn.soldier},
                                      {11, kEnemy.horse},
                                      {20, kOwn.advisor, kDown},
                                      {28, kEnemy.soldier}};
    // On the player's turn the buttons of empty neighbours come before the walk, and the button of
    // a hit comes just before its target entry. An adjacent enemy gets no button, as the elephant
    // on 8 beside the cannon on 9 shows, because a cannon captures over a screen. A lone piece is
    // a screen and not a hit, so the advisor on 30 yields nothing for the cannon on 10.
    run_cases({
        jm("square 8 on the human's turn: empty neighbours, then the walk", 8, eight)
            .set({{kComSide, 1}})
            .expect(Calls{"chess04", "chess12"} + covers({10}) + Calls{"chess11"} + target(11) +
                    covers({24}) + Calls{"chess28"} + target(28))
            .on_players_turn(),
        jm("the same in the cannon scan: no button", 8, eight)
            .set(player)
            .expect(covers({10}) + target(11) + covers({24}) + target(28)),
        jm("square 11: a hidden enemy beyond a hidden screen is a hit", 11,
           {{11, kOwn.cannon}, {7, kOwn.horse, kDown}, {3, kEnemy.elephant, kDown}})
            .set({{kComSide, 1}})
            .expect(Calls{"chess10", "chess15", "chess03"} + target(3))
            .on_players_turn(),
        jm("square 11: covers up to the player's own chariot, the general behind it unseen", 11,
           {{11, kOwn.cannon}, {15, kOwn.horse}, {27, kOwn.chariot}, {31, kEnemy.general}})
            .set(player)
            .expect(covers({19, 23, 27})),
        jm("square 11: a hit three steps along the line", 11,
           {{11, kOwn.cannon}, {9, kOwn.advisor, kDown}, {8, kEnemy.general}})
            .set(player)
            .expect(target(8)),
        jm("square 11 over the player's own elephant: a chariot two lines up", 11,
           {{11, kOwn.cannon}, {7, kOwn.elephant}, {3, kEnemy.chariot}})
            .set(player)
            .expect(target(3)),
        jm("square 9: an empty square beyond the own chariot is covered", 9,
           {{9, kOwn.cannon}, {8, kEnemy.elephant}, {10, kOwn.chariot}})
            .set({{kComSide, 1}})
            .expect(Calls{"chess05", "chess13"} + covers({11}))
            .on_players_turn(),
        jm("square 9: a hidden elephant beyond a hidden screen", 9,
           {{9, kOwn.cannon}, {5, kOwn.advisor, kDown}, {1, kEnemy.elephant, kDown}})
            .set(player)
            .expect(target(1)),
        jm("square 10: a hidden horse two lines up", 10,
           {{10, kOwn.cannon}, {6, kOwn.advisor, kDown}, {2, kEnemy.horse, kDown}})
            .set({{kComSide, 1}})
            .expect(Calls{"chess09", "chess11", "chess14", "chess02"} + target(2))
            .on_players_turn(),
        jm("square 9: covers down to the own chariot on 25", 9,
           {{9, kOwn.cannon}, {13, kOwn.horse}, {25, kOwn.chariot}, {29, kEnemy.general}})
            .set(player)
            .expect(covers({17, 21, 25})),
        jm("square 10: a lone piece at the column's end is no hit", 10,
           {{10, kOwn.cannon}, {30, kEnemy.advisor}})
            .set(player),
        jm("square 10: a soldier is a hit", 10,
           {{10, kOwn.cannon}, {14, kOwn.advisor, kDown}, {18, kEnemy.soldier}})
            .set(player)
            .expect(target(18)),
    });
}

// For the computer's cannon, distance, faces and threat decide what becomes of a hit. Two steps
// away over a face-up screen an open chariot is recorded directly, but a soldier or a hidden
// chariot is not; over a hidden screen, or three steps away, the capture evaluator is asked. A
// threatened cannon records its hits directly. After the walk come moves if nothing threatens,
// else run calls, followed by the capture of a listed neighbour unless the threat is a cannon's.
TEST(LineTwoCannon, CaptureRecording) {
    const Calls moves8 = each("Pao_Move_", {4, 9, 12});
    const Calls moves9 = each("Pao_Move_", {5, 8, 10, 13});
    const Calls moves10 = each("Pao_Move_", {6, 9, 11, 14});
    // A player's cannon recorded on the neighbour opposite a ray ends the whole judgement once
    // that ray has a hit, so the moves are skipped too. With the cannon on 12, the up ray from 8
    // records the advisor on 0 and stops; a horse on 0 is not recorded but still stops it, and the
    // chariot on 10 goes unseen. Without a screen on 4 the rule does not apply. A threatening
    // neighbour switches it off: the cannon on 11 records 3, makes its run calls and captures the
    // listed horse on 10.
    run_cases({
        jm("over a face-up screen two steps away: a soldier is not recorded", 8,
           {{8, kOwn.cannon}, {4, kOwn.elephant}, {0, kEnemy.soldier}})
            .expect(moves8),
        jm("a chariot is", 8, {{8, kOwn.cannon}, {4, kOwn.elephant}, {0, kEnemy.chariot}})
            .expect(Calls{"Can_Att_RC_0"} + moves8),
        jm("a hidden chariot is not", 8, {{8, kOwn.cannon}, {4, kOwn.elephant}, {0, kEnemy.chariot, kDown}})
            .expect(moves8),
        jm("over a hidden screen the capture evaluator judges", 8,
           {{8, kOwn.cannon}, {4, kOwn.elephant, kDown}, {0, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_0"} + moves8),
        jm("three steps along the line: the capture evaluator, whatever the faces", 8,
           {{8, kOwn.cannon}, {10, kOwn.advisor}, {11, kEnemy.chariot, kDown}})
            .expect(Calls{"Pao_Att_11"} + moves8),
        jm("a player's cannon on 12, behind the up ray: an advisor recorded, then the end", 8,
           {{8, kOwn.cannon}, {12, kEnemy.cannon}, {4, kOwn.advisor}, {0, kEnemy.advisor}})
            .set({{kPlayerCannon2, 12}})
            .expect({"Can_Att_RC_0"}),
        jm("a horse there: nothing, the end, the line's hit unseen", 8,
           {{8, kOwn.cannon},
            {12, kEnemy.cannon},
            {4, kOwn.advisor},
            {0, kEnemy.horse},
            {9, kOwn.advisor},
            {10, kEnemy.chariot}})
            .set({{kPlayerCannon2, 12}}),
        jm("no screen up; the line has no rule; the cannon on 12 screens the down ray", 8,
           {{8, kOwn.cannon},
            {12, kEnemy.cannon},
            {9, kOwn.elephant},
            {10, kEnemy.chariot},
            {16, kEnemy.horse}})
            .set({{kPlayerCannon1, 12}})
            .expect(Calls{"Can_Att_RC_10", "Can_Att_RC_16"} + moves8),
        jm("the rule is per ray: a cannon on 4 ends the down ray only", 8,
           {{8, kOwn.cannon},
            {4, kEnemy.cannon},
            {0, kEnemy.elephant},
            {9, kOwn.soldier},
            {10, kEnemy.chariot},
            {12, kOwn.advisor, kDown},
            {16, kEnemy.horse}})
            .set({{kPlayerCannon1, 4}})
            .expect({"Can_Att_RC_0", "Can_Att_RC_10"}),
        jm("threatened by a horse: every hit recorded, the rule void; escapes, then the capture", 11,
           {{11, kOwn.cannon},
            {15, kEnemy.cannon},
            {7, kOwn.horse},
            {3, kEnemy.chariot},
            {10, kEnemy.horse},
            {9, kOwn.chariot}})
            .set({{kPlayerCannon1, 15}, {"Can_Att3_1", 10}})
            .expect(Calls{"Can_Att_RC_3"} + each("Pao_Run_", {7, 10, 15}) + kill(10)),
        jm("the cannon on 10 instead: no threat, the rule ends the up ray's walk", 11,
           {{11, kOwn.cannon},
            {15, kEnemy.cannon},
            {7, kOwn.horse},
            {3, kEnemy.chariot},
            {10, kEnemy.cannon},
            {9, kOwn.chariot}})
            .set({{kPlayerCannon1, 10}, {kPlayerCannon2, 15}}),
        jm("under a cannon threat: a hit over a hidden screen recorded, escapes, no capture", 8,
           {{8, kOwn.cannon}, {9, kEnemy.general}, {4, kOwn.advisor, kDown}, {0, kEnemy.horse}})
            .set({{kPaoKill3, 8}, {"Can_Att_1", 9}})
            .expect(Calls{"Can_Att_RC_0"} + each("Pao_Run_", {4, 9, 12})),
        jm("two listed threats: the first in neighbour order", 11,
           {{11, kOwn.cannon}, {7, kEnemy.horse}, {15, kEnemy.horse}})
            .set({{"Can_Att9_1", 15}, {"Can_Att2_1", 7}})
            .expect(each("Pao_Run_", {7, 10, 15}) + kill(7)),
        jm("only the later one listed", 11, {{11, kOwn.cannon}, {7, kEnemy.horse}, {15, kEnemy.horse}})
            .set({{"Can_Att9_1", 15}})
            .expect(each("Pao_Run_", {7, 10, 15}) + kill(15)),
        jm("an enemy cannon and soldier beside are no threat", 8,
           {{8, kOwn.cannon}, {4, kEnemy.cannon}, {9, kEnemy.soldier}})
            .expect(moves8),
        jm("square 11: a chariot two lines up over an own elephant", 11,
           {{11, kOwn.cannon}, {7, kOwn.elephant}, {3, kEnemy.chariot}})
            .expect(Calls{"Can_Att_RC_3"} + each("Pao_Move_", {7, 10, 15})),
        jm("square 9: a chariot two lines up over an own elephant", 9,
           {{9, kOwn.cannon}, {5, kOwn.elephant}, {1, kEnemy.chariot}})
            .expect(Calls{"Can_Att_RC_1"} + moves9),
        jm("square 9: a hidden elephant three steps down", 9,
           {{9, kOwn.cannon}, {13, kOwn.soldier}, {21, kEnemy.elephant, kDown}})
            .expect(Calls{"Pao_Att_21"} + moves9),
        jm("square 9: a player's cannon on 8 ends the line ray at its hit", 9,
           {{9, kOwn.cannon},
            {8, kEnemy.cannon},
            {10, kOwn.advisor},
            {11, kEnemy.advisor},
            {13, kOwn.advisor},
            {17, kEnemy.chariot}})
            .set({{kPlayerCannon1, 8}})
            .expect({"Can_Att_RC_11"}),
        jm("square 10: a player's cannon on 14 ends the up ray", 10,
           {{10, kOwn.cannon}, {14, kEnemy.cannon}, {6, kOwn.advisor, kDown}, {2, kEnemy.chariot}})
            .set({{kPlayerCannon2, 14}}),
        jm("square 10: threatened, both hits recorded, the listed horse taken", 10,
           {{10, kOwn.cannon},
            {14, kEnemy.cannon},
            {6, kOwn.advisor, kDown},
            {2, kEnemy.advisor},
            {9, kEnemy.horse},
            {8, kEnemy.chariot}})
            .set({{kPlayerCannon1, 14}, {"Can_Att5_1", 9}})
            .expect(Calls{"Can_Att_RC_2", "Can_Att_RC_8"} + each("Pao_Run_", {6, 9, 11, 14}) + kill(9)),
        jm("square 9 under a cannon threat: the hidden hit recorded, no capture", 9,
           {{9, kOwn.cannon}, {8, kEnemy.general}, {5, kOwn.elephant}, {1, kEnemy.elephant, kDown}})
            .set({{kPaoKill3, 9}, {"Can_Att_1", 8}})
            .expect(Calls{"Can_Att_RC_1"} + each("Pao_Run_", {5, 8, 10, 13})),
        jm("square 10: an advisor two along the line over an own soldier", 10,
           {{10, kOwn.cannon}, {9, kOwn.soldier}, {8, kEnemy.advisor}})
            .expect(Calls{"Can_Att_RC_8"} + moves10),
        jm("sides undecided: the buttons alone", 9,
           {{9, kOwn.cannon}, {5, kEnemy.cannon}, {1, kEnemy.elephant}})
            .set({{kComSide, 0}})
            .expect({"chess08", "chess10", "chess13", "chess01"})
            .on_players_turn(),
        jm("the computer's banned cannon", 10, {{10, kOwn.cannon}, {9, kOwn.soldier}, {8, kEnemy.advisor}})
            .set({{kBan, 10}})
            .expect({"log:電腦被禁手了--JM_10--"}),
    });
}

// An adjacent enemy cannon threatens the soldier of JM_8_Back, JM_10_Back, JM_9_Red and JM_11_Red;
// the listed cannon is never taken.
TEST(LineTwoSoldier, AdjacentEnemyCannon) {
    // Pairs a soldier's square with the enemy cannon beside it. One flag is enough, because on
    // each of the four squares the Red member does the opposite of the Back member.
    struct Row {
        int n, cannon;
        bool back_fears;
    };
    std::vector<Case> cases;
    // The fear alternates along the line: Back on 8 and 10, Red on 9 and 11. The cannon stands to
    // the right of 8, below 9, above 10 and below 11, so the result is not tied to one direction.
    const Row rows[] = {
        {.n = 8, .cannon = 9, .back_fears = true},
        {.n = 9, .cannon = 13, .back_fears = false},
        {.n = 10, .cannon = 6, .back_fears = true},
        {.n = 11, .cannon = 15, .back_fears = false},
    };
    for (const Row& r : rows) {
        // The expected logs rely on ascending order: square 8 yields 4, 9 and 12, and the calls
        // must come in that sequence.
        const dc::jm::Squares nb = dc::jm::ascending_neighbours(r.n);
        Calls threatened, safe;
        // Both possible logs are built for each row. For square 8 the threatened one is
        // RunKill_RC_Bing_4, then 9 and 12; the safe one is Bing_Att_4, Bing_Move_4, then the same
        // pair for 9 and 12.
        for (int8_t m : nb) {
            // std::to_string takes the int8_t as an int, so the name ends in digits and not in a
            // character.
            threatened.push_back("RunKill_RC_Bing_" + std::to_string(m));
            safe = safe + Calls{"Bing_Att_" + std::to_string(m), "Bing_Move_" + std::to_string(m)};
        }
        const std::vector<Piece> board = {{r.n, kOwn.soldier}, {r.cannon, kEnemy.cannon}};
        // A first capture entry is what leads to Kill_Att for other threats. With the cannon
        // listed and no Kill_Att in either log, the rows show that a feared cannon brings escape
        // scans and nothing more.
        const Keys listed = {{"Can_Att12_1", r.cannon}};
        const std::string sq = std::to_string(r.n);
        cases.push_back(jm("JM_" + sq + "_Back", r.n, board)
                            .set(listed)
                            .expect(r.back_fears ? threatened : safe)
                            .only(Colours::BackOnly));
        cases.push_back(jm("JM_" + sq + "_Red", r.n, board)
                            .set(listed)
                            .expect(r.back_fears ? safe : threatened)
                            .only(Colours::RedOnly));
    }
    run_cases(cases);
}

// The soldier keeps the same priorities as the higher pieces, a cannon threat before an adjacent
// one and the safe pairs last, but no forced exchange is expected in its rows. An open horse or
// soldier beside it is a threat; a general is not, even when Can_Att5_1 lists it, and neither is a
// hidden piece. Under a cannon threat the listed horse on 13 is left alone.
TEST(LineTwoSoldier, Branches) {
    // A horse or chariot can guard the soldier, another soldier cannot. On 9 with a cannon on 11
    // and an own horse on 8, the scan of 5 and 13 is dropped, below is assumed, and 8 and 10 are
    // scanned although 8 holds the horse. A cannon on 1 and a chariot on 13 guard the column too,
    // and no calls remain. On 10, soldiers on 11 and 6 stop neither stage, so 6, 14, 9 and 11 are
    // all scanned.
    run_cases({
        jm("hidden neighbours: capture and move of each", 9,
           {{9, kOwn.soldier},
            {5, kEnemy.chariot, kDown},
            {8, kEnemy.advisor, kDown},
            {10, kEnemy.horse, kDown},
            {13, kEnemy.soldier, kDown}})
            .expect(pairs("Bing", {5, 8, 10, 13}))
            .only(Colours::BothAnyway),
        jm("an enemy general beside is no threat", 11, {{11, kOwn.soldier}, {10, kEnemy.general}})
            .set({{"Can_Att5_1", 10}})
            .expect(pairs("Bing", {7, 10, 15}))
            .only(Colours::BothAnyway),
        jm("a cannon threat with an adjacent horse: the escape scan along only", 9,
           {{9, kOwn.soldier}, {13, kEnemy.horse}})
            .set({{kPaoKill1, 9}, {"Can_Att10_1", 13}})
            .expect(scan("Bing", {8, 10}))
            .only(Colours::BothAnyway),
        jm("square 8, cannon on 0, an own chariot on 12: no escape", 8,
           {{8, kOwn.soldier}, {12, kOwn.chariot}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}})
            .only(Colours::BothAnyway),
        jm("12 empty: along 9", 8, {{8, kOwn.soldier}})
            .set({{kPaoKill1, 8}, {kPlayerCannon1, 0}})
            .expect(scan("Bing", {9}))
            .only(Colours::BothAnyway),
        jm("cannon on 11: across 4 and 12, then below along 9", 8, {{8, kOwn.soldier}})
            .set({{kPaoKill1, 8}, {kPlayerCannon2, 11}})
            .expect(scan("Bing", {4, 12}) + scan("Bing", {9}))
            .only(Colours::BothAnyway),
        jm("an own horse on 4: across only", 8, {{8, kOwn.soldier}, {4, kOwn.horse}})
            .set({{kPaoKill1, 8}, {kPlayerCannon2, 11}})
            .expect(scan("Bing", {4, 12}))
            .only(Colours::BothAnyway),
        jm("square 9, cannon on 11, an own horse on 8: no scan across, below along 8 and 10", 9,
           {{9, kOwn.soldier}, {8, kOwn.horse}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}})
            .expect(scan("Bing", {8, 10}))
            .only(Colours::BothAnyway),
        jm("and a cannon on 1 with an own chariot on 13: nothing", 9,
           {{9, kOwn.soldier}, {8, kOwn.horse}, {13, kOwn.chariot}})
            .set({{kPaoKill1, 9}, {kPlayerCannon1, 11}, {kPlayerCannon2, 1}})
            .only(Colours::BothAnyway),
        jm("an own soldier guards nothing", 10, {{10, kOwn.soldier}, {11, kOwn.soldier}, {6, kOwn.soldier}})
            .set({{kPaoKill1, 10}, {kPlayerCannon1, 8}})
            .expect(scan("Bing", {6, 14}) + scan("Bing", {9, 11}))
            .only(Colours::BothAnyway),
        jm("a listed horse, an unlisted soldier after it", 9,
           {{9, kOwn.soldier}, {5, kEnemy.horse}, {10, kEnemy.soldier}})
            .set({{"Can_Att10_1", 5}})
            .expect(scan("Bing", {5, 8, 10, 13}) + kill(5))
            .only(Colours::BothAnyway),
        jm("the listed soldier, the unlisted horse before it passed over", 9,
           {{9, kOwn.soldier}, {5, kEnemy.horse}, {10, kEnemy.soldier}})
            .set({{"Can_Att12_1", 10}})
            .expect(scan("Bing", {5, 8, 10, 13}) + kill(10))
            .only(Colours::BothAnyway),
        jm("a second entry does not count; no forced exchange", 9,
           {{9, kOwn.soldier}, {5, kEnemy.horse}, {10, kEnemy.soldier}})
            .set({{"Can_Att12_2", 10}})
            .expect(scan("Bing", {5, 8, 10, 13}))
            .only(Colours::BothAnyway),
        jm("the player's soldier: nothing", 10, {{10, kOwn.soldier}, {9, kEnemy.chariot}})
            .set({{kComSide, 1}})
            .only(Colours::BothAnyway),
    });
}

}  // namespace
}  // namespace jmtest
