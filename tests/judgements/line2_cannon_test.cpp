// The cannon's ray walk and the soldier on board line 2.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Walks the cannon's rays for a piece the human owns and fixes which squares it reports. On each
// ray the first occupied square, face up or hidden, is only the screen. Empty squares beyond it
// are expected as covers, and the next piece ends the ray: an enemy as a target, the player's own
// piece as one last cover. A ray that meets no second piece has no hit, so the advisor alone on 30
// yields nothing for a cannon on 10.
TEST(LineTwoCannon, EnemyCannonReach) {
    // Without on_players_turn() the same walk is expected to report its covers and targets but no
    // chessNN calls, which is how the first two cases differ on one board.
    const Keys player = {{kComSide, 1}};
    const std::vector<Piece> eight = {{8, kOwn.cannon},
                                      {9, kOwn.soldier},
                                      {11, kEnemy.horse},
                                      {20, kOwn.advisor, kDown},
                                      {28, kEnemy.soldier}};
    // Expected calls follow the order of the work: buttons for the empty neighbours first, then
    // the rays up, along and down, with a hit's button just before its target. A covered square
    // gets no button, and neither does an adjacent enemy, such as the elephant on 8 beside a
    // cannon on 9. An own piece beyond the screen closes the ray: from 11 over 15 the covers are
    // 19, 23 and the chariot's square 27, and the general on 31 is not reached.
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

// Fixes what the evaluation does with the hit of each ray. With no threat, a hit two steps away
// over a face-up screen goes to Can_Att_RC if it is a face-up chariot, advisor, elephant or horse
// in these rows, but a soldier or a hidden chariot is passed over. Over a hidden screen, or three
// steps away, Pao_Att is called instead. The screen may belong to either side: with an enemy
// cannon on 12, the horse on 16 is a hit for 8.
TEST(LineTwoCannon, CaptureRecording) {
    // A move is expected for every neighbour, occupied or not: 4 holds the screen in several rows
    // and Pao_Move_4 still comes. Square 8 begins its line, so 7 is no neighbour and there are
    // three moves instead of four. They come after the calls of the rays.
    const Calls moves8 = each("Pao_Move_", {4, 9, 12});
    // Inside the line there are four neighbours, in ascending order up, left, right and down. The
    // order matters because the same order decides which listed threat is taken first.
    const Calls moves9 = each("Pao_Move_", {5, 8, 10, 13});
    // Under a threat, Pao_Run calls on the same neighbours replace these moves. A listed enemy
    // horse is then taken as well: for 11 with horses on 7 and 15 both listed, kill(7) is
    // expected, and with only 15 listed, kill(15). A cannon threat through kPaoKill3 gives the
    // escapes without a capture, even when an adjacent general is listed. An enemy cannon or
    // soldier beside the piece does not count as a threat, so the ordinary moves stay.
    const Calls moves10 = each("Pao_Move_", {6, 9, 11, 14});
    // A player's cannon listed on the neighbour behind a ray ends the evaluation once that ray has
    // a hit. For 8 with the cannon on 12, the up ray hits 0 over 4: an advisor there is still
    // recorded, a horse is not, and no further ray or move follows. With 4 empty there is no hit
    // and the walk goes on. The line ray of 8 has no square behind it, so nothing can end it this
    // way. A threat lifts the rule: with a horse listed on 10, the cannon on 15 does not stop 11
    // from recording 3.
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
    // One row yields two cases on the same board, one for each colour, so the differing calls can
    // only come from the colour's own member.
    struct Row {
        // The cannon has to stand on a neighbour of the soldier's square. The rows place it to the
        // right (9 beside 8), below (13 and 15) and above (6).
        int n, cannon;
        // True if the Back member escapes from the cannon; the Red member of that square is then
        // expected to ignore it, and false swaps the two. A square where both colours agree cannot
        // be expressed as a row.
        bool back_fears;
    };
    std::vector<Case> cases;
    const Row rows[] = {
        {.n = 8, .cannon = 9, .back_fears = true},
        {.n = 9, .cannon = 13, .back_fears = false},
        {.n = 10, .cannon = 6, .back_fears = true},
        {.n = 11, .cannon = 15, .back_fears = false},
    };
    for (const Row& r : rows) {
        const dc::jm::Squares nb = dc::jm::ascending_neighbours(r.n);
        // Both outcomes are built for every square and the flag later hands one to each colour.
        // For 8 the first is RunKill_RC_Bing_4, then 9 and 12, and the second is Bing_Att_4,
        // Bing_Move_4, Bing_Att_9 and so on.
        Calls threatened, safe;
        for (int8_t m : nb) {
            // The cannon's own square is included, since the escape calls go to every neighbour.
            // std::to_string promotes the int8_t to int, so the name ends in digits and not in a
            // character.
            threatened.push_back("RunKill_RC_Bing_" + std::to_string(m));
            // Capture and move alternate for each neighbour, so the pairs must not be regrouped
            // into captures first and moves after.
            safe = safe + Calls{"Bing_Att_" + std::to_string(m), "Bing_Move_" + std::to_string(m)};
        }
        const std::vector<Piece> board = {{r.n, kOwn.soldier}, {r.cannon, kEnemy.cannon}};
        // The list entry gives the missing kill its meaning: under the same key, an adjacent enemy
        // soldier on 10 is taken in the Branches test below, while the cannon here is only fled
        // from.
        const Keys listed = {{"Can_Att12_1", r.cannon}};
        const std::string sq = std::to_string(r.n);
        cases.push_back(jm("JM_" + sq + "_Back", r.n, board)
                            .set(listed)
                            .expect(r.back_fears ? threatened : safe)
                            .only(Colours::BackOnly));
        // The choice is the reverse of the Back case above; for 8 the Red soldier is expected to
        // carry on as if the cannon were not listed.
        cases.push_back(jm("JM_" + sq + "_Red", r.n, board)
                            .set(listed)
                            .expect(r.back_fears ? safe : threatened)
                            .only(Colours::RedOnly));
    }
    run_cases(cases);
}

// Follows the soldier through its branches, chiefly the escape from a distant cannon. A cannon on
// the same line is answered by a scan up and down, one in the column by a scan along the line. An
// own piece on the neighbour opposite the cannon cancels that scan, but an own soldier does not.
// If no cannon is listed above, the branch for one below runs, even after the scan across: for 8
// with the cannon on 11, {4, 12} is followed by {9}, unless an own horse on 4 cancels the second.
TEST(LineTwoSoldier, Branches) {
    // The cannon threat is dealt with before adjacent enemies: with kPaoKill1 on 9, the listed
    // horse on 13 is neither fled from nor taken. Without it, an adjacent horse or soldier brings
    // a scan of all neighbours, and the kill goes to the one listed under a first entry, so the
    // horse on 5 is passed over when only 10 is listed. An entry under Can_Att12_2 leaves the scan
    // without a kill.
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
