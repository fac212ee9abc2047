// The piece decision of the general, advisor, elephant, chariot and horse on board line 1: the
// safe branch's option scan, the cannon-threat branch (line and column cases, far-side guard,
// screen, fallback targets, flips) and the adjacent-threat branch (escape scan, immediate capture,
// forced exchange), with the forced action that ends both.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kKill = "P_Pao_Kill_1";
constexpr auto kCannon1 = "P_B6_R14_1";
constexpr auto kCannon2 = "P_B6_R14_2";

TEST(SteppingKinds, SafeBranch) {
    run_cases({
        jm("advisor on 5", 5, {{5, oS}}).set({{"B2_R10_1", 5}}).expect(option("Shi", {1, 4, 6, 9})),
        jm("advisor on 4: three of each", 4, {{4, oS}}).expect(option("Shi", {0, 5, 8})),
        jm("a hidden enemy general and a face-up elephant threaten no advisor", 5,
           {{5, oS}, {1, eJ, kDown}, {9, eX}})
            .expect(option("Shi", {1, 4, 6, 9})),
        jm("an enemy advisor, chariot and cannon threaten no general", 6,
           {{6, oJ}, {2, eS}, {5, eC}, {7, eP}})
            .expect(option("Jiang", {2, 5, 7, 10})),
        jm("a hidden enemy soldier threatens no general", 5, {{5, oJ}, {9, eB, kDown}})
            .expect(option("Jiang", {1, 4, 6, 9})),
        jm("hidden enemy generals around the elephant", 4,
           {{4, oX}, {0, eJ, kDown}, {5, eJ, kDown}, {8, eJ, kDown}})
            .expect(option("Xiang", {0, 5, 8})),
        jm("an enemy cannon threatens no chariot", 5, {{5, oC}, {9, eP}}).expect(option("Che", {1, 4, 6, 9})),
        jm("horse on 4: captures, then moves", 4, {{4, oM}}).expect(option("Ma", {0, 5, 8})),
        jm("horse on 7: capture and move of each neighbour", 7, {{7, oM}, {11, eP}})
            .expect(pairs("Ma", {3, 6, 11})),
        jm("horse on 5, a hidden enemy general beside", 5, {{5, oM}, {1, eJ, kDown}})
            .expect({"Ma_Att_1", "Ma_Move_1", "Ma_Att_4", "Ma_Move_4", "Ma_Att_6", "Ma_Move_6", "Ma_Att_9",
                     "Ma_Move_9"}),
    });
}

TEST(SteppingKinds, CannonThreatBranch) {
    run_cases({
        jm("line case, first slot: the hidden own horse on the screen is turned over", 5,
           {{5, oS}, {6, oM, kDown}})
            .set({{kKill, 5}, {kCannon1, 7}, {"B2_R10_1", 5}})
            .expect(scan("Shi", {1, 9}) + forced(3))
            .on_att(6),
        jm("second slot: no flip, on the screen nor on fallback 1; a face-up enemy on fallback 4", 5,
           {{5, oS}, {6, oM, kDown}, {1, oC, kDown}, {4, eB}})
            .set({{"P_Pao_Kill_4", 5}, {kCannon1, 7}, {"B2_R10_2", 5}})
            .expect(scan("Shi", {1, 9}) + forced(4))
            .on_att(4),
        jm("an own advisor on the far side: no scan, no screen; fallback 1 still", 5,
           {{5, oS}, {4, oS}, {6, eM}, {1, eC}})
            .set({{kKill, 5}, {kCannon2, 7}, {"B2_R10_1", 5}})
            .expect(forced(3))
            .on_att(1),
        jm("guarded, nothing on the fallback targets: no action at all", 5, {{5, oS}, {4, oS}, {6, eM}})
            .set({{kKill, 5}, {kCannon1, 7}, {"B2_R10_1", 5}}),
        jm("an own chariot does not guard the advisor", 5, {{5, oS}, {4, oC}, {6, eM}})
            .set({{kKill, 5}, {kCannon1, 7}, {"B2_R10_1", 5}})
            .expect(scan("Shi", {1, 9}) + forced(3))
            .on_att(6),
        jm("it guards the general: fallback 1 empty, 4 its own", 5, {{5, oJ}, {4, oC}, {6, eM}})
            .set({{kKill, 5}, {kCannon1, 7}}),
        jm("a hidden own cannon or soldier is no flip, a hidden enemy no target", 5,
           {{5, oX}, {6, oP, kDown}, {1, eC, kDown}, {4, oB, kDown}})
            .set({{kKill, 5}, {kCannon1, 7}, {"B3_R11_1", 5}})
            .expect(scan("Xiang", {1, 9})),
        jm("square 4, cannon on 6: across 0 and 8, screen 5, fallback 0", 4, {{4, oX}, {0, eB}})
            .set({{kKill, 4}, {kCannon2, 6}, {"B3_R11_1", 4}})
            .expect(scan("Xiang", {0, 8}) + forced(5))
            .on_att(0),
        jm("square 7, cannon on 4: a general on the screen is out of range, fallback 3", 7,
           {{7, oC}, {6, eJ}, {3, eM}})
            .set({{kKill, 7}, {kCannon1, 4}, {"B4_R12_1", 7}})
            .expect(scan("Che", {3, 11}) + forced(8))
            .on_att(3),
        jm("square 4, line case: no guard on the side edge", 4, {{4, oM}, {0, oJ}, {5, eB}})
            .set({{kKill, 4}, {kCannon1, 7}, {"B5_R13_1", 4}})
            .expect(scan("Ma", {0, 8}) + forced(10))
            .on_att(5),
        jm("column case on 4, an own soldier on 0 does not guard: along 5, screen 8", 4,
           {{4, oC}, {0, oB}, {8, eB}})
            .set({{kKill, 4}, {"B4_R12_1", 4}})
            .expect(scan("Che", {5}) + forced(8))
            .on_att(8),
        jm("column case on 4, an own cannon on 0 guards and is the only fallback", 4,
           {{4, oC}, {0, oP}, {8, eB}})
            .set({{kKill, 4}, {"B4_R12_1", 4}}),
        jm("column case on 5, the general: along 4 and 6, screen 9, logged with its target", 5,
           {{5, oJ}, {9, eM}})
            .set({{kKill, 5}})
            .expect(scan("Jiang", {4, 6}) + forced(7, "ComOnAtt=9"))
            .on_att(9),
        jm("column case on 6 (a cannon on 18), first slot: the hidden own horse on 10 is turned over", 6,
           {{6, oC}, {10, oM, kDown}})
            .set({{kKill, 6}, {kCannon1, 18}, {"B4_R12_1", 6}})
            .expect(scan("Che", {5, 7}) + forced(8))
            .on_att(10),
        jm("the same, second slot: the scan alone", 6, {{6, oC}, {10, oM, kDown}})
            .set({{kKill, 6}, {kCannon1, 18}, {"B4_R12_2", 6}})
            .expect(scan("Che", {5, 7})),
        jm("cannons on 17 and 7: the line case, so 9 is no target", 5, {{5, oM}, {9, eB}})
            .set({{kKill, 5}, {kCannon1, 17}, {kCannon2, 7}, {"B5_R13_1", 5}})
            .expect(scan("Ma", {1, 9})),
        jm("the cannon threat wins over an adjacent one: no capture of the listed neighbour", 5,
           {{5, oS}, {6, eS}})
            .set({{kKill, 5}, {"Can_Att2_1", 6}, {"B2_R10_1", 5}})
            .expect(scan("Shi", {4, 6})),
        jm("a threatening advisor on the screen is out of the chariot's range; fallback 7", 6,
           {{6, oC}, {5, eS}, {7, eP}})
            .set({{kKill, 6}, {kCannon1, 4}, {"B4_R12_1", 6}})
            .expect(scan("Che", {2, 10}) + forced(8))
            .on_att(7),
        jm("an own soldier on the far side does not guard the general", 6, {{6, oJ}, {7, oB}, {5, eC}})
            .set({{kKill, 6}, {kCannon1, 4}})
            .expect(scan("Jiang", {2, 10}) + forced(7))
            .on_att(5),
        jm("in both slots: the first slot takes the flip", 5, {{5, oM}, {6, oX, kDown}})
            .set({{kKill, 5}, {kCannon1, 7}, {"B5_R13_1", 5}, {"B5_R13_2", 5}})
            .expect(scan("Ma", {1, 9}) + forced(10))
            .on_att(6),
        jm("a piece in neither slot: the scan, no action", 5, {{5, oS}, {9, eM}})
            .set({{kKill, 5}})
            .expect(scan("Shi", {4, 6})),
    });
}

TEST(SteppingKinds, AdjacentThreatBranch) {
    run_cases({
        jm("the threatening neighbour first in order is taken, whichever list names it", 5,
           {{5, oC}, {4, eX}, {9, eC}})
            .set({{"B4_R12_1", 5}, {"Can_Att3_1", 9}, {"Can_Att12_1", 4}})
            .expect(scan("Che", {1, 4, 6, 9}) + Calls{"Kill_Att_4"}),
        jm("listed but face down or no threat: not taken; the exchange takes the first in range", 5,
           {{5, oS}, {4, eJ, kDown}, {6, eX}, {9, eS}})
            .set({{"B2_R10_1", 5}, {"Can_Att_1", 4}, {"Can_Att2_1", 6}})
            .expect(scan("Shi", {1, 4, 6, 9}) + forced(3))
            .on_att(6),
        jm("slot 1's list counts like the others", 5, {{5, oS}, {9, eJ}})
            .set({{"Can_Att_1", 9}})
            .expect(scan("Shi", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}),
        jm("a capture the escape scan records is read after it", 5, {{5, oC}, {9, eC}})
            .set({{"B4_R12_1", 5}})
            .expect(scan("Che", {1, 4, 6, 9}) + Calls{"Kill_Att_9"})
            .effect({"RunKill_RC_Che_9", "Can_Att8_1", 9}),
        jm("an escape the scan records blocks the exchange", 5, {{5, oS}, {9, eS}})
            .set({{"B2_R10_1", 5}})
            .expect(scan("Shi", {1, 4, 6, 9}))
            .effect({"RunKill_RC_Shi_1", "Can_Run3_1", 1}),
        jm("a capture entry of square 0 blocks it too", 4, {{4, oS}, {5, eS}})
            .set({{"B2_R10_1", 4}, {"Can_Att3_1", 0}})
            .expect(scan("Shi", {0, 5, 8})),
        jm("the advisor never targets the enemy general", 6, {{6, oS}, {2, eJ}, {5, eB}, {10, eS}})
            .set({{"B2_R10_1", 6}})
            .expect(scan("Shi", {2, 5, 7, 10}) + forced(3))
            .on_att(5),
        jm("the general takes a listed soldier at once", 5, {{5, oJ}, {9, eB}, {4, eM}})
            .set({{"Can_Att12_1", 9}})
            .expect(scan("Jiang", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}),
        jm("unlisted: the exchange goes to the horse, never the soldier, logged with its target", 5,
           {{5, oJ}, {9, eB}, {4, eM}})
            .expect(scan("Jiang", {1, 4, 6, 9}) + forced(7, "ComOnAtt=4"))
            .on_att(4),
        jm("general on 6: the threatening general is a target", 6, {{6, oJ}, {2, eJ}, {10, eB}})
            .expect(scan("Jiang", {2, 5, 7, 10}) + forced(7))
            .on_att(2),
        jm("general on 6 with the soldier listed: taken at once", 6, {{6, oJ}, {2, eJ}, {10, eB}})
            .set({{"Can_Att9_1", 10}})
            .expect(scan("Jiang", {2, 5, 7, 10}) + Calls{"Kill_Att_10"}),
        jm("a capture of its own blocks the general's exchange", 6, {{6, oJ}, {2, eJ}})
            .set({{"Can_Att7_1", 5}})
            .expect(scan("Jiang", {2, 5, 7, 10})),
        jm("first slot: the horse, never the chariot", 5, {{5, oM}, {4, eM}, {9, eC}})
            .set({{"B5_R13_1", 5}})
            .expect(scan("Ma", {1, 4, 6, 9}) + forced(10))
            .on_att(4),
        jm("second slot", 5, {{5, oM}, {4, eM}, {9, eC}})
            .set({{"B5_R13_2", 5}})
            .expect(scan("Ma", {1, 4, 6, 9}) + forced(11))
            .on_att(4),
        jm("the elephant takes the listed 9, the unlisted advisor on 1 passed over", 5,
           {{5, oX}, {1, eS}, {9, eX}})
            .set({{"B3_R11_1", 5}, {"Can_Att5_1", 9}})
            .expect(scan("Xiang", {1, 4, 6, 9}) + Calls{"Kill_Att_9"}),
        jm("an advisor threatens, the exchange takes the horse on 10", 6, {{6, oX}, {5, eS}, {10, eM}})
            .set({{"B3_R11_1", 6}})
            .expect(scan("Xiang", {2, 5, 7, 10}) + forced(5))
            .on_att(10),
        jm("the same with a general on 10: nothing in range", 6, {{6, oX}, {5, eS}, {10, eJ}})
            .set({{"B3_R11_1", 6}})
            .expect(scan("Xiang", {2, 5, 7, 10})),
        jm("in neither slot: the scan, then nothing", 5, {{5, oX}, {9, eJ}})
            .expect(scan("Xiang", {1, 4, 6, 9})),
        jm("in both slots: the first slot acts", 5, {{5, oC}, {9, eC}})
            .set({{"B4_R12_1", 5}, {"B4_R12_2", 5}})
            .expect(scan("Che", {1, 4, 6, 9}) + forced(8))
            .on_att(9),
    });
}

TEST(SteppingKinds, ForcedActionAfterAnEarlierAction) {
    run_cases({
        jm("cannon-threat action: no write, no log, no click", 5, {{5, oS}, {6, oM, kDown}})
            .set({{kKill, 5}, {kCannon1, 7}, {"B2_R10_1", 5}})
            .expect(scan("Shi", {1, 9}))
            .after_an_action(),
        jm("forced exchange: the same", 5, {{5, oJ}, {9, eB}, {4, eM}})
            .expect(scan("Jiang", {1, 4, 6, 9}))
            .after_an_action(),
        jm("the immediate capture is still called: it refuses by itself", 5, {{5, oS}, {9, eJ}})
            .set({{"Can_Att_1", 9}})
            .expect(scan("Shi", {1, 4, 6, 9}) + Calls{"Kill_Att_9"})
            .after_an_action(),
    });
}

}  // namespace
}  // namespace jmtest
