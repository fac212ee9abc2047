// The square judgements of board line 7 (28..31, the short side at the bottom): the neighbour order
// 24, 29 / 30, 25, 28 / 29, 26, 31 / 27, 30 of the stepping kinds and the soldier, their forced
// exchange in ascending order, the cannon-threat branch of a cannon on the line or up the column, the
// cannon's rays up the column and along the line, and the members that deviate.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

// Every neighbour of the judged piece that is empty or holds an enemy it takes, face-down ones by
// the code they hide.
TEST(LineSeven, TargetHighlight) {
    // With kComSide at 1 the pieces called kOwn belong to the player, and their targets are
    // highlighted on the player's turn; the last case omits on_players_turn and expects nothing.
    // kOwn stands for the colour the judged member handles, which is why an enemy code on the
    // judged square yields nothing as well. The ban on 29 is tried without these keys because it
    // holds for the computer's piece alone: with kComSide 1, square 31 is judged in spite of its
    // ban.
    const Keys player = {{kComSide, 1}};
    // The face-down enemies show that the hidden code is compared with the judged piece. The
    // advisor on 29 may take the hidden elephant on 30 but not the hidden general on 25, and 28
    // holds an own piece, so chess30 is all that remains. The ranking bends at its ends: the
    // general on 30 passes a soldier, while the soldier on 29 may take a general. The expected
    // lists keep the neighbour order: for that soldier 30 drops out as an advisor, then come 25
    // and the empty 28.
    run_cases({
        jm("general: a hidden advisor yes, a soldier and an own piece no", 30,
           {{30, kOwn.general}, {29, kEnemy.soldier}, {26, kEnemy.advisor, kDown}, {31, kOwn.horse}})
            .set(player)
            .expect({"chess26"})
            .on_players_turn(),
        jm("advisor: a hidden elephant yes, a hidden general and an own piece no", 29,
           {{29, kOwn.advisor}, {30, kEnemy.elephant, kDown}, {25, kEnemy.general, kDown}, {28, kOwn.horse}})
            .set(player)
            .expect({"chess30"})
            .on_players_turn(),
        jm("elephant: a hidden soldier yes, a hidden advisor and an own piece no", 29,
           {{29, kOwn.elephant},
            {30, kEnemy.soldier, kDown},
            {25, kEnemy.advisor, kDown},
            {28, kOwn.chariot, kDown}})
            .set(player)
            .expect({"chess30"})
            .on_players_turn(),
        jm("chariot: a hidden soldier yes, a hidden elephant no", 31,
           {{31, kOwn.chariot}, {30, kEnemy.soldier, kDown}, {27, kEnemy.elephant, kDown}})
            .set(player)
            .expect({"chess30"})
            .on_players_turn(),
        jm("horse: a hidden cannon and an empty square yes, a chariot no", 28,
           {{28, kOwn.horse}, {24, kEnemy.cannon, kDown}, {29, kEnemy.chariot}})
            .set(player)
            .expect({"chess24"})
            .on_players_turn(),
        jm("soldier: a hidden general and an empty square yes, an advisor no", 29,
           {{29, kOwn.soldier}, {25, kEnemy.general, kDown}, {30, kEnemy.advisor}})
            .set(player)
            .expect({"chess25", "chess28"})
            .on_players_turn()
            .only(Colours::BothAnyway),
        jm("an enemy code on n: nothing", 28, {{28, kEnemy.general}, {24, kOwn.soldier}})
            .set(player)
            .on_players_turn(),
        jm("the computer's banned piece: the log line, not even the highlight", 29,
           {{29, kOwn.general}, {25, kEnemy.advisor}})
            .set({{kBan, 29}})
            .expect({"log:電腦被禁手了--JM_29--"})
            .on_players_turn(),
        jm("the banned square holding the player's piece is judged", 31, {{31, kOwn.general}})
            .set({{kBan, 31}, {kComSide, 1}})
            .expect({"chess27", "chess30"})
            .on_players_turn(),
        jm("the player's general on the computer's turn: nothing", 31,
           {{31, kOwn.general}, {27, kEnemy.soldier}})
            .set(player),
    });
}

// The order of the calls differs between kinds and even between squares, and the expectations hold
// it fixed. On 30 the general tests captures as 29, 26, 31 but moves as 26, 29, 31; on 29 it uses
// 25, 28, 30 for both. The advisor on 29 goes 30, 25, 28 in both passes. The horse has no two
// passes: it tests the capture and the move of one neighbour before turning to the next. One
// shared loop with a single order would break some of these cases.
TEST(LineSeven, SafeBranch) {
    // For these kinds a neighbour is a threat when it is face up and can capture the judged piece
    // by stepping; otherwise the capture and move tests run instead of the escape scan. The
    // soldier on 27 could take the general on 31 but is hidden, so no scan is expected, whereas a
    // face-up soldier beside a general gives the scan in AdjacentThreatBranch. The hidden chariot
    // on 30 leaves the horse on 29 just as calm. In TargetHighlight it is the other way round:
    // there the hidden code does count.
    run_cases({
        jm("general on 29: captures, then moves, ascending", 29, {{29, kOwn.general}})
            .expect(option("Jiang", {25, 28, 30})),
        jm("JM_30: the general's captures in neighbour order, its moves ascending", 30,
           {{30, kOwn.general}, {26, kEnemy.advisor}})
            .expect(each("Jiang_Att_", {29, 26, 31}) + each("Jiang_Move_", {26, 29, 31})),
        jm("general on 28, an advisor beside is no threat", 28, {{28, kOwn.general}, {24, kEnemy.advisor}})
            .expect(option("Jiang", {24, 29})),
        jm("general on 31, a hidden soldier beside is no threat", 31,
           {{31, kOwn.general}, {27, kEnemy.soldier, kDown}})
            .expect(option("Jiang", {27, 30})),
        jm("advisor on 29, a chariot beside is no threat", 29, {{29, kOwn.advisor}, {30, kEnemy.chariot}})
            .expect(option("Shi", {30, 25, 28})),
        jm("elephant on 30, a chariot beside is no threat", 30, {{30, kOwn.elephant}, {29, kEnemy.chariot}})
            .expect(option("Xiang", {29, 26, 31})),
        jm("chariot on 31, a cannon and a soldier beside are no threat", 31,
           {{31, kOwn.chariot}, {27, kEnemy.cannon}, {30, kEnemy.soldier}})
            .expect(option("Che", {27, 30})),
        jm("horse on 29: capture and move of each neighbour; a hidden chariot is no threat", 29,
           {{29, kOwn.horse}, {30, kEnemy.chariot, kDown}, {25, kEnemy.general, kDown}})
            .expect(pairs("Ma", {30, 25, 28})),
        jm("horse on 28", 28, {{28, kOwn.horse}}).expect(pairs("Ma", {24, 29})),
    });
}

// Line case: a player's cannon two or more squares along the line (guard on the far side, escape
// across to n-4, screen the line neighbour toward it); else the column case (escape along the line,
// screen n-4). On 29 and 30 the corner neighbour is the fallback target.
TEST(LineSeven, CannonThreatBranch) {
    // Square 29 with a cannon on 31 gives the line case in numbers: guard 28, escape 25, screen
    // 30, fallback 28. With the cannon on 9, five lines up the same column, the escapes are 30 and
    // 28, the screen 25, the fallback 28. A guard ends it before the scan. The screen is tried
    // before the fallback; a first slot may also turn over a hidden own piece, though not a cannon
    // or soldier, and a second slot wants a face-up enemy. Corner 28 has no fallback, so the horse
    // on 24 stays when 29 is empty.
    run_cases({
        jm("the cannon threat wins over an adjacent soldier; a soldier is out of the general's range", 29,
           {{29, kOwn.general}, {28, kEnemy.soldier}})
            .set({{kPaoKill2, 29}})
            .expect(scan("Jiang", {30, 28})),
        jm("line case, an own chariot on 28 guards the general: nothing at all", 29,
           {{29, kOwn.general}, {28, kOwn.chariot}, {30, kEnemy.horse}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}}),
        jm("an own soldier on 28 does not guard: escape across to 25, the horse on 30 taken", 29,
           {{29, kOwn.general}, {28, kOwn.soldier}, {30, kEnemy.horse}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}})
            .expect(scan("Jiang", {25}) + forced(7))
            .on_att(30),
        jm("a hidden own horse on the screen is turned over", 29,
           {{29, kOwn.general}, {30, kOwn.horse, kDown}})
            .set({{kPaoKill1, 29}, {kPlayerCannon2, 31}})
            .expect(scan("Jiang", {25}) + forced(7))
            .on_att(30),
        jm("a hidden own cannon there is no flip: the fallback 28", 29,
           {{29, kOwn.general}, {30, kOwn.cannon, kDown}, {28, kEnemy.advisor}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}})
            .expect(scan("Jiang", {25}) + forced(7))
            .on_att(28),
        jm("column case (cannon on 9): escape to 30, then 28; screen 25 empty, fallback 28", 29,
           {{29, kOwn.general}, {28, kEnemy.elephant}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 9}})
            .expect(scan("Jiang", {30, 28}) + forced(7))
            .on_att(28),
        jm("column case: the screen 25 before the fallback", 29,
           {{29, kOwn.general}, {25, kEnemy.chariot}, {28, kEnemy.elephant}})
            .set({{kPaoKill1, 29}})
            .expect(scan("Jiang", {30, 28}) + forced(7))
            .on_att(25),
        jm("another cannon on 31 makes it the line case all the same", 29,
           {{29, kOwn.chariot}, {25, kEnemy.horse}, {28, kEnemy.soldier}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 13}, {kPlayerCannon2, 31}, {"B4_R12_1", 29}})
            .expect(scan("Che", {25}) + forced(8))
            .on_att(28),
        jm("square 30, cannon on 28: the guard on 31", 30,
           {{30, kOwn.general}, {31, kOwn.advisor}, {29, kEnemy.chariot}})
            .set({{kPaoKill1, 30}, {kPlayerCannon1, 28}}),
        jm("square 30, cannon on 28: across 26, screen 29", 30, {{30, kOwn.general}, {29, kEnemy.chariot}})
            .set({{kPaoKill1, 30}, {kPlayerCannon2, 28}})
            .expect(scan("Jiang", {26}) + forced(7))
            .on_att(29),
        jm("square 30, column case: along 29, then 31; fallback 31", 30,
           {{30, kOwn.elephant}, {31, kEnemy.soldier}})
            .set({{kPaoKill1, 30}, {"B3_R11_1", 30}})
            .expect(scan("Xiang", {29, 31}) + forced(5))
            .on_att(31),
        jm("corner 28, cannon on 31 behind a screen on 30: only 29 tried, no fallback", 28,
           {{28, kOwn.general}, {24, kEnemy.horse}, {30, kEnemy.horse}})
            .set({{kPaoKill1, 28}, {kPlayerCannon1, 31}})
            .expect(scan("Jiang", {24})),
        jm("corner 28, cannon right behind 29: the same line case", 28,
           {{28, kOwn.advisor}, {29, kEnemy.horse}})
            .set({{kPaoKill1, 28}, {kPlayerCannon2, 30}, {"B2_R10_1", 28}})
            .expect(scan("Shi", {24}) + forced(3))
            .on_att(29),
        jm("corner 31, column case: along 30, screen 27", 31, {{31, kOwn.general}, {27, kEnemy.chariot}})
            .set({{kPaoKill1, 31}})
            .expect(scan("Jiang", {30}) + forced(7))
            .on_att(27),
        jm("corner 31, second slot: a face-up screen fits", 31, {{31, kOwn.elephant}, {27, kEnemy.elephant}})
            .set({{kPaoKill1, 31}, {"B3_R11_2", 31}})
            .expect(scan("Xiang", {30}) + forced(6))
            .on_att(27),
        jm("advisor: an own advisor on 28 guards", 29,
           {{29, kOwn.advisor}, {28, kOwn.advisor}, {30, kEnemy.horse}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B2_R10_1", 29}}),
        jm("advisor: an own elephant on 28 does not", 29,
           {{29, kOwn.advisor}, {28, kOwn.elephant}, {30, kEnemy.horse}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B2_R10_1", 29}})
            .expect(scan("Shi", {25}) + forced(3))
            .on_att(30),
        jm("advisor on 30: an own advisor on 31 guards", 30,
           {{30, kOwn.advisor}, {31, kOwn.advisor}, {29, kEnemy.horse}})
            .set({{kPaoKill1, 30}, {kPlayerCannon1, 28}, {"B2_R10_1", 30}}),
        jm("elephant, chariot, horse: any own piece but a soldier guards (elephant)", 29,
           {{29, kOwn.elephant}, {28, kOwn.chariot}, {30, kEnemy.horse}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B3_R11_1", 29}}),
        jm("(chariot)", 29, {{29, kOwn.chariot}, {28, kOwn.cannon}, {30, kEnemy.horse}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B4_R12_1", 29}}),
        jm("(horse)", 29, {{29, kOwn.horse}, {28, kOwn.elephant}, {30, kEnemy.soldier}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B5_R13_1", 29}}),
        jm("horse: an own soldier on 28 does not guard", 29,
           {{29, kOwn.horse}, {28, kOwn.soldier}, {30, kEnemy.soldier}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B5_R13_1", 29}})
            .expect(scan("Ma", {25}) + forced(10))
            .on_att(30),
        jm("first slot: a hidden own chariot on the screen is turned over", 29,
           {{29, kOwn.horse}, {30, kOwn.chariot, kDown}, {28, kEnemy.soldier}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B5_R13_1", 29}})
            .expect(scan("Ma", {25}) + forced(10))
            .on_att(30),
        jm("second slot: no flip, the fallback 28 instead", 29,
           {{29, kOwn.horse}, {30, kOwn.chariot, kDown}, {28, kEnemy.soldier}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B5_R13_2", 29}})
            .expect(scan("Ma", {25}) + forced(11))
            .on_att(28),
        jm("second slot, nothing on the fallback: no action", 29,
           {{29, kOwn.advisor}, {30, kOwn.horse, kDown}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B2_R10_2", 29}})
            .expect(scan("Shi", {25})),
        jm("a hidden own cannon or soldier fits neither slot", 29,
           {{29, kOwn.elephant}, {30, kOwn.cannon, kDown}, {28, kOwn.soldier, kDown}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}, {"B3_R11_1", 29}})
            .expect(scan("Xiang", {25})),
        jm("a listed neighbour under a cannon threat is not taken; the screen 25 is", 29,
           {{29, kOwn.horse}, {30, kEnemy.chariot}, {25, kEnemy.soldier}})
            .set({{kPaoKill1, 29}, {"Can_Att8_1", 30}, {"B5_R13_1", 29}})
            .expect(scan("Ma", {30, 28}) + forced(10))
            .on_att(25),
        jm("a piece in neither slot: the scan, then the return", 29, {{29, kOwn.chariot}, {25, kEnemy.horse}})
            .set({{kPaoKill1, 29}})
            .expect(scan("Che", {30, 28})),
        jm("an action already this turn: no write, no log, no click", 29,
           {{29, kOwn.general}, {30, kOwn.horse, kDown}})
            .set({{kPaoKill1, 29}, {kPlayerCannon1, 31}})
            .expect(scan("Jiang", {25}))
            .after_an_action(),
    });
}

// The escape scan and the immediate capture in the neighbour order, the forced exchange ascending.
TEST(LineSeven, AdjacentThreatBranch) {
    // On 29 the scan and the immediate capture go 30, 25, 28, the exchange 25, 28, 30: with both
    // threats listed 30 is taken, with neither listed 25 goes first. An immediate capture needs a
    // piece that threatens, so the advisor leaves the listed elephant on 30 and exchanges with the
    // advisor on 28. A record of the piece's own blocks the exchange: Can_Att7_1 stops the general
    // but not the advisor, and Can_Att10_1, written by the scan, stops the horse. Advisor,
    // elephant, chariot and horse also need their slot key to exchange.
    run_cases({
        jm("general on 29: the exchange takes 25, though 30 comes first in the scan", 29,
           {{29, kOwn.general}, {28, kEnemy.soldier}, {30, kEnemy.chariot}, {25, kEnemy.horse}})
            .expect(scan("Jiang", {30, 25, 28}) + forced(7))
            .on_att(25),
        jm("general on 30: a soldier on 29 listed by slot 12 is taken at once", 30,
           {{30, kOwn.general}, {29, kEnemy.soldier}})
            .set({{"Can_Att12_1", 29}})
            .expect(scan("Jiang", {29, 26, 31}) + Calls{"Kill_Att_29"}),
        jm("both threats listed: 30 before 25", 29,
           {{29, kOwn.general}, {30, kEnemy.soldier}, {25, kEnemy.general}})
            .set({{"Can_Att3_1", 25}, {"Can_Att9_1", 30}})
            .expect(scan("Jiang", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        jm("only 25 listed", 29, {{29, kOwn.horse}, {30, kEnemy.chariot}, {25, kEnemy.elephant}})
            .set({{"Can_Att2_1", 25}, {"B5_R13_1", 29}})
            .expect(scan("Ma", {30, 25, 28}) + Calls{"Kill_Att_25"}),
        jm("a capture of its own blocks the general's exchange", 29,
           {{29, kOwn.general}, {28, kEnemy.soldier}, {30, kEnemy.chariot}})
            .set({{"Can_Att7_1", 30}})
            .expect(scan("Jiang", {30, 25, 28})),
        jm("general on 30: the exchange takes 26 first", 30,
           {{30, kOwn.general}, {31, kEnemy.soldier}, {29, kEnemy.horse}, {26, kEnemy.elephant}})
            .expect(scan("Jiang", {29, 26, 31}) + forced(7))
            .on_att(26),
        jm("advisor: a threatening general is no target, the soldier on 25 is", 29,
           {{29, kOwn.advisor}, {28, kEnemy.general}, {30, kEnemy.soldier}, {25, kEnemy.soldier}})
            .set({{"B2_R10_1", 29}})
            .expect(scan("Shi", {30, 25, 28}) + forced(3))
            .on_att(25),
        jm("second slot", 29,
           {{29, kOwn.advisor}, {28, kEnemy.general}, {30, kEnemy.soldier}, {25, kEnemy.soldier}})
            .set({{"B2_R10_2", 29}})
            .expect(scan("Shi", {30, 25, 28}) + forced(4))
            .on_att(25),
        jm("a listed elephant is no immediate capture for the advisor; the unlisted advisor exchanged", 29,
           {{29, kOwn.advisor}, {30, kEnemy.elephant}, {28, kEnemy.advisor}})
            .set({{"Can_Att7_1", 30}, {"B2_R10_1", 29}})
            .expect(scan("Shi", {30, 25, 28}) + forced(3))
            .on_att(28),
        jm("an advisor listed by another slot is taken at once", 29,
           {{29, kOwn.advisor}, {30, kEnemy.advisor}})
            .set({{"Can_Att12_1", 30}, {"B2_R10_1", 29}})
            .expect(scan("Shi", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        jm("an escape the scan records blocks the exchange", 29,
           {{29, kOwn.advisor}, {28, kEnemy.advisor}, {25, kEnemy.soldier}})
            .set({{"B2_R10_1", 29}})
            .expect(scan("Shi", {30, 25, 28}))
            .effect({"RunKill_RC_Shi_30", "Can_Run3_1", 30}),
        jm("elephant: the horse on 25 before the chariot on 30", 29,
           {{29, kOwn.elephant}, {28, kEnemy.advisor}, {30, kEnemy.chariot}, {25, kEnemy.horse}})
            .set({{"B3_R11_1", 29}})
            .expect(scan("Xiang", {30, 25, 28}) + forced(5))
            .on_att(25),
        jm("elephant: an advisor listed by the general is taken, without a slot of its own", 29,
           {{29, kOwn.elephant}, {30, kEnemy.advisor}})
            .set({{"Can_Att7_1", 30}})
            .expect(scan("Xiang", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        jm("elephant: a listed chariot is not; the exchange passes the advisor and takes it", 29,
           {{29, kOwn.elephant}, {30, kEnemy.chariot}, {28, kEnemy.advisor}})
            .set({{"Can_Att7_1", 30}, {"B3_R11_1", 29}})
            .expect(scan("Xiang", {30, 25, 28}) + forced(5))
            .on_att(30),
        jm("elephant threatened by a general and an advisor alone: nothing in range", 29,
           {{29, kOwn.elephant}, {28, kEnemy.general}, {30, kEnemy.advisor}})
            .set({{"B3_R11_1", 29}})
            .expect(scan("Xiang", {30, 25, 28})),
        jm("chariot: the horse on 25", 29,
           {{29, kOwn.chariot}, {28, kEnemy.chariot}, {30, kEnemy.horse}, {25, kEnemy.horse}})
            .set({{"B4_R12_1", 29}})
            .expect(scan("Che", {30, 25, 28}) + forced(8))
            .on_att(25),
        jm("chariot: a chariot on 30 listed by a cannon", 29, {{29, kOwn.chariot}, {30, kEnemy.chariot}})
            .set({{"Can_Att_1", 30}})
            .expect(scan("Che", {30, 25, 28}) + Calls{"Kill_Att_30"}),
        jm("chariot in neither slot: no exchange", 29, {{29, kOwn.chariot}, {28, kEnemy.chariot}})
            .expect(scan("Che", {30, 25, 28})),
        jm("horse on 30: the soldier on 26 before 29 and 31", 30,
           {{30, kOwn.horse}, {31, kEnemy.horse}, {29, kEnemy.cannon}, {26, kEnemy.soldier}})
            .set({{"B5_R13_1", 30}})
            .expect(scan("Ma", {29, 26, 31}) + forced(10))
            .on_att(26),
        jm("a capture the scan records blocks the horse's exchange", 30,
           {{30, kOwn.horse}, {31, kEnemy.horse}, {26, kEnemy.soldier}})
            .set({{"B5_R13_1", 30}})
            .expect(scan("Ma", {29, 26, 31}))
            .effect({"RunKill_RC_Ma_26", "Can_Att10_1", 26}),
        jm("corner 28: the exchange takes 24 first", 28,
           {{28, kOwn.chariot}, {24, kEnemy.horse}, {29, kEnemy.chariot}})
            .set({{"B4_R12_2", 28}})
            .expect(scan("Che", {24, 29}) + forced(9))
            .on_att(24),
        jm("an action already this turn: no exchange played", 29,
           {{29, kOwn.general}, {28, kEnemy.soldier}, {25, kEnemy.horse}})
            .expect(scan("Jiang", {30, 25, 28}))
            .after_an_action(),
    });
}

// The player's cannon: every hit into the target list, every other reached square into the cover
// list; up the column first, then along the line.
TEST(LineSeven, EnemyCannonReach) {
    // These keys give the cannon to the player, so its reach is reported and no capture or move
    // test is expected. Each ray looks for one screen, of either colour and face up or hidden, and
    // then walks on: empty squares are covered, and the first piece ends the walk, as a target if
    // it is an enemy and as covered if it is an own one. The last case sets kComSide to 0 instead,
    // and there the highlights remain while the cover and target entries are absent.
    const Keys player = {{kComSide, 1}};
    // From 29 the upward ray runs 25, 21, 17: the hidden soldier on 25 is the screen, 21 is empty
    // and covered, and 17 is the hit, highlighted before it enters the target list. The empty
    // neighbours 28 and 30 are highlighted as steps, not shots, so they appear in neither list. A
    // screen on the last square of a ray leaves nothing to shoot at, as with 2 and 28 seen from
    // 30. From 31 over 30 the covered squares come in walking order, 29 before 28.
    run_cases({
        jm("selected on 29: empty neighbours, then over the hidden 25 the covered 21 and the hit 17", 29,
           {{29, kOwn.cannon}, {25, kOwn.soldier, kDown}, {17, kEnemy.horse}})
            .set(player)
            .expect(Calls{"chess28", "chess30"} + covers({21}) + Calls{"chess17"} + target(17))
            .on_players_turn(),
        jm("only the first piece beyond the screen", 29,
           {{29, kOwn.cannon}, {25, kEnemy.soldier, kDown}, {21, kEnemy.horse}, {17, kEnemy.horse}})
            .set(player)
            .expect(target(21)),
        jm("a hidden own piece beyond the screen is covered, no hit", 28,
           {{28, kOwn.cannon}, {24, kOwn.advisor}, {20, kOwn.horse, kDown}})
            .set(player)
            .expect(covers({20})),
        jm("31 along the line over a hidden 30: the empty 29 and the own piece on 28 covered", 31,
           {{31, kOwn.cannon}, {30, kOwn.elephant, kDown}, {28, kOwn.horse}})
            .set(player)
            .expect(covers({29, 28})),
        jm("28 along the line: over 29, the empty 30 and the hit 31", 28,
           {{28, kOwn.cannon}, {29, kEnemy.advisor}, {31, kEnemy.chariot}})
            .set(player)
            .expect(covers({30}) + target(31)),
        jm("30 along the line: over 29, the hit 28", 30,
           {{30, kOwn.cannon}, {29, kOwn.advisor}, {28, kEnemy.general, kDown}})
            .set(player)
            .expect(target(28)),
        jm("plain decimal: the hit 5", 29, {{29, kOwn.cannon}, {9, kOwn.advisor}, {5, kEnemy.advisor}})
            .set(player)
            .expect(target(5)),
        jm("plain decimal: the covered 0", 28, {{28, kOwn.cannon}, {4, kEnemy.soldier}})
            .set(player)
            .expect(covers({0})),
        jm("a ray whose only piece is its last square: nothing", 30,
           {{30, kOwn.cannon}, {2, kEnemy.advisor}, {28, kEnemy.advisor}})
            .set(player),
        jm("sides undecided: the highlight alone", 29,
           {{29, kOwn.cannon}, {25, kOwn.advisor}, {21, kEnemy.advisor}})
            .set({{kComSide, 0}})
            .expect({"chess28", "chess30", "chess21"})
            .on_players_turn(),
    });
}

// For a computer cannon that is not threatened, distance and screen choose the route. On 29 with a
// face-up screen on 25, a hit on 21 is recorded directly when it is a face-up chariot, and dropped
// when it is a soldier or a hidden chariot. The same soldier behind a hidden screen goes to
// Pao_Att_21, and a soldier on 17 over a screen on 21 goes to Pao_Att_17, because that screen is
// not adjacent. Once the cannon is threatened the distinction falls away: even the hidden soldier
// on 21 is recorded with Can_Att_RC_21.
TEST(LineSeven, CannonCaptureRecording) {
    // The move tests close an ordinary judgement of the cannon on 29. They come after the results
    // of the rays, so they stand last in each sum, and they are expected even where no hit is
    // recorded. They drop out in two situations: a threatened cannon runs the Pao_Run_ escapes
    // over the same squares and returns, and a hit on the ray away from a player's cannon right
    // behind ends the judgement at once. Square 25 stays in the list although a screen stands
    // there, since occupied neighbours are tested too.
    const Calls moves29 = each("Pao_Move_", {25, 28, 30});
    // Nothing lies below this line, so a cannon right behind the piece can only stand beside it.
    // From 29 with that cannon on 28, the rule looks at the hit on 31 over 30: a face-up advisor
    // is recorded directly even over a hidden screen, a chariot or a hidden advisor is not, and
    // nothing follows in either case. If 30 is empty, the chariot on 31 is itself the screen,
    // there is no hit, and the moves come as usual. For corner 31 the cannon on 27 stands on a ray
    // and not behind one.
    run_cases({
        jm("near hit over a face-up screen: a soldier not recorded", 29,
           {{29, kOwn.cannon}, {25, kOwn.advisor}, {21, kEnemy.soldier}})
            .expect(moves29),
        jm("a chariot recorded directly", 29, {{29, kOwn.cannon}, {25, kOwn.advisor}, {21, kEnemy.chariot}})
            .expect(Calls{"Can_Att_RC_21"} + moves29),
        jm("a hidden chariot not", 29, {{29, kOwn.cannon}, {25, kOwn.advisor}, {21, kEnemy.chariot, kDown}})
            .expect(moves29),
        jm("over a hidden screen: the capture evaluator", 29,
           {{29, kOwn.cannon}, {25, kOwn.advisor, kDown}, {21, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_21"} + moves29),
        jm("a far hit: the capture evaluator", 29,
           {{29, kOwn.cannon}, {21, kOwn.advisor}, {17, kEnemy.soldier}})
            .expect(Calls{"Pao_Att_17"} + moves29),
        jm("threatened: every hit recorded, hidden too, no rear-cannon rule; escapes, then the return", 29,
           {{29, kOwn.cannon},
            {28, kEnemy.cannon},
            {25, kOwn.advisor},
            {21, kEnemy.soldier, kDown},
            {30, kOwn.advisor},
            {31, kEnemy.chariot}})
            .set({{kPaoKill3, 29}, {kPlayerCannon1, 28}})
            .expect(Calls{"Can_Att_RC_21", "Can_Att_RC_31"} + each("Pao_Run_", {25, 28, 30})),
        jm("the player's cannon right behind on 28: a chariot hit on 31 not recorded, the judgement ends", 29,
           {{29, kOwn.cannon}, {28, kEnemy.cannon}, {30, kOwn.advisor}, {31, kEnemy.chariot}})
            .set({{kPlayerCannon2, 28}}),
        jm("an advisor hit recorded, then the end", 29,
           {{29, kOwn.cannon}, {28, kEnemy.cannon}, {30, kOwn.advisor, kDown}, {31, kEnemy.advisor}})
            .set({{kPlayerCannon2, 28}})
            .expect({"Can_Att_RC_31"}),
        jm("a hidden advisor not", 29,
           {{29, kOwn.cannon}, {28, kEnemy.cannon}, {30, kOwn.advisor}, {31, kEnemy.advisor, kDown}})
            .set({{kPlayerCannon2, 28}}),
        jm("no hit on that ray: the rule never asked, the moves follow", 29,
           {{29, kOwn.cannon}, {28, kEnemy.cannon}, {31, kEnemy.chariot}})
            .set({{kPlayerCannon2, 28}})
            .expect(moves29),
        jm("square 30, the player's cannon on 31", 30,
           {{30, kOwn.cannon}, {31, kEnemy.cannon}, {29, kOwn.advisor, kDown}, {28, kEnemy.advisor}})
            .set({{kPlayerCannon1, 31}})
            .expect({"Can_Att_RC_28"}),
        jm("corner 31: nothing behind it, a far hit along the line as usual", 31,
           {{31, kOwn.cannon}, {27, kEnemy.cannon}, {30, kOwn.advisor}, {28, kEnemy.chariot}})
            .set({{kPlayerCannon1, 27}})
            .expect(Calls{"Pao_Att_28"} + each("Pao_Move_", {27, 30})),
    });
}

// The computer cannon's decision: its neighbours ascending in every step.
TEST(LineSeven, CannonDecision) {
    // The cannon takes the first listed threat in ascending order, so the number in the listing
    // key has no say: on 30, Can_Att3_1 names 29 and Can_Att4_1 names 26, and 26 is taken. A
    // stepping piece on that square would start with 29. A listed but hidden chariot on 25 is
    // passed over for the horse on 28. Under kPaoKill3 the judgement returns before this step, so
    // the listed horse on 30 stays. An unlisted threat gives the escapes alone, for no forced
    // exchange follows them here.
    run_cases({
        jm("safe: the move tests ascending, an own piece on 30 too", 29,
           {{29, kOwn.cannon}, {30, kOwn.advisor}})
            .expect(each("Pao_Move_", {25, 28, 30})),
        jm("an enemy cannon, a soldier and a hidden general beside are no threat", 29,
           {{29, kOwn.cannon}, {25, kEnemy.cannon}, {30, kEnemy.soldier}, {28, kEnemy.general, kDown}})
            .expect(each("Pao_Move_", {25, 28, 30})),
        jm("cannon threat: escapes, then the return, a listed horse beside not taken", 29,
           {{29, kOwn.cannon}, {30, kEnemy.horse}})
            .set({{kPaoKill3, 29}, {"Can_Att10_1", 30}})
            .expect(each("Pao_Run_", {25, 28, 30})),
        jm("listed chariot on 28 and horse on 25: 25 first", 29,
           {{29, kOwn.cannon}, {28, kEnemy.chariot}, {25, kEnemy.horse}})
            .set({{"Can_Att8_1", 28}, {"Can_Att10_1", 25}})
            .expect(each("Pao_Run_", {25, 28, 30}) + Calls{"Kill_Att_25"}),
        jm("square 30: 26 before 29", 30, {{30, kOwn.cannon}, {29, kEnemy.advisor}, {26, kEnemy.advisor}})
            .set({{"Can_Att3_1", 29}, {"Can_Att4_1", 26}})
            .expect(each("Pao_Run_", {26, 29, 31}) + Calls{"Kill_Att_26"}),
        jm("square 28: 24 before 29", 28, {{28, kOwn.cannon}, {24, kEnemy.advisor}, {29, kEnemy.advisor}})
            .set({{"Can_Att3_1", 29}, {"Can_Att4_1", 24}})
            .expect(each("Pao_Run_", {24, 29}) + Calls{"Kill_Att_24"}),
        jm("square 31: 27 before 30", 31, {{31, kOwn.cannon}, {27, kEnemy.elephant}, {30, kEnemy.elephant}})
            .set({{"Can_Att6_1", 30}, {"Can_Att5_1", 27}})
            .expect(each("Pao_Run_", {27, 30}) + Calls{"Kill_Att_27"}),
        jm("an unlisted threat: the escapes alone", 29, {{29, kOwn.cannon}, {28, kEnemy.advisor}})
            .expect(each("Pao_Run_", {25, 28, 30})),
        jm("a listed hidden neighbour is never taken", 29,
           {{29, kOwn.cannon}, {25, kEnemy.chariot, kDown}, {28, kEnemy.horse}})
            .set({{"Can_Att_1", 25}, {"Can_Att2_1", 28}})
            .expect(each("Pao_Run_", {25, 28, 30}) + Calls{"Kill_Att_28"}),
        jm("the player's cannon: the reach only", 30, {{30, kOwn.cannon}, {29, kEnemy.horse}})
            .set({{kComSide, 1}})
            .expect(covers({28})),
    });
}

// JM_29_Back, JM_31_Back, JM_28_Red and JM_30_Red count an adjacent enemy cannon as a threat (never
// as a capture); their twins do not.
TEST(LineSeven, SoldierFearsAnAdjacentCannon) {
    // One list serves all eight cases: it names 24, 30, 31 and 27, the four squares on which the
    // enemy cannon stands here. The cannon is thus ready for an immediate capture in each case,
    // which turns the absence of a Kill_Att_ call into a real check. Without the entries a member
    // that wrongly took the cannon could still pass, since an unlisted threat is not taken by a
    // soldier anyway. A case that uses another square needs its own entry here to keep that check.
    const Keys listed = {{"Can_Att2_1", 24}, {"Can_Att3_1", 30}, {"Can_Att4_1", 31}, {"Can_Att5_1", 27}};
    // The expectation tells which branch ran: pairs stands for the capture and move tests of an
    // unthreatened soldier, scan for the escape tests. On this line the Back members fear the
    // cannon on the odd squares and the Red members on the even ones, and LineSix expects the same
    // on 24 and 25. A member therefore cannot be obtained by swapping the colours of its twin, and
    // each case here has to name the one colour it runs for. The order of the squares is the same
    // in both branches.
    run_cases({
        jm("JM_28_Back: no threat", 28, {{28, kOwn.soldier}, {24, kEnemy.cannon}})
            .set(listed)
            .expect(pairs("Bing", {24, 29}))
            .only(Colours::BackOnly),
        jm("JM_28_Red: a threat, never taken", 28, {{28, kOwn.soldier}, {24, kEnemy.cannon}})
            .set(listed)
            .expect(scan("Bing", {24, 29}))
            .only(Colours::RedOnly),
        jm("JM_29_Back: a threat", 29, {{29, kOwn.soldier}, {30, kEnemy.cannon}})
            .set(listed)
            .expect(scan("Bing", {30, 25, 28}))
            .only(Colours::BackOnly),
        jm("JM_29_Red: no threat", 29, {{29, kOwn.soldier}, {30, kEnemy.cannon}})
            .set(listed)
            .expect(pairs("Bing", {30, 25, 28}))
            .only(Colours::RedOnly),
        jm("JM_30_Back: no threat", 30, {{30, kOwn.soldier}, {31, kEnemy.cannon}})
            .set(listed)
            .expect(pairs("Bing", {29, 26, 31}))
            .only(Colours::BackOnly),
        jm("JM_30_Red: a threat", 30, {{30, kOwn.soldier}, {31, kEnemy.cannon}})
            .set(listed)
            .expect(scan("Bing", {29, 26, 31}))
            .only(Colours::RedOnly),
        jm("JM_31_Back: a threat", 31, {{31, kOwn.soldier}, {27, kEnemy.cannon}})
            .set(listed)
            .expect(scan("Bing", {27, 30}))
            .only(Colours::BackOnly),
        jm("JM_31_Red: no threat", 31, {{31, kOwn.soldier}, {27, kEnemy.cannon}})
            .set(listed)
            .expect(pairs("Bing", {27, 30}))
            .only(Colours::RedOnly),
    });
}

// The soldier has no forced exchange: an unlisted chariot on 30 leaves the soldier on 29 with the
// escape scan alone. The cannon threat is handled first, so with kPaoKill1 at 29 the listed
// soldier on 30 is not taken, and the column case scans 30 and 28. In the line case the guard has
// to be face up and no soldier: a horse on 28 silences the judgement, while a soldier or a hidden
// horse there leaves the scan of 25.
TEST(LineSeven, SoldierBranches) {
    // The corners have a single escape in each case: 28 with a cannon on 30 scans 24, and 31 in
    // the column case scans 30. When 30 and 25 are both listed, 30 is taken because the neighbour
    // order puts it first; with 25 alone listed, the chariot on 30 is passed. The general beside
    // 31 is no threat since it does not capture soldiers, so the plain pairs are expected. All
    // these cases share one result for both colours, as none puts an enemy cannon beside the
    // soldier.
    run_cases({
        jm("an enemy general beside is no threat", 31, {{31, kOwn.soldier}, {27, kEnemy.general}})
            .expect(pairs("Bing", {27, 30}))
            .only(Colours::BothAnyway),
        jm("a cannon threat wins over a listed soldier beside: the column case's scans", 29,
           {{29, kOwn.soldier}, {30, kEnemy.soldier}})
            .set({{kPaoKill1, 29}, {"Can_Att12_1", 30}})
            .expect(scan("Bing", {30, 28}))
            .only(Colours::BothAnyway),
        jm("line case, an own horse on 28: nothing at all", 29, {{29, kOwn.soldier}, {28, kOwn.horse}})
            .set({{kPaoKill1, 29}, {kPlayerCannon2, 31}})
            .only(Colours::BothAnyway),
        jm("an own soldier there does not guard", 29, {{29, kOwn.soldier}, {28, kOwn.soldier}})
            .set({{kPaoKill1, 29}, {kPlayerCannon2, 31}})
            .expect(scan("Bing", {25}))
            .only(Colours::BothAnyway),
        jm("nor a hidden own piece", 29, {{29, kOwn.soldier}, {28, kOwn.horse, kDown}})
            .set({{kPaoKill1, 29}, {kPlayerCannon2, 31}})
            .expect(scan("Bing", {25}))
            .only(Colours::BothAnyway),
        jm("square 30, cannon on 28: across 26", 30, {{30, kOwn.soldier}})
            .set({{kPaoKill1, 30}, {kPlayerCannon1, 28}})
            .expect(scan("Bing", {26}))
            .only(Colours::BothAnyway),
        jm("corner 28, cannon on 30: across 24 only", 28, {{28, kOwn.soldier}})
            .set({{kPaoKill1, 28}, {kPlayerCannon1, 30}})
            .expect(scan("Bing", {24}))
            .only(Colours::BothAnyway),
        jm("corner 31, column case: along 30", 31, {{31, kOwn.soldier}})
            .set({{kPaoKill1, 31}})
            .expect(scan("Bing", {30}))
            .only(Colours::BothAnyway),
        jm("only 25 listed", 29, {{29, kOwn.soldier}, {30, kEnemy.chariot}, {25, kEnemy.elephant}})
            .set({{"Can_Att5_1", 25}})
            .expect(scan("Bing", {30, 25, 28}) + Calls{"Kill_Att_25"})
            .only(Colours::BothAnyway),
        jm("both listed: 30", 29, {{29, kOwn.soldier}, {30, kEnemy.chariot}, {25, kEnemy.elephant}})
            .set({{"Can_Att5_1", 25}, {"Can_Att9_1", 30}})
            .expect(scan("Bing", {30, 25, 28}) + Calls{"Kill_Att_30"})
            .only(Colours::BothAnyway),
        jm("a listed advisor beside is taken", 30, {{30, kOwn.soldier}, {29, kEnemy.advisor}})
            .set({{"Can_Att7_1", 29}})
            .expect(scan("Bing", {29, 26, 31}) + Calls{"Kill_Att_29"})
            .only(Colours::BothAnyway),
        jm("unlisted: no forced exchange", 29, {{29, kOwn.soldier}, {30, kEnemy.chariot}})
            .expect(scan("Bing", {30, 25, 28}))
            .only(Colours::BothAnyway),
        jm("the player's soldier: nothing", 29, {{29, kOwn.soldier}, {30, kEnemy.chariot}})
            .set({{kComSide, 1}})
            .only(Colours::BothAnyway),
    });
}

}  // namespace
}  // namespace jmtest
