// The capture evaluators of the seven kinds, called by their registered names: what each offers for
// the piece on the target square, safe or unsafe, and how many draws it takes.
#include "ai/actions/flip_rules.h"
#include "tests/evaluators/fixture.h"

namespace evaltest {
namespace {

// Pins the capture decision with a table of positions: a row places pieces and store values,
// scripts the random draws, runs one evaluator for one kind and square, and compares the offers,
// the number of draws and the log. Two smaller tests follow. One covers the purge that takes
// face-down squares out of the two cannon capture lists, and the other covers the guards against a
// kind or square that has no table entry. The tests share the fixture's store and board, so a
// change in how evaluators write candidates shows up in all three.
constexpr auto kEmptyLog = "該位子為空---不考慮為攻擊目標(直接離開)";
// Marks that the cannon evaluator has entered its early skip for a face-down target. The rows fix
// the order of its tests: an empty or face-up target does not reach the skip, nor does any target
// while Can_Run_1 holds a square, 0 included. The skip comes before the side check, so with sides
// undecided the line is still logged and a draw is still used up. Pao_Att_4 skips by the same
// draws but logs nothing, which is why its two rows expect quiet.
constexpr auto kSkipLog = "************************";
// Store key that sets how often the cannon drops a face-down target. At level 4 a draw of 0 drops
// it and 1 keeps it; at level 1 a draw of 7 still drops it and 8 keeps it. Levels 0 and 5 log the
// line but take no draw and go on to the normal judgement.
constexpr auto kLevel = "P_LV_Now";
// Expected for a safe target the mover can take, and also for an even trade: an unsafe elephant is
// recorded here for an elephant, an unsafe chariot for a chariot. A safe face-down target is
// offered only when the draw is below kPower, so with power 7 a draw of 6 records and 7 does not.
// The cannon needs no power for this. A face-down piece of the mover's own kind gives no offer in
// any of the seven kinds' rows.
constexpr Family kAtt = Family::Att;
// Expected when the capture can be answered and the trade is poor. For the general on 9, a face-up
// soldier on 17 is two steps off, so the chariot counts as safe and a draw is taken, yet the offer
// lands here; turn that soldier face down and it goes to kAtt. Where a row lists both families,
// the order is part of the expectation: capture first, then this one.
constexpr Family kKillDie = Family::KillDie;

// Fixture for the table. The evaluators are reached through names built from kind and square, such
// as Shi_Att_9, because some squares have rules of their own. A row's target square therefore
// picks the code under test as well as the position, and moving a row to another square can change
// its expected result.
class CaptureTest : public EvaluatorTest {
protected:
    // The infix joins the kind's name and the square number, so a row for dc::Xiang and 5 runs
    // Xiang_Att_5.
    void run(const std::vector<Case>& cases) { run_cases("_Att_", cases); }
};

// A row without records expects no offer at all, and one without draws expects the random source
// to stay untouched. The draw count is checked even where nothing is offered: a safe soldier gives
// the general no candidate but still costs one draw. Dropping or adding such a draw would shift
// the later random choices of the same turn. An unsafe target takes no draw, apart from the one
// the cannon's skip may use. Labels such as "empty target" recur under several kinds, so a failure
// has to be read together with its kind.
TEST_F(CaptureTest, OffersAndDrawsOfEveryKind) {
    // An unsafe soldier is worth a capture offer only late in the game, and the limit depends on
    // the mover: 4 soldiers taken for the elephant, 3 for the chariot, 2 for the horse, and in
    // each case the mover's own general must not be lost. With 3 taken the elephant records only
    // kKillDie, while the chariot records both. For side 2 the tallies switch to the other
    // colour's keys, so some side 2 rows also set PlayBack1 or PlayBack7 to values that would
    // change the result if the wrong colour were read.
    run({
        // The general.
        at("empty target", dc::Jiang, 9).logs(kEmptyLog),
        at("empty target, sides undecided", dc::Jiang, 9).with({{kComSide, 0}}).logs(kEmptyLog),
        at("empty target with an enemy soldier beside", dc::Jiang, 9, {{10, kEnemy.soldier}}).logs(kEmptyLog),
        at("sides undecided", dc::Jiang, 9, {{9, kEnemy.cannon}}).with({{kComSide, 0}}).quiet(kEmptyLog),
        at("safe cannon at once, a soldier two away does not matter", dc::Jiang, 9,
           {{9, kEnemy.cannon}, {1, kEnemy.soldier}})
            .records({kAtt}),
        at("safe chariot, a soldier on the last square two away", dc::Jiang, 9,
           {{9, kEnemy.chariot}, {17, kEnemy.soldier}})
            .draws({10}, 1)
            .records({kKillDie}),
        at("safe chariot, that soldier face down", dc::Jiang, 9,
           {{9, kEnemy.chariot}, {17, kEnemy.soldier, kDown}})
            .draws({10}, 1)
            .records({kAtt}),
        at("safe hidden horse, draw 8 under 9", dc::Jiang, 9, {{9, kEnemy.horse, kDown}})
            .with({{kPower, 9}})
            .draws({8}, 1)
            .records({kAtt}),
        at("safe hidden horse, draw 9", dc::Jiang, 9, {{9, kEnemy.horse, kDown}})
            .with({{kPower, 9}})
            .draws({9}, 1),
        at("safe hidden chariot, a soldier two away", dc::Jiang, 9,
           {{9, kEnemy.chariot, kDown}, {4, kEnemy.soldier}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kKillDie}),
        at("safe hidden general", dc::Jiang, 9, {{9, kEnemy.general, kDown}})
            .with({{kPower, 9}})
            .draws({1}, 1),
        at("safe hidden soldier", dc::Jiang, 9, {{9, kEnemy.soldier, kDown}})
            .with({{kPower, 9}})
            .draws({1}, 1),
        at("safe soldier: nothing, still a draw", dc::Jiang, 9, {{9, kEnemy.soldier}})
            .with({{kPower, 9}})
            .draws({1}, 1),
        at("unsafe by a soldier: elephant traded", dc::Jiang, 9, {{9, kEnemy.elephant}, {10, kEnemy.soldier}})
            .with({{kPower, 9}})
            .records({kAtt}),
        at("unsafe by a soldier: horse", dc::Jiang, 9, {{9, kEnemy.horse}, {10, kEnemy.soldier}})
            .records({kKillDie}),
        at("unsafe by a soldier: soldier", dc::Jiang, 9, {{9, kEnemy.soldier}, {10, kEnemy.soldier}}),
        at("unsafe: face-down target, no draw", dc::Jiang, 9,
           {{9, kEnemy.horse, kDown}, {10, kEnemy.soldier}})
            .with({{kPower, 9}}),
        at("unsafe by the general", dc::Jiang, 9, {{9, kEnemy.elephant}, {13, kEnemy.general}})
            .records({kAtt}),
        at("an enemy elephant beside leaves it safe", dc::Jiang, 9,
           {{9, kEnemy.horse}, {10, kEnemy.elephant}})
            .draws({10}, 1)
            .records({kAtt}),
        at("a face-down soldier beside leaves it safe", dc::Jiang, 9,
           {{9, kEnemy.horse}, {10, kEnemy.soldier, kDown}})
            .draws({10}, 1)
            .records({kAtt}),
        at("square 0 in cover entry 7: advisor traded", dc::Jiang, 0, {{0, kEnemy.advisor}})
            .with({{"P_Pao_baohu_7", 0}})
            .records({kAtt}),
        at("side 2, its own advisor on the target: a draw", dc::Jiang, 9, {{9, kRed.advisor}})
            .with({{kComSide, 2}, {kPower, 9}})
            .draws({1}, 1),
        at("side 2, unsafe by soldier 7: horse 5", dc::Jiang, 9, {{9, kBlack.horse}, {10, kBlack.soldier}})
            .with({{kComSide, 2}})
            .records({kKillDie}),
        at("side 2, safe hidden cannon 6", dc::Jiang, 9, {{9, kBlack.cannon, kDown}, {10, kRed.soldier}})
            .with({{kComSide, 2}, {kPower, 4}})
            .draws({3}, 1)
            .records({kAtt}),

        // The advisor.
        at("empty target", dc::Shi, 8).quiet(kEmptyLog),
        at("sides undecided", dc::Shi, 8, {{8, kEnemy.horse}}).with({{kComSide, 0}}),
        at("safe elephant, then a draw", dc::Shi, 8, {{8, kEnemy.elephant}}).draws({10}, 1).records({kAtt}),
        at("safe hidden horse, power 7, draw 6", dc::Shi, 8, {{8, kEnemy.horse, kDown}})
            .with({{kPower, 7}})
            .draws({6}, 1)
            .records({kAtt}),
        at("safe hidden horse, power 7, draw 7", dc::Shi, 8, {{8, kEnemy.horse, kDown}})
            .with({{kPower, 7}})
            .draws({7}, 1),
        at("safe hidden horse, power 0", dc::Shi, 8, {{8, kEnemy.horse, kDown}})
            .with({{kPower, 0}})
            .draws({1}, 1),
        at("safe hidden advisor", dc::Shi, 8, {{8, kEnemy.advisor, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("safe enemy general: a draw only", dc::Shi, 8, {{8, kEnemy.general}}).draws({1}, 1),
        at("unsafe enemy general: no draw", dc::Shi, 8, {{8, kEnemy.general}, {4, kEnemy.advisor}}),
        at("an enemy elephant beside leaves it safe", dc::Shi, 8, {{8, kEnemy.chariot}, {9, kEnemy.elephant}})
            .draws({1}, 1)
            .records({kAtt}),
        at("covered: advisor traded", dc::Shi, 8, {{8, kEnemy.advisor}})
            .with({{"P_Pao_baohu_3", 8}})
            .records({kAtt}),
        at("covered: chariot", dc::Shi, 8, {{8, kEnemy.chariot}})
            .with({{"P_Pao_baohu_3", 8}})
            .records({kKillDie}),
        at("covered: face-down target", dc::Shi, 8, {{8, kEnemy.chariot, kDown}})
            .with({{"P_Pao_baohu_3", 8}, {kPower, 9}}),
        at("Shi_Att_9: cannon at once, general two away", dc::Shi, 9,
           {{9, kEnemy.cannon}, {1, kEnemy.general}})
            .records({kAtt}),
        at("Shi_Att_9: horse, general two away", dc::Shi, 9, {{9, kEnemy.horse}, {17, kEnemy.general}})
            .draws({10}, 1)
            .records({kKillDie}),
        at("Shi_Att_9: horse, that general face down", dc::Shi, 9,
           {{9, kEnemy.horse}, {17, kEnemy.general, kDown}})
            .draws({10}, 1)
            .records({kAtt}),
        at("Shi_Att_9: horse, an advisor two away", dc::Shi, 9, {{9, kEnemy.horse}, {17, kEnemy.advisor}})
            .draws({10}, 1)
            .records({kAtt}),
        at("Shi_Att_9: hidden soldier, general two away", dc::Shi, 9,
           {{9, kEnemy.soldier, kDown}, {4, kEnemy.general}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kKillDie}),
        at("Shi_Att_9: hidden cannon goes through the test", dc::Shi, 9,
           {{9, kEnemy.cannon, kDown}, {4, kEnemy.general}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kKillDie}),
        at("Shi_Att_9: unsafe, no test", dc::Shi, 9,
           {{9, kEnemy.horse}, {10, kEnemy.advisor}, {17, kEnemy.general}})
            .records({kKillDie}),
        at("Shi_Att_9, side 2: elephant 3, general 1 two away", dc::Shi, 9,
           {{9, kBlack.elephant}, {4, kBlack.general}})
            .with({{kComSide, 2}})
            .draws({10}, 1)
            .records({kKillDie}),
        at("Shi_Att_9, side 2: cannon 6 at once", dc::Shi, 9, {{9, kBlack.cannon}, {4, kBlack.general}})
            .with({{kComSide, 2}})
            .records({kAtt}),
        at("Shi_Att_0: advisor at once", dc::Shi, 0, {{0, kEnemy.advisor}}).records({kAtt}),
        at("Shi_Att_0: horse, general two away", dc::Shi, 0, {{0, kEnemy.horse}, {2, kEnemy.general}})
            .draws({10}, 1)
            .records({kKillDie}),
        at("Shi_Att_3: advisor, then a draw", dc::Shi, 3, {{3, kEnemy.advisor}})
            .draws({10}, 1)
            .records({kAtt}),
        at("Shi_Att_3: horse, general two away", dc::Shi, 3, {{3, kEnemy.horse}, {1, kEnemy.general}})
            .draws({10}, 1)
            .records({kAtt}),

        // The elephant.
        at("empty target", dc::Xiang, 9),
        at("safe elephant, then a draw", dc::Xiang, 9, {{9, kEnemy.elephant}}).draws({10}, 1).records({kAtt}),
        at("safe hidden horse, power 7, draw 6", dc::Xiang, 9, {{9, kEnemy.horse, kDown}})
            .with({{kPower, 7}})
            .draws({6}, 1)
            .records({kAtt}),
        at("safe hidden horse, power 7, draw 7", dc::Xiang, 9, {{9, kEnemy.horse, kDown}})
            .with({{kPower, 7}})
            .draws({7}, 1),
        at("safe hidden horse, power 0", dc::Xiang, 9, {{9, kEnemy.horse, kDown}}).draws({1}, 1),
        at("safe hidden elephant", dc::Xiang, 9, {{9, kEnemy.elephant, kDown}})
            .with({{kPower, 9}})
            .draws({1}, 1),
        at("safe general: a draw only", dc::Xiang, 9, {{9, kEnemy.general}}).draws({1}, 1),
        at("unsafe advisor: no draw", dc::Xiang, 9, {{9, kEnemy.advisor}, {10, kEnemy.elephant}}),
        at("unsafe cannon: both, capture first", dc::Xiang, 9, {{9, kEnemy.cannon}, {10, kEnemy.elephant}})
            .records({kAtt, kKillDie}),
        at("unsafe elephant", dc::Xiang, 9, {{9, kEnemy.elephant}, {10, kEnemy.elephant}}).records({kAtt}),
        at("unsafe chariot", dc::Xiang, 9, {{9, kEnemy.chariot}, {10, kEnemy.elephant}}).records({kKillDie}),
        at("unsafe soldier, 4 soldiers taken", dc::Xiang, 9, {{9, kEnemy.soldier}, {10, kEnemy.elephant}})
            .with({{"ComRed7", 4}})
            .records({kAtt, kKillDie}),
        at("unsafe soldier, 3 taken", dc::Xiang, 9, {{9, kEnemy.soldier}, {10, kEnemy.elephant}})
            .with({{"ComRed7", 3}})
            .records({kKillDie}),
        at("unsafe soldier, own general taken", dc::Xiang, 9, {{9, kEnemy.soldier}, {10, kEnemy.elephant}})
            .with({{"ComRed7", 4}, {"PlayBack1", 1}})
            .records({kKillDie}),
        at("side 2: soldier 7, the red tallies", dc::Xiang, 9, {{9, kBlack.soldier}, {10, kBlack.elephant}})
            .with({{kComSide, 2}, {"ComBack7", 4}, {"PlayBack1", 1}})
            .records({kAtt, kKillDie}),
        at("a chariot or a hidden general beside leaves it safe", dc::Xiang, 9,
           {{9, kEnemy.horse}, {10, kEnemy.chariot}, {8, kEnemy.general, kDown}})
            .draws({1}, 1)
            .records({kAtt}),
        at("Xiang_Att_10: elephant at once", dc::Xiang, 10, {{10, kEnemy.elephant}}).records({kAtt}),
        at("Xiang_Att_10: chariot, then a draw", dc::Xiang, 10, {{10, kEnemy.chariot}})
            .draws({10}, 1)
            .records({kAtt}),
        at("Xiang_Att_5: cannon at once", dc::Xiang, 5, {{5, kEnemy.cannon}}).records({kAtt}),
        at("Xiang_Att_5: hidden soldier, advisor on 13", dc::Xiang, 5,
           {{5, kEnemy.soldier, kDown}, {13, kEnemy.advisor}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kKillDie}),
        at("Xiang_Att_5: an elephant on 13", dc::Xiang, 5,
           {{5, kEnemy.soldier, kDown}, {13, kEnemy.elephant}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
        at("Xiang_Att_5: the advisor face down", dc::Xiang, 5,
           {{5, kEnemy.soldier, kDown}, {13, kEnemy.advisor, kDown}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
        at("Xiang_Att_5: face-up chariot, general on 0", dc::Xiang, 5,
           {{5, kEnemy.chariot}, {0, kEnemy.general}})
            .draws({10}, 1)
            .records({kAtt}),
        at("Xiang_Att_9: hidden soldier, advisor two away", dc::Xiang, 9,
           {{9, kEnemy.soldier, kDown}, {1, kEnemy.advisor}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),

        // The cannon.
        at("empty target", dc::Pao, 9).with({{kLevel, 1}}).quiet(kSkipLog),
        at("face-up target: no skip", dc::Pao, 9, {{9, kEnemy.horse}})
            .with({{kLevel, 1}})
            .records({kAtt})
            .quiet(kSkipLog),
        at("level 4, draw 0 drops it", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kLevel, 4}})
            .draws({0}, 1)
            .logs(kSkipLog),
        at("level 4, draw 1 keeps it", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kLevel, 4}})
            .draws({1}, 1)
            .records({kAtt})
            .logs(kSkipLog),
        at("level 1, draw 7 drops it", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kLevel, 1}})
            .draws({7}, 1)
            .logs(kSkipLog),
        at("level 1, draw 8 keeps it", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kLevel, 1}})
            .draws({8}, 1)
            .records({kAtt})
            .logs(kSkipLog),
        at("level 0: the line, no draw", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kLevel, 0}})
            .records({kAtt})
            .logs(kSkipLog),
        at("level 5: the line, no draw", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kLevel, 5}})
            .records({kAtt})
            .logs(kSkipLog),
        at("Can_Run_1 holds 0: no skip", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kLevel, 1}, {"Can_Run_1", 0}})
            .records({kAtt})
            .quiet(kSkipLog),
        at("sides undecided: the skip still draws", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kComSide, 0}, {kLevel, 2}})
            .draws({9}, 1)
            .logs(kSkipLog),
        at("hidden enemy cannon refused", dc::Pao, 9, {{9, kEnemy.cannon, kDown}})
            .with({{kLevel, 4}})
            .draws({5}, 1),
        at("face-up enemy cannon", dc::Pao, 9, {{9, kEnemy.cannon}}).records({kAtt}),
        at("hidden horse needs no power", dc::Pao, 9, {{9, kEnemy.horse, kDown}})
            .with({{kLevel, 4}})
            .draws({5}, 1)
            .records({kAtt}),
        at("unsafe cannon: both, capture first", dc::Pao, 9, {{9, kEnemy.cannon}, {10, kEnemy.horse}})
            .records({kAtt, kKillDie}),
        at("unsafe advisor: both", dc::Pao, 9, {{9, kEnemy.advisor}, {10, kEnemy.horse}})
            .records({kAtt, kKillDie}),
        at("unsafe chariot", dc::Pao, 9, {{9, kEnemy.chariot}, {10, kEnemy.horse}}).records({kKillDie}),
        at("unsafe general", dc::Pao, 9, {{9, kEnemy.general}, {10, kEnemy.horse}}).records({kKillDie}),
        at("unsafe face-down target", dc::Pao, 9, {{9, kEnemy.chariot, kDown}, {10, kEnemy.horse}})
            .with({{kLevel, 4}})
            .draws({5}, 1),
        at("a cannon, a soldier, a hidden general beside: safe", dc::Pao, 9,
           {{9, kEnemy.chariot}, {10, kEnemy.cannon}, {8, kEnemy.soldier}, {13, kEnemy.general, kDown}})
            .records({kAtt}),
        at("cover entry 10", dc::Pao, 9, {{9, kEnemy.chariot}})
            .with({{"P_Pao_baohu_10", 9}})
            .records({kKillDie}),
        at("square 0 in a cover entry", dc::Pao, 0, {{0, kEnemy.chariot}})
            .with({{"P_Pao_baohu_1", 0}})
            .records({kKillDie}),
        at("side 2: unsafe by horse 5, cannon 6", dc::Pao, 9, {{9, kBlack.cannon}, {10, kBlack.horse}})
            .with({{kComSide, 2}})
            .records({kAtt, kKillDie}),
        at("Pao_Att_4: the skip without its line", dc::Pao, 4, {{4, kEnemy.horse, kDown}})
            .with({{kLevel, 4}})
            .draws({0}, 1)
            .quiet(kSkipLog),
        at("Pao_Att_4: kept", dc::Pao, 4, {{4, kEnemy.horse, kDown}})
            .with({{kLevel, 4}})
            .draws({1}, 1)
            .records({kAtt})
            .quiet(kSkipLog),

        // The chariot.
        at("empty target, a chariot beside", dc::Che, 9, {{10, kEnemy.chariot}}),
        at("side value 3", dc::Che, 9, {{9, kEnemy.chariot}}).with({{kComSide, 3}}),
        at("safe elephant: a draw only", dc::Che, 9, {{9, kEnemy.elephant}}).draws({1}, 1),
        at("safe own piece: a draw only", dc::Che, 9, {{9, kOwn.chariot}}).draws({1}, 1),
        at("safe chariot, then a draw", dc::Che, 9, {{9, kEnemy.chariot}}).draws({10}, 1).records({kAtt}),
        at("safe hidden horse, power 9, draw 8", dc::Che, 9, {{9, kEnemy.horse, kDown}})
            .with({{kPower, 9}})
            .draws({8}, 1)
            .records({kAtt}),
        at("safe hidden horse, power 9, draw 9", dc::Che, 9, {{9, kEnemy.horse, kDown}})
            .with({{kPower, 9}})
            .draws({9}, 1),
        at("safe hidden horse, power 0", dc::Che, 9, {{9, kEnemy.horse, kDown}}).draws({1}, 1),
        at("safe hidden chariot", dc::Che, 9, {{9, kEnemy.chariot, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("unsafe cannon: both, capture first", dc::Che, 9, {{9, kEnemy.cannon}, {10, kEnemy.chariot}})
            .records({kAtt, kKillDie}),
        at("unsafe chariot", dc::Che, 9, {{9, kEnemy.chariot}, {10, kEnemy.chariot}}).records({kAtt}),
        at("unsafe horse", dc::Che, 9, {{9, kEnemy.horse}, {10, kEnemy.chariot}}).records({kKillDie}),
        at("unsafe soldier, 3 taken", dc::Che, 9, {{9, kEnemy.soldier}, {10, kEnemy.chariot}})
            .with({{"ComRed7", 3}})
            .records({kAtt, kKillDie}),
        at("unsafe soldier, 2 taken", dc::Che, 9, {{9, kEnemy.soldier}, {10, kEnemy.chariot}})
            .with({{"ComRed7", 2}})
            .records({kKillDie}),
        at("unsafe soldier, own general taken", dc::Che, 9, {{9, kEnemy.soldier}, {10, kEnemy.chariot}})
            .with({{"ComRed7", 3}, {"PlayBack1", 1}})
            .records({kKillDie}),
        at("side 2: soldier 7, the red tallies", dc::Che, 9, {{9, kBlack.soldier}, {10, kBlack.chariot}})
            .with({{kComSide, 2}, {"ComBack7", 3}, {"PlayBack1", 1}})
            .records({kAtt, kKillDie}),
        at("unsafe hidden soldier", dc::Che, 9, {{9, kEnemy.soldier, kDown}, {10, kEnemy.chariot}})
            .with({{kPower, 9}}),
        at("hidden general, horse, cannon, soldier beside: safe", dc::Che, 9,
           {{9, kEnemy.chariot},
            {10, kEnemy.general, kDown},
            {8, kEnemy.horse},
            {5, kEnemy.cannon},
            {13, kEnemy.soldier}})
            .draws({1}, 1)
            .records({kAtt}),
        at("an advisor beside: unsafe", dc::Che, 9, {{9, kEnemy.chariot}, {5, kEnemy.advisor}})
            .records({kAtt}),
        at("cover entry 10", dc::Che, 9, {{9, kEnemy.horse}})
            .with({{"P_Pao_baohu_10", 9}})
            .records({kKillDie}),

        // The horse.
        at("empty target, a chariot beside", dc::Ma, 9, {{10, kEnemy.chariot}}),
        at("side value 0", dc::Ma, 9, {{9, kEnemy.soldier}}).with({{kComSide, 0}}),
        at("safe soldier, then a draw", dc::Ma, 9, {{9, kEnemy.soldier}}).draws({10}, 1).records({kAtt}),
        at("safe hidden soldier, power 9, draw 8", dc::Ma, 9, {{9, kEnemy.soldier, kDown}})
            .with({{kPower, 9}})
            .draws({8}, 1)
            .records({kAtt}),
        at("safe hidden cannon, power 9, draw 9", dc::Ma, 9, {{9, kEnemy.cannon, kDown}})
            .with({{kPower, 9}})
            .draws({9}, 1),
        at("safe hidden cannon, power 9, draw 1", dc::Ma, 9, {{9, kEnemy.cannon, kDown}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
        at("safe hidden cannon, power 0", dc::Ma, 9, {{9, kEnemy.cannon, kDown}}).draws({1}, 1),
        at("safe hidden horse", dc::Ma, 9, {{9, kEnemy.horse, kDown}}).with({{kPower, 9}}).draws({1}, 1),
        at("safe chariot: a draw only", dc::Ma, 9, {{9, kEnemy.chariot}}).draws({1}, 1),
        at("hidden general, cannon, soldier beside: safe", dc::Ma, 9,
           {{9, kEnemy.horse}, {10, kEnemy.general, kDown}, {8, kEnemy.cannon}, {13, kEnemy.soldier}})
            .draws({1}, 1)
            .records({kAtt}),
        at("cover entry 10: horse, no draw", dc::Ma, 9, {{9, kEnemy.horse}})
            .with({{"P_Pao_baohu_10", 9}})
            .records({kAtt}),
        at("unsafe soldier, 2 taken", dc::Ma, 9, {{9, kEnemy.soldier}, {10, kEnemy.horse}})
            .with({{"ComRed7", 2}})
            .records({kAtt, kKillDie}),
        at("unsafe soldier, 1 taken", dc::Ma, 9, {{9, kEnemy.soldier}, {10, kEnemy.horse}})
            .with({{"ComRed7", 1}})
            .records({kKillDie}),
        at("unsafe soldier, own general taken", dc::Ma, 9, {{9, kEnemy.soldier}, {10, kEnemy.horse}})
            .with({{"ComRed7", 2}, {"PlayBack1", 1}})
            .records({kKillDie}),
        at("side 2: soldier 7, the red tallies", dc::Ma, 9, {{9, kBlack.soldier}, {10, kBlack.horse}})
            .with({{kComSide, 2}, {"ComBack7", 3}})
            .records({kAtt, kKillDie}),
        at("unsafe hidden soldier", dc::Ma, 9, {{9, kEnemy.soldier, kDown}, {10, kEnemy.horse}})
            .with({{kPower, 9}}),
        at("unsafe cannon", dc::Ma, 9, {{9, kEnemy.cannon}, {10, kEnemy.horse}}).records({kAtt}),

        // The soldier.
        at("empty target, an advisor beside", dc::Bing, 9, {{10, kEnemy.advisor}}),
        at("side value 3", dc::Bing, 9, {{9, kEnemy.general}}).with({{kComSide, 3}}),
        at("general with a chariot beside: no draw", dc::Bing, 9, {{9, kEnemy.general}, {10, kEnemy.chariot}})
            .records({kAtt}),
        at("unsafe by a soldier beside: soldier", dc::Bing, 9, {{9, kEnemy.soldier}, {13, kEnemy.soldier}})
            .records({kAtt}),
        at("safe soldier, then a draw", dc::Bing, 9, {{9, kEnemy.soldier}}).draws({10}, 1).records({kAtt}),
        at("safe soldier, the player shows two soldiers: no draw", dc::Bing, 9, {{9, kEnemy.soldier}})
            .with({{"P_B7_R15_2", 13}})
            .records({kAtt}),
        at("safe hidden general, power 9, draw 8", dc::Bing, 9, {{9, kEnemy.general, kDown}})
            .with({{kPower, 9}, {"PlayBack7", 1}})
            .draws({8}, 1)
            .records({kAtt}),
        at("safe hidden general, power 9, draw 9", dc::Bing, 9, {{9, kEnemy.general, kDown}})
            .with({{kPower, 9}, {"PlayBack7", 1}})
            .draws({9}, 1),
        at("safe hidden general, power 0", dc::Bing, 9, {{9, kEnemy.general, kDown}}).draws({1}, 1),
        at("two own soldiers lost: no draw", dc::Bing, 9, {{9, kEnemy.general, kDown}})
            .with({{kPower, 9}, {"PlayBack7", 2}}),
        at("the player shows two soldiers: no draw", dc::Bing, 9, {{9, kEnemy.general, kDown}})
            .with({{kPower, 9}, {"P_B7_R15_2", 13}}),
        at("safe hidden soldier", dc::Bing, 9, {{9, kEnemy.soldier, kDown}})
            .with({{kPower, 9}})
            .draws({1}, 1),
        at("safe cannon: a draw only", dc::Bing, 9, {{9, kEnemy.cannon}}).draws({1}, 1),
        at("a general, a cannon, a hidden soldier and horse beside: safe", dc::Bing, 9,
           {{9, kEnemy.general, kDown},
            {10, kEnemy.cannon},
            {8, kEnemy.soldier, kDown},
            {13, kEnemy.horse, kDown},
            {5, kEnemy.general}})
            .with({{kPower, 9}})
            .draws({1}, 1)
            .records({kAtt}),
        at("cover entry 10: soldier, no draw", dc::Bing, 9, {{9, kEnemy.soldier}})
            .with({{"P_Pao_baohu_10", 9}})
            .records({kAtt}),
        at("cover entry 10: hidden general", dc::Bing, 9, {{9, kEnemy.general, kDown}})
            .with({{"P_Pao_baohu_10", 9}, {kPower, 9}}),
        at("side 2: hidden general 1, the red tallies", dc::Bing, 9,
           {{9, kBlack.general, kDown}, {10, kBlack.cannon}})
            .with({{kComSide, 2}, {kPower, 9}, {"PlayRed7", 1}, {"PlayBack7", 5}})
            .draws({1}, 1)
            .records({kAtt}),
        at("side 2: unsafe by soldier 7", dc::Bing, 9, {{9, kBlack.soldier}, {13, kBlack.soldier}})
            .with({{kComSide, 2}})
            .records({kAtt}),
    });
}

// The purge looks at what each entry of capture slots 1 and 2 points to and frees the entry when
// that square is face down. It works in place: the other entries keep their positions, so callers
// must accept free entries between used ones. It uses the plain fixture because it calls one
// registered member directly and needs no table of evaluator names.
TEST_F(EvaluatorTest, TheCannonCapturePurgeTakesFaceDownSquaresOutOfBothCannonLists) {
    // Local to this test, and hides the evaluator Case that CaptureTest::run takes.
    struct Case {
        const char* what;
        // Four entries for each cannon slot, in list order. 99 is the free marker; 0 is not, since
        // it names the first square.
        std::vector<int> slot1, slot2;  // the lists before
        // Squares that get a face-down horse. Any other square named in the lists must survive the
        // purge, except square 3, which is turned face down for every row further below.
        std::vector<int> down;          // face-down squares
        // Compared position by position, so an entry that moved up into a freed place would fail
        // even if the same squares were still listed.
        std::vector<int> after1, after2;
    };
    // In the second row square 5 is face down, so {5, 12, 99, 99} must become {99, 12, 99, 99},
    // with 12 staying second. The list {6, 99, 6, 99} loses both sixes, which shows the walk stops
    // neither at its first hit nor at a free entry. The square 0 row fails if 0 is treated as
    // free. In the last row 40 and -1 lie off the board, so they have no face-down state to look
    // up and must come through unchanged.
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
        // All rows run on one fixture object, so each starts by clearing what the row before it
        // wrote.
        reset();
        // The purge depends on the face-down state, not on the kind or side of the piece, so one
        // kind of enemy piece serves for all rows.
        for (int n : c.down) put(n, kEnemy.horse, kDown);
        st().set_int(key::candidate(Family::Att, 3, 1), 3);  // another slot's face-down square stays
        // Square 3 is face down in every row, so the slot 3 entry would be purged if the walk went
        // past the cannons' two slots. This does not disturb the other expectations: only the row
        // with the gap lists 3 in slot 1 or 2, and there it is meant to go.
        put(3, kEnemy.horse, kDown);
        // Candidate keys count their entries from 1 and the vectors from 0, hence the shift by
        // one. All eight entries are written, free ones included, so the lists hold exactly what
        // the row says.
        for (int i = 1; i <= 4; ++i) {
            st().set_int(key::candidate(Family::Att, 1, i), c.slot1[i - 1]);
            st().set_int(key::candidate(Family::Att, 2, i), c.slot2[i - 1]);
        }
        // Called by its registered name, so the registration is exercised together with the
        // member. It takes no arguments and finds the lists and the face-down state in the store.
        call("ChessAttribute::CK_Run_Att_Pao");
        call("ChessAttribute::CK_Run_Att_Pao");  // a second run changes nothing
        // Both lists are read after the second run, so an entry freed by the first run must also
        // still read 99 when the purge has met it again.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(st().get_int(key::candidate(Family::Att, 1, i)), c.after1[i - 1])
                << c.what << " slot 1 #" << i;
            EXPECT_EQ(st().get_int(key::candidate(Family::Att, 2, i)), c.after2[i - 1])
                << c.what << " slot 2 #" << i;
        }
        // Slot 3 belongs to another kind and must keep its face-down square, since the purge is
        // for the cannons' lists alone.
        EXPECT_EQ(st().get_int(key::candidate(Family::Att, 3, 1)), 3) << c.what;
    }
}

// The kind families take their kind from callers: one outside the tables is logged and does nothing.
TEST_F(CaptureTest, AKindOrSquareOutsideTheTablesIsLoggedAndIgnored) {
    // Snapshot of the candidate lists, taken before the four bad calls so that one comparison
    // afterwards covers them all.
    const std::vector<int> before = lists();
    // Kind 0 lies below the first real kind while square 5 is valid, so only the kind can cause
    // the refusal.
    ca->Att(dc::NoKind, 5);
    // The reverse case: the advisor is a real kind, but squares run from 0 to 31, so 32 is the
    // first value past the end.
    ca->Att(dc::Shi, 32);
    // The soldier, 7, is the last kind, so 8 is the first value above the range. It goes to the
    // escape evaluator to show that this family has its own guard.
    ca->Run(dc::Kind(8), 3);
    // Kind 6 is valid in itself; what is lacking is a rule for the cannon in the Kill family. The
    // lookup therefore has to check the pair of family and kind, since a range check on the kind
    // alone would let this through.
    dc::flip_rule(*ca, {dc::FlipFamily::Kill, dc::Pao});
    // A refused call must leave no partial candidate behind, so the lists have to match the
    // snapshot entry for entry.
    EXPECT_EQ(lists(), before);
    // The evaluators' message gives kind and square together whichever of them was wrong, so this
    // text and the next differ only in their numbers. The prefix tells the capture, escape and
    // flip-candidate guards apart. The wording is matched here, so changing a message means
    // changing the test as well.
    EXPECT_TRUE(logged("capture evaluator: no kind 0 or square 5"));
    EXPECT_TRUE(logged("capture evaluator: no kind 2 or square 32"));
    EXPECT_TRUE(logged("escape evaluator: no kind 8 or square 3"));
    EXPECT_TRUE(logged("flip-candidate rule: none of kind 6 in its family"));
}

}  // namespace
}  // namespace evaltest
