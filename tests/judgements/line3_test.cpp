// The square judgements of board line 3 (squares 12..15): the cannon-threat chain that looks at the
// board line and then at the column above or below, the flat chains of JM_14_Back, the column
// fallbacks of two edge members, the option scans, and the cannon's rays on this line.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kKill = "P_Pao_Kill_1";
constexpr auto kCannon1 = "P_B6_R14_1";
constexpr auto kCannon2 = "P_B6_R14_2";
constexpr Colours kBack = Colours::BackOnly, kRed = Colours::RedOnly, kAny = Colours::BothAnyway;

Case make(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls, int target = dc::kNone,
          Colours colours = Colours::Both) {
    return {std::move(what), n,     std::move(board), std::move(keys), std::move(calls), target, {},
            false,           false, colours};
}
Case selected(std::string what, int n, std::vector<Piece> board, Calls calls,
              Colours colours = Colours::Both) {
    return {std::move(what), n,      std::move(board), {{kSide, 1}}, std::move(calls), dc::kNone, {}, true,
            false,           colours};
}

TEST(LineThree, EntryHighlightAndOptionScans) {
    run_cases({
        jm("the computer's banned piece: the log line only", 14, {{14, oS}, {13, eJ}})
            .set({{"Chess_Cant_Move", 14}, {kKill, 14}})
            .expect({"log:電腦被禁手了--JM_14--"})
            .on_players_turn(),
        selected("general: a hidden cannon and an empty square, not a soldier nor its own elephant", 14,
                 {{14, oJ}, {10, eP, kDown}, {15, eB}, {18, oX}}, {"chess10", "chess13"}),
        selected("advisor: never the enemy general", 13, {{13, oS}, {9, eJ}},
                 {"chess12", "chess14", "chess17"}),
        selected("elephant: a hidden elephant yes, a face-up advisor and its own piece no", 13,
                 {{13, oX}, {9, eS}, {12, eX, kDown}, {14, oB}}, {"chess12", "chess17"}),
        selected("chariot: never the enemy elephant", 13, {{13, oC}, {9, eX}},
                 {"chess12", "chess14", "chess17"}),
        selected("horse: never the enemy general", 15, {{15, oM}, {11, eJ}, {14, eP}},
                 {"chess14", "chess19"}),
        selected("soldier: the general, not the horse", 12, {{12, oB}, {8, eM}, {13, eJ}},
                 {"chess13", "chess16"}),
        make("general: all captures, then all moves", 15, {{15, oJ}, {14, eP}}, {},
             option("Jiang", {11, 14, 19})),
        make("chariot, a hidden enemy general beside: safe", 13, {{13, oC}, {9, eJ, kDown}}, {},
             option("Che", {9, 12, 14, 17})),
        make("horse: capture and move of each neighbour", 12, {{12, oM}}, {}, pairs("Ma", {8, 13, 16}),
             dc::kNone, kAny),
        make("soldier beside an enemy general and cannon: safe, pairs", 14, {{14, oB}, {10, eJ}, {15, eP}},
             {}, pairs("Bing", {10, 13, 15, 18})),
    });
}

TEST(LineThree, GeneralCannonThreat) {
    run_cases({
        make("12, cannon on 15: across 8 and 16, the enemy chariot on the line target 13", 12,
             {{12, oJ}, {13, eC}}, {{"P_Pao_Kill_2", 12}, {kCannon1, 15}}, scan("Jiang", {8, 16}) + forced(7),
             13),
        make("the same with 13 empty: the column step below, along 13, 16 empty; no fallback on the edge", 12,
             {{12, oJ}}, {{"P_Pao_Kill_2", 12}, {kCannon1, 15}}, scan("Jiang", {8, 16, 13})),
        make("13, an own horse guards the line; below: along 12 and 14; the fallback 12 is its own", 13,
             {{13, oJ}, {12, oM}}, {{kKill, 13}, {kCannon1, 15}}, scan("Jiang", {12, 14})),
        make("14, a cannon above and an own cannon on 18: no scan, no target 10, the fallback 15 taken", 14,
             {{14, oJ}, {18, oP}, {10, eM}, {15, eX}}, {{kKill, 14}, {kCannon2, 6}}, forced(7), 15),
        make("15, a cannon above and an own advisor on 19: nothing, 11 not even tried", 15,
             {{15, oJ}, {19, oS}, {11, eM}}, {{kKill, 15}, {kCannon1, 7}}, {}),
        make("13, one cannon on the line and the other above: both steps, the column target 9", 13,
             {{13, oJ}, {9, eM}}, {{kKill, 13}, {kCannon1, 15}, {kCannon2, 5}},
             scan("Jiang", {9, 17, 12, 14}) + forced(7), 9),
        make("a cannon far off counts as below: the hidden own horse on 17 is turned over", 13,
             {{13, oJ}, {17, oM, kDown}}, {{kKill, 13}, {kCannon1, 29}}, scan("Jiang", {12, 14}) + forced(7),
             17),
        make("a cannon threat with an adjacent one: the chain alone, the listed soldier not taken", 12,
             {{12, oJ}, {16, eB}}, {{kKill, 12}, {"Can_Att5_1", 16}}, scan("Jiang", {13})),
    });
}

TEST(LineThree, AdjacentThreat) {
    run_cases({
        make("the listed soldier is taken at once", 12, {{12, oJ}, {16, eB}}, {{"Can_Att5_1", 16}},
             scan("Jiang", {8, 13, 16}) + Calls{"Kill_Att_16"}),
        make("unlisted: the general's exchange takes the advisor, never the soldier", 12,
             {{12, oJ}, {13, eS}, {16, eB}}, {}, scan("Jiang", {8, 13, 16}) + forced(7), 13),
        make("a capture of its own blocks the exchange", 12, {{12, oJ}, {13, eS}, {16, eB}},
             {{"Can_Att7_1", 13}}, scan("Jiang", {8, 13, 16})),
        make("the horse's exchange goes to a soldier that does not threaten it", 13,
             {{13, oM}, {17, eJ}, {9, eB}}, {{"B5_R13_1", 13}}, scan("Ma", {9, 12, 14, 17}) + forced(10), 9),
        make("two listed threats: the first in order", 13, {{13, oM}, {9, eC}, {17, eX}},
             {{"B5_R13_1", 13}, {"Can_Att5_1", 17}, {"Can_Att8_1", 9}},
             scan("Ma", {9, 12, 14, 17}) + Calls{"Kill_Att_9"}),
        make("elephant, second slot: the face-down 14 passed over, the chariot on 17", 13,
             {{13, oX}, {9, eJ}, {12, eS}, {14, eM, kDown}, {17, eC}}, {{"B3_R11_2", 13}},
             scan("Xiang", {9, 12, 14, 17}) + forced(6), 17),
        make("an escape on record blocks the elephant's exchange", 13,
             {{13, oX}, {9, eJ}, {12, eS}, {17, eC}}, {{"B3_R11_1", 13}, {"Can_Run5_1", 14}},
             scan("Xiang", {9, 12, 14, 17})),
    });
}

TEST(LineThree, TwoSlotKindsCannonThreat) {
    run_cases({
        make("advisor on 12, slot 3, cannon on 14: the elephant on 13", 12, {{12, oS}, {13, eX}},
             {{kKill, 12}, {kCannon1, 14}, {"B2_R10_1", 12}}, scan("Shi", {8, 16}) + forced(3), 13),
        make("slot 3 turns the hidden own horse on 13 over", 12, {{12, oS}, {13, oM, kDown}},
             {{kKill, 12}, {kCannon1, 14}, {"B2_R10_1", 12}}, scan("Shi", {8, 16}) + forced(3), 13),
        make("slot 4 does not: along 13, 16 empty", 12, {{12, oS}, {13, oM, kDown}},
             {{kKill, 12}, {kCannon1, 14}, {"B2_R10_2", 12}}, scan("Shi", {8, 16, 13})),
        make("advisor on 12, cannon on 4, its twin on 16: nothing", 12, {{12, oS}, {16, oS}, {8, eM}},
             {{kKill, 12}, {kCannon1, 4}, {"B2_R10_1", 12}}, {}),
        make("an own general there is no guard for it: along 13, then 8", 12, {{12, oS}, {16, oJ}, {8, eM}},
             {{kKill, 12}, {kCannon1, 4}, {"B2_R10_1", 12}}, scan("Shi", {13}) + forced(3), 8),
        make("nor an own chariot on the line's far side", 13, {{13, oS}, {12, oC}, {14, eM}},
             {{kKill, 13}, {kCannon2, 15}, {"B2_R10_1", 13}}, scan("Shi", {9, 17}) + forced(3), 14),
        make("advisor on 14, slot 4, guarded above: the fallback 15", 14, {{14, oS}, {18, oS}, {15, eS}},
             {{kKill, 14}, {kCannon1, 6}, {"B2_R10_2", 14}}, forced(4), 15),
        make("advisor on 15, cannon on 27: below, along 14, 19 taken", 15, {{15, oS}, {19, eM}},
             {{kKill, 15}, {kCannon1, 27}, {"B2_R10_1", 15}}, scan("Shi", {14}) + forced(3), 19),
        make("elephant on 12, cannons on 14 and 0: no line action, above, 8 taken", 12,
             {{12, oX}, {13, eS}, {16, oM, kDown}, {8, eM}},
             {{kKill, 12}, {kCannon1, 14}, {kCannon2, 0}, {"B3_R11_1", 12}},
             scan("Xiang", {8, 16, 13}) + forced(5), 8),
        make("elephant on 12, cannon on 4, an own advisor on 16: nothing", 12,
             {{12, oX}, {8, eM, kDown}, {16, oS}}, {{kKill, 12}, {kCannon1, 4}, {"B3_R11_1", 12}}, {}),
        make("elephant on 13, no cannon known: below, along 12 and 14, then 17", 13, {{13, oX}, {17, eM}},
             {{kKill, 13}, {"B3_R11_1", 13}}, scan("Xiang", {12, 14}) + forced(5), 17),
        make("elephant on 15, cannon on 7: an advisor on 11 does not fit, 19 never tried", 15,
             {{15, oX}, {11, eS}, {19, eP}}, {{kKill, 15}, {kCannon1, 7}, {"B3_R11_1", 15}},
             scan("Xiang", {14})),
        make("chariot on 12, cannon on 4, an own soldier on 16 is no guard", 12,
             {{12, oC}, {16, oB}, {8, eM}}, {{kKill, 12}, {kCannon1, 4}, {"B4_R12_1", 12}},
             scan("Che", {13}) + forced(8), 8),
        make("chariot on 13, slot 9, cannon on 15: the line target 14 for the second slot", 13,
             {{13, oC}, {14, eB}}, {{kKill, 13}, {kCannon1, 15}, {"B4_R12_2", 13}},
             scan("Che", {9, 17}) + forced(9), 14),
        make("horse on 13, slot 11, a hidden own chariot on 14: nothing fits", 13,
             {{13, oM}, {14, oC, kDown}}, {{kKill, 13}, {kCannon1, 15}, {"B5_R13_2", 13}},
             scan("Ma", {9, 17, 12, 14})),
        make("slot 10 turns it over", 13, {{13, oM}, {14, oC, kDown}},
             {{kKill, 13}, {kCannon1, 15}, {"B5_R13_1", 13}}, scan("Ma", {9, 17}) + forced(10), 14),
        make("a piece in neither slot: the scans, no action", 13, {{13, oM}, {14, eB}, {17, eB}},
             {{kKill, 13}, {kCannon1, 15}}, scan("Ma", {9, 17, 12, 14})),
    });
}

struct Outcome {
    Calls calls;
    int target = dc::kNone;
};

// One position judged by a member and by its twin, whose plans differ: what each of them does.
void add_twins(std::vector<Case>& out, const std::string& what, int n, const std::vector<Piece>& board,
               const Keys& keys, const Outcome& back, const Outcome& red) {
    const std::string member = "JM_" + std::to_string(n);
    out.push_back(make(what + " (" + member + "_Back)", n, board, keys, back.calls, back.target, kBack));
    out.push_back(make(what + " (" + member + "_Red)", n, board, keys, red.calls, red.target, kRed));
}

// JM_14_Back's elephant, chariot and horse: every escape scan under its own guard, then the first of
// 10, 13, 15, 18 that fits; their JM_14_Red twins keep the line, column and fallback steps.
TEST(LineThree, FlatChainsOfJm14Back) {
    std::vector<Case> cases;
    add_twins(cases, "elephant, cannon on 12: all scans and 10 first; the twin's line target 13", 14,
              {{14, oX}, {10, eB}, {13, eM}}, {{kKill, 14}, {kCannon1, 12}, {"B3_R11_1", 14}},
              {scan("Xiang", {10, 18, 13, 15}) + forced(5), 10}, {scan("Xiang", {10, 18}) + forced(5), 13});
    add_twins(cases, "elephant, the line guarded by an own chariot: along, then 13; the twin's 18", 14,
              {{14, oX}, {15, oC}, {13, eX}, {18, eM}}, {{kKill, 14}, {kCannon1, 12}, {"B3_R11_1", 14}},
              {scan("Xiang", {13, 15}) + forced(5), 13}, {scan("Xiang", {13, 15}) + forced(5), 18});
    add_twins(cases,
              "elephant, cannon on 6, guarded on 18: no scan, the hidden enemy on 10 passed over, "
              "13 taken; the twin finds its own advisor on the fallback 15",
              14, {{14, oX}, {10, eM, kDown}, {18, oM}, {15, oS}, {13, eM}},
              {{kKill, 14}, {kCannon1, 6}, {"B3_R11_1", 14}}, {forced(5), 13}, {});
    cases.push_back(make("elephant in slot 6, cannon on 2: the hidden own 10 passed over, 15 taken in both",
                         14, {{14, oX}, {10, oM, kDown}, {15, eM}},
                         {{kKill, 14}, {kCannon2, 2}, {"B3_R11_2", 14}}, scan("Xiang", {13, 15}) + forced(6),
                         15, kAny));
    add_twins(cases, "chariot, cannon on 12: 10 first; the twin's 13", 14, {{14, oC}, {10, eB}, {13, eM}},
              {{kKill, 14}, {kCannon1, 12}, {"B4_R12_1", 14}},
              {scan("Che", {10, 18, 13, 15}) + forced(8), 10}, {scan("Che", {10, 18}) + forced(8), 13});
    cases.push_back(make("chariot, guards on 18 and 15 and a cannon above: no scan, 13", 14,
                         {{14, oC}, {18, oM}, {15, oS}, {13, eM}},
                         {{kKill, 14}, {kCannon2, 6}, {"B4_R12_1", 14}}, forced(8), 13, kBack));
    add_twins(cases, "horse, cannon on 26: along, 10 first; the twin's column target 18", 14,
              {{14, oM}, {10, eB}, {18, eB}}, {{kKill, 14}, {kCannon1, 26}, {"B5_R13_1", 14}},
              {scan("Ma", {13, 15}) + forced(10), 10}, {scan("Ma", {13, 15}) + forced(10), 18});
    cases.push_back(make("horse in slot 11: a hidden own piece is no target for it, 18", 14,
                         {{14, oM}, {10, oS, kDown}, {18, eP}},
                         {{kKill, 14}, {kCannon1, 26}, {"B5_R13_2", 14}}, scan("Ma", {13, 15}) + forced(11),
                         18, kBack));
    run_cases(cases);
}

// JM_15_Red's chariot and JM_12_Red's horse try the column neighbour below once more at the end,
// after a guard that skipped it too; their JM_<n>_Back twins end there.
TEST(LineThree, ColumnFallbacks) {
    std::vector<Case> cases;
    add_twins(cases, "chariot on 15, cannon on 7, 11 empty: along 14; the twin then takes 19", 15,
              {{15, oC}, {19, eP}}, {{kKill, 15}, {kCannon1, 7}, {"B4_R12_1", 15}}, {scan("Che", {14})},
              {scan("Che", {14}) + forced(8), 19});
    add_twins(cases, "chariot on 15, cannon on 27, an own general on 11: nothing; the twin takes 19", 15,
              {{15, oC}, {11, oJ}, {19, eM}}, {{kKill, 15}, {kCannon1, 27}, {"B4_R12_1", 15}}, {},
              {forced(8), 19});
    add_twins(cases, "horse on 12, cannon on 20, an own chariot on 8: nothing; the twin takes 16", 12,
              {{12, oM}, {8, oC}, {16, eB}}, {{kKill, 12}, {kCannon1, 20}, {"B5_R13_1", 12}}, {},
              {forced(10), 16});
    add_twins(cases, "horse on 12, slot 11, cannon above, the hidden 8 no target: along 13; the twin's 16",
              12, {{12, oM}, {8, eB, kDown}, {16, eP}}, {{kKill, 12}, {kCannon1, 4}, {"B5_R13_2", 12}},
              {scan("Ma", {13})}, {scan("Ma", {13}) + forced(11), 16});
    run_cases(cases);
}

// Only these sections of line 3 differ between their two colours.
TEST(LineThree, IrregularMembersAreTheOnlyAsymmetricOnes) {
    for (int n = 12; n <= 15; ++n)
        for (int k = dc::Jiang; k <= dc::Bing; ++k) {
            const bool irregular = (n == 14 && (k == dc::Xiang || k == dc::Che || k == dc::Ma)) ||
                                   (n == 15 && k == dc::Che) || (n == 12 && k == dc::Ma);
            EXPECT_EQ(symmetric(n, k + 8), !irregular) << "JM_" << n << ", kind " << k;
        }
}

TEST(LineThree, Soldier) {
    run_cases({
        make("13, cannon on 15: across 9 and 17, then below along 12 and 14", 13, {{13, oB}, {14, eS}},
             {{kKill, 13}, {kCannon1, 15}}, scan("Bing", {9, 17, 12, 14})),
        make("an own chariot on 12 skips the line's scan only", 13, {{13, oB}, {12, oC}, {14, eS}},
             {{kKill, 13}, {kCannon1, 15}}, scan("Bing", {12, 14})),
        make("12, cannon on 4, an own advisor on 16: nothing", 12, {{12, oB}, {16, oS}},
             {{kKill, 12}, {kCannon1, 4}}, {}),
        make("an own soldier there does not guard", 12, {{12, oB}, {16, oB}}, {{kKill, 12}, {kCannon1, 4}},
             scan("Bing", {13})),
        make("15, cannon on 27: along 14", 15, {{15, oB}}, {{kKill, 15}, {kCannon1, 27}}, scan("Bing", {14})),
        make("the cannon threat wins: no capture of the listed chariot", 14, {{14, oB}, {13, eC}},
             {{kKill, 14}, {"Can_Att8_1", 13}}, scan("Bing", {13, 15})),
        make("two listed threats: the first in order", 13, {{13, oB}, {9, eC}, {17, eB}},
             {{"Can_Att8_1", 17}, {"Can_Att10_1", 9}}, scan("Bing", {9, 12, 14, 17}) + Calls{"Kill_Att_9"}),
        make("unlisted: no forced exchange", 13, {{13, oB}, {9, eC}}, {}, scan("Bing", {9, 12, 14, 17})),
    });
}

Calls covers(std::initializer_list<int> squares) {
    Calls c;
    for (int t : squares)
        c = c + Calls{"log:敵人炮在++保護++這個位子上的棋=" + std::to_string(t),
                      "P_Can_PT_RC_" + std::to_string(t)};
    return c;
}
Calls target(int t) {
    return {"log:敵人炮可攻擊的位子" + std::to_string(t), "P_Can_Att_RC_" + std::to_string(t)};
}

TEST(LineThree, CannonRays) {
    const Keys player = {{kSide, 1}};
    const Calls moves12 = each("Pao_Move_", {8, 13, 16});
    run_cases({
        make("the player's cannon on 12: over the hidden 13, 14 covered and the hidden 15 a target", 12,
             {{12, oP}, {13, oM, kDown}, {15, eC, kDown}}, player, covers({14}) + target(15)),
        make("down the column, its own piece beyond the screen is covered and ends the ray", 12,
             {{12, oP}, {16, eM}, {20, oS}, {24, eC}}, player, covers({20})),
        make("the screen the last square: nothing", 12, {{12, oP}, {0, eC}}, player, {}),
        make("computer's: short hit over a hidden screen to the evaluator", 12,
             {{12, oP}, {8, oS, kDown}, {4, eC}}, {}, Calls{"Pao_Att_4"} + moves12),
        make("over a face-up screen a chariot is recorded at once", 12, {{12, oP}, {8, oS}, {4, eC}}, {},
             Calls{"Can_Att_RC_4"} + moves12),
        make("a soldier not", 12, {{12, oP}, {8, oS}, {4, eB}}, {}, moves12),
        make("nor a hidden horse", 12, {{12, oP}, {8, oS}, {4, eM, kDown}}, {}, moves12),
        make("a hidden horse over a hidden screen to the evaluator", 12,
             {{12, oP}, {8, oS, kDown}, {4, eM, kDown}}, {}, Calls{"Pao_Att_4"} + moves12),
        make("a long hit to the evaluator", 12, {{12, oP}, {4, oS}, {0, eM, kDown}}, {},
             Calls{"Pao_Att_0"} + moves12),
        make("threatened: every hit recorded at once on all three rays, then the escapes", 13,
             {{13, oP}, {9, oS}, {5, eB}, {14, oS}, {15, eC, kDown}, {17, eM}, {21, eX}}, {},
             Calls{"Can_Att_RC_5", "Can_Att_RC_15", "Can_Att_RC_21"} + each("Pao_Run_", {9, 12, 14, 17})),
        make("a player's cannon on 17 behind the upper ray: its advisor recorded, then the end", 13,
             {{13, oP}, {9, oS}, {5, eS}, {17, eP}, {14, oS}, {15, eC}}, {{kCannon2, 17}}, {"Can_Att_RC_5"}),
        make("behind the line ray on 12: its elephant not recorded, the end", 13,
             {{13, oP}, {14, oS}, {15, eX}, {12, eP}}, {{kCannon1, 12}}, {}),
        make("a cannon on 9 is behind the lower ray only, which hits nothing", 13,
             {{13, oP}, {14, oS}, {15, eX}, {9, eP}}, {{kCannon1, 9}},
             Calls{"Can_Att_RC_15"} + each("Pao_Move_", {9, 12, 14, 17})),
        make("on 15 the line ray has no square behind: a cannon on 14 changes nothing", 15,
             {{15, oP}, {14, eP}, {13, eC}}, {{kCannon1, 14}},
             Calls{"Can_Att_RC_13"} + each("Pao_Move_", {11, 14, 19})),
        jm("the human's cannon on 15: empty neighbours, every hit, the player-cannon lists", 15,
           {{15, oP}, {14, oS}, {12, eC}, {7, eM, kDown}, {3, eX, kDown}, {23, oM}, {31, eB}})
            .set(player)
            .expect(Calls{"chess11", "chess19", "chess03"} + target(3) + covers({13}) + Calls{"chess12"} +
                    target(12) + covers({27}) + Calls{"chess31"} + target(31))
            .on_players_turn(),
    });
}

TEST(LineThree, CannonAfterTheRays) {
    run_cases({
        make("a cannon threat with an adjacent one: the escapes, then the end", 13, {{13, oP}, {17, eM}},
             {{"P_Pao_Kill_3", 13}, {"Can_Att8_1", 17}}, each("Pao_Run_", {9, 12, 14, 17})),
        make("advisors on 10 and 18, both listed: 10 first", 14, {{14, oP}, {10, eS}, {18, eS}},
             {{"Can_Att5_1", 18}, {"Can_Att9_1", 10}},
             each("Pao_Run_", {10, 13, 15, 18}) + Calls{"Kill_Att_10"}),
        make("a chariot listed in entry 2 only: no capture", 15, {{15, oP}, {19, eC}}, {{"Can_Att8_2", 19}},
             each("Pao_Run_", {11, 14, 19})),
        make("an elephant and a listed soldier: the soldier is no target", 12, {{12, oP}, {8, eX}, {13, eB}},
             {{"Can_Att12_1", 13}}, each("Pao_Run_", {8, 13, 16})),
    });
}

}  // namespace
}  // namespace jmtest
