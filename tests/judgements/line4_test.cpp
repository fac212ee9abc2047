// The square judgements of board line 4 (squares 16..19), each case run as written for JM_<n>_Back
// and colour-mirrored for JM_<n>_Red: the frame and highlight, the safe branch's option scans, the
// cannon-threat branch with its three placements (board line, below, above) and fallback target,
// the adjacent-threat branch, the cannon's rays and the soldier.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Checks who gets judged at all and what a selected piece lights up. The ban applies to the
// computer's piece: with kBan on 16 its general yields the log line alone, while the player's
// general on a banned 17 is highlighted as usual, with all four neighbours. The turn matters as
// well. In the last case the general is the player's but it is the computer's turn, so even the
// horse on 14, which it could take, gives no call.
TEST(LineFour, FrameAndHighlight) {
    // Makes kOwn the player's side. The first case leaves it out because there the banned general
    // has to belong to the computer.
    const Keys player = {{kComSide, 1}};
    // The highlight looks at the real kind of a face-down enemy. For the general on 18, the hidden
    // general on 14 lights up and the hidden soldier on 17 does not, while 19 is its own and 22 is
    // empty, which leaves chess14 and chess22. The horse on 19 likewise gets the hidden cannon on
    // 15 and the hidden soldier on 23, but not the face-up chariot on 18. The soldier on 17 shows
    // the special ranks: it may take the general on 13 and the soldier on 18, not the cannon on
    // 16.
    run_cases({
        jm("the computer's banned general: the log line alone", 16,
           {{16, kOwn.general}, {12, kEnemy.advisor}})
            .set({{kBan, 16}})
            .expect({"log:電腦被禁手了--JM_16--"})
            .on_players_turn(),
        jm("the banned square holding the player's general is judged", 17, {{17, kOwn.general}})
            .set({{kBan, 17}, {kComSide, 1}})
            .expect({"chess13", "chess16", "chess18", "chess21"})
            .on_players_turn(),
        jm("general on 16: an empty and a hidden elephant, not a soldier", 16,
           {{16, kOwn.general}, {17, kEnemy.elephant, kDown}, {20, kEnemy.soldier}})
            .set(player)
            .expect({"chess12", "chess17"})
            .on_players_turn(),
        jm("general on 17: not a hidden soldier nor an own horse", 17,
           {{17, kOwn.general}, {13, kEnemy.soldier, kDown}, {16, kEnemy.elephant, kDown}, {21, kOwn.horse}})
            .set(player)
            .expect({"chess16", "chess18"})
            .on_players_turn(),
        jm("general on 18: a hidden general, not a hidden soldier", 18,
           {{18, kOwn.general}, {14, kEnemy.general, kDown}, {17, kEnemy.soldier, kDown}, {19, kOwn.horse}})
            .set(player)
            .expect({"chess14", "chess22"})
            .on_players_turn(),
        jm("soldier on 17: the general and the soldier, not the cannon", 17,
           {{17, kOwn.soldier}, {13, kEnemy.general}, {16, kEnemy.cannon}, {18, kEnemy.soldier}})
            .set(player)
            .expect({"chess13", "chess18", "chess21"})
            .on_players_turn(),
        jm("horse on 19: a hidden cannon and soldier, not a chariot", 19,
           {{19, kOwn.horse}, {15, kEnemy.cannon, kDown}, {18, kEnemy.chariot}, {23, kEnemy.soldier, kDown}})
            .set(player)
            .expect({"chess15", "chess23"})
            .on_players_turn(),
        jm("the player's general on the computer's turn: nothing", 18,
           {{18, kOwn.general}, {14, kEnemy.horse}})
            .set(player),
    });
}

// A piece counts as safe when no kPaoKill key names its square and no face-up neighbour can take
// it. Enemy neighbours are therefore present in most of these cases on purpose: each is of a kind
// that does not threaten the piece, or is face down. If one were wrongly taken for a threat, the
// case would show the scan calls of the adjacent-threat branch in place of the options.
TEST(LineFour, SafeBranch) {
    // The advisor on 17 has a hidden enemy general on 13 and still gets all four options, the
    // opposite of the highlight, where hidden kinds do count. The adjacent cannons beside the
    // chariot and the soldiers are harmless because a cannon needs a screen to capture. General,
    // advisor, elephant and chariot get their captures and moves grouped, horse and soldier get
    // them paired by neighbour. The edge squares 16 and 19 have three neighbours, 17 and 18 have
    // four.
    run_cases({
        jm("general on 16", 16, {{16, kOwn.general}, {17, kEnemy.chariot}})
            .expect(option("Jiang", {12, 17, 20})),
        jm("a hidden enemy general threatens no advisor", 17,
           {{17, kOwn.advisor}, {13, kEnemy.general, kDown}})
            .expect(option("Shi", {13, 16, 18, 21})),
        jm("a horse threatens no elephant", 18, {{18, kOwn.elephant}, {22, kEnemy.horse}})
            .expect(option("Xiang", {14, 17, 19, 22})),
        jm("a cannon threatens no chariot", 19, {{19, kOwn.chariot}, {18, kEnemy.cannon}})
            .expect(option("Che", {15, 18, 23})),
        jm("horse on 16: capture and move of each neighbour", 16, {{16, kOwn.horse}, {20, kEnemy.cannon}})
            .expect(pairs("Ma", {12, 17, 20})),
        jm("horse on 17", 17, {{17, kOwn.horse}}).expect(pairs("Ma", {13, 16, 18, 21})),
        jm("soldier on 18, an adjacent cannon is no threat", 18, {{18, kOwn.soldier}, {22, kEnemy.cannon}})
            .expect(pairs("Bing", {14, 17, 19, 22})),
        jm("soldier on 19, an adjacent cannon is no threat", 19, {{19, kOwn.soldier}, {18, kEnemy.cannon}})
            .expect(pairs("Bing", {15, 18, 23})),
    });
}

TEST(LineFour, CannonThreatBranch) {
    // Follow the general on 16 with a cannon on 19. The line step scans 12 and 20, but the screen
    // 17 is its own face-up elephant. No cannon is known on 24 or 28, so the step for above scans
    // 17 and takes the elephant on 12. On 17 with a cannon on 29, the horse on 13 guards, so
    // neither the scan nor the chariot on 21 is used and the fallback 16 is taken. After an
    // earlier action the scans still run, but no second action may follow.
    run_cases({
        // Square 16: line {18, 19} unguarded; below {24, 28}; else above; no fallback.
        jm("16, cannon on 18: across 12 and 20, the elephant on the screen 17 taken", 16,
           {{16, kOwn.general}, {17, kEnemy.elephant}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 18}})
            .expect(scan("Jiang", {12, 20}) + forced(7))
            .on_att(17),
        jm("16, cannon on 19, an own piece on 17: on to the cannon above, the screen 12 taken", 16,
           {{16, kOwn.general}, {17, kOwn.elephant}, {12, kEnemy.elephant}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 19}})
            .expect(scan("Jiang", {12, 20}) + scan("Jiang", {17}) + forced(7))
            .on_att(12),
        jm("16, a hidden own cannon on 17 and 12 empty: every scan, no action", 16,
           {{16, kOwn.general}, {17, kOwn.cannon, kDown}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 19}})
            .expect(scan("Jiang", {12, 20, 17})),
        jm("16, second advisor: no flip of the hidden elephant on 17", 16,
           {{16, kOwn.advisor}, {17, kOwn.elephant, kDown}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 18}, {"B2_R10_2", 16}})
            .expect(scan("Shi", {12, 20, 17})),
        jm("16, first advisor: the hidden elephant on 17 turned over", 16,
           {{16, kOwn.advisor}, {17, kOwn.elephant, kDown}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 18}, {"B2_R10_1", 16}})
            .expect(scan("Shi", {12, 20}) + forced(3))
            .on_att(17),
        jm("16, cannon on 28, an own advisor on 12 guards: nothing", 16,
           {{16, kOwn.general}, {12, kOwn.advisor}, {20, kEnemy.advisor}})
            .set({{kPaoKill1, 16}, {kPlayerCannon2, 28}}),
        jm("16, cannon on 28, an own soldier on 12 does not guard: along 17, the screen 20", 16,
           {{16, kOwn.general}, {12, kOwn.soldier}, {20, kEnemy.advisor}})
            .set({{kPaoKill1, 16}, {kPlayerCannon2, 28}})
            .expect(scan("Jiang", {17}) + forced(7))
            .on_att(20),
        jm("16, cannons on 18 and 24: the line, then below", 16, {{16, kOwn.horse}, {20, kEnemy.soldier}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 18}, {kPlayerCannon2, 24}, {"B5_R13_1", 16}})
            .expect(scan("Ma", {12, 20}) + scan("Ma", {17}) + forced(10))
            .on_att(20),
        jm("16, a cannon above and an adjacent general: the cannon threat alone", 16,
           {{16, kOwn.general}, {20, kEnemy.general}, {12, kEnemy.horse}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 4}, {"Can_Att3_1", 20}})
            .expect(scan("Jiang", {17}) + forced(7))
            .on_att(12),
        // Square 17: line {19} guarded on 16; below {25, 29}; else above; fallback 16.
        jm("17, cannon on 19: across 13 and 21, the horse on 18", 17,
           {{17, kOwn.general}, {18, kEnemy.horse}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 19}})
            .expect(scan("Jiang", {13, 21}) + forced(7))
            .on_att(18),
        jm("17, the same after an earlier action: the scans alone", 17,
           {{17, kOwn.general}, {18, kEnemy.horse}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 19}})
            .expect(scan("Jiang", {13, 21}))
            .after_an_action(),
        jm("17, an own advisor on 16: the line passed over, the chariot above taken", 17,
           {{17, kOwn.general}, {16, kOwn.advisor}, {18, kOwn.cannon, kDown}, {13, kEnemy.chariot}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 19}})
            .expect(scan("Jiang", {16, 18}) + forced(7))
            .on_att(13),
        jm("17, the same with 13 empty: the fallback 16 is its own", 17,
           {{17, kOwn.general}, {16, kOwn.advisor}, {18, kOwn.cannon, kDown}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 19}})
            .expect(scan("Jiang", {16, 18})),
        jm("17, second advisor, cannon on 25: no flip of 21", 17,
           {{17, kOwn.advisor}, {21, kOwn.elephant, kDown}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 25}, {"B2_R10_2", 17}})
            .expect(scan("Shi", {16, 18})),
        jm("17, first advisor, cannon on 25: 21 turned over", 17,
           {{17, kOwn.advisor}, {21, kOwn.elephant, kDown}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 25}, {"B2_R10_1", 17}})
            .expect(scan("Shi", {16, 18}) + forced(3))
            .on_att(21),
        jm("17, cannon on 29, an own horse on 13 guards: straight to the fallback 16", 17,
           {{17, kOwn.chariot}, {13, kOwn.horse}, {21, kEnemy.chariot}, {16, kEnemy.horse}})
            .set({{kPaoKill1, 17}, {kPlayerCannon2, 29}, {"B4_R12_1", 17}})
            .expect(forced(8))
            .on_att(16),
        jm("17, the second chariot takes the fallback too", 17,
           {{17, kOwn.chariot}, {13, kOwn.horse}, {16, kEnemy.horse}})
            .set({{kPaoKill1, 17}, {kPlayerCannon2, 29}, {"B4_R12_2", 17}})
            .expect(forced(9))
            .on_att(16),
        jm("17, a cannon above and a listed adjacent horse: the screen 13, no immediate capture", 17,
           {{17, kOwn.horse}, {13, kEnemy.horse}})
            .set({{kPaoKill1, 17}, {"B5_R13_1", 17}, {"Can_Att_1", 13}})
            .expect(scan("Ma", {16, 18}) + forced(10))
            .on_att(13),
        // Square 18: line {16} guarded on 19; below {26, 30}; else above; fallback 19.
        jm("18, cannon on 16: across 14 and 22, the horse on 17", 18,
           {{18, kOwn.general}, {17, kEnemy.horse}})
            .set({{kPaoKill1, 18}, {kPlayerCannon1, 16}})
            .expect(scan("Jiang", {14, 22}) + forced(7))
            .on_att(17),
        jm("18, an own advisor on 19: along 17 and 19, nothing on 14 nor 19", 18,
           {{18, kOwn.general}, {17, kEnemy.horse}, {19, kOwn.advisor}})
            .set({{kPaoKill1, 18}, {kPlayerCannon1, 16}})
            .expect(scan("Jiang", {17, 19})),
        jm("18, the same with an elephant on 14", 18,
           {{18, kOwn.general}, {17, kEnemy.horse}, {19, kOwn.advisor}, {14, kEnemy.elephant}})
            .set({{kPaoKill1, 18}, {kPlayerCannon1, 16}})
            .expect(scan("Jiang", {17, 19}) + forced(7))
            .on_att(14),
        jm("18, second advisor: no flip on 17, every scan, nothing", 18,
           {{18, kOwn.advisor}, {17, kOwn.elephant, kDown}})
            .set({{kPaoKill1, 18}, {kPlayerCannon1, 16}, {"B2_R10_2", 18}})
            .expect(scan("Shi", {14, 22, 17, 19})),
        jm("18, cannon on 30, an own horse on 14 guards, the fallback 19 empty", 18,
           {{18, kOwn.chariot}, {14, kOwn.horse}, {22, kEnemy.chariot}})
            .set({{kPaoKill1, 18}, {kPlayerCannon1, 30}, {"B4_R12_1", 18}}),
        jm("18, the same with a horse on 19", 18,
           {{18, kOwn.chariot}, {14, kOwn.horse}, {22, kEnemy.chariot}, {19, kEnemy.horse}})
            .set({{kPaoKill1, 18}, {kPlayerCannon1, 30}, {"B4_R12_1", 18}})
            .expect(forced(8))
            .on_att(19),
        // Square 19: line {16, 17} unguarded; below {27, 31}; else above; no fallback.
        jm("19, cannon on 17: the hidden own horse on 18 turned over", 19,
           {{19, kOwn.general}, {18, kOwn.horse, kDown}})
            .set({{kPaoKill1, 19}, {kPlayerCannon1, 17}})
            .expect(scan("Jiang", {15, 23}) + forced(7))
            .on_att(18),
        jm("19, second advisor, cannon on 16: on to the cannon above, the elephant on 15", 19,
           {{19, kOwn.advisor}, {18, kOwn.chariot, kDown}, {15, kEnemy.elephant}})
            .set({{kPaoKill1, 19}, {kPlayerCannon1, 16}, {"B2_R10_2", 19}})
            .expect(scan("Shi", {15, 23}) + scan("Shi", {18}) + forced(4))
            .on_att(15),
        jm("19, cannon on 27, an own chariot on 15 guards: nothing", 19,
           {{19, kOwn.elephant}, {15, kOwn.chariot}, {23, kEnemy.horse}})
            .set({{kPaoKill1, 19}, {kPlayerCannon1, 27}, {"B3_R11_1", 19}}),
        jm("19, cannon on 27, unguarded: along 18, the horse on 23", 19,
           {{19, kOwn.elephant}, {23, kEnemy.horse}})
            .set({{kPaoKill1, 19}, {kPlayerCannon1, 27}, {"B3_R11_1", 19}})
            .expect(scan("Xiang", {18}) + forced(5))
            .on_att(23),
        jm("19, cannon on 31, an enemy general on 15 neither guards nor is taken", 19,
           {{19, kOwn.general}, {15, kEnemy.general}})
            .set({{kPaoKill2, 19}, {kPlayerCannon2, 31}, {"Can_Att9_1", 15}})
            .expect(scan("Jiang", {18})),
    });
}

// The branch scans all neighbours, captures a listed threat, and otherwise looks for an exchange,
// so a threat and an exchange target can be different pieces. The soldier on 20 threatens the
// general on 16, but a general cannot take a soldier, so the exchange goes to the advisor on 17.
// Once Can_Att9_1 lists 20, the soldier is captured through Kill_Att_20 and no exchange follows.
// An elephant in neither slot has no action to force and ends with its scan.
TEST(LineFour, AdjacentThreatBranch) {
    // The chariot on 17 is threatened by the elephant on 13. The cannon on 16 is listed, but it is
    // no threat, so it is not captured through Kill_Att_16; it is reached later as the exchange
    // target of forced(8). The entry in Can_Att3_1 does not block that exchange. The horse on 18
    // shows why the scan has to come first: its call for 14 writes Can_Run10_1, and an escape
    // recorded there stops forced(10), although the enemy horse on 17 could be taken.
    run_cases({
        jm("16, a soldier threatens the general, the exchange takes the advisor", 16,
           {{16, kOwn.general}, {20, kEnemy.soldier}, {17, kEnemy.advisor}})
            .expect(scan("Jiang", {12, 17, 20}) + forced(7))
            .on_att(17),
        jm("16, the listed soldier taken at once", 16,
           {{16, kOwn.general}, {20, kEnemy.soldier}, {17, kEnemy.advisor}})
            .set({{"Can_Att9_1", 20}})
            .expect(scan("Jiang", {12, 17, 20}) + Calls{"Kill_Att_20"}),
        jm("17, the soldier out of the general's range: the chariot on 21", 17,
           {{17, kOwn.general}, {16, kEnemy.soldier}, {21, kEnemy.chariot}})
            .expect(scan("Jiang", {13, 16, 18, 21}) + forced(7))
            .on_att(21),
        jm("17, a listed cannon is no threat to the chariot; the exchange takes it", 17,
           {{17, kOwn.chariot}, {13, kEnemy.elephant}, {16, kEnemy.cannon}})
            .set({{"B4_R12_1", 17}, {"Can_Att3_1", 16}})
            .expect(scan("Che", {13, 16, 18, 21}) + forced(8))
            .on_att(16),
        jm("18, the advisor never takes the general: the soldier on 22", 18,
           {{18, kOwn.advisor}, {14, kEnemy.general}, {22, kEnemy.soldier}})
            .set({{"B2_R10_1", 18}})
            .expect(scan("Shi", {14, 17, 19, 22}) + forced(3))
            .on_att(22),
        jm("18, second horse", 18, {{18, kOwn.horse}, {17, kEnemy.horse}})
            .set({{"B5_R13_2", 18}})
            .expect(scan("Ma", {14, 17, 19, 22}) + forced(11))
            .on_att(17),
        jm("18, an escape the scan records blocks the exchange", 18, {{18, kOwn.horse}, {17, kEnemy.horse}})
            .set({{"B5_R13_1", 18}})
            .expect(scan("Ma", {14, 17, 19, 22}))
            .effect({"RunKill_RC_Ma_14", "Can_Run10_1", 14}),
        jm("19, the horse on 15 for the general", 19,
           {{19, kOwn.general}, {23, kEnemy.soldier}, {15, kEnemy.horse}})
            .expect(scan("Jiang", {15, 18, 23}) + forced(7))
            .on_att(15),
        jm("19, the listed soldier", 19, {{19, kOwn.general}, {23, kEnemy.soldier}, {15, kEnemy.horse}})
            .set({{"Can_Att12_1", 23}})
            .expect(scan("Jiang", {15, 18, 23}) + Calls{"Kill_Att_23"}),
        jm("19, in neither slot: the scan alone", 19, {{19, kOwn.elephant}, {18, kEnemy.advisor}})
            .expect(scan("Xiang", {15, 18, 23})),
    });
}

// Every square has its own rays and its own rear squares. The upper ray of 16 has 20 behind it;
// the line ray of 18 runs left over 17 to 16 and has 19 behind it; the line ray of 19 also runs
// left but has nothing behind. With a player's cannon on such a rear square, an advisor beyond the
// screen is recorded while an elephant or a chariot is not, and the judgement ends there without
// moves or later rays.
TEST(LineFour, Cannon) {
    // Selects the player's side for the cases that expect covered squares and targets in place of
    // evaluator calls and recorded hits.
    const Keys player = {{kComSide, 1}};
    // The cannon on 17 is shown calm and then threatened with the same hits. Calm, the hidden
    // elephant on 5 is a far hit over 13 and goes to Pao_Att_5, and the soldier on 19 over the
    // face-up 18 is dropped. With a horse on 16 both are recorded at once, the four escapes
    // follow, and the listed horse is captured last. A cannon threat on top keeps the escapes and
    // drops that capture. Highlight names have two digits, so square 7 gives chess07.
    run_cases({
        jm("16, a face-up screen and a soldier beyond: nothing, then the moves", 16,
           {{16, kOwn.cannon}, {17, kOwn.elephant}, {18, kEnemy.soldier}})
            .expect(each("Pao_Move_", {12, 17, 20})),
        jm("16, the screen face down: the capture evaluator", 16,
           {{16, kOwn.cannon}, {17, kOwn.elephant, kDown}, {18, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_18"} + each("Pao_Move_", {12, 17, 20})),
        jm("16, a player's cannon on the rear 20: the advisor beyond 12 recorded, then the end", 16,
           {{16, kOwn.cannon},
            {20, kEnemy.cannon},
            {12, kOwn.elephant},
            {8, kEnemy.advisor},
            {17, kOwn.advisor},
            {18, kEnemy.chariot}})
            .set({{kPlayerCannon1, 20}})
            .expect({"Can_Att_RC_8"}),
        jm("16, the same with an elephant: nothing at all", 16,
           {{16, kOwn.cannon}, {20, kEnemy.cannon}, {12, kOwn.elephant}, {8, kEnemy.elephant}})
            .set({{kPlayerCannon1, 20}}),
        jm("16, threatened by a horse: every hit recorded, the escapes, the listed horse", 16,
           {{16, kOwn.cannon},
            {17, kEnemy.horse},
            {18, kEnemy.soldier},
            {12, kOwn.advisor},
            {4, kEnemy.general, kDown}})
            .set({{"Can_Att3_1", 17}})
            .expect(Calls{"Can_Att_RC_4", "Can_Att_RC_18"} + each("Pao_Run_", {12, 17, 20}) +
                    Calls{"Kill_Att_17"}),
        jm("16, the player's cannon: 8 covered, the hidden elephant on 4 a target", 16,
           {{16, kOwn.cannon}, {12, kEnemy.elephant}, {4, kEnemy.elephant, kDown}})
            .set(player)
            .expect(covers({8}) + target(4)),
        jm("17, a player's cannon on the rear 21: a chariot beyond 13 is not recorded", 17,
           {{17, kOwn.cannon}, {21, kEnemy.cannon}, {13, kOwn.elephant}, {9, kEnemy.chariot}})
            .set({{kPlayerCannon1, 21}}),
        jm("17, an advisor is", 17,
           {{17, kOwn.cannon}, {21, kEnemy.cannon}, {13, kOwn.elephant}, {9, kEnemy.advisor}})
            .set({{kPlayerCannon1, 21}})
            .expect({"Can_Att_RC_9"}),
        jm("17, a far hit up the column", 17,
           {{17, kOwn.cannon},
            {13, kOwn.advisor},
            {5, kEnemy.elephant, kDown},
            {18, kOwn.advisor},
            {19, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_5"} + each("Pao_Move_", {13, 16, 18, 21})),
        jm("17, threatened: the hidden elephant and the soldier recorded, then the horse taken", 17,
           {{17, kOwn.cannon},
            {16, kEnemy.horse},
            {13, kOwn.advisor},
            {5, kEnemy.elephant, kDown},
            {18, kOwn.advisor},
            {19, kEnemy.soldier}})
            .set({{"Can_Att10_1", 16}})
            .expect(Calls{"Can_Att_RC_5", "Can_Att_RC_19"} + each("Pao_Run_", {13, 16, 18, 21}) +
                    Calls{"Kill_Att_16"}),
        jm("17, under a cannon threat: the escapes, no capture", 17, {{17, kOwn.cannon}, {16, kEnemy.horse}})
            .set({{kPaoKill1, 17}, {"Can_Att10_1", 16}})
            .expect(each("Pao_Run_", {13, 16, 18, 21})),
        jm("17, the player's cannon down the column", 17,
           {{17, kOwn.cannon}, {21, kOwn.advisor}, {29, kEnemy.elephant, kDown}})
            .set(player)
            .expect(covers({25}) + target(29)),
        jm("17, the player's cannon selected: its empty neighbours and the hit over 18", 17,
           {{17, kOwn.cannon}, {16, kEnemy.advisor}, {18, kEnemy.horse, kDown}, {19, kEnemy.elephant}})
            .set(player)
            .expect(Calls{"chess13", "chess21", "chess19"} + target(19))
            .on_players_turn(),
        jm("18, a player's cannon on 19, the rear of the board-line ray", 18,
           {{18, kOwn.cannon},
            {19, kEnemy.cannon},
            {17, kOwn.advisor},
            {16, kEnemy.advisor},
            {22, kOwn.advisor},
            {26, kEnemy.advisor}})
            .set({{kPlayerCannon2, 19}})
            .expect({"Can_Att_RC_16"}),
        jm("18, threatened by a horse on 19", 18,
           {{18, kOwn.cannon},
            {19, kEnemy.horse},
            {14, kOwn.advisor},
            {6, kEnemy.elephant, kDown},
            {17, kOwn.advisor},
            {16, kEnemy.soldier}})
            .set({{"Can_Att10_1", 19}})
            .expect(Calls{"Can_Att_RC_6", "Can_Att_RC_16"} + each("Pao_Run_", {14, 17, 19, 22}) +
                    Calls{"Kill_Att_19"}),
        jm("19, a player's cannon on the rear 23: the advisor on 11", 19,
           {{19, kOwn.cannon}, {23, kEnemy.cannon}, {15, kOwn.advisor}, {11, kEnemy.advisor}})
            .set({{kPlayerCannon1, 23}})
            .expect({"Can_Att_RC_11"}),
        jm("19, near hits over face-up screens: a soldier not recorded, a chariot is", 19,
           {{19, kOwn.cannon},
            {18, kOwn.advisor},
            {17, kEnemy.soldier},
            {23, kOwn.advisor},
            {27, kEnemy.chariot}})
            .expect(Calls{"Can_Att_RC_27"} + each("Pao_Move_", {15, 18, 23})),
        jm("19, a far hit along the line", 19,
           {{19, kOwn.cannon}, {17, kOwn.advisor}, {16, kEnemy.horse, kDown}})
            .expect(Calls{"Pao_Att_16"} + each("Pao_Move_", {15, 18, 23})),
        jm("19, the player's cannon selected: every ray", 19,
           {{19, kOwn.cannon},
            {15, kEnemy.horse, kDown},
            {7, kEnemy.chariot},
            {17, kOwn.advisor},
            {16, kEnemy.advisor},
            {23, kOwn.horse},
            {31, kEnemy.horse, kDown}})
            .set(player)
            .expect(Calls{"chess18"} + covers({11}) + Calls{"chess07"} + target(7) + Calls{"chess16"} +
                    target(16) + covers({27}) + Calls{"chess31"} + target(31))
            .on_players_turn(),
    });
}

TEST(LineFour, Soldier) {
    // With a cannon on 16 and the soldier on 18, the advisor on 19 guards the line. The column
    // step then assumes a cannon above, where the general on 22 is the guard, so no call is left.
    // In the adjacent case the chariot on 13 comes first in board order but has no entry, so the
    // search goes on to the soldier on 21, which Can_Att5_1 lists. Without an entry the soldier
    // stops after its scan, whatever stands beside it.
    run_cases({
        jm("16, cannon on 24, an own horse on 12 guards: nothing", 16, {{16, kOwn.soldier}, {12, kOwn.horse}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 24}}),
        jm("16, an own soldier there does not guard", 16, {{16, kOwn.soldier}, {12, kOwn.soldier}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 24}})
            .expect(scan("Bing", {17})),
        jm("16, cannon on 18, an own chariot on 20: across only", 16,
           {{16, kOwn.soldier}, {20, kOwn.chariot}})
            .set({{kPaoKill1, 16}, {kPlayerCannon1, 18}})
            .expect(scan("Bing", {12, 20})),
        jm("17, cannon on 19, an own advisor on 16: along only", 17, {{17, kOwn.soldier}, {16, kOwn.advisor}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 19}})
            .expect(scan("Bing", {16, 18})),
        jm("17, a hidden advisor on 16 does not guard", 17, {{17, kOwn.soldier}, {16, kOwn.advisor, kDown}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 19}})
            .expect(scan("Bing", {13, 21, 16, 18})),
        jm("17, cannons on 19 and 25, an own general on 13: across only", 17,
           {{17, kOwn.soldier}, {13, kOwn.general}})
            .set({{kPaoKill1, 17}, {kPlayerCannon1, 19}, {kPlayerCannon2, 25}})
            .expect(scan("Bing", {13, 21})),
        jm("18, cannons on 16 and 26: every scan", 18, {{18, kOwn.soldier}})
            .set({{kPaoKill1, 18}, {kPlayerCannon1, 16}, {kPlayerCannon2, 26}})
            .expect(scan("Bing", {14, 22, 17, 19})),
        jm("18, cannon on 16, own pieces on 19 and 22: nothing", 18,
           {{18, kOwn.soldier}, {19, kOwn.advisor}, {22, kOwn.general}})
            .set({{kPaoKill1, 18}, {kPlayerCannon1, 16}}),
        jm("19, cannon on 17, an own chariot on 23", 19, {{19, kOwn.soldier}, {23, kOwn.chariot}})
            .set({{kPaoKill1, 19}, {kPlayerCannon1, 17}})
            .expect(scan("Bing", {15, 23})),
        jm("19, a cannon above: along 18", 19, {{19, kOwn.soldier}})
            .set({{kPaoKill1, 19}, {kPlayerCannon1, 3}})
            .expect(scan("Bing", {18})),
        jm("17, adjacent: the listed soldier, the chariot passed over", 17,
           {{17, kOwn.soldier}, {13, kEnemy.chariot}, {21, kEnemy.soldier}})
            .set({{"Can_Att5_1", 21}})
            .expect(scan("Bing", {13, 16, 18, 21}) + Calls{"Kill_Att_21"}),
        jm("17, unlisted: no exchange", 17, {{17, kOwn.soldier}, {13, kEnemy.chariot}})
            .expect(scan("Bing", {13, 16, 18, 21})),
    });
}

}  // namespace
}  // namespace jmtest
