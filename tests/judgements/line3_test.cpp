// The square judgements of board line 3 (squares 12..15): the cannon-threat chain that looks at the
// board line and then at the column above or below, the flat chains of JM_14_Back, the column
// fallbacks of two edge members, the option scans, and the cannon's rays on this line.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Setting kComSide to 1 makes the kOwn pieces the player's, so these cases expect chess<n>
// highlights instead of the computer's scans. A banned piece of the computer ends the judgement
// before anything else: kPaoKill1 also names 14 and a general stands beside it, yet the log line
// is all that comes out. Rank decides a highlight even for a face-down enemy, as with the hidden
// cannon on 10.
TEST(LineThree, EntryHighlightAndOptionScans) {
    // The last four cases leave kComSide unset and have no threat, so they reach the option scans.
    // A face-down enemy general on 13's neighbour 9 does not count as a threat to the chariot,
    // though it would outrank it. Neighbours off the board line are left out: 12 has 8, 13 and 16,
    // 15 has 11, 14 and 19, while 13 and 14 have four. BothAnyway marks a horse whose two members
    // differ elsewhere but agree here.
    run_cases({
        jm("the computer's banned piece: the log line only", 14, {{14, kOwn.advisor}, {13, kEnemy.general}})
            .set({{kBan, 14}, {kPaoKill1, 14}})
            .expect({"log:電腦被禁手了--JM_14--"})
            .on_players_turn(),
        jm("general: a hidden cannon and an empty square, not a soldier nor its own elephant", 14,
           {{14, kOwn.general}, {10, kEnemy.cannon, kDown}, {15, kEnemy.soldier}, {18, kOwn.elephant}})
            .set({{kComSide, 1}})
            .expect({"chess10", "chess13"})
            .on_players_turn(),
        jm("advisor: never the enemy general", 13, {{13, kOwn.advisor}, {9, kEnemy.general}})
            .set({{kComSide, 1}})
            .expect({"chess12", "chess14", "chess17"})
            .on_players_turn(),
        jm("elephant: a hidden elephant yes, a face-up advisor and its own piece no", 13,
           {{13, kOwn.elephant}, {9, kEnemy.advisor}, {12, kEnemy.elephant, kDown}, {14, kOwn.soldier}})
            .set({{kComSide, 1}})
            .expect({"chess12", "chess17"})
            .on_players_turn(),
        jm("chariot: never the enemy elephant", 13, {{13, kOwn.chariot}, {9, kEnemy.elephant}})
            .set({{kComSide, 1}})
            .expect({"chess12", "chess14", "chess17"})
            .on_players_turn(),
        jm("horse: never the enemy general", 15,
           {{15, kOwn.horse}, {11, kEnemy.general}, {14, kEnemy.cannon}})
            .set({{kComSide, 1}})
            .expect({"chess14", "chess19"})
            .on_players_turn(),
        jm("soldier: the general, not the horse", 12,
           {{12, kOwn.soldier}, {8, kEnemy.horse}, {13, kEnemy.general}})
            .set({{kComSide, 1}})
            .expect({"chess13", "chess16"})
            .on_players_turn(),
        jm("general: all captures, then all moves", 15, {{15, kOwn.general}, {14, kEnemy.cannon}})
            .expect(option("Jiang", {11, 14, 19})),
        jm("chariot, a hidden enemy general beside: safe", 13,
           {{13, kOwn.chariot}, {9, kEnemy.general, kDown}})
            .expect(option("Che", {9, 12, 14, 17})),
        jm("horse: capture and move of each neighbour", 12, {{12, kOwn.horse}})
            .expect(pairs("Ma", {8, 13, 16}))
            .only(Colours::BothAnyway),
        jm("soldier beside an enemy general and cannon: safe, pairs", 14,
           {{14, kOwn.soldier}, {10, kEnemy.general}, {15, kEnemy.cannon}})
            .expect(pairs("Bing", {10, 13, 15, 18})),
    });
}

// A cannon captures over exactly one screen, so the chain first asks whether a known player's
// cannon shares the board line, then turns to the column. The line step scans the column
// neighbours and tries the line neighbour towards the cannon; the column step scans along the line
// and tries the neighbour above or below. The first target taken ends the chain. A face-up own
// piece on the side away from the cannon can guard, which skips that step's scan and target.
// Squares 13 and 14 have one more fallback target, 12 and 15 have none.
TEST(LineThree, GeneralCannonThreat) {
    // With the general on 13 and a cannon on 15, the horse on 12 guards the line, so 9 and 17 are
    // not scanned. No cannon is known above, so the column step assumes below: it scans 12 and 14,
    // finds 17 empty, and the fallback 12 holds an own piece. With cannons on 15 and 5 and no
    // guard, both steps run: 9 and 17, then 12 and 14, then the horse on 9 is taken. A cannon on
    // 29 shares column 13, 17, 21, 25, 29, so it counts as below.
    run_cases({
        jm("12, cannon on 15: across 8 and 16, the enemy chariot on the line target 13", 12,
           {{12, kOwn.general}, {13, kEnemy.chariot}})
            .set({{kPaoKill2, 12}, {kPlayerCannon1, 15}})
            .expect(scan("Jiang", {8, 16}) + forced(7))
            .on_att(13),
        jm("the same with 13 empty: the column step below, along 13, 16 empty; no fallback on the edge", 12,
           {{12, kOwn.general}})
            .set({{kPaoKill2, 12}, {kPlayerCannon1, 15}})
            .expect(scan("Jiang", {8, 16, 13})),
        jm("13, an own horse guards the line; below: along 12 and 14; the fallback 12 is its own", 13,
           {{13, kOwn.general}, {12, kOwn.horse}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 15}})
            .expect(scan("Jiang", {12, 14})),
        jm("14, a cannon above and an own cannon on 18: no scan, no target 10, the fallback 15 taken", 14,
           {{14, kOwn.general}, {18, kOwn.cannon}, {10, kEnemy.horse}, {15, kEnemy.elephant}})
            .set({{kPaoKill1, 14}, {kPlayerCannon2, 6}})
            .expect(forced(7))
            .on_att(15),
        jm("15, a cannon above and an own advisor on 19: nothing, 11 not even tried", 15,
           {{15, kOwn.general}, {19, kOwn.advisor}, {11, kEnemy.horse}})
            .set({{kPaoKill1, 15}, {kPlayerCannon1, 7}}),
        jm("13, one cannon on the line and the other above: both steps, the column target 9", 13,
           {{13, kOwn.general}, {9, kEnemy.horse}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 15}, {kPlayerCannon2, 5}})
            .expect(scan("Jiang", {9, 17, 12, 14}) + forced(7))
            .on_att(9),
        jm("a cannon far off counts as below: the hidden own horse on 17 is turned over", 13,
           {{13, kOwn.general}, {17, kOwn.horse, kDown}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 29}})
            .expect(scan("Jiang", {12, 14}) + forced(7))
            .on_att(17),
        jm("a cannon threat with an adjacent one: the chain alone, the listed soldier not taken", 12,
           {{12, kOwn.general}, {16, kEnemy.soldier}})
            .set({{kPaoKill1, 12}, {"Can_Att5_1", 16}})
            .expect(scan("Jiang", {13})),
    });
}

// This branch scans every neighbour first, then captures a threatening neighbour that a Can_Att
// entry lists, and only failing that tries an exchange. Being listed is not enough for the
// immediate capture: with Can_Att7_1 on the advisor beside the general, no Kill_Att_13 follows
// because an advisor does not threaten a general. That entry still stops the exchange, so the scan
// stands alone.
TEST(LineThree, AdjacentThreat) {
    // Board order decides between two listed threats, not the entry number: Can_Att5_1 names 17
    // and Can_Att8_1 names 9, yet Kill_Att_9 is called. The exchange target need not be the piece
    // that threatens. The horse on 13 is threatened by the general on 17 but takes the soldier on
    // 9, and the elephant skips the general on 9, the advisor on 12 and the hidden 14 before it
    // reaches the chariot on 17.
    run_cases({
        jm("the listed soldier is taken at once", 12, {{12, kOwn.general}, {16, kEnemy.soldier}})
            .set({{"Can_Att5_1", 16}})
            .expect(scan("Jiang", {8, 13, 16}) + Calls{"Kill_Att_16"}),
        jm("unlisted: the general's exchange takes the advisor, never the soldier", 12,
           {{12, kOwn.general}, {13, kEnemy.advisor}, {16, kEnemy.soldier}})
            .expect(scan("Jiang", {8, 13, 16}) + forced(7))
            .on_att(13),
        jm("a capture of its own blocks the exchange", 12,
           {{12, kOwn.general}, {13, kEnemy.advisor}, {16, kEnemy.soldier}})
            .set({{"Can_Att7_1", 13}})
            .expect(scan("Jiang", {8, 13, 16})),
        jm("the horse's exchange goes to a soldier that does not threaten it", 13,
           {{13, kOwn.horse}, {17, kEnemy.general}, {9, kEnemy.soldier}})
            .set({{"B5_R13_1", 13}})
            .expect(scan("Ma", {9, 12, 14, 17}) + forced(10))
            .on_att(9),
        jm("two listed threats: the first in order", 13,
           {{13, kOwn.horse}, {9, kEnemy.chariot}, {17, kEnemy.elephant}})
            .set({{"B5_R13_1", 13}, {"Can_Att5_1", 17}, {"Can_Att8_1", 9}})
            .expect(scan("Ma", {9, 12, 14, 17}) + Calls{"Kill_Att_9"}),
        jm("elephant, second slot: the face-down 14 passed over, the chariot on 17", 13,
           {{13, kOwn.elephant},
            {9, kEnemy.general},
            {12, kEnemy.advisor},
            {14, kEnemy.horse, kDown},
            {17, kEnemy.chariot}})
            .set({{"B3_R11_2", 13}})
            .expect(scan("Xiang", {9, 12, 14, 17}) + forced(6))
            .on_att(17),
        jm("an escape on record blocks the elephant's exchange", 13,
           {{13, kOwn.elephant}, {9, kEnemy.general}, {12, kEnemy.advisor}, {17, kEnemy.chariot}})
            .set({{"B3_R11_1", 13}, {"Can_Run5_1", 14}})
            .expect(scan("Xiang", {9, 12, 14, 17})),
    });
}

// A general acts with forced(7) and needs no key, but these kinds act only when a slot key names
// their square. The key also picks the action: advisor 3 or 4, elephant 5 or 6, chariot 8 or 9,
// horse 10 or 11. The slots are not interchangeable, since the first may turn over a hidden own
// piece as its target and the second passes it by. With neither key set, the scans run and nothing
// is forced.
TEST(LineThree, TwoSlotKindsCannonThreat) {
    // Which own pieces guard depends on the kind under threat. For the advisor on 12 with a cannon
    // on 4, a second advisor on 16 stops everything, but a general there does not, so 13 is
    // scanned and the horse on 8 taken. The column step tries just the side where it places the
    // cannon: for the elephant on 15 with a cannon on 7, the advisor on 11 is no target and the
    // cannon on 19 is left alone. A guard does not stop the fallback, as the advisor on 14 taking
    // 15 shows.
    run_cases({
        jm("advisor on 12, slot 3, cannon on 14: the elephant on 13", 12,
           {{12, kOwn.advisor}, {13, kEnemy.elephant}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 14}, {"B2_R10_1", 12}})
            .expect(scan("Shi", {8, 16}) + forced(3))
            .on_att(13),
        jm("slot 3 turns the hidden own horse on 13 over", 12, {{12, kOwn.advisor}, {13, kOwn.horse, kDown}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 14}, {"B2_R10_1", 12}})
            .expect(scan("Shi", {8, 16}) + forced(3))
            .on_att(13),
        jm("slot 4 does not: along 13, 16 empty", 12, {{12, kOwn.advisor}, {13, kOwn.horse, kDown}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 14}, {"B2_R10_2", 12}})
            .expect(scan("Shi", {8, 16, 13})),
        jm("advisor on 12, cannon on 4, its twin on 16: nothing", 12,
           {{12, kOwn.advisor}, {16, kOwn.advisor}, {8, kEnemy.horse}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 4}, {"B2_R10_1", 12}}),
        jm("an own general there is no guard for it: along 13, then 8", 12,
           {{12, kOwn.advisor}, {16, kOwn.general}, {8, kEnemy.horse}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 4}, {"B2_R10_1", 12}})
            .expect(scan("Shi", {13}) + forced(3))
            .on_att(8),
        jm("nor an own chariot on the line's far side", 13,
           {{13, kOwn.advisor}, {12, kOwn.chariot}, {14, kEnemy.horse}})
            .set({{kPaoKill1, 13}, {kPlayerCannon2, 15}, {"B2_R10_1", 13}})
            .expect(scan("Shi", {9, 17}) + forced(3))
            .on_att(14),
        jm("advisor on 14, slot 4, guarded above: the fallback 15", 14,
           {{14, kOwn.advisor}, {18, kOwn.advisor}, {15, kEnemy.advisor}})
            .set({{kPaoKill1, 14}, {kPlayerCannon1, 6}, {"B2_R10_2", 14}})
            .expect(forced(4))
            .on_att(15),
        jm("advisor on 15, cannon on 27: below, along 14, 19 taken", 15,
           {{15, kOwn.advisor}, {19, kEnemy.horse}})
            .set({{kPaoKill1, 15}, {kPlayerCannon1, 27}, {"B2_R10_1", 15}})
            .expect(scan("Shi", {14}) + forced(3))
            .on_att(19),
        jm("elephant on 12, cannons on 14 and 0: no line action, above, 8 taken", 12,
           {{12, kOwn.elephant}, {13, kEnemy.advisor}, {16, kOwn.horse, kDown}, {8, kEnemy.horse}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 14}, {kPlayerCannon2, 0}, {"B3_R11_1", 12}})
            .expect(scan("Xiang", {8, 16, 13}) + forced(5))
            .on_att(8),
        jm("elephant on 12, cannon on 4, an own advisor on 16: nothing", 12,
           {{12, kOwn.elephant}, {8, kEnemy.horse, kDown}, {16, kOwn.advisor}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 4}, {"B3_R11_1", 12}}),
        jm("elephant on 13, no cannon known: below, along 12 and 14, then 17", 13,
           {{13, kOwn.elephant}, {17, kEnemy.horse}})
            .set({{kPaoKill1, 13}, {"B3_R11_1", 13}})
            .expect(scan("Xiang", {12, 14}) + forced(5))
            .on_att(17),
        jm("elephant on 15, cannon on 7: an advisor on 11 does not fit, 19 never tried", 15,
           {{15, kOwn.elephant}, {11, kEnemy.advisor}, {19, kEnemy.cannon}})
            .set({{kPaoKill1, 15}, {kPlayerCannon1, 7}, {"B3_R11_1", 15}})
            .expect(scan("Xiang", {14})),
        jm("chariot on 12, cannon on 4, an own soldier on 16 is no guard", 12,
           {{12, kOwn.chariot}, {16, kOwn.soldier}, {8, kEnemy.horse}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 4}, {"B4_R12_1", 12}})
            .expect(scan("Che", {13}) + forced(8))
            .on_att(8),
        jm("chariot on 13, slot 9, cannon on 15: the line target 14 for the second slot", 13,
           {{13, kOwn.chariot}, {14, kEnemy.soldier}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 15}, {"B4_R12_2", 13}})
            .expect(scan("Che", {9, 17}) + forced(9))
            .on_att(14),
        jm("horse on 13, slot 11, a hidden own chariot on 14: nothing fits", 13,
           {{13, kOwn.horse}, {14, kOwn.chariot, kDown}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 15}, {"B5_R13_2", 13}})
            .expect(scan("Ma", {9, 17, 12, 14})),
        jm("slot 10 turns it over", 13, {{13, kOwn.horse}, {14, kOwn.chariot, kDown}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 15}, {"B5_R13_1", 13}})
            .expect(scan("Ma", {9, 17}) + forced(10))
            .on_att(14),
        jm("a piece in neither slot: the scans, no action", 13,
           {{13, kOwn.horse}, {14, kEnemy.soldier}, {17, kEnemy.soldier}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 15}})
            .expect(scan("Ma", {9, 17, 12, 14})),
    });
}

// Holds what one member is expected to do. A plain {} stands for a member that does nothing at
// all: no calls and, through the default below, no target. Initialisers that name the fields must
// keep the order calls, then target.
struct Outcome {
    Calls calls;
    int target = dc::kNone;
};

// One position judged by a member and by its twin, whose plans differ: what each of them does.
void add_twins(std::vector<Case>& out, Case position, const Outcome& back, const Outcome& red) {
    const std::string what = position.what + " (JM_" + std::to_string(position.n);
    position.what = what + "_Back)";
    // The expectations go on a copy, so position still carries none of Back's calls or target when
    // Red's are added two lines down. Both names grow from the same prefix, ending for example in
    // "(JM_14_Back)" and "(JM_14_Red)".
    out.push_back(Case(position).expect(back.calls).on_att(back.target).only(Colours::BackOnly));
    position.what = what + "_Red)";
    out.push_back(position.expect(red.calls).on_att(red.target).only(Colours::RedOnly));
}

// JM_14_Back's elephant, chariot and horse: every escape scan under its own guard, then the first of
// 10, 13, 15, 18 that fits; their JM_14_Red twins keep the line, column and fallback steps.
TEST(LineThree, FlatChainsOfJm14Back) {
    std::vector<Case> cases;
    // Both members see the cannon on 12 and no guard. Back runs the column scan and the line scan,
    // then walks its fixed order and stops at the soldier on 10. Red's line step scans 10 and 18
    // and takes the horse on 13, the line neighbour towards the cannon, so its column step with 13
    // and 15 is not reached.
    add_twins(cases,
              jm("elephant, cannon on 12: all scans and 10 first; the twin's line target 13", 14,
                 {{14, kOwn.elephant}, {10, kEnemy.soldier}, {13, kEnemy.horse}})
                  .set({{kPaoKill1, 14}, {kPlayerCannon1, 12}, {"B3_R11_1", 14}}),
              {.calls = scan("Xiang", {10, 18, 13, 15}) + forced(5), .target = 10},
              {.calls = scan("Xiang", {10, 18}) + forced(5), .target = 13});
    // The chariot on 15 guards the line against the cannon on 12, so neither member scans 10 and
    // 18. Back finds 10 empty and takes the elephant on 13. Red skips its whole line step, target
    // 13 included, and its column step assumes a cannon below and takes the horse on 18.
    add_twins(cases,
              jm("elephant, the line guarded by an own chariot: along, then 13; the twin's 18", 14,
                 {{14, kOwn.elephant}, {15, kOwn.chariot}, {13, kEnemy.elephant}, {18, kEnemy.horse}})
                  .set({{kPaoKill1, 14}, {kPlayerCannon1, 12}, {"B3_R11_1", 14}}),
              {.calls = scan("Xiang", {13, 15}) + forced(5), .target = 13},
              {.calls = scan("Xiang", {13, 15}) + forced(5), .target = 18});
    // The horse on 18 guards against the cannon above, which removes the scan of 13 and 15 in both
    // members. In Back a guard holds back scans but not targets, so the walk goes on past the
    // hidden 10 to the horse on 13. In Red the guard also drops the column target, leaving just
    // the fallback 15, which is its own.
    add_twins(cases,
              jm("elephant, cannon on 6, guarded on 18: no scan, the hidden enemy on 10 passed over, "
                 "13 taken; the twin finds its own advisor on the fallback 15",
                 14,
                 {{14, kOwn.elephant},
                  {10, kEnemy.horse, kDown},
                  {18, kOwn.horse},
                  {15, kOwn.advisor},
                  {13, kEnemy.horse}})
                  .set({{kPaoKill1, 14}, {kPlayerCannon1, 6}, {"B3_R11_1", 14}}),
              {.calls = forced(5), .target = 13}, {});
    // The two plans differ but meet here, hence one case for both colours. Slot 6 does not turn
    // over the hidden own piece on 10; Back then passes the empty 13 and reaches 15, while Red
    // gets to 15 as its fallback.
    cases.push_back(jm("elephant in slot 6, cannon on 2: the hidden own 10 passed over, 15 taken in both", 14,
                       {{14, kOwn.elephant}, {10, kOwn.horse, kDown}, {15, kEnemy.horse}})
                        .set({{kPaoKill1, 14}, {kPlayerCannon2, 2}, {"B3_R11_2", 14}})
                        .expect(scan("Xiang", {13, 15}) + forced(6))
                        .on_att(15)
                        .only(Colours::BothAnyway));
    add_twins(cases,
              jm("chariot, cannon on 12: 10 first; the twin's 13", 14,
                 {{14, kOwn.chariot}, {10, kEnemy.soldier}, {13, kEnemy.horse}})
                  .set({{kPaoKill1, 14}, {kPlayerCannon1, 12}, {"B4_R12_1", 14}}),
              {.calls = scan("Che", {10, 18, 13, 15}) + forced(8), .target = 10},
              {.calls = scan("Che", {10, 18}) + forced(8), .target = 13});
    cases.push_back(jm("chariot, guards on 18 and 15 and a cannon above: no scan, 13", 14,
                       {{14, kOwn.chariot}, {18, kOwn.horse}, {15, kOwn.advisor}, {13, kEnemy.horse}})
                        .set({{kPaoKill1, 14}, {kPlayerCannon2, 6}, {"B4_R12_1", 14}})
                        .expect(forced(8))
                        .on_att(13)
                        .only(Colours::BackOnly));
    // The cannon on 26 is below, so both scan along the line. Back's fixed order puts the soldier
    // on 10 before 18; Red aims at the side of the cannon and takes 18.
    add_twins(cases,
              jm("horse, cannon on 26: along, 10 first; the twin's column target 18", 14,
                 {{14, kOwn.horse}, {10, kEnemy.soldier}, {18, kEnemy.soldier}})
                  .set({{kPaoKill1, 14}, {kPlayerCannon1, 26}, {"B5_R13_1", 14}}),
              {.calls = scan("Ma", {13, 15}) + forced(10), .target = 10},
              {.calls = scan("Ma", {13, 15}) + forced(10), .target = 18});
    cases.push_back(jm("horse in slot 11: a hidden own piece is no target for it, 18", 14,
                       {{14, kOwn.horse}, {10, kOwn.advisor, kDown}, {18, kEnemy.cannon}})
                        .set({{kPaoKill1, 14}, {kPlayerCannon1, 26}, {"B5_R13_2", 14}})
                        .expect(scan("Ma", {13, 15}) + forced(11))
                        .on_att(18)
                        .only(Colours::BackOnly));
    run_cases(cases);
}

// JM_15_Red's chariot and JM_12_Red's horse try the column neighbour below once more at the end,
// after a guard that skipped it too; their JM_<n>_Back twins end there.
TEST(LineThree, ColumnFallbacks) {
    std::vector<Case> cases;
    // The cannon on 7 points the column step at 11, which is empty. Back stops after the scan, and
    // Red's extra try at the neighbour below finds the cannon on 19.
    add_twins(cases,
              jm("chariot on 15, cannon on 7, 11 empty: along 14; the twin then takes 19", 15,
                 {{15, kOwn.chariot}, {19, kEnemy.cannon}})
                  .set({{kPaoKill1, 15}, {kPlayerCannon1, 7}, {"B4_R12_1", 15}}),
              {.calls = scan("Che", {14})}, {.calls = scan("Che", {14}) + forced(8), .target = 19});
    // Here the general on 11 guards against the cannon below, so the column step is skipped with
    // its target 19. Red's extra try does not ask about the guard and takes the horse on 19
    // without any scan.
    add_twins(cases,
              jm("chariot on 15, cannon on 27, an own general on 11: nothing; the twin takes 19", 15,
                 {{15, kOwn.chariot}, {11, kOwn.general}, {19, kEnemy.horse}})
                  .set({{kPaoKill1, 15}, {kPlayerCannon1, 27}, {"B4_R12_1", 15}}),
              {}, {.calls = forced(8), .target = 19});
    add_twins(cases,
              jm("horse on 12, cannon on 20, an own chariot on 8: nothing; the twin takes 16", 12,
                 {{12, kOwn.horse}, {8, kOwn.chariot}, {16, kEnemy.soldier}})
                  .set({{kPaoKill1, 12}, {kPlayerCannon1, 20}, {"B5_R13_1", 12}}),
              {}, {.calls = forced(10), .target = 16});
    add_twins(cases,
              jm("horse on 12, slot 11, cannon above, the hidden 8 no target: along 13; the twin's 16", 12,
                 {{12, kOwn.horse}, {8, kEnemy.soldier, kDown}, {16, kEnemy.cannon}})
                  .set({{kPaoKill1, 12}, {kPlayerCannon1, 4}, {"B5_R13_2", 12}}),
              {.calls = scan("Ma", {13})}, {.calls = scan("Ma", {13}) + forced(11), .target = 16});
    run_cases(cases);
}

// Only these sections of line 3 differ between their two colours.
TEST(LineThree, IrregularMembersAreTheOnlyAsymmetricOnes) {
    // Pins down which members may differ between the colours: five of the square and kind pairs in
    // these loops. Whoever changes one colour's plan for a regular member, or brings an irregular
    // one into line with its twin, has to update the condition below. EXPECT_EQ lets the loops run
    // on, so one failing run names every pair that disagrees.
    for (int n = 12; n <= 15; ++n)
        for (int k = dc::Jiang; k <= dc::Bing; ++k) {
            const bool irregular = (n == 14 && (k == dc::Xiang || k == dc::Che || k == dc::Ma)) ||
                                   (n == 15 && k == dc::Che) || (n == 12 && k == dc::Ma);
            EXPECT_EQ(symmetric(n, kOwn.of(Kind(k))), !irregular) << "JM_" << n << ", kind " << k;
        }
}

// A soldier gets the same guard checks as the other kinds, but in these cases its cannon-threat
// branch ends with the scans. The advisor on 14, next to the soldier on 13 and towards the cannon
// on 15, is not attacked, and both scans run. Its adjacent-threat branch can capture a listed
// threat, yet has no exchange to fall back on when nothing is listed.
TEST(LineThree, Soldier) {
    // Each guard stops its own scan alone. The chariot on 12 guards 13 against the cannon on 15,
    // so 9 and 17 drop out, but 12 and 14 are still scanned by the column step. An own soldier
    // does not count as a guard, so on 12 with a cannon on 4 the scan of 13 stays.
    run_cases({
        jm("13, cannon on 15: across 9 and 17, then below along 12 and 14", 13,
           {{13, kOwn.soldier}, {14, kEnemy.advisor}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 15}})
            .expect(scan("Bing", {9, 17, 12, 14})),
        jm("an own chariot on 12 skips the line's scan only", 13,
           {{13, kOwn.soldier}, {12, kOwn.chariot}, {14, kEnemy.advisor}})
            .set({{kPaoKill1, 13}, {kPlayerCannon1, 15}})
            .expect(scan("Bing", {12, 14})),
        jm("12, cannon on 4, an own advisor on 16: nothing", 12, {{12, kOwn.soldier}, {16, kOwn.advisor}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 4}}),
        jm("an own soldier there does not guard", 12, {{12, kOwn.soldier}, {16, kOwn.soldier}})
            .set({{kPaoKill1, 12}, {kPlayerCannon1, 4}})
            .expect(scan("Bing", {13})),
        jm("15, cannon on 27: along 14", 15, {{15, kOwn.soldier}})
            .set({{kPaoKill1, 15}, {kPlayerCannon1, 27}})
            .expect(scan("Bing", {14})),
        jm("the cannon threat wins: no capture of the listed chariot", 14,
           {{14, kOwn.soldier}, {13, kEnemy.chariot}})
            .set({{kPaoKill1, 14}, {"Can_Att8_1", 13}})
            .expect(scan("Bing", {13, 15})),
        jm("two listed threats: the first in order", 13,
           {{13, kOwn.soldier}, {9, kEnemy.chariot}, {17, kEnemy.soldier}})
            .set({{"Can_Att8_1", 17}, {"Can_Att10_1", 9}})
            .expect(scan("Bing", {9, 12, 14, 17}) + Calls{"Kill_Att_9"}),
        jm("unlisted: no forced exchange", 13, {{13, kOwn.soldier}, {9, kEnemy.chariot}})
            .expect(scan("Bing", {9, 12, 14, 17})),
    });
}

// Each ray needs one screen, and the first piece beyond it ends the ray. For the player's cannon,
// empty squares past the screen are covered and an enemy there is a target; an own piece there is
// covered too. The computer's cannon sends its hits to the evaluator or records them at once, then
// closes with moves, or with escapes when a neighbour threatens it. The rays run up, along the
// line, then down.
TEST(LineThree, CannonRays) {
    const Keys player = {{kComSide, 1}};
    // The closing moves of an unthreatened cannon on 12, which has no neighbour to its left.
    const Calls moves12 = each("Pao_Move_", {8, 13, 16});
    // For the computer's cannon on 12 the screen matters when the hit is two squares away. Over a
    // hidden 8 the chariot on 4 goes to Pao_Att_4; over a face-up 8 it is recorded as
    // Can_Att_RC_4, while a soldier or a hidden horse there is dropped. A longer hit, over 4 to 0,
    // goes to the evaluator even past a face-up screen. A player's cannon directly behind a ray,
    // such as 17 behind the upper ray of 13, narrows the recording and ends the judgement without
    // moves.
    run_cases({
        jm("the player's cannon on 12: over the hidden 13, 14 covered and the hidden 15 a target", 12,
           {{12, kOwn.cannon}, {13, kOwn.horse, kDown}, {15, kEnemy.chariot, kDown}})
            .set(player)
            .expect(covers({14}) + target(15)),
        jm("down the column, its own piece beyond the screen is covered and ends the ray", 12,
           {{12, kOwn.cannon}, {16, kEnemy.horse}, {20, kOwn.advisor}, {24, kEnemy.chariot}})
            .set(player)
            .expect(covers({20})),
        jm("the screen the last square: nothing", 12, {{12, kOwn.cannon}, {0, kEnemy.chariot}}).set(player),
        jm("computer's: short hit over a hidden screen to the evaluator", 12,
           {{12, kOwn.cannon}, {8, kOwn.advisor, kDown}, {4, kEnemy.chariot}})
            .expect(Calls{"Pao_Att_4"} + moves12),
        jm("over a face-up screen a chariot is recorded at once", 12,
           {{12, kOwn.cannon}, {8, kOwn.advisor}, {4, kEnemy.chariot}})
            .expect(Calls{"Can_Att_RC_4"} + moves12),
        jm("a soldier not", 12, {{12, kOwn.cannon}, {8, kOwn.advisor}, {4, kEnemy.soldier}}).expect(moves12),
        jm("nor a hidden horse", 12, {{12, kOwn.cannon}, {8, kOwn.advisor}, {4, kEnemy.horse, kDown}})
            .expect(moves12),
        jm("a hidden horse over a hidden screen to the evaluator", 12,
           {{12, kOwn.cannon}, {8, kOwn.advisor, kDown}, {4, kEnemy.horse, kDown}})
            .expect(Calls{"Pao_Att_4"} + moves12),
        jm("a long hit to the evaluator", 12,
           {{12, kOwn.cannon}, {4, kOwn.advisor}, {0, kEnemy.horse, kDown}})
            .expect(Calls{"Pao_Att_0"} + moves12),
        jm("threatened: every hit recorded at once on all three rays, then the escapes", 13,
           {{13, kOwn.cannon},
            {9, kOwn.advisor},
            {5, kEnemy.soldier},
            {14, kOwn.advisor},
            {15, kEnemy.chariot, kDown},
            {17, kEnemy.horse},
            {21, kEnemy.elephant}})
            .expect(Calls{"Can_Att_RC_5", "Can_Att_RC_15", "Can_Att_RC_21"} +
                    each("Pao_Run_", {9, 12, 14, 17})),
        jm("a player's cannon on 17 behind the upper ray: its advisor recorded, then the end", 13,
           {{13, kOwn.cannon},
            {9, kOwn.advisor},
            {5, kEnemy.advisor},
            {17, kEnemy.cannon},
            {14, kOwn.advisor},
            {15, kEnemy.chariot}})
            .set({{kPlayerCannon2, 17}})
            .expect({"Can_Att_RC_5"}),
        jm("behind the line ray on 12: its elephant not recorded, the end", 13,
           {{13, kOwn.cannon}, {14, kOwn.advisor}, {15, kEnemy.elephant}, {12, kEnemy.cannon}})
            .set({{kPlayerCannon1, 12}}),
        jm("a cannon on 9 is behind the lower ray only, which hits nothing", 13,
           {{13, kOwn.cannon}, {14, kOwn.advisor}, {15, kEnemy.elephant}, {9, kEnemy.cannon}})
            .set({{kPlayerCannon1, 9}})
            .expect(Calls{"Can_Att_RC_15"} + each("Pao_Move_", {9, 12, 14, 17})),
        jm("on 15 the line ray has no square behind: a cannon on 14 changes nothing", 15,
           {{15, kOwn.cannon}, {14, kEnemy.cannon}, {13, kEnemy.chariot}})
            .set({{kPlayerCannon1, 14}})
            .expect(Calls{"Can_Att_RC_13"} + each("Pao_Move_", {11, 14, 19})),
        jm("the human's cannon on 15: empty neighbours, every hit, the player-cannon lists", 15,
           {{15, kOwn.cannon},
            {14, kOwn.advisor},
            {12, kEnemy.chariot},
            {7, kEnemy.horse, kDown},
            {3, kEnemy.elephant, kDown},
            {23, kOwn.horse},
            {31, kEnemy.soldier}})
            .set(player)
            .expect(Calls{"chess11", "chess19", "chess03"} + target(3) + covers({13}) + Calls{"chess12"} +
                    target(12) + covers({27}) + Calls{"chess31"} + target(31))
            .on_players_turn(),
    });
}

// Once the rays are done, the cannon's escapes come before any capture. A cannon threat then ends
// the judgement even though the horse on 17 is listed, so Kill_Att_17 must not appear.
TEST(LineThree, CannonAfterTheRays) {
    // As with the other kinds, board order picks the capture: 10 goes before 18 although 18 has
    // the lower entry number. The lookup goes by the first field of an entry, so a chariot named
    // in Can_Att8_2 alone is not captured. The soldier on 13 is listed properly but does not
    // threaten a cannon; the elephant on 8 does and is unlisted, so nothing is killed.
    run_cases({
        jm("a cannon threat with an adjacent one: the escapes, then the end", 13,
           {{13, kOwn.cannon}, {17, kEnemy.horse}})
            .set({{kPaoKill3, 13}, {"Can_Att8_1", 17}})
            .expect(each("Pao_Run_", {9, 12, 14, 17})),
        jm("advisors on 10 and 18, both listed: 10 first", 14,
           {{14, kOwn.cannon}, {10, kEnemy.advisor}, {18, kEnemy.advisor}})
            .set({{"Can_Att5_1", 18}, {"Can_Att9_1", 10}})
            .expect(each("Pao_Run_", {10, 13, 15, 18}) + Calls{"Kill_Att_10"}),
        jm("a chariot listed in entry 2 only: no capture", 15, {{15, kOwn.cannon}, {19, kEnemy.chariot}})
            .set({{"Can_Att8_2", 19}})
            .expect(each("Pao_Run_", {11, 14, 19})),
        jm("an elephant and a listed soldier: the soldier is no target", 12,
           {{12, kOwn.cannon}, {8, kEnemy.elephant}, {13, kEnemy.soldier}})
            .set({{"Can_Att12_1", 13}})
            .expect(each("Pao_Run_", {8, 13, 16})),
    });
}

}  // namespace
}  // namespace jmtest
