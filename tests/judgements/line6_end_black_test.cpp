// The black piece on squares 26 and 27 (JM_26_Red, JM_27_Red). Cases are written in the red
// piece's codes, as everywhere in these tests, and run colour-mirrored only: the red members of
// these squares are another table's.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// The ban silences the computer's piece but not the player's display. The computer's cannon on 26
// has a chariot on 18 behind its screen on 22, and still just the log line is expected. The
// player's banned advisor on 27 is highlighted by the same rule as the unbanned horse on 26.
TEST(LineSixEndBlack, FrameAndHighlight) {
    // The highlight covers empty squares, face-down pieces and face-up enemies within range. So
    // the advisor on 27 skips the general on 26, and the horse on 26 skips the chariot on 25, both
    // of higher rank, while the hidden pieces on 23 and 22 are offered whatever they are.
    run_cases(
        Colours::RedOnly,
        {
            jm("the computer's banned cannon: the log line alone", 26,
               {{26, kOwn.cannon}, {22, kOwn.advisor}, {18, kEnemy.chariot}})
                .set({{kBan, 26}})
                .expect({"log:電腦被禁手了--JM_26--"})
                .on_players_turn(),
            jm("the banned square holding the player's advisor: a hidden soldier and an empty square", 27,
               {{27, kOwn.advisor}, {23, kEnemy.soldier, kDown}, {26, kEnemy.general}})
                .set({{kBan, 27}, {kComSide, 1}})
                .expect({"chess23", "chess31"})
                .on_players_turn(),
            jm("the player's horse: a hidden cannon and an empty square, not a chariot nor an own piece", 26,
               {{26, kOwn.horse}, {22, kEnemy.cannon, kDown}, {25, kEnemy.chariot}, {27, kOwn.advisor}})
                .set({{kComSide, 1}})
                .expect({"chess22", "chess30"})
                .on_players_turn(),
        });
}

// These pieces are under no threat, so captures and moves are listed without scan or forced. A
// face-down neighbour does not count as a threat: the chariot keeps its full option list beside a
// hidden general, which would threaten it face up.
TEST(LineSixEndBlack, SafeBranch) {
    // The horse differs from the general and chariot in order alone: pairs goes neighbour by
    // neighbour, option lists all captures first. Square 27 ends its board line, so it has three
    // neighbours, 23, 26 and 31.
    run_cases(Colours::RedOnly,
              {
                  jm("general: all captures, then all moves", 26, {{26, kOwn.general}})
                      .expect(option("Jiang", {22, 25, 27, 30})),
                  jm("chariot beside a hidden general", 26, {{26, kOwn.chariot}, {25, kEnemy.general, kDown}})
                      .expect(option("Che", {22, 25, 27, 30})),
                  jm("horse: capture and move of each neighbour; a cannon beside is no threat", 27,
                     {{27, kOwn.horse}, {26, kEnemy.cannon}})
                      .expect(pairs("Ma", {23, 26, 31})),
              });
}

TEST(LineSixEndBlack, CannonThreatBranch) {
    // The cannon on 24 jumps the screen on 25, so the scan covers 22 and 30. The guard is looked
    // for on 27, and the fallback tries 27, then 30. Cases for pieces with two slots add their
    // slot key by with.
    const Keys line26 = {{kPaoKill2, 26}, {kPlayerCannon1, 24}};
    // No cannon square is given, and that is enough for the column case: it is what remains when
    // no player's cannon is known on the board line. The screen is 22, the guard square 30.
    const Keys column26 = {{kPaoKill3, 26}};
    // The cannon on 25 jumps the screen on 26. Since 27 is the last square of its line, there is
    // no square behind it for a guard, and the fallback is 31.
    const Keys line27 = {{kPaoKill2, 27}, {kPlayerCannon1, 25}};
    // The cannon on 15 is three steps up the column, past 23 and 19. The cases put the screen on
    // 19, so 23, the neighbour the column case tries first, is empty, and 31 is both guard square
    // and fallback.
    const Keys column27 = {{kPaoKill1, 27}, {kPlayerCannon1, 15}};
    // A guard must suit the piece it guards: on 27 an own elephant on 31 protects the general,
    // which then records nothing, but not the advisor, which scans 26. The flip of a hidden own
    // piece again depends on the slot: on 26 the first advisor turns over 25 with forced(3), the
    // second leaves it.
    run_cases(
        Colours::RedOnly,
        {
            jm("26, second slot: the hidden own horse on the screen 25 is no target, 27 and 30 empty", 26,
               {{26, kOwn.advisor}, {25, kOwn.horse, kDown}})
                .set(with(line26, {{"B2_R10_2", 26}}))
                .expect(scan("Shi", {22, 30})),
            jm("26, first slot: it is turned over", 26, {{26, kOwn.advisor}, {25, kOwn.horse, kDown}})
                .set(with(line26, {{"B2_R10_1", 26}}))
                .expect(scan("Shi", {22, 30}) + forced(3))
                .on_att(25),
            jm("an own chariot on 27 guards the general: no scan; 27 cannot fit, the hidden elephant on 30 "
               "can",
               26, {{26, kOwn.general}, {27, kOwn.chariot}, {30, kOwn.elephant, kDown}})
                .set(line26)
                .expect(forced(7))
                .on_att(30),
            jm("an own soldier on 27 does not guard it", 26,
               {{26, kOwn.general}, {27, kOwn.soldier}, {30, kOwn.elephant, kDown}})
                .set(line26)
                .expect(scan("Jiang", {22, 30}) + forced(7))
                .on_att(30),
            jm("cannons on 10 and 24: the line case, so the soldier on 22 is no target", 26,
               {{26, kOwn.chariot}, {25, kEnemy.horse}, {22, kEnemy.soldier}})
                .set({{kPaoKill1, 26}, {kPlayerCannon1, 10}, {kPlayerCannon2, 24}, {"B4_R12_1", 26}})
                .expect(scan("Che", {22, 30}) + forced(8))
                .on_att(25),
            jm("26, column case: along 25 and 27, screen 22", 26, {{26, kOwn.chariot}, {22, kEnemy.soldier}})
                .set(with(column26, {{"B4_R12_1", 26}}))
                .expect(scan("Che", {25, 27}) + forced(8))
                .on_att(22),
            jm("an own cannon on 30 guards: fallback 27", 26,
               {{26, kOwn.chariot}, {30, kOwn.cannon}, {22, kEnemy.soldier}, {27, kEnemy.horse}})
                .set(with(column26, {{"B4_R12_1", 26}}))
                .expect(forced(8))
                .on_att(27),
            jm("the same in the second slot: a hidden own horse on 27 is no target", 26,
               {{26, kOwn.chariot}, {30, kOwn.cannon}, {22, kEnemy.soldier, kDown}, {27, kOwn.horse, kDown}})
                .set(with(column26, {{"B4_R12_2", 26}})),
            jm("27, line case: across 23 and 31, the horse on the screen 26", 27,
               {{27, kOwn.general}, {26, kEnemy.horse}})
                .set(line27)
                .expect(scan("Jiang", {23, 31}) + forced(7))
                .on_att(26),
            jm("the general turns over a hidden own chariot on 26", 27,
               {{27, kOwn.general}, {26, kOwn.chariot, kDown}})
                .set(line27)
                .expect(scan("Jiang", {23, 31}) + forced(7))
                .on_att(26),
            jm("the second advisor slot does not, and 31 holds no enemy", 27,
               {{27, kOwn.advisor}, {26, kOwn.chariot, kDown}})
                .set(with(line27, {{"B2_R10_2", 27}}))
                .expect(scan("Shi", {23, 31})),
            jm("a soldier on the screen is out of the general's range: fallback 31", 27,
               {{27, kOwn.general}, {26, kEnemy.soldier}, {31, kEnemy.chariot}})
                .set(line27)
                .expect(scan("Jiang", {23, 31}) + forced(7))
                .on_att(31),
            jm("27, column case: an own elephant on 31 guards the general", 27,
               {{27, kOwn.general}, {19, kOwn.soldier}, {15, kEnemy.cannon}, {31, kOwn.elephant}})
                .set(column27),
            jm("not the advisor: along 26, then 23 empty and 31 its own", 27,
               {{27, kOwn.advisor}, {19, kOwn.soldier}, {15, kEnemy.cannon}, {31, kOwn.elephant}})
                .set(with(column27, {{"B2_R10_1", 27}}))
                .expect(scan("Shi", {26})),
            jm("cannons on 19 and 24: the line case, whichever threatens", 27,
               {{27, kOwn.chariot},
                {24, kEnemy.cannon},
                {19, kEnemy.cannon},
                {23, kOwn.soldier},
                {26, kEnemy.soldier}})
                .set({{kPaoKill1, 27}, {kPlayerCannon1, 19}, {kPlayerCannon2, 24}, {"B4_R12_1", 27}})
                .expect(scan("Che", {23, 31}) + forced(8))
                .on_att(26),
        });
}

// After scanning all neighbours the member takes a listed piece if there is one, else tries the
// exchange, else stops. Listing matters because the general may take the enemy general on 27 by
// its entry, while the soldier on 22, earlier in neighbour order but unlisted, does not hold it
// up.
TEST(LineSixEndBlack, AdjacentThreatBranch) {
    // The exchange goes through the neighbours in order and takes the first that fits: the
    // second-slot advisor on 26 takes the advisor on 25, not the horse on 30, with forced(4). An
    // escape already recorded for the piece itself stops the exchange, so with Can_Run7_1 at 31
    // the chariot on 26 stays although it could be taken.
    run_cases(
        Colours::RedOnly,
        {
            jm("the listed general on 27 is taken, the unlisted soldier on 22 passed over", 26,
               {{26, kOwn.general}, {22, kEnemy.soldier}, {27, kEnemy.general}})
                .set({{"Can_Att_1", 27}})
                .expect(scan("Jiang", {22, 25, 27, 30}) + Calls{"Kill_Att_27"}),
            jm("unlisted: the exchange passes over the soldier and takes the chariot on 25", 26,
               {{26, kOwn.general}, {22, kEnemy.soldier}, {25, kEnemy.chariot}})
                .expect(scan("Jiang", {22, 25, 27, 30}) + forced(7))
                .on_att(25),
            jm("second advisor slot", 26, {{26, kOwn.advisor}, {25, kEnemy.advisor}, {30, kEnemy.horse}})
                .set({{"B2_R10_2", 26}})
                .expect(scan("Shi", {22, 25, 27, 30}) + forced(4))
                .on_att(25),
            jm("27: the listed general on 31", 27,
               {{27, kOwn.general}, {23, kEnemy.soldier}, {31, kEnemy.general}})
                .set({{"Can_Att_1", 31}})
                .expect(scan("Jiang", {23, 26, 31}) + Calls{"Kill_Att_31"}),
            jm("27: an escape of its own blocks the exchange", 27,
               {{27, kOwn.general}, {23, kEnemy.soldier}, {26, kEnemy.chariot}})
                .set({{"Can_Run7_1", 31}})
                .expect(scan("Jiang", {23, 26, 31})),
        });
}

// The two squares disagree about an adjacent cannon, so their expectations must not be merged: on
// 26 it is a threat and gives scan, on 27 it is none and gives pairs. It is listed in both cases,
// which shows that being left alone is not due to a missing entry.
TEST(LineSixEndBlack, Soldier) {
    // Under a cannon threat the soldier has no exchange or fallback, so a guard leaves the record
    // empty: a chariot on 27 in the line case, a horse on 30 in the column case. On 27 the chariot
    // on 31 changes nothing in the line case, and 23 and 31 are scanned.
    run_cases(
        Colours::RedOnly,
        {
            jm("JM_26_Red: an adjacent enemy cannon threatens and is never taken", 26,
               {{26, kOwn.soldier}, {25, kEnemy.cannon}})
                .set({{"Can_Att3_1", 25}})
                .expect(scan("Bing", {22, 25, 27, 30})),
            jm("JM_27_Red: no threat", 27, {{27, kOwn.soldier}, {26, kEnemy.cannon}})
                .set({{"Can_Att3_1", 26}})
                .expect(pairs("Bing", {23, 26, 31})),
            jm("the listed soldier on 30, the unlisted horse on 22 passed over", 26,
               {{26, kOwn.soldier}, {22, kEnemy.horse}, {30, kEnemy.soldier}})
                .set({{"Can_Att12_1", 30}})
                .expect(scan("Bing", {22, 25, 27, 30}) + Calls{"Kill_Att_30"}),
            jm("line case, an own chariot on 27: nothing", 26, {{26, kOwn.soldier}, {27, kOwn.chariot}})
                .set({{kPaoKill1, 26}, {kPlayerCannon1, 24}}),
            jm("an own soldier there does not guard: across", 26, {{26, kOwn.soldier}, {27, kOwn.soldier}})
                .set({{kPaoKill1, 26}, {kPlayerCannon1, 24}})
                .expect(scan("Bing", {22, 30})),
            jm("column case: along", 26, {{26, kOwn.soldier}})
                .set({{kPaoKill1, 26}})
                .expect(scan("Bing", {25, 27})),
            jm("column case, an own horse on 30: nothing", 26, {{26, kOwn.soldier}, {30, kOwn.horse}})
                .set({{kPaoKill1, 26}}),
            jm("27, line case: across; the own chariot on 31 guards only the column case", 27,
               {{27, kOwn.soldier}, {31, kOwn.chariot}})
                .set({{kPaoKill4, 27}, {kPlayerCannon2, 25}})
                .expect(scan("Bing", {23, 31})),
        });
}

// Two rays can hold both a screen and a hit here: up the column and back along the board line. To
// the other sides lies a single square, 30 or 27 for the cannon on 26 and 31 for the one on 27,
// and a player's cannon there triggers the rear rule for the ray opposite. With one on 30, the
// column's advisor on 18 is recorded and all else dropped, so the chariot on 24 is never looked
// at.
TEST(LineSixEndBlack, Cannon) {
    // These follow the attacks in every unthreatened case that does not end early. Where the rear
    // rule applies the list is left out, so its absence from an expectation is deliberate: a
    // judgement that went on would show itself by these calls.
    const Calls moves26 = each("Pao_Move_", {22, 25, 27, 30});
    // The same for 27, with three squares because the board line ends there. A threatened cannon
    // expects the same squares under Pao_Run_ instead, followed by any listed capture.
    const Calls moves27 = each("Pao_Move_", {23, 26, 31});
    // Distance from the screen matters. Right behind a face-up screen the soldier on 18 gives
    // nothing; behind a face-down screen, or one square further on 14, it goes to Pao_Att_. The
    // rear rule acts ray by ray: with a player's cannon on 27, the column still yields Pao_Att_14,
    // then the board line admits an advisor on 24 but no chariot. A threat comes before that rule:
    // with a horse on 27 and a cannon on 30, both hits are recorded, escapes follow and
    // Kill_Att_27 closes. For the player's cannon, an own piece behind the screen is a cover, an
    // enemy a target.
    run_cases(
        Colours::RedOnly,
        {
            jm("a soldier right behind a face-up screen: nothing; no screen on the board line", 26,
               {{26, kOwn.cannon}, {22, kOwn.advisor}, {18, kEnemy.soldier}})
                .expect(moves26),
            jm("behind a face-down screen: the capture evaluator", 26,
               {{26, kOwn.cannon}, {22, kOwn.advisor, kDown}, {18, kEnemy.soldier}})
                .expect(Calls{"Pao_Att_18"} + moves26),
            jm("two squares behind the screen: the evaluator, whatever the hit", 26,
               {{26, kOwn.cannon}, {22, kOwn.advisor}, {14, kEnemy.soldier}})
                .expect(Calls{"Pao_Att_14"} + moves26),
            jm("a player's cannon on 30: the advisor on 18 recorded, then the end", 26,
               {{26, kOwn.cannon},
                {22, kOwn.advisor},
                {18, kEnemy.advisor},
                {25, kOwn.advisor},
                {24, kEnemy.chariot}})
                .set({{kPlayerCannon1, 30}})
                .expect({"Can_Att_RC_18"}),
            jm("a horse there instead: nothing, the end just the same", 26,
               {{26, kOwn.cannon},
                {22, kOwn.advisor},
                {18, kEnemy.horse},
                {25, kOwn.advisor},
                {24, kEnemy.chariot}})
                .set({{kPlayerCannon1, 30}}),
            jm("a player's cannon on 27: the column as usual, then only an advisor on 24", 26,
               {{26, kOwn.cannon},
                {22, kOwn.advisor},
                {14, kEnemy.soldier},
                {25, kOwn.advisor},
                {24, kEnemy.advisor}})
                .set({{kPlayerCannon2, 27}})
                .expect({"Pao_Att_14", "Can_Att_RC_24"}),
            jm("a chariot on 24 instead", 26,
               {{26, kOwn.cannon},
                {22, kOwn.advisor},
                {14, kEnemy.soldier},
                {25, kOwn.advisor},
                {24, kEnemy.chariot}})
                .set({{kPlayerCannon2, 27}})
                .expect({"Pao_Att_14"}),
            jm("threatened by a horse on 27: every hit, face down too; escapes, then its capture", 26,
               {{26, kOwn.cannon},
                {27, kEnemy.horse},
                {22, kOwn.advisor},
                {18, kEnemy.chariot, kDown},
                {25, kOwn.advisor},
                {24, kEnemy.elephant}})
                .set({{kPlayerCannon1, 30}, {"Can_Att4_1", 27}})
                .expect(Calls{"Can_Att_RC_18", "Can_Att_RC_24"} + each("Pao_Run_", {22, 25, 27, 30}) +
                        Calls{"Kill_Att_27"}),
            jm("27: the column over a face-up screen, the board line over a face-down one", 27,
               {{27, kOwn.cannon},
                {23, kOwn.horse},
                {19, kEnemy.soldier},
                {26, kOwn.advisor, kDown},
                {25, kEnemy.soldier}})
                .expect(Calls{"Pao_Att_25"} + moves27),
            jm("27: a hit two squares behind the screen 26", 27,
               {{27, kOwn.cannon}, {26, kOwn.advisor}, {24, kEnemy.soldier}})
                .expect(Calls{"Pao_Att_24"} + moves27),
            jm("27, a player's cannon on 31: the advisor on 15, then the end", 27,
               {{27, kOwn.cannon},
                {23, kOwn.advisor},
                {15, kEnemy.advisor},
                {26, kOwn.advisor},
                {25, kEnemy.chariot}})
                .set({{kPlayerCannon2, 31}})
                .expect({"Can_Att_RC_15"}),
            jm("27 threatened by a horse on the screen 26: both rays recorded, then escapes and the capture",
               27,
               {{27, kOwn.cannon},
                {23, kOwn.advisor},
                {15, kEnemy.advisor},
                {26, kEnemy.horse},
                {25, kEnemy.chariot}})
                .set({{kPlayerCannon2, 31}, {"Can_Att_1", 26}})
                .expect(Calls{"Can_Att_RC_15", "Can_Att_RC_25"} + each("Pao_Run_", {23, 26, 31}) +
                        Calls{"Kill_Att_26"}),
            jm("the player's cannon on 26: the column, then an own piece behind the hidden screen 25", 26,
               {{26, kOwn.cannon},
                {22, kOwn.horse},
                {14, kEnemy.chariot},
                {25, kOwn.soldier, kDown},
                {24, kOwn.elephant}})
                .set({{kComSide, 1}})
                .expect(reach_cover("18") + reach_target("14") + reach_cover("24")),
            jm("an enemy there, on the player's turn: the hit enabled too", 26,
               {{26, kOwn.cannon}, {25, kOwn.soldier, kDown}, {24, kEnemy.elephant}})
                .set({{kComSide, 1}})
                .expect(Calls{"chess22", "chess27", "chess30", "chess24"} + reach_target("24"))
                .on_players_turn(),
            jm("the player's cannon on 27", 27,
               {{27, kOwn.cannon},
                {23, kOwn.soldier},
                {19, kEnemy.horse},
                {25, kOwn.elephant, kDown},
                {24, kOwn.advisor}})
                .set({{kComSide, 1}})
                .expect(reach_target("19") + reach_cover("24")),
        });
}

}  // namespace
}  // namespace jmtest
