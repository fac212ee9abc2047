// The square judgements of board line 2 (squares 8..11): the frame and the target highlight, and a
// case for every member row where the two colours differ.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Checks what is decided before any piece is judged. A ban on the computer's piece yields the log
// line and stops even the highlight, but the same ban is ignored when the player owns the piece.
// The highlight then runs on the player's turn, and judging goes no further if the piece is the
// player's or the sides are undecided.
TEST(LineTwoFrame, EntryAndDispatch) {
    // Rows without expect() stand for no calls at all. An empty square, code 0 and an enemy code
    // stay silent even on the player's turn, and the player's horse stays silent when it is not
    // the player's turn, although the advisor beside it could be seen.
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
    // The expected buttons are the neighbours the piece may step to or capture, in ascending
    // order. An equal piece can be captured, as horse by horse and elephant by elephant. The two
    // ends of the ranking are special: the general on 9 gets no button for the soldier on 5, while
    // a soldier gets one for a general. Hidden pieces follow the same codes, so the advisor on 8
    // gets 12 for a hidden elephant but not 9 for a hidden general.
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

// Under a cannon threat, an own face-down piece on the neighbour towards the cannon may be turned
// over as a forced action, and which pieces qualify depends on the member and on the attacker
// slot. On 8, Back turns over a hidden cannon on 9 from the first slot and Red does not, while
// from the second slot Red turns over a hidden horse and Back does not.
TEST(LineTwoRows, FaceDownPiecesTurnedOver) {
    // The forced action takes the place of the later escape scan. For 8 with the cannon on 10, the
    // scan of {4, 12} comes first in either case; then comes forced(3) aimed at 9, or, if the
    // hidden piece does not qualify, the scan of {9}. With the cannon in the column there is only
    // the scan along, so on 10 a refusal leaves {9, 11} alone.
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
    // Describes one kind of piece for both colours, with the flags telling which member goes on to
    // try 15.
    struct Row {
        Kind kind;
        std::string slot_key;  // the location entry of its first attacker slot; none for the general
        int slot;              // the slot its forced action clicks
        // Both default to false, so a row names only the colours that reach 15: neither for the
        // general, both for the horse, and Red alone for the other three.
        bool back_falls_back = false, red_falls_back = false;
    };
    const Row rows[] = {
        {.kind = dc::Jiang, .slot = 7},
        {.kind = dc::Shi, .slot_key = "B2_R10_1", .slot = 3, .red_falls_back = true},
        {.kind = dc::Xiang, .slot_key = "B3_R11_1", .slot = 5, .red_falls_back = true},
        {.kind = dc::Che, .slot_key = "B4_R12_1", .slot = 8, .red_falls_back = true},
        {.kind = dc::Ma, .slot_key = "B5_R13_1", .slot = 10, .back_falls_back = true, .red_falls_back = true},
    };
    std::vector<Case> cases;
    for (const Row& r : rows) {
        // The threat on 11 and the cannon on 3 select the branch for a cannon above, where 7 is
        // the screen square and 15 the neighbour opposite the cannon.
        Keys keys = {{kPaoKill1, 11}, {kPlayerCannon1, 3}};
        // Without its location entry a piece would have no attacker slot to act from; the
        // general's row has no key, so nothing is added for it.
        if (!r.slot_key.empty()) keys.emplace_back(r.slot_key, 11);
        // Square 7 is left empty so that nothing there can be the target before 15 is tried. The
        // horse on 15 is an enemy and therefore no guard, which is why the scan along the line is
        // still expected.
        const std::vector<Piece> board = {{11, kOwn.of(r.kind)}, {3, kEnemy.cannon}, {15, kEnemy.horse}};
        const std::string word(dc::kind_word(r.kind));
        // Five kinds in two colours give ten cases, five of them with a forced action: one for
        // Back and four for Red.
        for (bool red : {false, true}) {
            const bool falls_back = red ? r.red_falls_back : r.back_falls_back;
            // The scan is {10} alone because 11 ends its line. It is expected with or without the
            // fallback, and without one kNone states that no target may be set.
            cases.push_back(jm(word + (falls_back ? ": the enemy on 15" : ": no fallback"), 11, board)
                                .set(keys)
                                .expect(scan(word, {10}) + (falls_back ? forced(r.slot) : Calls{}))
                                .on_att(falls_back ? 15 : dc::kNone)
                                .only(red ? Colours::RedOnly : Colours::BackOnly));
        }
    }
    run_cases(cases);
}

// Shows that an own piece guarding 11 cancels the scan along the line but does not always end the
// branch. With no cannon listed above, the one below is assumed and 7 is the guard's square. The
// horse and the Red chariot still strike the enemy horse on 15, while the Back chariot does
// nothing.
TEST(LineTwoRows, GuardedCannonBelowOnEleven) {
    // In the last row the cannon is above, so the guard's square is 15 itself. The own elephant
    // there cancels the scan and cannot be a target, which leaves no calls at all.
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

}  // namespace
}  // namespace jmtest
