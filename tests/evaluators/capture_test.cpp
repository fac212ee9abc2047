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
        at("empty target", J, 9).logs(kEmptyLog),
        at("empty target, sides undecided", J, 9).with({{kSide, 0}}).logs(kEmptyLog),
        at("empty target with an enemy soldier beside", J, 9, {{10, 15}}).logs(kEmptyLog),
        at("sides undecided", J, 9, {{9, 14}}).with({{kSide, 0}}).quiet(kEmptyLog),
        at("safe cannon at once, a soldier two away does not matter", J, 9, {{9, 14}, {1, 15}})
            .records({kAtt}),
        at("safe chariot, a soldier on the last square two away", J, 9, {{9, 12}, {17, 15}})
            .draws({10}, 1)
            .records({kKillDie}),
        at("safe chariot, that soldier face down", J, 9, {{9, 12}, {17, 15, kDown}})
            .draws({10}, 1)
            .records({kAtt}),
        at("safe hidden horse, draw 8 under 9", J, 9, {{9, 13, kDown}})
            .with({{kPower, 9}})
            .draws({8}, 1)
            .records({kAtt}),
        at("safe hidden horse, draw 9", J, 9, {{9, 13, kDown}}).with({{kPower, 9}}).draws({9}, 1),
        at("safe hidden chariot, a soldier two away", J, 9, {{9, 12, kDown}, {4, 15}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kKillDie}),
        at("safe hidden general", J, 9, {{9, 9, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("safe hidden soldier", J, 9, {{9, 15, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("safe soldier: nothing, still a draw", J, 9, {{9, 15}}).with({{kPower, 9}}).draws({1}, 1),
        at("unsafe by a soldier: elephant traded", J, 9, {{9, 11}, {10, 15}})
            .with({{kPower, 9}})
            .records({kAtt}),
        at("unsafe by a soldier: horse", J, 9, {{9, 13}, {10, 15}}).records({kKillDie}),
        at("unsafe by a soldier: soldier", J, 9, {{9, 15}, {10, 15}}),
        at("unsafe: face-down target, no draw", J, 9, {{9, 13, kDown}, {10, 15}}).with({{kPower, 9}}),
        at("unsafe by the general", J, 9, {{9, 11}, {13, 9}}).records({kAtt}),
        at("an enemy elephant beside leaves it safe", J, 9, {{9, 13}, {10, 11}})
            .draws({10}, 1)
            .records({kAtt}),
        at("a face-down soldier beside leaves it safe", J, 9, {{9, 13}, {10, 15, kDown}})
            .draws({10}, 1)
            .records({kAtt}),
        at("square 0 in cover entry 7: advisor traded", J, 0, {{0, 10}})
            .with({{"P_Pao_baohu_7", 0}})
            .records({kAtt}),
        at("side 2, its own advisor on the target: a draw", J, 9, {{9, 10}})
            .with({{kSide, 2}, {kPower, 9}})
            .draws({1}, 1),
        at("side 2, unsafe by soldier 7: horse 5", J, 9, {{9, 5}, {10, 7}})
            .with({{kSide, 2}})
            .records({kKillDie}),
        at("side 2, safe hidden cannon 6", J, 9, {{9, 6, kDown}, {10, 15}})
            .with({{kSide, 2}, {kPower, 4}})
            .draws({3}, 1)
            .records({kAtt}),
    });
}

TEST_F(CaptureTest, Advisor) {
    const dc::Kind S = dc::Shi;
    run({
        at("empty target", S, 8).quiet(kEmptyLog),
        at("sides undecided", S, 8, {{8, 13}}).with({{kSide, 0}}),
        at("safe elephant, then a draw", S, 8, {{8, 11}}).draws({10}, 1).records({kAtt}),
        at("safe hidden horse, power 7, draw 6", S, 8, {{8, 13, kDown}})
            .with({{kPower, 7}})
            .draws({6}, 1)
            .records({kAtt}),
        at("safe hidden horse, power 7, draw 7", S, 8, {{8, 13, kDown}}).with({{kPower, 7}}).draws({7}, 1),
        at("safe hidden horse, power 0", S, 8, {{8, 13, kDown}}).with({{kPower, 0}}).draws({1}, 1),
        at("safe hidden advisor", S, 8, {{8, 10, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("safe enemy general: a draw only", S, 8, {{8, 9}}).draws({1}, 1),
        at("unsafe enemy general: no draw", S, 8, {{8, 9}, {4, 10}}),
        at("an enemy elephant beside leaves it safe", S, 8, {{8, 12}, {9, 11}}).draws({1}, 1).records({kAtt}),
        at("covered: advisor traded", S, 8, {{8, 10}}).with({{"P_Pao_baohu_3", 8}}).records({kAtt}),
        at("covered: chariot", S, 8, {{8, 12}}).with({{"P_Pao_baohu_3", 8}}).records({kKillDie}),
        at("covered: face-down target", S, 8, {{8, 12, kDown}}).with({{"P_Pao_baohu_3", 8}, {kPower, 9}}),
        at("Shi_Att_9: cannon at once, general two away", S, 9, {{9, 14}, {1, 9}}).records({kAtt}),
        at("Shi_Att_9: horse, general two away", S, 9, {{9, 13}, {17, 9}}).draws({10}, 1).records({kKillDie}),
        at("Shi_Att_9: horse, that general face down", S, 9, {{9, 13}, {17, 9, kDown}})
            .draws({10}, 1)
            .records({kAtt}),
        at("Shi_Att_9: horse, an advisor two away", S, 9, {{9, 13}, {17, 10}}).draws({10}, 1).records({kAtt}),
        at("Shi_Att_9: hidden soldier, general two away", S, 9, {{9, 15, kDown}, {4, 9}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kKillDie}),
        at("Shi_Att_9: hidden cannon goes through the test", S, 9, {{9, 14, kDown}, {4, 9}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kKillDie}),
        at("Shi_Att_9: unsafe, no test", S, 9, {{9, 13}, {10, 10}, {17, 9}}).records({kKillDie}),
        at("Shi_Att_9, side 2: elephant 3, general 1 two away", S, 9, {{9, 3}, {4, 1}})
            .with({{kSide, 2}})
            .draws({10}, 1)
            .records({kKillDie}),
        at("Shi_Att_9, side 2: cannon 6 at once", S, 9, {{9, 6}, {4, 1}}).with({{kSide, 2}}).records({kAtt}),
        at("Shi_Att_0: advisor at once", S, 0, {{0, 10}}).records({kAtt}),
        at("Shi_Att_0: horse, general two away", S, 0, {{0, 13}, {2, 9}}).draws({10}, 1).records({kKillDie}),
        at("Shi_Att_3: advisor, then a draw", S, 3, {{3, 10}}).draws({10}, 1).records({kAtt}),
        at("Shi_Att_3: horse, general two away", S, 3, {{3, 13}, {1, 9}}).draws({10}, 1).records({kAtt}),
    });
}

TEST_F(CaptureTest, Elephant) {
    const dc::Kind X = dc::Xiang;
    run({
        at("empty target", X, 9),
        at("safe elephant, then a draw", X, 9, {{9, 11}}).draws({10}, 1).records({kAtt}),
        at("safe hidden horse, power 7, draw 6", X, 9, {{9, 13, kDown}})
            .with({{kPower, 7}})
            .draws({6}, 1)
            .records({kAtt}),
        at("safe hidden horse, power 7, draw 7", X, 9, {{9, 13, kDown}}).with({{kPower, 7}}).draws({7}, 1),
        at("safe hidden horse, power 0", X, 9, {{9, 13, kDown}}).draws({1}, 1),
        at("safe hidden elephant", X, 9, {{9, 11, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("safe general: a draw only", X, 9, {{9, 9}}).draws({1}, 1),
        at("unsafe advisor: no draw", X, 9, {{9, 10}, {10, 11}}),
        at("unsafe cannon: both, capture first", X, 9, {{9, 14}, {10, 11}}).records({kAtt, kKillDie}),
        at("unsafe elephant", X, 9, {{9, 11}, {10, 11}}).records({kAtt}),
        at("unsafe chariot", X, 9, {{9, 12}, {10, 11}}).records({kKillDie}),
        at("unsafe soldier, 4 soldiers taken", X, 9, {{9, 15}, {10, 11}})
            .with({{"ComRed7", 4}})
            .records({kAtt, kKillDie}),
        at("unsafe soldier, 3 taken", X, 9, {{9, 15}, {10, 11}}).with({{"ComRed7", 3}}).records({kKillDie}),
        at("unsafe soldier, own general taken", X, 9, {{9, 15}, {10, 11}})
            .with({{"ComRed7", 4}, {"PlayBack1", 1}})
            .records({kKillDie}),
        at("side 2: soldier 7, the red tallies", X, 9, {{9, 7}, {10, 3}})
            .with({{kSide, 2}, {"ComBack7", 4}, {"PlayBack1", 1}})
            .records({kAtt, kKillDie}),
        at("a chariot or a hidden general beside leaves it safe", X, 9, {{9, 13}, {10, 12}, {8, 9, kDown}})
            .draws({1}, 1)
            .records({kAtt}),
        at("Xiang_Att_10: elephant at once", X, 10, {{10, 11}}).records({kAtt}),
        at("Xiang_Att_10: chariot, then a draw", X, 10, {{10, 12}}).draws({10}, 1).records({kAtt}),
        at("Xiang_Att_5: cannon at once", X, 5, {{5, 14}}).records({kAtt}),
        at("Xiang_Att_5: hidden soldier, advisor on 13", X, 5, {{5, 15, kDown}, {13, 10}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kKillDie}),
        at("Xiang_Att_5: an elephant on 13", X, 5, {{5, 15, kDown}, {13, 11}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
        at("Xiang_Att_5: the advisor face down", X, 5, {{5, 15, kDown}, {13, 10, kDown}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
        at("Xiang_Att_5: face-up chariot, general on 0", X, 5, {{5, 12}, {0, 9}})
            .draws({10}, 1)
            .records({kAtt}),
        at("Xiang_Att_9: hidden soldier, advisor two away", X, 9, {{9, 15, kDown}, {1, 10}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
    });
}

TEST_F(CaptureTest, Cannon) {
    const dc::Kind P = dc::Pao;
    run({
        at("empty target", P, 9).with({{kLevel, 1}}).quiet(kSkipLog),
        at("face-up target: no skip", P, 9, {{9, 13}}).with({{kLevel, 1}}).records({kAtt}).quiet(kSkipLog),
        at("level 4, draw 0 drops it", P, 9, {{9, 13, kDown}})
            .with({{kLevel, 4}})
            .draws({0}, 1)
            .logs(kSkipLog),
        at("level 4, draw 1 keeps it", P, 9, {{9, 13, kDown}})
            .with({{kLevel, 4}})
            .draws({1}, 1)
            .records({kAtt})
            .logs(kSkipLog),
        at("level 1, draw 7 drops it", P, 9, {{9, 13, kDown}})
            .with({{kLevel, 1}})
            .draws({7}, 1)
            .logs(kSkipLog),
        at("level 1, draw 8 keeps it", P, 9, {{9, 13, kDown}})
            .with({{kLevel, 1}})
            .draws({8}, 1)
            .records({kAtt})
            .logs(kSkipLog),
        at("level 0: the line, no draw", P, 9, {{9, 13, kDown}})
            .with({{kLevel, 0}})
            .records({kAtt})
            .logs(kSkipLog),
        at("level 5: the line, no draw", P, 9, {{9, 13, kDown}})
            .with({{kLevel, 5}})
            .records({kAtt})
            .logs(kSkipLog),
        at("Can_Run_1 holds 0: no skip", P, 9, {{9, 13, kDown}})
            .with({{kLevel, 1}, {"Can_Run_1", 0}})
            .records({kAtt})
            .quiet(kSkipLog),
        at("sides undecided: the skip still draws", P, 9, {{9, 13, kDown}})
            .with({{kSide, 0}, {kLevel, 2}})
            .draws({9}, 1)
            .logs(kSkipLog),
        at("hidden enemy cannon refused", P, 9, {{9, 14, kDown}}).with({{kLevel, 4}}).draws({5}, 1),
        at("face-up enemy cannon", P, 9, {{9, 14}}).records({kAtt}),
        at("hidden horse needs no power", P, 9, {{9, 13, kDown}})
            .with({{kLevel, 4}})
            .draws({5}, 1)
            .records({kAtt}),
        at("unsafe cannon: both, capture first", P, 9, {{9, 14}, {10, 13}}).records({kAtt, kKillDie}),
        at("unsafe advisor: both", P, 9, {{9, 10}, {10, 13}}).records({kAtt, kKillDie}),
        at("unsafe chariot", P, 9, {{9, 12}, {10, 13}}).records({kKillDie}),
        at("unsafe general", P, 9, {{9, 9}, {10, 13}}).records({kKillDie}),
        at("unsafe face-down target", P, 9, {{9, 12, kDown}, {10, 13}}).with({{kLevel, 4}}).draws({5}, 1),
        at("a cannon, a soldier, a hidden general beside: safe", P, 9,
           {{9, 12}, {10, 14}, {8, 15}, {13, 9, kDown}})
            .records({kAtt}),
        at("cover entry 10", P, 9, {{9, 12}}).with({{"P_Pao_baohu_10", 9}}).records({kKillDie}),
        at("square 0 in a cover entry", P, 0, {{0, 12}}).with({{"P_Pao_baohu_1", 0}}).records({kKillDie}),
        at("side 2: unsafe by horse 5, cannon 6", P, 9, {{9, 6}, {10, 5}})
            .with({{kSide, 2}})
            .records({kAtt, kKillDie}),
        at("Pao_Att_4: the skip without its line", P, 4, {{4, 13, kDown}})
            .with({{kLevel, 4}})
            .draws({0}, 1)
            .quiet(kSkipLog),
        at("Pao_Att_4: kept", P, 4, {{4, 13, kDown}})
            .with({{kLevel, 4}})
            .draws({1}, 1)
            .records({kAtt})
            .quiet(kSkipLog),
    });
}

TEST_F(CaptureTest, Chariot) {
    const dc::Kind C = dc::Che;
    run({
        at("empty target, a chariot beside", C, 9, {{10, 12}}),
        at("side value 3", C, 9, {{9, 12}}).with({{kSide, 3}}),
        at("safe elephant: a draw only", C, 9, {{9, 11}}).draws({1}, 1),
        at("safe own piece: a draw only", C, 9, {{9, 4}}).draws({1}, 1),
        at("safe chariot, then a draw", C, 9, {{9, 12}}).draws({10}, 1).records({kAtt}),
        at("safe hidden horse, power 9, draw 8", C, 9, {{9, 13, kDown}})
            .with({{kPower, 9}})
            .draws({8}, 1)
            .records({kAtt}),
        at("safe hidden horse, power 9, draw 9", C, 9, {{9, 13, kDown}}).with({{kPower, 9}}).draws({9}, 1),
        at("safe hidden horse, power 0", C, 9, {{9, 13, kDown}}).draws({1}, 1),
        at("safe hidden chariot", C, 9, {{9, 12, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("unsafe cannon: both, capture first", C, 9, {{9, 14}, {10, 12}}).records({kAtt, kKillDie}),
        at("unsafe chariot", C, 9, {{9, 12}, {10, 12}}).records({kAtt}),
        at("unsafe horse", C, 9, {{9, 13}, {10, 12}}).records({kKillDie}),
        at("unsafe soldier, 3 taken", C, 9, {{9, 15}, {10, 12}})
            .with({{"ComRed7", 3}})
            .records({kAtt, kKillDie}),
        at("unsafe soldier, 2 taken", C, 9, {{9, 15}, {10, 12}}).with({{"ComRed7", 2}}).records({kKillDie}),
        at("unsafe soldier, own general taken", C, 9, {{9, 15}, {10, 12}})
            .with({{"ComRed7", 3}, {"PlayBack1", 1}})
            .records({kKillDie}),
        at("side 2: soldier 7, the red tallies", C, 9, {{9, 7}, {10, 4}})
            .with({{kSide, 2}, {"ComBack7", 3}, {"PlayBack1", 1}})
            .records({kAtt, kKillDie}),
        at("unsafe hidden soldier", C, 9, {{9, 15, kDown}, {10, 12}}).with({{kPower, 9}}),
        at("hidden general, horse, cannon, soldier beside: safe", C, 9,
           {{9, 12}, {10, 9, kDown}, {8, 13}, {5, 14}, {13, 15}})
            .draws({1}, 1)
            .records({kAtt}),
        at("an advisor beside: unsafe", C, 9, {{9, 12}, {5, 10}}).records({kAtt}),
        at("cover entry 10", C, 9, {{9, 13}}).with({{"P_Pao_baohu_10", 9}}).records({kKillDie}),
    });
}

TEST_F(CaptureTest, Horse) {
    const dc::Kind M = dc::Ma;
    run({
        at("empty target, a chariot beside", M, 9, {{10, 12}}),
        at("side value 0", M, 9, {{9, 15}}).with({{kSide, 0}}),
        at("safe soldier, then a draw", M, 9, {{9, 15}}).draws({10}, 1).records({kAtt}),
        at("safe hidden soldier, power 9, draw 8", M, 9, {{9, 15, kDown}})
            .with({{kPower, 9}})
            .draws({8}, 1)
            .records({kAtt}),
        at("safe hidden cannon, power 9, draw 9", M, 9, {{9, 14, kDown}}).with({{kPower, 9}}).draws({9}, 1),
        at("safe hidden cannon, power 9, draw 1", M, 9, {{9, 14, kDown}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
        at("safe hidden cannon, power 0", M, 9, {{9, 14, kDown}}).draws({1}, 1),
        at("safe hidden horse", M, 9, {{9, 13, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("safe chariot: a draw only", M, 9, {{9, 12}}).draws({1}, 1),
        at("hidden general, cannon, soldier beside: safe", M, 9, {{9, 13}, {10, 9, kDown}, {8, 14}, {13, 15}})
            .draws({1}, 1)
            .records({kAtt}),
        at("cover entry 10: horse, no draw", M, 9, {{9, 13}}).with({{"P_Pao_baohu_10", 9}}).records({kAtt}),
        at("unsafe soldier, 2 taken", M, 9, {{9, 15}, {10, 13}})
            .with({{"ComRed7", 2}})
            .records({kAtt, kKillDie}),
        at("unsafe soldier, 1 taken", M, 9, {{9, 15}, {10, 13}}).with({{"ComRed7", 1}}).records({kKillDie}),
        at("unsafe soldier, own general taken", M, 9, {{9, 15}, {10, 13}})
            .with({{"ComRed7", 2}, {"PlayBack1", 1}})
            .records({kKillDie}),
        at("side 2: soldier 7, the red tallies", M, 9, {{9, 7}, {10, 5}})
            .with({{kSide, 2}, {"ComBack7", 3}})
            .records({kAtt, kKillDie}),
        at("unsafe hidden soldier", M, 9, {{9, 15, kDown}, {10, 13}}).with({{kPower, 9}}),
        at("unsafe cannon", M, 9, {{9, 14}, {10, 13}}).records({kAtt}),
    });
}

TEST_F(CaptureTest, Soldier) {
    const dc::Kind B = dc::Bing;
    run({
        at("empty target, an advisor beside", B, 9, {{10, 10}}),
        at("side value 3", B, 9, {{9, 9}}).with({{kSide, 3}}),
        at("general with a chariot beside: no draw", B, 9, {{9, 9}, {10, 12}}).records({kAtt}),
        at("unsafe by a soldier beside: soldier", B, 9, {{9, 15}, {13, 15}}).records({kAtt}),
        at("safe soldier, then a draw", B, 9, {{9, 15}}).draws({10}, 1).records({kAtt}),
        at("safe soldier, the player shows two soldiers: no draw", B, 9, {{9, 15}})
            .with({{"P_B7_R15_2", 13}})
            .records({kAtt}),
        at("safe hidden general, power 9, draw 8", B, 9, {{9, 9, kDown}})
            .with({{kPower, 9}, {"PlayBack7", 1}})
            .draws({8}, 1)
            .records({kAtt}),
        at("safe hidden general, power 9, draw 9", B, 9, {{9, 9, kDown}})
            .with({{kPower, 9}, {"PlayBack7", 1}})
            .draws({9}, 1),
        at("safe hidden general, power 0", B, 9, {{9, 9, kDown}}).draws({1}, 1),
        at("two own soldiers lost: no draw", B, 9, {{9, 9, kDown}}).with({{kPower, 9}, {"PlayBack7", 2}}),
        at("the player shows two soldiers: no draw", B, 9, {{9, 9, kDown}})
            .with({{kPower, 9}, {"P_B7_R15_2", 13}}),
        at("safe hidden soldier", B, 9, {{9, 15, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("safe cannon: a draw only", B, 9, {{9, 14}}).draws({1}, 1),
        at("a general, a cannon, a hidden soldier and horse beside: safe", B, 9,
           {{9, 9, kDown}, {10, 14}, {8, 15, kDown}, {13, 13, kDown}, {5, 9}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
        at("cover entry 10: soldier, no draw", B, 9, {{9, 15}}).with({{"P_Pao_baohu_10", 9}}).records({kAtt}),
        at("cover entry 10: hidden general", B, 9, {{9, 9, kDown}})
            .with({{"P_Pao_baohu_10", 9}, {kPower, 9}}),
        at("side 2: hidden general 1, the red tallies", B, 9, {{9, 1, kDown}, {10, 6}})
            .with({{kSide, 2}, {kPower, 9}, {"PlayRed7", 1}, {"PlayBack7", 5}})
            .draws({1}, 1)
            .records({kAtt}),
        at("side 2: unsafe by soldier 7", B, 9, {{9, 7}, {13, 7}}).with({{kSide, 2}}).records({kAtt}),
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
    ca->flip_rule({dc::FlipFamily::Kill, dc::Pao});
    EXPECT_EQ(lists(), before);
    EXPECT_TRUE(logged("capture evaluator: no kind 0 or square 5"));
    EXPECT_TRUE(logged("capture evaluator: no kind 2 or square 32"));
    EXPECT_TRUE(logged("escape evaluator: no kind 8 or square 3"));
    EXPECT_TRUE(logged("flip-candidate rule: none of kind 6 in its family"));
}

}  // namespace
}  // namespace evaltest
