// The capture evaluators of the seven kinds, called by their registered names: what each offers for
// the piece on the target square, safe or unsafe, and how many draws it takes.
#include "tests/evaluators/fixture.h"

namespace evaltest {
namespace {

constexpr auto kEmptyLog = "該位子為空---不考慮為攻擊目標(直接離開)";
constexpr auto kSkipLog = "************************";
constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kPower = "ATT_POWER";
constexpr auto kLevel = "P_LV_Now";
constexpr Family kAtt = Family::Att;
constexpr Family kKillDie = Family::KillDie;

class CaptureTest : public EvaluatorTest {
protected:
    void run(const std::vector<Case>& cases) { run_cases("_Att_", cases); }
};

TEST_F(CaptureTest, General) {
    const dc::Kind J = dc::Jiang;
    run({
        {"empty target", J, 9, {}, {}, {}, 0, {}, kEmptyLog},
        {"empty target, sides undecided", J, 9, {}, {{kSide, 0}}, {}, 0, {}, kEmptyLog},
        {"empty target with an enemy soldier beside", J, 9, {{10, 15}}, {}, {}, 0, {}, kEmptyLog},
        {"sides undecided", J, 9, {{9, 14}}, {{kSide, 0}}, {}, 0, {}, nullptr, kEmptyLog},
        {"safe cannon at once, a soldier two away does not matter",
         J,
         9,
         {{9, 14}, {1, 15}},
         {},
         {},
         0,
         {kAtt}},
        {"safe chariot, a soldier on the last square two away",
         J,
         9,
         {{9, 12}, {17, 15}},
         {},
         {10},
         1,
         {kKillDie}},
        {"safe chariot, that soldier face down", J, 9, {{9, 12}, {17, 15, kDown}}, {}, {10}, 1, {kAtt}},
        {"safe hidden horse, draw 8 under 9", J, 9, {{9, 13, kDown}}, {{kPower, 9}}, {8}, 1, {kAtt}},
        {"safe hidden horse, draw 9", J, 9, {{9, 13, kDown}}, {{kPower, 9}}, {9}, 1, {}},
        {"safe hidden chariot, a soldier two away",
         J,
         9,
         {{9, 12, kDown}, {4, 15}},
         {{kPower, 9}},
         {1},
         1,
         {kKillDie}},
        {"safe hidden general", J, 9, {{9, 9, kDown}}, {{kPower, 9}}, {1}, 1, {}},
        {"safe hidden soldier", J, 9, {{9, 15, kDown}}, {{kPower, 9}}, {1}, 1, {}},
        {"safe soldier: nothing, still a draw", J, 9, {{9, 15}}, {{kPower, 9}}, {1}, 1, {}},
        {"unsafe by a soldier: elephant traded", J, 9, {{9, 11}, {10, 15}}, {{kPower, 9}}, {}, 0, {kAtt}},
        {"unsafe by a soldier: horse", J, 9, {{9, 13}, {10, 15}}, {}, {}, 0, {kKillDie}},
        {"unsafe by a soldier: soldier", J, 9, {{9, 15}, {10, 15}}, {}, {}, 0, {}},
        {"unsafe: face-down target, no draw", J, 9, {{9, 13, kDown}, {10, 15}}, {{kPower, 9}}, {}, 0, {}},
        {"unsafe by the general", J, 9, {{9, 11}, {13, 9}}, {}, {}, 0, {kAtt}},
        {"an enemy elephant beside leaves it safe", J, 9, {{9, 13}, {10, 11}}, {}, {10}, 1, {kAtt}},
        {"a face-down soldier beside leaves it safe", J, 9, {{9, 13}, {10, 15, kDown}}, {}, {10}, 1, {kAtt}},
        {"square 0 in cover entry 7: advisor traded", J, 0, {{0, 10}}, {{"P_Pao_baohu_7", 0}}, {}, 0, {kAtt}},
        {"side 2, its own advisor on the target: a draw",
         J,
         9,
         {{9, 10}},
         {{kSide, 2}, {kPower, 9}},
         {1},
         1,
         {}},
        {"side 2, unsafe by soldier 7: horse 5", J, 9, {{9, 5}, {10, 7}}, {{kSide, 2}}, {}, 0, {kKillDie}},
        {"side 2, safe hidden cannon 6",
         J,
         9,
         {{9, 6, kDown}, {10, 15}},
         {{kSide, 2}, {kPower, 4}},
         {3},
         1,
         {kAtt}},
    });
}

TEST_F(CaptureTest, Advisor) {
    const dc::Kind S = dc::Shi;
    run({
        {"empty target", S, 8, {}, {}, {}, 0, {}, nullptr, kEmptyLog},
        {"sides undecided", S, 8, {{8, 13}}, {{kSide, 0}}, {}, 0, {}},
        {"safe elephant, then a draw", S, 8, {{8, 11}}, {}, {10}, 1, {kAtt}},
        {"safe hidden horse, power 7, draw 6", S, 8, {{8, 13, kDown}}, {{kPower, 7}}, {6}, 1, {kAtt}},
        {"safe hidden horse, power 7, draw 7", S, 8, {{8, 13, kDown}}, {{kPower, 7}}, {7}, 1, {}},
        {"safe hidden horse, power 0", S, 8, {{8, 13, kDown}}, {{kPower, 0}}, {1}, 1, {}},
        {"safe hidden advisor", S, 8, {{8, 10, kDown}}, {{kPower, 9}}, {1}, 1, {}},
        {"safe enemy general: a draw only", S, 8, {{8, 9}}, {}, {1}, 1, {}},
        {"unsafe enemy general: no draw", S, 8, {{8, 9}, {4, 10}}, {}, {}, 0, {}},
        {"an enemy elephant beside leaves it safe", S, 8, {{8, 12}, {9, 11}}, {}, {1}, 1, {kAtt}},
        {"covered: advisor traded", S, 8, {{8, 10}}, {{"P_Pao_baohu_3", 8}}, {}, 0, {kAtt}},
        {"covered: chariot", S, 8, {{8, 12}}, {{"P_Pao_baohu_3", 8}}, {}, 0, {kKillDie}},
        {"covered: face-down target", S, 8, {{8, 12, kDown}}, {{"P_Pao_baohu_3", 8}, {kPower, 9}}, {}, 0, {}},
        {"Shi_Att_9: cannon at once, general two away", S, 9, {{9, 14}, {1, 9}}, {}, {}, 0, {kAtt}},
        {"Shi_Att_9: horse, general two away", S, 9, {{9, 13}, {17, 9}}, {}, {10}, 1, {kKillDie}},
        {"Shi_Att_9: horse, that general face down", S, 9, {{9, 13}, {17, 9, kDown}}, {}, {10}, 1, {kAtt}},
        {"Shi_Att_9: horse, an advisor two away", S, 9, {{9, 13}, {17, 10}}, {}, {10}, 1, {kAtt}},
        {"Shi_Att_9: hidden soldier, general two away",
         S,
         9,
         {{9, 15, kDown}, {4, 9}},
         {{kPower, 9}},
         {1},
         1,
         {kKillDie}},
        {"Shi_Att_9: hidden cannon goes through the test",
         S,
         9,
         {{9, 14, kDown}, {4, 9}},
         {{kPower, 9}},
         {1},
         1,
         {kKillDie}},
        {"Shi_Att_9: unsafe, no test", S, 9, {{9, 13}, {10, 10}, {17, 9}}, {}, {}, 0, {kKillDie}},
        {"Shi_Att_9, side 2: elephant 3, general 1 two away",
         S,
         9,
         {{9, 3}, {4, 1}},
         {{kSide, 2}},
         {10},
         1,
         {kKillDie}},
        {"Shi_Att_9, side 2: cannon 6 at once", S, 9, {{9, 6}, {4, 1}}, {{kSide, 2}}, {}, 0, {kAtt}},
        {"Shi_Att_0: advisor at once", S, 0, {{0, 10}}, {}, {}, 0, {kAtt}},
        {"Shi_Att_0: horse, general two away", S, 0, {{0, 13}, {2, 9}}, {}, {10}, 1, {kKillDie}},
        {"Shi_Att_3: advisor, then a draw", S, 3, {{3, 10}}, {}, {10}, 1, {kAtt}},
        {"Shi_Att_3: horse, general two away", S, 3, {{3, 13}, {1, 9}}, {}, {10}, 1, {kAtt}},
    });
}

TEST_F(CaptureTest, Elephant) {
    const dc::Kind X = dc::Xiang;
    run({
        {"empty target", X, 9, {}, {}, {}, 0, {}},
        {"safe elephant, then a draw", X, 9, {{9, 11}}, {}, {10}, 1, {kAtt}},
        {"safe hidden horse, power 7, draw 6", X, 9, {{9, 13, kDown}}, {{kPower, 7}}, {6}, 1, {kAtt}},
        {"safe hidden horse, power 7, draw 7", X, 9, {{9, 13, kDown}}, {{kPower, 7}}, {7}, 1, {}},
        {"safe hidden horse, power 0", X, 9, {{9, 13, kDown}}, {}, {1}, 1, {}},
        {"safe hidden elephant", X, 9, {{9, 11, kDown}}, {{kPower, 9}}, {1}, 1, {}},
        {"safe general: a draw only", X, 9, {{9, 9}}, {}, {1}, 1, {}},
        {"unsafe advisor: no draw", X, 9, {{9, 10}, {10, 11}}, {}, {}, 0, {}},
        {"unsafe cannon: both, capture first", X, 9, {{9, 14}, {10, 11}}, {}, {}, 0, {kAtt, kKillDie}},
        {"unsafe elephant", X, 9, {{9, 11}, {10, 11}}, {}, {}, 0, {kAtt}},
        {"unsafe chariot", X, 9, {{9, 12}, {10, 11}}, {}, {}, 0, {kKillDie}},
        {"unsafe soldier, 4 soldiers taken",
         X,
         9,
         {{9, 15}, {10, 11}},
         {{"ComRed7", 4}},
         {},
         0,
         {kAtt, kKillDie}},
        {"unsafe soldier, 3 taken", X, 9, {{9, 15}, {10, 11}}, {{"ComRed7", 3}}, {}, 0, {kKillDie}},
        {"unsafe soldier, own general taken",
         X,
         9,
         {{9, 15}, {10, 11}},
         {{"ComRed7", 4}, {"PlayBack1", 1}},
         {},
         0,
         {kKillDie}},
        {"side 2: soldier 7, the red tallies",
         X,
         9,
         {{9, 7}, {10, 3}},
         {{kSide, 2}, {"ComBack7", 4}, {"PlayBack1", 1}},
         {},
         0,
         {kAtt, kKillDie}},
        {"a chariot or a hidden general beside leaves it safe",
         X,
         9,
         {{9, 13}, {10, 12}, {8, 9, kDown}},
         {},
         {1},
         1,
         {kAtt}},
        {"Xiang_Att_10: elephant at once", X, 10, {{10, 11}}, {}, {}, 0, {kAtt}},
        {"Xiang_Att_10: chariot, then a draw", X, 10, {{10, 12}}, {}, {10}, 1, {kAtt}},
        {"Xiang_Att_5: cannon at once", X, 5, {{5, 14}}, {}, {}, 0, {kAtt}},
        {"Xiang_Att_5: hidden soldier, advisor on 13",
         X,
         5,
         {{5, 15, kDown}, {13, 10}},
         {{kPower, 9}},
         {1},
         1,
         {kKillDie}},
        {"Xiang_Att_5: an elephant on 13", X, 5, {{5, 15, kDown}, {13, 11}}, {{kPower, 9}}, {1}, 1, {kAtt}},
        {"Xiang_Att_5: the advisor face down",
         X,
         5,
         {{5, 15, kDown}, {13, 10, kDown}},
         {{kPower, 9}},
         {1},
         1,
         {kAtt}},
        {"Xiang_Att_5: face-up chariot, general on 0", X, 5, {{5, 12}, {0, 9}}, {}, {10}, 1, {kAtt}},
        {"Xiang_Att_9: hidden soldier, advisor two away",
         X,
         9,
         {{9, 15, kDown}, {1, 10}},
         {{kPower, 9}},
         {1},
         1,
         {kAtt}},
    });
}

TEST_F(CaptureTest, Cannon) {
    const dc::Kind P = dc::Pao;
    run({
        {"empty target", P, 9, {}, {{kLevel, 1}}, {}, 0, {}, nullptr, kSkipLog},
        {"face-up target: no skip", P, 9, {{9, 13}}, {{kLevel, 1}}, {}, 0, {kAtt}, nullptr, kSkipLog},
        {"level 4, draw 0 drops it", P, 9, {{9, 13, kDown}}, {{kLevel, 4}}, {0}, 1, {}, kSkipLog},
        {"level 4, draw 1 keeps it", P, 9, {{9, 13, kDown}}, {{kLevel, 4}}, {1}, 1, {kAtt}, kSkipLog},
        {"level 1, draw 7 drops it", P, 9, {{9, 13, kDown}}, {{kLevel, 1}}, {7}, 1, {}, kSkipLog},
        {"level 1, draw 8 keeps it", P, 9, {{9, 13, kDown}}, {{kLevel, 1}}, {8}, 1, {kAtt}, kSkipLog},
        {"level 0: the line, no draw", P, 9, {{9, 13, kDown}}, {{kLevel, 0}}, {}, 0, {kAtt}, kSkipLog},
        {"level 5: the line, no draw", P, 9, {{9, 13, kDown}}, {{kLevel, 5}}, {}, 0, {kAtt}, kSkipLog},
        {"Can_Run_1 holds 0: no skip",
         P,
         9,
         {{9, 13, kDown}},
         {{kLevel, 1}, {"Can_Run_1", 0}},
         {},
         0,
         {kAtt},
         nullptr,
         kSkipLog},
        {"sides undecided: the skip still draws",
         P,
         9,
         {{9, 13, kDown}},
         {{kSide, 0}, {kLevel, 2}},
         {9},
         1,
         {},
         kSkipLog},
        {"hidden enemy cannon refused", P, 9, {{9, 14, kDown}}, {{kLevel, 4}}, {5}, 1, {}},
        {"face-up enemy cannon", P, 9, {{9, 14}}, {}, {}, 0, {kAtt}},
        {"hidden horse needs no power", P, 9, {{9, 13, kDown}}, {{kLevel, 4}}, {5}, 1, {kAtt}},
        {"unsafe cannon: both, capture first", P, 9, {{9, 14}, {10, 13}}, {}, {}, 0, {kAtt, kKillDie}},
        {"unsafe advisor: both", P, 9, {{9, 10}, {10, 13}}, {}, {}, 0, {kAtt, kKillDie}},
        {"unsafe chariot", P, 9, {{9, 12}, {10, 13}}, {}, {}, 0, {kKillDie}},
        {"unsafe general", P, 9, {{9, 9}, {10, 13}}, {}, {}, 0, {kKillDie}},
        {"unsafe face-down target", P, 9, {{9, 12, kDown}, {10, 13}}, {{kLevel, 4}}, {5}, 1, {}},
        {"a cannon, a soldier, a hidden general beside: safe",
         P,
         9,
         {{9, 12}, {10, 14}, {8, 15}, {13, 9, kDown}},
         {},
         {},
         0,
         {kAtt}},
        {"cover entry 10", P, 9, {{9, 12}}, {{"P_Pao_baohu_10", 9}}, {}, 0, {kKillDie}},
        {"square 0 in a cover entry", P, 0, {{0, 12}}, {{"P_Pao_baohu_1", 0}}, {}, 0, {kKillDie}},
        {"side 2: unsafe by horse 5, cannon 6",
         P,
         9,
         {{9, 6}, {10, 5}},
         {{kSide, 2}},
         {},
         0,
         {kAtt, kKillDie}},
        {"Pao_Att_4: the skip without its line",
         P,
         4,
         {{4, 13, kDown}},
         {{kLevel, 4}},
         {0},
         1,
         {},
         nullptr,
         kSkipLog},
        {"Pao_Att_4: kept", P, 4, {{4, 13, kDown}}, {{kLevel, 4}}, {1}, 1, {kAtt}, nullptr, kSkipLog},
    });
}

TEST_F(CaptureTest, Chariot) {
    const dc::Kind C = dc::Che;
    run({
        {"empty target, a chariot beside", C, 9, {{10, 12}}, {}, {}, 0, {}},
        {"side value 3", C, 9, {{9, 12}}, {{kSide, 3}}, {}, 0, {}},
        {"safe elephant: a draw only", C, 9, {{9, 11}}, {}, {1}, 1, {}},
        {"safe own piece: a draw only", C, 9, {{9, 4}}, {}, {1}, 1, {}},
        {"safe chariot, then a draw", C, 9, {{9, 12}}, {}, {10}, 1, {kAtt}},
        {"safe hidden horse, power 9, draw 8", C, 9, {{9, 13, kDown}}, {{kPower, 9}}, {8}, 1, {kAtt}},
        {"safe hidden horse, power 9, draw 9", C, 9, {{9, 13, kDown}}, {{kPower, 9}}, {9}, 1, {}},
        {"safe hidden horse, power 0", C, 9, {{9, 13, kDown}}, {}, {1}, 1, {}},
        {"safe hidden chariot", C, 9, {{9, 12, kDown}}, {{kPower, 9}}, {1}, 1, {}},
        {"unsafe cannon: both, capture first", C, 9, {{9, 14}, {10, 12}}, {}, {}, 0, {kAtt, kKillDie}},
        {"unsafe chariot", C, 9, {{9, 12}, {10, 12}}, {}, {}, 0, {kAtt}},
        {"unsafe horse", C, 9, {{9, 13}, {10, 12}}, {}, {}, 0, {kKillDie}},
        {"unsafe soldier, 3 taken", C, 9, {{9, 15}, {10, 12}}, {{"ComRed7", 3}}, {}, 0, {kAtt, kKillDie}},
        {"unsafe soldier, 2 taken", C, 9, {{9, 15}, {10, 12}}, {{"ComRed7", 2}}, {}, 0, {kKillDie}},
        {"unsafe soldier, own general taken",
         C,
         9,
         {{9, 15}, {10, 12}},
         {{"ComRed7", 3}, {"PlayBack1", 1}},
         {},
         0,
         {kKillDie}},
        {"side 2: soldier 7, the red tallies",
         C,
         9,
         {{9, 7}, {10, 4}},
         {{kSide, 2}, {"ComBack7", 3}, {"PlayBack1", 1}},
         {},
         0,
         {kAtt, kKillDie}},
        {"unsafe hidden soldier", C, 9, {{9, 15, kDown}, {10, 12}}, {{kPower, 9}}, {}, 0, {}},
        {"hidden general, horse, cannon, soldier beside: safe",
         C,
         9,
         {{9, 12}, {10, 9, kDown}, {8, 13}, {5, 14}, {13, 15}},
         {},
         {1},
         1,
         {kAtt}},
        {"an advisor beside: unsafe", C, 9, {{9, 12}, {5, 10}}, {}, {}, 0, {kAtt}},
        {"cover entry 10", C, 9, {{9, 13}}, {{"P_Pao_baohu_10", 9}}, {}, 0, {kKillDie}},
    });
}

TEST_F(CaptureTest, Horse) {
    const dc::Kind M = dc::Ma;
    run({
        {"empty target, a chariot beside", M, 9, {{10, 12}}, {}, {}, 0, {}},
        {"side value 0", M, 9, {{9, 15}}, {{kSide, 0}}, {}, 0, {}},
        {"safe soldier, then a draw", M, 9, {{9, 15}}, {}, {10}, 1, {kAtt}},
        {"safe hidden soldier, power 9, draw 8", M, 9, {{9, 15, kDown}}, {{kPower, 9}}, {8}, 1, {kAtt}},
        {"safe hidden cannon, power 9, draw 9", M, 9, {{9, 14, kDown}}, {{kPower, 9}}, {9}, 1, {}},
        {"safe hidden cannon, power 9, draw 1", M, 9, {{9, 14, kDown}}, {{kPower, 9}}, {1}, 1, {kAtt}},
        {"safe hidden cannon, power 0", M, 9, {{9, 14, kDown}}, {}, {1}, 1, {}},
        {"safe hidden horse", M, 9, {{9, 13, kDown}}, {{kPower, 9}}, {1}, 1, {}},
        {"safe chariot: a draw only", M, 9, {{9, 12}}, {}, {1}, 1, {}},
        {"hidden general, cannon, soldier beside: safe",
         M,
         9,
         {{9, 13}, {10, 9, kDown}, {8, 14}, {13, 15}},
         {},
         {1},
         1,
         {kAtt}},
        {"cover entry 10: horse, no draw", M, 9, {{9, 13}}, {{"P_Pao_baohu_10", 9}}, {}, 0, {kAtt}},
        {"unsafe soldier, 2 taken", M, 9, {{9, 15}, {10, 13}}, {{"ComRed7", 2}}, {}, 0, {kAtt, kKillDie}},
        {"unsafe soldier, 1 taken", M, 9, {{9, 15}, {10, 13}}, {{"ComRed7", 1}}, {}, 0, {kKillDie}},
        {"unsafe soldier, own general taken",
         M,
         9,
         {{9, 15}, {10, 13}},
         {{"ComRed7", 2}, {"PlayBack1", 1}},
         {},
         0,
         {kKillDie}},
        {"side 2: soldier 7, the red tallies",
         M,
         9,
         {{9, 7}, {10, 5}},
         {{kSide, 2}, {"ComBack7", 3}},
         {},
         0,
         {kAtt, kKillDie}},
        {"unsafe hidden soldier", M, 9, {{9, 15, kDown}, {10, 13}}, {{kPower, 9}}, {}, 0, {}},
        {"unsafe cannon", M, 9, {{9, 14}, {10, 13}}, {}, {}, 0, {kAtt}},
    });
}

TEST_F(CaptureTest, Soldier) {
    const dc::Kind B = dc::Bing;
    run({
        {"empty target, an advisor beside", B, 9, {{10, 10}}, {}, {}, 0, {}},
        {"side value 3", B, 9, {{9, 9}}, {{kSide, 3}}, {}, 0, {}},
        {"general with a chariot beside: no draw", B, 9, {{9, 9}, {10, 12}}, {}, {}, 0, {kAtt}},
        {"unsafe by a soldier beside: soldier", B, 9, {{9, 15}, {13, 15}}, {}, {}, 0, {kAtt}},
        {"safe soldier, then a draw", B, 9, {{9, 15}}, {}, {10}, 1, {kAtt}},
        {"safe soldier, the player shows two soldiers: no draw",
         B,
         9,
         {{9, 15}},
         {{"P_B7_R15_2", 13}},
         {},
         0,
         {kAtt}},
        {"safe hidden general, power 9, draw 8",
         B,
         9,
         {{9, 9, kDown}},
         {{kPower, 9}, {"PlayBack7", 1}},
         {8},
         1,
         {kAtt}},
        {"safe hidden general, power 9, draw 9",
         B,
         9,
         {{9, 9, kDown}},
         {{kPower, 9}, {"PlayBack7", 1}},
         {9},
         1,
         {}},
        {"safe hidden general, power 0", B, 9, {{9, 9, kDown}}, {}, {1}, 1, {}},
        {"two own soldiers lost: no draw", B, 9, {{9, 9, kDown}}, {{kPower, 9}, {"PlayBack7", 2}}, {}, 0, {}},
        {"the player shows two soldiers: no draw",
         B,
         9,
         {{9, 9, kDown}},
         {{kPower, 9}, {"P_B7_R15_2", 13}},
         {},
         0,
         {}},
        {"safe hidden soldier", B, 9, {{9, 15, kDown}}, {{kPower, 9}}, {1}, 1, {}},
        {"safe cannon: a draw only", B, 9, {{9, 14}}, {}, {1}, 1, {}},
        {"a general, a cannon, a hidden soldier and horse beside: safe",
         B,
         9,
         {{9, 9, kDown}, {10, 14}, {8, 15, kDown}, {13, 13, kDown}, {5, 9}},
         {{kPower, 9}},
         {1},
         1,
         {kAtt}},
        {"cover entry 10: soldier, no draw", B, 9, {{9, 15}}, {{"P_Pao_baohu_10", 9}}, {}, 0, {kAtt}},
        {"cover entry 10: hidden general",
         B,
         9,
         {{9, 9, kDown}},
         {{"P_Pao_baohu_10", 9}, {kPower, 9}},
         {},
         0,
         {}},
        {"side 2: hidden general 1, the red tallies",
         B,
         9,
         {{9, 1, kDown}, {10, 6}},
         {{kSide, 2}, {kPower, 9}, {"PlayRed7", 1}, {"PlayBack7", 5}},
         {1},
         1,
         {kAtt}},
        {"side 2: unsafe by soldier 7", B, 9, {{9, 7}, {13, 7}}, {{kSide, 2}}, {}, 0, {kAtt}},
    });
}

TEST_F(EvaluatorTest, TheCannonCapturePurgeTakesFaceDownSquaresOutOfBothCannonLists) {
    struct Case {
        const char* what;
        std::vector<int> slot1, slot2;  // the lists before
        std::vector<int> down;          // face-down squares
        std::vector<int> after1, after2;
    };
    const Case cases[] = {
        {"all free", {99, 99, 99, 99}, {99, 99, 99, 99}, {3, 5}, {99, 99, 99, 99}, {99, 99, 99, 99}},
        {"no compacting", {5, 12, 99, 99}, {99, 99, 99, 99}, {5}, {99, 12, 99, 99}, {99, 99, 99, 99}},
        {"a gap in the middle", {7, 3, 9, 99}, {99, 99, 99, 99}, {3}, {7, 99, 9, 99}, {99, 99, 99, 99}},
        {"the same square twice", {99, 99, 99, 99}, {6, 99, 6, 99}, {6}, {99, 99, 99, 99}, {99, 99, 99, 99}},
        {"square 0", {0, 1, 99, 99}, {99, 99, 99, 99}, {0}, {99, 1, 99, 99}, {99, 99, 99, 99}},
        {"both lists in one run", {4, 99, 99, 99}, {8, 2, 99, 99}, {4, 8}, {99, 99, 99, 99}, {99, 2, 99, 99}},
        {"no square", {40, -1, 99, 99}, {99, 99, 99, 99}, {}, {40, -1, 99, 99}, {99, 99, 99, 99}},
    };
    for (const Case& c : cases) {
        reset();
        for (int n : c.down) put(n, 13, kDown);
        st().set_int(key::candidate(Family::Att, 3, 1), 3);  // another slot's face-down square stays
        put(3, 13, kDown);
        for (int i = 1; i <= 4; ++i) {
            st().set_int(key::candidate(Family::Att, 1, i), c.slot1[i - 1]);
            st().set_int(key::candidate(Family::Att, 2, i), c.slot2[i - 1]);
        }
        call("ChessAttribute::CK_Run_Att_Pao");
        call("ChessAttribute::CK_Run_Att_Pao");  // a second run changes nothing
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(st().get_int(key::candidate(Family::Att, 1, i)), c.after1[i - 1])
                << c.what << " slot 1 #" << i;
            EXPECT_EQ(st().get_int(key::candidate(Family::Att, 2, i)), c.after2[i - 1])
                << c.what << " slot 2 #" << i;
        }
        EXPECT_EQ(st().get_int(key::candidate(Family::Att, 3, 1)), 3) << c.what;
    }
}

// The kind families take their kind from callers: one outside the tables is logged and does nothing.
TEST_F(CaptureTest, AKindOrSquareOutsideTheTablesIsLoggedAndIgnored) {
    const std::vector<int> before = lists();
    ca->Att(dc::NoKind, 5);
    ca->Att(dc::Shi, 32);
    ca->Run(dc::Kind(8), 3);
    ca->Flip_Rule({dc::FlipFamily::Kill, dc::Pao});
    EXPECT_EQ(lists(), before);
    EXPECT_TRUE(logged("capture evaluator: no kind 0 or square 5"));
    EXPECT_TRUE(logged("capture evaluator: no kind 2 or square 32"));
    EXPECT_TRUE(logged("escape evaluator: no kind 8 or square 3"));
    EXPECT_TRUE(logged("flip-candidate rule: none of kind 6 in its family"));
}

}  // namespace
}  // namespace evaltest
