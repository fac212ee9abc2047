// The soldier section on board line 1: its threat set (an adjacent enemy cannon counts in half of
// the members, one colour per square), the escape scans of the cannon-threat branch, and the
// adjacent-threat branch's immediate capture; it never makes a forced action.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kKill = "P_Pao_Kill_2";
constexpr Colours kAny = Colours::BothAnyway;

Case soldier(std::string what, int n, std::vector<Piece> board, Keys keys, Calls calls,
             Colours colours = kAny) {
    return {std::move(what), n,     std::move(board), std::move(keys), std::move(calls), dc::kNone, {},
            false,           false, colours};
}

TEST(Soldier, AdjacentEnemyCannon) {
    const Colours back = Colours::BackOnly, red = Colours::RedOnly;
    const Keys listed = {{"Can_Att2_1", 5}, {"Can_Att3_1", 8}, {"Can_Att4_1", 9}, {"Can_Att5_1", 10}};
    run_cases({
        soldier("JM_4_Back: a threat, never taken", 4, {{4, oB}, {8, eP}}, listed, scan("Bing", {0, 5, 8}),
                back),
        soldier("JM_4_Red: no threat", 4, {{4, oB}, {8, eP}}, listed, option("Bing", {0, 5, 8}), red),
        soldier("JM_5_Back: no threat", 5, {{5, oB}, {9, eP}}, listed, pairs("Bing", {1, 4, 6, 9}), back),
        soldier("JM_5_Red: a threat", 5, {{5, oB}, {9, eP}}, listed, scan("Bing", {1, 4, 6, 9}), red),
        soldier("JM_6_Back: a threat", 6, {{6, oB}, {10, eP}}, listed, scan("Bing", {2, 5, 7, 10}), back),
        soldier("JM_6_Red: no threat", 6, {{6, oB}, {10, eP}}, listed, pairs("Bing", {2, 5, 7, 10}), red),
        soldier("JM_7_Back: no threat", 7, {{7, oB}, {6, eP}}, {}, pairs("Bing", {3, 6, 11}), back),
        soldier("JM_7_Red: a threat", 7, {{7, oB}, {6, eP}}, {}, scan("Bing", {3, 6, 11}), red),
    });
}

TEST(Soldier, Branches) {
    run_cases({
        soldier("an enemy general beside is no threat", 5, {{5, oB}, {9, eJ}}, {},
                pairs("Bing", {1, 4, 6, 9})),
        soldier("a hidden enemy chariot is no threat", 4, {{4, oB}, {5, eC, kDown}}, {},
                option("Bing", {0, 5, 8})),
        soldier("line case, an own advisor on the far side: nothing at all", 5, {{5, oB}, {4, oS}},
                {{kKill, 5}, {"P_B6_R14_1", 7}}, {}),
        soldier("an own soldier there does not guard", 5, {{5, oB}, {4, oB}}, {{kKill, 5}, {"P_B6_R14_1", 7}},
                scan("Bing", {1, 9})),
        soldier("nor a hidden advisor", 5, {{5, oB}, {4, oS, kDown}}, {{kKill, 5}, {"P_B6_R14_1", 7}},
                scan("Bing", {1, 9})),
        soldier("column case on 4: along 5", 4, {{4, oB}}, {{kKill, 4}}, scan("Bing", {5})),
        soldier("column case on 4, an own horse on 0: nothing", 4, {{4, oB}, {0, oM}}, {{kKill, 4}}, {}),
        soldier("square 7, line case: no guard square", 7, {{7, oB}, {6, oJ}},
                {{kKill, 7}, {"P_B6_R14_2", 4}}, scan("Bing", {3, 11})),
        soldier("cannons on 7 and 21: the line case", 5, {{5, oB}},
                {{kKill, 5}, {"P_B6_R14_1", 7}, {"P_B6_R14_2", 21}}, scan("Bing", {1, 9})),
        soldier("the cannon threat wins: no capture of the listed chariot", 6, {{6, oB}, {5, eC}},
                {{kKill, 6}, {"Can_Att4_1", 5}}, scan("Bing", {5, 7})),
        soldier("the listed soldier, the unlisted horse before it passed over", 7,
                {{7, oB}, {3, eM}, {11, eB}}, {{"Can_Att5_1", 11}},
                scan("Bing", {3, 6, 11}) + Calls{"Kill_Att_11"}),
        soldier("both listed: the first in order", 5, {{5, oB}, {1, eS}, {9, eX}},
                {{"Can_Att12_1", 9}, {"Can_Att14_1", 1}}, scan("Bing", {1, 4, 6, 9}) + Calls{"Kill_Att_1"}),
        soldier("square 0 is a target like any other", 4, {{4, oB}, {0, eM}}, {{"Can_Att9_1", 0}},
                scan("Bing", {0, 5, 8}) + Calls{"Kill_Att_0"}),
        soldier("unlisted: no forced exchange", 5, {{5, oB}, {9, eC}}, {}, scan("Bing", {1, 4, 6, 9})),
        soldier("the player's soldier: nothing", 5, {{5, oB}, {9, eC}}, {{"Com_is_red_or_back", 1}}, {}),
    });
}

}  // namespace
}  // namespace jmtest
