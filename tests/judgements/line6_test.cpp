// The judgements of board line 6 built here: squares 24 and 25 in both colours (each case runs as
// written and colour-mirrored) and the red pieces on 26 and 27 (JM_26_Back, JM_27_Back; their cases
// run as written only). Covered: the frame, the option scans, the exclusive cannon-threat branch (the
// line case, or else the cannon above, then the fallback targets), the adjacent-threat branch, the
// cannon's two rays and the soldiers, whose colours differ on 24 and 25.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kKill = "P_Pao_Kill_2";
constexpr auto kCannon1 = "P_B6_R14_1";
constexpr auto kCannon2 = "P_B6_R14_2";

// Squares 24 and 25: both members.
Case both(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls, int target = dc::kNone) {
    return make_case(std::move(what), n, std::move(board), std::move(keys), std::move(calls), target,
                     Colours::Both);
}
// Squares 26 and 27: the red pieces' members alone.
Case red(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls, int target = dc::kNone) {
    return make_case(std::move(what), n, std::move(board), std::move(keys), std::move(calls), target,
                     Colours::BackOnly);
}

TEST(LineSix, FrameAndSafeBranch) {
    run_cases({
        both("24, the computer's banned square: the log line alone", 24, {{24, oM}, {25, eC}},
             {{"Chess_Cant_Move", 24}}, {"log:電腦被禁手了--JM_24--"}),
        both("25 banned while the piece is the player's: judged (highlight only)", 25, {{25, oS}, {21, eB}},
             {{"Chess_Cant_Move", 25}, {kSide, 1}}, {}),
        red("26, banned", 26, {{26, oP}, {25, oS}, {24, eS}}, {{"Chess_Cant_Move", 26}},
            {"log:電腦被禁手了--JM_26--"}),
        red("27, banned", 27, {{27, oJ}}, {{"Chess_Cant_Move", 27}}, {"log:電腦被禁手了--JM_27--"}),
        on_players_turn(red("27, the player's chariot: its targets, not the enemy general", 27,
                            {{27, oC}, {23, eB, kDown}, {26, eJ}}, {{kSide, 1}}, {"chess23", "chess31"})),
        both("24, general: captures, then moves", 24, {{24, oJ}, {20, eS}}, {},
             option("Jiang", {20, 25, 28})),
        both("25, horse: capture and move of each neighbour", 25, {{25, oM}}, {},
             pairs("Ma", {21, 24, 26, 29})),
        red("26, elephant", 26, {{26, oX}, {27, eC}}, {}, option("Xiang", {22, 25, 27, 30})),
        red("27, horse", 27, {{27, oM}, {26, eP}}, {}, pairs("Ma", {23, 26, 31})),
    });
}

TEST(LineSix, CannonThreatBranch) {
    run_cases({
        both("24, cannon on 27, 25 empty: across 20, 28; the fallback 28 turned over", 24,
             {{24, oJ}, {26, eS}, {28, oM, kDown}}, {{kKill, 24}, {kCannon1, 27}},
             scan("Jiang", {20, 28}) + forced(7), 28),
        both("24, the same with nothing on 28: no column case, no action", 24, {{24, oJ}, {26, eS}, {20, eC}},
             {{kKill, 24}, {kCannon2, 26}}, scan("Jiang", {20, 28})),
        both("24, column case: an own advisor on 28 guards the advisor, 28 refused", 24,
             {{24, oS}, {28, oS}, {20, eS}}, {{kKill, 24}, {"B2_R10_1", 24}}, {}),
        both("24, an own soldier on 28 guards nothing: along 25, screen 20", 24,
             {{24, oJ}, {28, oB}, {20, eM}}, {{kKill, 24}}, scan("Jiang", {25}) + forced(7), 20),
        both("24, advisor in its second slot: the hidden own horse on 20 refused, 28 offered too", 24,
             {{24, oS}, {20, oM, kDown}, {28, eB}}, {{kKill, 24}, {"B2_R10_2", 24}},
             scan("Shi", {25}) + forced(4), 28),
        both("24, the same in its first slot: 20 turned over", 24, {{24, oS}, {20, oM, kDown}, {28, eB}},
             {{kKill, 24}, {"B2_R10_1", 24}}, scan("Shi", {25}) + forced(3), 20),
        both("25, cannons on 27 and up the column: the line case alone, screen 26", 25, {{25, oC}, {26, eC}},
             {{kKill, 25}, {kCannon1, 13}, {kCannon2, 27}, {"B4_R12_1", 25}},
             scan("Che", {21, 29}) + forced(8), 26),
        both("25, general, cannon on 27, an own horse on 24: 24 refused, the hidden own elephant on 29 "
             "flipped",
             25, {{25, oJ}, {24, oM}, {26, eC}, {29, oX, kDown}}, {{kKill, 25}, {kCannon1, 27}}, forced(7),
             29),
        after_an_action(both("25, the same after an earlier action: nothing", 25,
                             {{25, oJ}, {24, oM}, {26, eC}, {29, oX, kDown}}, {{kKill, 25}, {kCannon1, 27}},
                             {})),
        both("25, advisor, an own elephant on 24 does not guard: across, screen 26", 25,
             {{25, oS}, {24, oX}, {26, eS}}, {{kKill, 25}, {kCannon1, 27}, {"B2_R10_1", 25}},
             scan("Shi", {21, 29}) + forced(3), 26),
        both("25, second slot, column case: fallbacks 24, 29 for face-up enemies only", 25,
             {{25, oS}, {21, oM, kDown}, {24, oC, kDown}, {29, eX}}, {{kKill, 25}, {"B2_R10_2", 25}},
             scan("Shi", {24, 26}) + forced(4), 29),
        both("25, first slot, column case: the fallback 24 turned over before 29 is tried", 25,
             {{25, oS}, {24, oC, kDown}, {29, eX}}, {{kKill, 25}, {"B2_R10_1", 25}},
             scan("Shi", {24, 26}) + forced(3), 24),
        red("26, general, cannon on 24, an own horse on 27: no scan, 27 refused, 30 taken", 26,
            {{26, oJ}, {27, oM}, {25, eC}, {30, eX}}, {{kKill, 26}, {kCannon1, 24}}, forced(7), 30),
        red("26, advisor, an own elephant on 27 does not guard: across 22, 30, screen 25", 26,
            {{26, oS}, {27, oX}, {25, eB}}, {{kKill, 26}, {kCannon2, 24}, {"B2_R10_1", 26}},
            scan("Shi", {22, 30}) + forced(3), 25),
        red("26, advisor in its second slot, column case: the hidden own horse on 22 refused", 26,
            {{26, oS}, {22, oM, kDown}, {27, oJ, kDown}}, {{kKill, 26}, {"B2_R10_2", 26}},
            scan("Shi", {25, 27})),
        red("27, general, cannon on 25, the hidden own horse on 26 turned over", 27,
            {{27, oJ}, {26, oM, kDown}}, {{kKill, 27}, {kCannon1, 25}}, scan("Jiang", {23, 31}) + forced(7),
            26),
        red("27, a hidden own cannon on 26 is no flip: 31 next", 27, {{27, oJ}, {26, oP, kDown}, {31, eM}},
            {{kKill, 27}, {kCannon2, 24}}, scan("Jiang", {23, 31}) + forced(7), 31),
        red("27, advisor in its second slot, column case: along 26, the chariot on 23", 27,
            {{27, oS}, {23, eC}}, {{kKill, 27}, {"B2_R10_2", 27}}, scan("Shi", {26}) + forced(4), 23),
        red("27, an own advisor on 31 guards it: nothing", 27, {{27, oS}, {23, eC}, {31, oS}},
            {{kKill, 27}, {"B2_R10_2", 27}}, {}),
        red("27, an own elephant on 31 does not", 27, {{27, oS}, {23, eC}, {31, oX}},
            {{kKill, 27}, {"B2_R10_2", 27}}, scan("Shi", {26}) + forced(4), 23),
    });
}

TEST(LineSix, AdjacentThreatBranch) {
    run_cases({
        red("27, horse beside a listed horse: taken at once", 27, {{27, oM}, {26, eM}}, {{"Can_Att9_1", 26}},
            scan("Ma", {23, 26, 31}) + Calls{"Kill_Att_26"}),
        red("27, unlisted, first slot: the exchange", 27, {{27, oM}, {26, eM}}, {{"B5_R13_1", 27}},
            scan("Ma", {23, 26, 31}) + forced(10), 26),
        red("27, a chariot beside is out of the horse's range: nothing", 27, {{27, oM}, {26, eC}},
            {{"B5_R13_1", 27}}, scan("Ma", {23, 26, 31})),
        with_effect(both("25, chariot: an escape the scan records blocks the exchange", 25,
                         {{25, oC}, {24, eC}}, {{"B4_R12_1", 25}}, scan("Che", {21, 24, 26, 29})),
                    {"RunKill_RC_Che_21", "Can_Run8_1", 21}),
        both("24, two listed threats: the earlier in neighbour order", 24, {{24, oX}, {25, eX}, {28, eS}},
             {{"Can_Att2_1", 28}, {"Can_Att13_1", 25}}, scan("Xiang", {20, 25, 28}) + Calls{"Kill_Att_25"}),
        red("26, general: the exchange takes the first in range, never the soldier", 26,
            {{26, oJ}, {22, eB}, {30, eP}}, {}, scan("Jiang", {22, 25, 27, 30}) + forced(7), 30),
    });
}

TEST(LineSix, Cannon) {
    run_cases({
        both("24, a player cannon behind on 28: the first upward hit ends it, an advisor recorded", 24,
             {{24, oP}, {20, oS}, {12, eS}, {25, oM}, {27, eC}}, {{kCannon1, 28}}, {"Can_Att_RC_12"}),
        both("24, the same with a chariot: nothing", 24, {{24, oP}, {20, oS}, {12, eC}, {25, oM}, {27, eC}},
             {{kCannon1, 28}}, {}),
        both("24, no upward hit: the rightward ray and the moves as usual", 24,
             {{24, oP}, {20, oS}, {12, oC}, {25, oM}, {27, eC}}, {{kCannon2, 28}},
             Calls{"Pao_Att_27"} + each("Pao_Move_", {20, 25, 28})),
        both("24, face-up screen 20: a hidden enemy on 16 is neither recorded nor evaluated", 24,
             {{24, oP}, {20, oS}, {16, eC, kDown}, {25, oM, kDown}, {26, eB}}, {},
             Calls{"Pao_Att_26"} + each("Pao_Move_", {20, 25, 28})),
        both("24, far hits go to the capture evaluator", 24,
             {{24, oP}, {16, oS}, {0, eB}, {25, oM}, {26, eS}}, {},
             Calls{"Pao_Att_0", "Can_Att_RC_26"} + each("Pao_Move_", {20, 25, 28})),
        both("25, a player cannon on 24 beside: no threat; 27 recorded only as an advisor, then the end", 25,
             {{25, oP}, {24, eP}, {21, oS, kDown}, {17, eC, kDown}, {26, oS}, {27, eM}}, {{kCannon1, 24}},
             {"Pao_Att_17"}),
        both("25, threatened under a cannon threat: hits recorded, escapes, return", 25,
             {{25, oP}, {21, eX}, {13, eB, kDown}, {26, oS}, {27, eS}}, {{kKill, 25}, {"Can_Att3_1", 21}},
             Calls{"Can_Att_RC_13", "Can_Att_RC_27"} + each("Pao_Run_", {21, 24, 26, 29})),
        red("26, threatened by a horse only: escapes, then the listed horse taken", 26,
            {{26, oP}, {27, eM}, {22, oS}, {14, eP}}, {{"Can_Att11_1", 27}},
            Calls{"Can_Att_RC_14"} + each("Pao_Run_", {22, 25, 27, 30}) + Calls{"Kill_Att_27"}),
        red("27, the player's cannon: 19 covered, 15 aimed at, nothing beyond", 27,
            {{27, oP}, {23, eS, kDown}, {15, eC}, {11, eJ}, {26, oB}, {25, oS}, {24, eX}}, {{kSide, 1}},
            covers({19}) + target(15) + covers({25})),
        red("27, face-up screen 26: a soldier on 25 not recorded", 27, {{27, oP}, {26, oS}, {25, eB}}, {},
            each("Pao_Move_", {23, 26, 31})),
        red("27, face-down screen 26: to the capture evaluator", 27, {{27, oP}, {26, oS, kDown}, {25, eB}},
            {}, Calls{"Pao_Att_25"} + each("Pao_Move_", {23, 26, 31})),
        red("27, 25 empty: the hit on 24 evaluated whatever the screen", 27, {{27, oP}, {26, oS}, {24, eB}},
            {}, Calls{"Pao_Att_24"} + each("Pao_Move_", {23, 26, 31})),
    });
}

TEST(LineSix, Soldier) {
    const Colours back = Colours::BackOnly, black_piece = Colours::RedOnly, any = Colours::BothAnyway;
    run_cases({
        make_case("JM_24_Back: an adjacent enemy cannon is no threat", 24, {{24, oB}, {25, eP}}, {},
                  pairs("Bing", {20, 25, 28}), dc::kNone, back),
        make_case("JM_24_Red: it is", 24, {{24, oB}, {25, eP}}, {{"Can_Att2_1", 25}},
                  scan("Bing", {20, 25, 28}), dc::kNone, black_piece),
        make_case("JM_25_Back: it is", 25, {{25, oB}, {26, eP}}, {}, scan("Bing", {21, 24, 26, 29}),
                  dc::kNone, back),
        make_case("JM_25_Red: it is not", 25, {{25, oB}, {26, eP}}, {}, pairs("Bing", {21, 24, 26, 29}),
                  dc::kNone, black_piece),
        red("JM_26_Back: it is not", 26, {{26, oB}, {27, eP}}, {}, pairs("Bing", {22, 25, 27, 30})),
        red("JM_27_Back: it is", 27, {{27, oB}, {23, eP}}, {}, scan("Bing", {23, 26, 31})),
        make_case("25, line case: across 21, 29 only", 25, {{25, oB}}, {{kKill, 25}, {kCannon1, 27}},
                  scan("Bing", {21, 29}), dc::kNone, any),
        make_case("25, line case guarded by an own horse on 24: nothing", 25, {{25, oB}, {24, oM}},
                  {{kKill, 25}, {kCannon2, 27}}, {}, dc::kNone, any),
        make_case("24, column case: along 25; an own soldier on 28 does not guard", 24, {{24, oB}, {28, oB}},
                  {{kKill, 24}}, scan("Bing", {25}), dc::kNone, any),
        red("26, column case guarded by an own cannon on 30", 26, {{26, oB}, {30, oP}}, {{kKill, 26}}, {}),
        red("27, line case: across 23, 31", 27, {{27, oB}, {26, eM}}, {{kKill, 27}, {kCannon1, 24}},
            scan("Bing", {23, 31})),
        make_case("24, a listed threatening soldier is taken", 24, {{24, oB}, {20, eB}},
                  {{"Can_Att14_1", 20}}, scan("Bing", {20, 25, 28}) + Calls{"Kill_Att_20"}, dc::kNone, any),
    });
}

}  // namespace
}  // namespace jmtest
