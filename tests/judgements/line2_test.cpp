// The square judgements of board line 2 (squares 8..11): frame and highlight, the piece decision of
// the general, advisor, elephant, chariot and horse (safe, adjacent-threat and cannon-threat
// branches, the last with its line case followed by a column case above or below), the cannon's
// ray walk and the soldier; and a case for every member row where the two colours differ.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kBan = "Chess_Cant_Move";
constexpr auto kKill = "P_Pao_Kill_1";
constexpr auto kCannon1 = "P_B6_R14_1";
constexpr auto kCannon2 = "P_B6_R14_2";
constexpr int kNone = dc::kNone;
constexpr Colours kAny = Colours::BothAnyway;
constexpr Colours kBack = Colours::BackOnly;
constexpr Colours kRed = Colours::RedOnly;

// A case on the human's turn, with the piece the player's (side 1) unless `keys` say otherwise.
Case selected(std::string what, int n, std::vector<Piece> board, Calls calls, Keys keys = {{kSide, 1}},
              Colours colours = Colours::Both) {
    return on_players_turn(
        make_case(std::move(what), n, std::move(board), std::move(keys), std::move(calls), kNone, colours));
}
// A computer's case whose calls end in a forced action on `target` (or none, kNone).
Case decides(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls, int target = kNone,
             Colours colours = Colours::Both) {
    return make_case(std::move(what), n, std::move(board), std::move(keys), std::move(calls), target,
                     colours);
}

Calls kill(int m) {
    return {"Kill_Att_" + std::to_string(m)};
}

TEST(LineTwoFrame, EntryAndDispatch) {
    run_cases({
        selected("the computer's banned chariot: the log line alone, before the highlight", 9,
                 {{9, oC}, {13, eJ}}, {"log:電腦被禁手了--JM_9--"}, {{kBan, 9}}),
        selected("the same square banned while the player owns the piece: judged", 9, {{9, oC}, {13, eJ}},
                 {"chess05", "chess08", "chess10"}, {{kBan, 9}, {kSide, 1}}),
        selected("the human's chariot on 10: the highlight alone", 10, {{10, oC}, {6, eB}, {9, oM}, {14, eJ}},
                 {"chess06", "chess11"}),
        decides("the player's horse met by a type scan: nothing", 11, {{11, oM}, {7, eC}, {10, eS}},
                {{kSide, 1}}, {}),
        selected("an empty square 8", 8, {}, {}, {}),
        selected("code 0 on 11", 11, {{11, 0}}, {}, {}),
        selected("an enemy code on 10", 10, {{10, eC}, {9, oJ}}, {}, {}),
        selected("sides undecided: the highlight alone", 10, {{10, oJ}, {6, eB}, {9, eS}},
                 {"chess09", "chess11", "chess14"}, {{kSide, 0}}),
    });
}

// Buttons by the codes alone, whatever the neighbour shows.
TEST(LineTwoFrame, TargetHighlight) {
    run_cases({
        selected("general: an empty square and a cannon, not a soldier nor an own piece", 9,
                 {{9, oJ}, {5, eB}, {10, eP}, {13, oM}}, {"chess08", "chess10"}),
        selected("horse: a horse and a soldier, not a chariot", 11, {{11, oM}, {7, eC}, {10, eM}, {15, eB}},
                 {"chess10", "chess15"}),
        selected("advisor: a hidden elephant yes, a hidden general and an own soldier no", 8,
                 {{8, oS}, {4, oB}, {9, eJ, kDown}, {12, eX, kDown}}, {"chess12"}, {{kSide, 1}}, kAny),
        selected("elephant: not an advisor", 10, {{10, oX}, {6, eS}, {9, eX}, {11, eB}, {14, eC}},
                 {"chess09", "chess11", "chess14"}, {{kSide, 1}}, kAny),
        selected("chariot: not an elephant", 9, {{9, oC}, {5, eX}, {8, eC}, {10, eM}, {13, oJ}},
                 {"chess08", "chess10"}),
        selected("soldier: the general and empty squares, not an advisor", 8, {{8, oB}, {4, eJ}, {12, eS}},
                 {"chess04", "chess09"}, {{kSide, 1}}, kAny),
        selected("soldier: a hidden general and soldier", 11,
                 {{11, oB}, {7, eB, kDown}, {10, eJ, kDown}, {15, eC}}, {"chess07", "chess10"}, {{kSide, 1}},
                 kAny),
    });
}

TEST(LineTwoStepping, SafeBranch) {
    run_cases({
        decides("advisor on 9, a face-up enemy elephant beside", 9, {{9, oS}, {5, eX}}, {{"B2_R10_1", 9}},
                option("Shi", {5, 8, 10, 13})),
        decides("chariot on 10", 10, {{10, oC}}, {}, option("Che", {6, 9, 11, 14})),
        decides("an enemy advisor and chariot threaten no general", 11, {{11, oJ}, {10, eS}, {7, eC}}, {},
                option("Jiang", {7, 10, 15})),
        decides("hidden enemy generals threaten no elephant", 8, {{8, oX}, {4, eJ, kDown}, {9, eJ, kDown}},
                {}, option("Xiang", {4, 9, 12})),
        decides("horse on 8: capture and move of each neighbour", 8, {{8, oM}}, {}, pairs("Ma", {4, 9, 12})),
        decides("horse on 10, a hidden enemy general beside", 10, {{10, oM}, {14, eJ, kDown}}, {},
                pairs("Ma", {6, 9, 11, 14})),
        decides("an enemy cannon beside threatens no horse", 9, {{9, oM}, {10, eP}}, {},
                pairs("Ma", {5, 8, 10, 13})),
        decides("own pieces beside threaten nothing", 9, {{9, oS}, {5, oJ}, {8, oS}, {10, oC}, {13, oM}}, {},
                option("Shi", {5, 8, 10, 13})),
    });
}

TEST(LineTwoStepping, AdjacentThreatBranch) {
    run_cases({
        decides("general on 8, a soldier on 12 that another slot lists: taken at once", 8,
                {{8, oJ}, {12, eB}}, {{"Can_Att12_1", 12}}, scan("Jiang", {4, 9, 12}) + kill(12)),
        decides("unlisted: the soldier is no target of the general", 8, {{8, oJ}, {12, eB}}, {},
                scan("Jiang", {4, 9, 12})),
        decides("general on 11, a soldier on 10 a soldier's slot lists", 11, {{11, oJ}, {10, eB}},
                {{"Can_Att14_1", 10}}, scan("Jiang", {7, 10, 15}) + kill(10)),
        with_effect(decides("chariot on 8: the capture its escape scan records is taken at once", 8,
                            {{8, oC}, {9, eC}}, {{"B4_R12_1", 8}}, scan("Che", {4, 9, 12}) + kill(9)),
                    {"RunKill_RC_Che_9", "Can_Att8_1", 9}),
        decides("nothing recorded: the forced exchange on the threatening chariot", 8, {{8, oC}, {9, eC}},
                {{"B4_R12_1", 8}}, scan("Che", {4, 9, 12}) + forced(8), 9),
        decides("a target on 4 comes first", 8, {{8, oC}, {9, eC}, {4, eM}}, {{"B4_R12_1", 8}},
                scan("Che", {4, 9, 12}) + forced(8), 4),
        decides("threats on 4 and 12, only 12 listed", 8, {{8, oX}, {4, eS}, {12, eX}},
                {{"B3_R11_1", 8}, {"Can_Att6_1", 12}}, scan("Xiang", {4, 9, 12}) + kill(12)),
        decides("both listed: the first in neighbour order, whatever the slots", 11,
                {{11, oM}, {7, eC}, {15, eM}}, {{"Can_Att_1", 15}, {"Can_Att9_1", 7}},
                scan("Ma", {7, 10, 15}) + kill(7)),
        decides("a hidden chariot is passed over; the exchange takes the horse", 11,
                {{11, oM}, {7, eC, kDown}, {10, eM}}, {{"B5_R13_1", 11}, {"Can_Att3_1", 7}},
                scan("Ma", {7, 10, 15}) + forced(10), 10),
        decides("the advisor never targets the threatening general", 8, {{8, oS}, {4, eJ}}, {{"B2_R10_1", 8}},
                scan("Shi", {4, 9, 12}), kNone, kAny),
        decides("second advisor: the general threatens, the horse is the target", 8,
                {{8, oS}, {4, eJ}, {12, eM}}, {{"B2_R10_1", 3}, {"B2_R10_2", 8}},
                scan("Shi", {4, 9, 12}) + forced(4), 12, kAny),
        decides("chariot on 11: the elephant threatens, the horse on 7 is the target", 11,
                {{11, oC}, {15, eX}, {7, eM}}, {{"B4_R12_1", 11}}, scan("Che", {7, 10, 15}) + forced(8), 7,
                kAny),
        decides("second elephant on 11, targets on 7 and 15: 7", 11, {{11, oX}, {7, eB}, {15, eX}},
                {{"B3_R11_2", 11}}, scan("Xiang", {7, 10, 15}) + forced(6), 7, kAny),
        with_effect(decides("an escape the scan records blocks the exchange", 11, {{11, oJ}, {10, eJ}}, {},
                            scan("Jiang", {7, 10, 15})),
                    {"RunKill_RC_Jiang_15", "Can_Run7_1", 15}),
        decides("a capture entry of square 0 blocks it", 9, {{9, oC}, {13, eC}},
                {{"B4_R12_2", 9}, {"Can_Att9_1", 0}}, scan("Che", {5, 8, 10, 13})),
        decides("second entries do not", 9, {{9, oC}, {13, eC}},
                {{"B4_R12_2", 9}, {"Can_Run9_2", 5}, {"Can_Att9_2", 13}},
                scan("Che", {5, 8, 10, 13}) + forced(9), 13),
        decides("in neither slot: no exchange", 9, {{9, oX}, {13, eX}}, {{"B3_R11_1", 5}, {"B3_R11_2", 6}},
                scan("Xiang", {5, 8, 10, 13})),
        decides("general on 9, a listed soldier on 5", 9, {{9, oJ}, {5, eB}}, {{"Can_Att12_1", 5}},
                scan("Jiang", {5, 8, 10, 13}) + kill(5)),
        decides("threats on 5 and 13, only 13 listed", 9, {{9, oC}, {5, eS}, {13, eJ}}, {{"Can_Att3_1", 13}},
                scan("Che", {5, 8, 10, 13}) + kill(13)),
        decides("second advisor on 9: the horse on 13", 9, {{9, oS}, {5, eJ}, {13, eM}},
                {{"B2_R10_1", 2}, {"B2_R10_2", 9}}, scan("Shi", {5, 8, 10, 13}) + forced(4), 13),
        decides("square 10, targets on 9 and 14: 9", 10, {{10, oC}, {9, eB}, {14, eC}}, {{"B4_R12_1", 10}},
                scan("Che", {6, 9, 11, 14}) + forced(8), 9),
        decides("square 10: the elephant on 14 threatens, the horse on 6 is the target", 10,
                {{10, oC}, {14, eX}, {6, eM}}, {{"B4_R12_1", 10}}, scan("Che", {6, 9, 11, 14}) + forced(8),
                6),
        after_an_action(
            decides("after an earlier action the listed neighbour is still handed to the immediate capture",
                    10, {{10, oM}, {9, eC}}, {{"B5_R13_1", 10}, {"Can_Att5_1", 9}},
                    scan("Ma", {6, 9, 11, 14}) + kill(9))),
        after_an_action(decides("after an earlier action the forced exchange makes no click", 10,
                                {{10, oM}, {9, eM}}, {{"B5_R13_1", 10}}, scan("Ma", {6, 9, 11, 14}))),
    });
}

TEST(LineTwoStepping, CannonThreatOnTheSideEdges) {
    run_cases({
        decides("cannon on 10: across 4 and 12, the enemy on the screen 9", 8, {{8, oS}, {9, eB}},
                {{kKill, 8}, {kCannon1, 10}, {"B2_R10_2", 8}}, scan("Shi", {4, 12}) + forced(4), 9, kAny),
        decides("the horse, first slot, a cannon on the screen", 8, {{8, oM}, {9, eP}},
                {{"P_Pao_Kill_4", 8}, {kCannon2, 10}, {"B5_R13_1", 8}}, scan("Ma", {4, 12}) + forced(10), 9),
        decides("cannons on 11 and 0, 9 empty: across, then above: along 9, the enemy on 4", 8,
                {{8, oC}, {4, eM}}, {{kKill, 8}, {kCannon1, 11}, {kCannon2, 0}, {"B4_R12_1", 8}},
                scan("Che", {4, 12}) + scan("Che", {9}) + forced(8), 4),
        decides("the same with an own horse on 12: across only", 8, {{8, oC}, {4, eM}, {12, oM}},
                {{kKill, 8}, {kCannon1, 11}, {kCannon2, 0}, {"B4_R12_1", 8}}, scan("Che", {4, 12})),
        decides("a cannon on 10 alone: taken to stand below, along 9, the enemy on 12", 8,
                {{8, oX}, {12, eC}}, {{kKill, 8}, {kCannon1, 10}, {"B3_R11_1", 8}},
                scan("Xiang", {4, 12}) + scan("Xiang", {9}) + forced(5), 12),
        decides("square 11, a cannon on 23: below at once, along 10, screen 15", 11, {{11, oC}, {15, eB}},
                {{kKill, 11}, {kCannon1, 23}, {"B4_R12_1", 11}}, scan("Che", {10}) + forced(8), 15, kAny),
        decides("no player's cannon on record: below", 11, {{11, oJ}, {15, eS}}, {{kKill, 11}},
                scan("Jiang", {10}) + forced(7), 15),
        decides("cannon on 0, an own chariot on 12 guards the general: nothing more", 8,
                {{8, oJ}, {4, eC}, {12, oC}}, {{kKill, 8}, {kCannon1, 0}}, {}),
        decides("it does not guard the advisor", 8, {{8, oS}, {4, eC}, {12, oC}},
                {{kKill, 8}, {kCannon1, 0}, {"B2_R10_1", 8}}, scan("Shi", {9}) + forced(3), 4, kAny),
        decides("an own soldier guards no general", 8, {{8, oJ}, {4, eC}, {12, oB}},
                {{kKill, 8}, {kCannon1, 0}}, scan("Jiang", {9}) + forced(7), 4),
        decides("nor a hidden own chariot", 8, {{8, oJ}, {4, eC}, {12, oC, kDown}},
                {{kKill, 8}, {kCannon1, 0}}, scan("Jiang", {9}) + forced(7), 4),
        decides("an enemy soldier on the screen is out of the general's range", 8, {{8, oJ}, {4, eB}},
                {{kKill, 8}, {kCannon1, 0}}, scan("Jiang", {9})),
        decides("an enemy general there: the general's target", 8, {{8, oJ}, {4, eJ}},
                {{kKill, 8}, {kCannon1, 0}}, scan("Jiang", {9}) + forced(7), 4),
        decides("but not the chariot's", 8, {{8, oC}, {4, eJ}}, {{kKill, 8}, {kCannon1, 0}, {"B4_R12_1", 8}},
                scan("Che", {9})),
        decides("second slot: a hidden own horse on the screen is not turned over", 8,
                {{8, oC}, {9, oM, kDown}}, {{kKill, 8}, {kCannon1, 10}, {"B4_R12_2", 8}},
                scan("Che", {4, 12}) + scan("Che", {9})),
        decides("first slot: it is", 8, {{8, oC}, {9, oM, kDown}},
                {{kKill, 8}, {kCannon1, 10}, {"B4_R12_1", 8}}, scan("Che", {4, 12}) + forced(8), 9),
        decides("a hidden own cannon is no flip for the elephant, a hidden enemy no target", 8,
                {{8, oX}, {9, oP, kDown}, {12, eC, kDown}}, {{kKill, 8}, {kCannon1, 10}, {"B3_R11_1", 8}},
                scan("Xiang", {4, 12}) + scan("Xiang", {9})),
        decides("the cannon threat wins over a listed adjacent threat", 11, {{11, oS}, {10, eS}},
                {{kKill, 11}, {"Can_Att2_1", 10}, {"B2_R10_1", 11}}, scan("Shi", {10}), kNone, kAny),
        decides("in neither slot: the scans, no action", 8, {{8, oM}, {9, eB}}, {{kKill, 8}, {kCannon1, 10}},
                scan("Ma", {4, 12}) + scan("Ma", {9})),
        after_an_action(decides("after an earlier action a fitting screen ends the branch without a click", 8,
                                {{8, oM}, {9, eP}, {12, eM}}, {{kKill, 8}, {kCannon2, 10}, {"B5_R13_1", 8}},
                                scan("Ma", {4, 12}))),
    });
}

TEST(LineTwoStepping, CannonThreatOnTheInteriorSquares) {
    run_cases({
        decides("square 9, cannon on 11: across 5 and 13, the enemy on the screen 10", 9, {{9, oS}, {10, eB}},
                {{kKill, 9}, {kCannon1, 11}, {"B2_R10_2", 9}}, scan("Shi", {5, 13}) + forced(4), 10),
        decides("cannons on 11 and 1: across, above along 8 and 10, screen 5, then the fallback 8", 9,
                {{9, oX}, {8, eC}}, {{kKill, 9}, {kCannon1, 11}, {kCannon2, 1}, {"B3_R11_1", 9}},
                scan("Xiang", {5, 13}) + scan("Xiang", {8, 10}) + forced(5), 8),
        decides("nothing fits: all four neighbours scanned, no action", 9, {{9, oX}},
                {{kKill, 9}, {kCannon1, 11}, {kCannon2, 1}, {"B3_R11_1", 9}},
                scan("Xiang", {5, 13}) + scan("Xiang", {8, 10})),
        decides("a cannon on 11 alone: taken to stand below, screen 13", 9, {{9, oC}, {13, eM}, {8, eM}},
                {{kKill, 9}, {kCannon1, 11}, {"B4_R12_1", 9}},
                scan("Che", {5, 13}) + scan("Che", {8, 10}) + forced(8), 13),
        decides("square 10, a cannon on 22: below, then the fallback 11", 10, {{10, oM}, {11, eB}},
                {{kKill, 10}, {kCannon1, 22}, {"B5_R13_1", 10}}, scan("Ma", {9, 11}) + forced(10), 11),
        decides("an own chariot on 8 guards the chariot's line case: on to the column", 9,
                {{9, oC}, {8, oC}, {10, eC}}, {{kKill, 9}, {kCannon1, 11}, {"B4_R12_1", 9}},
                scan("Che", {8, 10})),
        decides("it does not guard the advisor", 9, {{9, oS}, {8, oC}, {10, eC}},
                {{kKill, 9}, {kCannon1, 11}, {"B2_R10_1", 9}}, scan("Shi", {5, 13}) + forced(3), 10),
        decides("a guarded column case still tries the fallback", 10, {{10, oX}, {14, oM}, {6, eC}, {11, eC}},
                {{kKill, 10}, {kCannon1, 2}, {"B3_R11_1", 10}}, forced(5), 11, kAny),
        decides("line case, the general: a soldier on the screen is out of range; the general on 11 is not",
                10, {{10, oJ}, {9, eB}, {11, eJ}}, {{kKill, 10}, {kCannon2, 8}},
                scan("Jiang", {6, 14}) + scan("Jiang", {9, 11}) + forced(7), 11),
        decides("the horse in its second slot turns no hidden horse over", 9, {{9, oM}, {10, oM, kDown}},
                {{kKill, 9}, {kCannon1, 11}, {"B5_R13_2", 9}}, scan("Ma", {5, 13}) + scan("Ma", {8, 10})),
    });
}

// Every row where the two colours of a member differ, or where a kind leaves the template.
TEST(LineTwoRows, FaceDownPiecesTurnedOver) {
    run_cases({
        decides("JM_8_Back advisor, first slot: a hidden own cannon on the screen", 8,
                {{8, oS}, {9, oP, kDown}}, {{kKill, 8}, {kCannon1, 10}, {"B2_R10_1", 8}},
                scan("Shi", {4, 12}) + forced(3), 9, kBack),
        decides("JM_8_Red advisor, first slot: only general..horse", 8, {{8, oS}, {9, oP, kDown}},
                {{kKill, 8}, {kCannon1, 10}, {"B2_R10_1", 8}}, scan("Shi", {4, 12}) + scan("Shi", {9}), kNone,
                kRed),
        decides("JM_8_Back advisor, second slot: no hidden piece", 8, {{8, oS}, {9, oM, kDown}},
                {{kKill, 8}, {kCannon1, 10}, {"B2_R10_2", 8}}, scan("Shi", {4, 12}) + scan("Shi", {9}), kNone,
                kBack),
        decides("JM_8_Red advisor, second slot: a hidden own horse", 8, {{8, oS}, {9, oM, kDown}},
                {{kKill, 8}, {kCannon1, 10}, {"B2_R10_2", 8}}, scan("Shi", {4, 12}) + forced(4), 9, kRed),
        decides("JM_9 advisor, second slot: a hidden own horse", 9, {{9, oS}, {10, oM, kDown}},
                {{kKill, 9}, {kCannon1, 11}, {"B2_R10_2", 9}}, scan("Shi", {5, 13}) + forced(4), 10),
        decides("JM_10 advisor, second slot, cannon above: a hidden own elephant", 10,
                {{10, oS}, {6, oX, kDown}}, {{kKill, 10}, {kCannon1, 2}, {"B2_R10_2", 10}},
                scan("Shi", {9, 11}) + forced(4), 6),
        decides("JM_10_Back elephant, first slot, cannon below: a hidden own soldier on 14", 10,
                {{10, oX}, {14, oB, kDown}}, {{kKill, 10}, {"B3_R11_1", 10}},
                scan("Xiang", {9, 11}) + forced(5), 14, kBack),
        decides("JM_10_Red elephant: not turned over", 10, {{10, oX}, {14, oB, kDown}},
                {{kKill, 10}, {"B3_R11_1", 10}}, scan("Xiang", {9, 11}), kNone, kRed),
        decides("the elephant's first slot takes a hidden general..horse on 14 in both colours", 10,
                {{10, oX}, {14, oM, kDown}}, {{kKill, 10}, {"B3_R11_1", 10}},
                scan("Xiang", {9, 11}) + forced(5), 14, kAny),
        decides("JM_10_Back elephant, cannon above: a hidden own cannon on 6 is not turned over", 10,
                {{10, oX}, {6, oP, kDown}}, {{kKill, 10}, {kCannon1, 2}, {"B3_R11_1", 10}},
                scan("Xiang", {9, 11}), kNone, kAny),
        decides("JM_10_Back elephant, second slot: no hidden piece on 14", 10, {{10, oX}, {14, oB, kDown}},
                {{kKill, 10}, {"B3_R11_2", 10}}, scan("Xiang", {9, 11}), kNone, kAny),
    });
}

// Square 11, the cannon above on 3 and nothing on the screen 7: the enemy horse on the down
// neighbour 15 is tried last by the horse of both members and by the advisor, elephant and chariot
// of JM_11_Red.
TEST(LineTwoRows, FallbackOnFifteen) {
    struct Row {
        Kind kind;
        std::string word;
        std::string slot_key;
        int slot;
        bool back, red;
    };
    const Row rows[] = {
        {dc::Jiang, "Jiang", "", 7, false, false},        {dc::Shi, "Shi", "B2_R10_1", 3, false, true},
        {dc::Xiang, "Xiang", "B3_R11_1", 5, false, true}, {dc::Che, "Che", "B4_R12_1", 8, false, true},
        {dc::Ma, "Ma", "B5_R13_1", 10, true, true},
    };
    std::vector<Case> cases;
    for (const Row& r : rows) {
        Keys keys = {{kKill, 11}, {kCannon1, 3}};
        if (!r.slot_key.empty()) keys.emplace_back(r.slot_key, 11);
        const std::vector<Piece> board = {{11, r.kind + 8}, {3, eP}, {15, eM}};
        for (bool red : {false, true}) {
            const bool falls_back = red ? r.red : r.back;
            cases.push_back(decides(r.word + (falls_back ? ": the enemy on 15" : ": no fallback"), 11, board,
                                    keys, scan(r.word, {10}) + (falls_back ? forced(r.slot) : Calls{}),
                                    falls_back ? 15 : kNone, red ? kRed : kBack));
        }
    }
    run_cases(cases);
}

TEST(LineTwoRows, GuardedCannonBelowOnEleven) {
    run_cases({
        decides("the horse: no scan along, the fallback 15 still", 11, {{11, oM}, {7, oX}, {15, eM}},
                {{kKill, 11}, {"B5_R13_1", 11}}, forced(10), 15),
        decides("JM_11_Back chariot: the guard ends the branch", 11, {{11, oC}, {7, oX}, {15, eM}},
                {{kKill, 11}, {"B4_R12_1", 11}}, {}, kNone, kBack),
        decides("JM_11_Red chariot: the fallback 15", 11, {{11, oC}, {7, oX}, {15, eM}},
                {{kKill, 11}, {"B4_R12_1", 11}}, forced(8), 15, kRed),
        decides("JM_11_Red chariot, cannon above: a guard on 15 is no target either", 11,
                {{11, oC}, {15, oX}}, {{kKill, 11}, {kCannon1, 3}, {"B4_R12_1", 11}}, {}, kNone, kRed),
    });
}

TEST(LineTwoCannon, EnemyCannonReach) {
    const Keys player = {{kSide, 1}};
    const std::vector<Piece> eight = {{8, oP}, {9, oB}, {11, eM}, {20, oS, kDown}, {28, eB}};
    run_cases({
        selected("square 8 on the human's turn: empty neighbours, then the walk", 8, eight,
                 Calls{"chess04", "chess12"} + covers({10}) + Calls{"chess11"} + target(11) + covers({24}) +
                     Calls{"chess28"} + target(28)),
        decides("the same in the cannon scan: no button", 8, eight, player,
                covers({10}) + target(11) + covers({24}) + target(28)),
        selected("square 11: a hidden enemy beyond a hidden screen is a hit", 11,
                 {{11, oP}, {7, oM, kDown}, {3, eX, kDown}},
                 Calls{"chess10", "chess15", "chess03"} + target(3)),
        decides("square 11: covers up to the player's own chariot, the general behind it unseen", 11,
                {{11, oP}, {15, oM}, {27, oC}, {31, eJ}}, player, covers({19, 23, 27})),
        decides("square 11: a hit three steps along the line", 11, {{11, oP}, {9, oS, kDown}, {8, eJ}},
                player, target(8)),
        decides("square 11 over the player's own elephant: a chariot two lines up", 11,
                {{11, oP}, {7, oX}, {3, eC}}, player, target(3)),
        selected("square 9: an empty square beyond the own chariot is covered", 9,
                 {{9, oP}, {8, eX}, {10, oC}}, Calls{"chess05", "chess13"} + covers({11})),
        decides("square 9: a hidden elephant beyond a hidden screen", 9,
                {{9, oP}, {5, oS, kDown}, {1, eX, kDown}}, player, target(1)),
        selected("square 10: a hidden horse two lines up", 10, {{10, oP}, {6, oS, kDown}, {2, eM, kDown}},
                 Calls{"chess09", "chess11", "chess14", "chess02"} + target(2)),
        decides("square 9: covers down to the own chariot on 25", 9, {{9, oP}, {13, oM}, {25, oC}, {29, eJ}},
                player, covers({17, 21, 25})),
        decides("square 10: a lone piece at the column's end is no hit", 10, {{10, oP}, {30, eS}}, player,
                {}),
        decides("square 10: a soldier is a hit", 10, {{10, oP}, {14, oS, kDown}, {18, eB}}, player,
                target(18)),
    });
}

TEST(LineTwoCannon, CaptureRecording) {
    const Calls moves8 = each("Pao_Move_", {4, 9, 12});
    const Calls moves9 = each("Pao_Move_", {5, 8, 10, 13});
    const Calls moves10 = each("Pao_Move_", {6, 9, 11, 14});
    run_cases({
        decides("over a face-up screen two steps away: a soldier is not recorded", 8,
                {{8, oP}, {4, oX}, {0, eB}}, {}, moves8),
        decides("a chariot is", 8, {{8, oP}, {4, oX}, {0, eC}}, {}, Calls{"Can_Att_RC_0"} + moves8),
        decides("a hidden chariot is not", 8, {{8, oP}, {4, oX}, {0, eC, kDown}}, {}, moves8),
        decides("over a hidden screen the capture evaluator judges", 8, {{8, oP}, {4, oX, kDown}, {0, eB}},
                {}, Calls{"Pao_Att_0"} + moves8),
        decides("three steps along the line: the capture evaluator, whatever the faces", 8,
                {{8, oP}, {10, oS}, {11, eC, kDown}}, {}, Calls{"Pao_Att_11"} + moves8),
        decides("a player's cannon on 12, behind the up ray: an advisor recorded, then the end", 8,
                {{8, oP}, {12, eP}, {4, oS}, {0, eS}}, {{kCannon2, 12}}, {"Can_Att_RC_0"}),
        decides("a horse there: nothing, the end, the line's hit unseen", 8,
                {{8, oP}, {12, eP}, {4, oS}, {0, eM}, {9, oS}, {10, eC}}, {{kCannon2, 12}}, {}),
        decides("no screen up; the line has no rule; the cannon on 12 screens the down ray", 8,
                {{8, oP}, {12, eP}, {9, oX}, {10, eC}, {16, eM}}, {{kCannon1, 12}},
                Calls{"Can_Att_RC_10", "Can_Att_RC_16"} + moves8),
        decides("the rule is per ray: a cannon on 4 ends the down ray only", 8,
                {{8, oP}, {4, eP}, {0, eX}, {9, oB}, {10, eC}, {12, oS, kDown}, {16, eM}}, {{kCannon1, 4}},
                {"Can_Att_RC_0", "Can_Att_RC_10"}),
        decides("threatened by a horse: every hit recorded, the rule void; escapes, then the capture", 11,
                {{11, oP}, {15, eP}, {7, oM}, {3, eC}, {10, eM}, {9, oC}},
                {{kCannon1, 15}, {"Can_Att3_1", 10}},
                Calls{"Can_Att_RC_3"} + each("Pao_Run_", {7, 10, 15}) + kill(10)),
        decides("the cannon on 10 instead: no threat, the rule ends the up ray's walk", 11,
                {{11, oP}, {15, eP}, {7, oM}, {3, eC}, {10, eP}, {9, oC}}, {{kCannon1, 10}, {kCannon2, 15}},
                {}),
        decides("under a cannon threat: a hit over a hidden screen recorded, escapes, no capture", 8,
                {{8, oP}, {9, eJ}, {4, oS, kDown}, {0, eM}}, {{"P_Pao_Kill_3", 8}, {"Can_Att_1", 9}},
                Calls{"Can_Att_RC_0"} + each("Pao_Run_", {4, 9, 12})),
        decides("two listed threats: the first in neighbour order", 11, {{11, oP}, {7, eM}, {15, eM}},
                {{"Can_Att9_1", 15}, {"Can_Att2_1", 7}}, each("Pao_Run_", {7, 10, 15}) + kill(7)),
        decides("only the later one listed", 11, {{11, oP}, {7, eM}, {15, eM}}, {{"Can_Att9_1", 15}},
                each("Pao_Run_", {7, 10, 15}) + kill(15)),
        decides("an enemy cannon and soldier beside are no threat", 8, {{8, oP}, {4, eP}, {9, eB}}, {},
                moves8),
        decides("square 11: a chariot two lines up over an own elephant", 11, {{11, oP}, {7, oX}, {3, eC}},
                {}, Calls{"Can_Att_RC_3"} + each("Pao_Move_", {7, 10, 15})),
        decides("square 9: a chariot two lines up over an own elephant", 9, {{9, oP}, {5, oX}, {1, eC}}, {},
                Calls{"Can_Att_RC_1"} + moves9),
        decides("square 9: a hidden elephant three steps down", 9, {{9, oP}, {13, oB}, {21, eX, kDown}}, {},
                Calls{"Pao_Att_21"} + moves9),
        decides("square 9: a player's cannon on 8 ends the line ray at its hit", 9,
                {{9, oP}, {8, eP}, {10, oS}, {11, eS}, {13, oS}, {17, eC}}, {{kCannon1, 8}},
                {"Can_Att_RC_11"}),
        decides("square 10: a player's cannon on 14 ends the up ray", 10,
                {{10, oP}, {14, eP}, {6, oS, kDown}, {2, eC}}, {{kCannon2, 14}}, {}),
        decides("square 10: threatened, both hits recorded, the listed horse taken", 10,
                {{10, oP}, {14, eP}, {6, oS, kDown}, {2, eS}, {9, eM}, {8, eC}},
                {{kCannon1, 14}, {"Can_Att5_1", 9}},
                Calls{"Can_Att_RC_2", "Can_Att_RC_8"} + each("Pao_Run_", {6, 9, 11, 14}) + kill(9)),
        decides("square 9 under a cannon threat: the hidden hit recorded, no capture", 9,
                {{9, oP}, {8, eJ}, {5, oX}, {1, eX, kDown}}, {{"P_Pao_Kill_3", 9}, {"Can_Att_1", 8}},
                Calls{"Can_Att_RC_1"} + each("Pao_Run_", {5, 8, 10, 13})),
        decides("square 10: an advisor two along the line over an own soldier", 10,
                {{10, oP}, {9, oB}, {8, eS}}, {}, Calls{"Can_Att_RC_8"} + moves10),
        selected("sides undecided: the buttons alone", 9, {{9, oP}, {5, eP}, {1, eX}},
                 {"chess08", "chess10", "chess13", "chess01"}, {{kSide, 0}}),
        decides("the computer's banned cannon", 10, {{10, oP}, {9, oB}, {8, eS}}, {{kBan, 10}},
                {"log:電腦被禁手了--JM_10--"}),
    });
}

Case soldier(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls,
             Colours colours = kAny) {
    return decides(std::move(what), n, std::move(board), std::move(keys), std::move(calls), kNone, colours);
}

// An adjacent enemy cannon threatens the soldier of JM_8_Back, JM_10_Back, JM_9_Red and JM_11_Red;
// the listed cannon is never taken.
TEST(LineTwoSoldier, AdjacentEnemyCannon) {
    struct Row {
        int n, cannon;
        bool back_fears;
    };
    std::vector<Case> cases;
    for (const Row& r : {Row{8, 9, true}, Row{9, 13, false}, Row{10, 6, true}, Row{11, 15, false}}) {
        const dc::jm::Squares nb = dc::jm::ascending_neighbours(r.n);
        Calls threatened, safe;
        for (int8_t m : nb) {
            threatened.push_back("RunKill_RC_Bing_" + std::to_string(m));
            safe = safe + Calls{"Bing_Att_" + std::to_string(m), "Bing_Move_" + std::to_string(m)};
        }
        const std::vector<Piece> board = {{r.n, oB}, {r.cannon, eP}};
        const Keys listed = {{"Can_Att12_1", r.cannon}};
        const std::string sq = std::to_string(r.n);
        cases.push_back(
            soldier("JM_" + sq + "_Back", r.n, board, listed, r.back_fears ? threatened : safe, kBack));
        cases.push_back(
            soldier("JM_" + sq + "_Red", r.n, board, listed, r.back_fears ? safe : threatened, kRed));
    }
    run_cases(cases);
}

TEST(LineTwoSoldier, Branches) {
    run_cases({
        soldier("hidden neighbours: capture and move of each", 9,
                {{9, oB}, {5, eC, kDown}, {8, eS, kDown}, {10, eM, kDown}, {13, eB, kDown}}, {},
                pairs("Bing", {5, 8, 10, 13})),
        soldier("an enemy general beside is no threat", 11, {{11, oB}, {10, eJ}}, {{"Can_Att5_1", 10}},
                pairs("Bing", {7, 10, 15})),
        soldier("a cannon threat with an adjacent horse: the escape scan along only", 9, {{9, oB}, {13, eM}},
                {{kKill, 9}, {"Can_Att10_1", 13}}, scan("Bing", {8, 10})),
        soldier("square 8, cannon on 0, an own chariot on 12: no escape", 8, {{8, oB}, {12, oC}},
                {{kKill, 8}, {kCannon1, 0}}, {}),
        soldier("12 empty: along 9", 8, {{8, oB}}, {{kKill, 8}, {kCannon1, 0}}, scan("Bing", {9})),
        soldier("cannon on 11: across 4 and 12, then below along 9", 8, {{8, oB}},
                {{kKill, 8}, {kCannon2, 11}}, scan("Bing", {4, 12}) + scan("Bing", {9})),
        soldier("an own horse on 4: across only", 8, {{8, oB}, {4, oM}}, {{kKill, 8}, {kCannon2, 11}},
                scan("Bing", {4, 12})),
        soldier("square 9, cannon on 11, an own horse on 8: no scan across, below along 8 and 10", 9,
                {{9, oB}, {8, oM}}, {{kKill, 9}, {kCannon1, 11}}, scan("Bing", {8, 10})),
        soldier("and a cannon on 1 with an own chariot on 13: nothing", 9, {{9, oB}, {8, oM}, {13, oC}},
                {{kKill, 9}, {kCannon1, 11}, {kCannon2, 1}}, {}),
        soldier("an own soldier guards nothing", 10, {{10, oB}, {11, oB}, {6, oB}},
                {{kKill, 10}, {kCannon1, 8}}, scan("Bing", {6, 14}) + scan("Bing", {9, 11})),
        soldier("a listed horse, an unlisted soldier after it", 9, {{9, oB}, {5, eM}, {10, eB}},
                {{"Can_Att10_1", 5}}, scan("Bing", {5, 8, 10, 13}) + kill(5)),
        soldier("the listed soldier, the unlisted horse before it passed over", 9,
                {{9, oB}, {5, eM}, {10, eB}}, {{"Can_Att12_1", 10}}, scan("Bing", {5, 8, 10, 13}) + kill(10)),
        soldier("a second entry does not count; no forced exchange", 9, {{9, oB}, {5, eM}, {10, eB}},
                {{"Can_Att12_2", 10}}, scan("Bing", {5, 8, 10, 13})),
        soldier("the player's soldier: nothing", 10, {{10, oB}, {9, eC}}, {{kSide, 1}}, {}),
    });
}

}  // namespace
}  // namespace jmtest
