// The escape evaluators of the seven kinds, called by their registered names: what each records for
// an empty square next to the threatened piece, safe, unsafe with and without a guard, and at the
// corners. They never draw.
#include "tests/evaluators/fixture.h"

namespace evaltest {
namespace {

// Expected on a safe square, and next to kGoDie on an unsafe one that an own face-up piece guards.
// The guard must outmatch the threat by its kind: for the cannon's square an own horse counts, but
// an own cannon, a soldier or a face-down horse does not; for the chariot's square an own advisor,
// elephant or general counts, but a horse does not. Away from the corners the threatened piece
// need not be on the board at all: advisor square 9 ringed by an enemy elephant, chariot, horse
// and cannon still expects kRun.
constexpr Family kRun = Family::Run;
// Expected together with kRun, never alone and never on an unsafe square. The cannon cases expect
// it on the safe inner square 9 as well as in corners, while the other six kinds get it in corners
// only. The general has one more exception: with it on 1 or 4, Jiang_Run_0 expects kRun alone, but
// corners 3 and 28 expect both, so the general's corner functions cannot be treated as copies of
// one another.
constexpr Family kTwoMove = Family::TwoMove;
// Expected when a face-up enemy beside the square can take the piece, or when a P_Pao_baohu_ entry
// holds the square's number. With entry 10 set to 9, cannon square 9 is unsafe though no enemy
// stands next to it. An entry of 0 means square 0 and not "unset": entry 4 set to 0 makes corner 0
// unsafe. The corner 0 cases that expect an escape therefore rely on untouched entries reading as
// something other than 0. Face-down enemies beside the square do not count as a danger.
constexpr Family kGoDie = Family::GoDie;

// Adds only the table runner to EvaluatorTest, which supplies the state store, the board helpers
// and run_cases. The second test in this file derives from the base directly, because it reads
// candidate slots and has no use for a table of expected records.
class EscapeTest : public EvaluatorTest {
protected:
    // The text goes between the kind and the square of each case, so dc::Pao with 9 leads to the
    // evaluator ending in Pao_Run_9, the same form the last test spells out by hand. Each square
    // has its own registered function, so a rule proved on one square says nothing certain about
    // another, and the corners need cases of their own.
    void run(const std::vector<Case>& cases) { run_cases("_Run_", cases); }
};

// Squares are numbered in rows of four from 0 to 31, so 9 touches 5, 8, 10 and 13, while corner 0
// touches only 1 and 4. Cases that set side 2 use kRed for the own pieces and kBlack for the
// enemy, since the piece numbers change roles: soldier 7 is a threat there and soldier 15 a
// friend. Side values 0 and 3 expect no record whatever the board holds. A case without records()
// expects none either.
TEST_F(EscapeTest, RecordsOfEveryKind) {
    // Danger is judged before the corner search for the piece: corner 31 with just an enemy
    // chariot on 30 expects kGoDie. On a safe corner the piece must stand on a neighbour, face up
    // or down. Advisor, chariot, horse and soldier also need the other neighbour not face down,
    // the elephant needs it empty, and cannon and general ignore it. Order matters: 1 is tried
    // before 4, so a chariot on 1 with its twin hidden on 4 expects nothing, while a chariot on 4
    // with the twin hidden on 1 expects kRun and kTwoMove.
    run({
        // The cannon.
        at("occupied square", dc::Pao, 9, {{5, kOwn.cannon}, {9, kEnemy.chariot}}),
        at("sides undecided", dc::Pao, 9, {{5, kOwn.cannon}}).with({{kComSide, 0}}),
        at("safe: escape and end-game move", dc::Pao, 9, {{5, kOwn.cannon}, {10, kEnemy.elephant, kDown}})
            .records({kRun, kTwoMove}),
        at("an enemy soldier and cannon beside: safe", dc::Pao, 9,
           {{5, kOwn.cannon}, {10, kEnemy.soldier}, {13, kEnemy.cannon}})
            .records({kRun, kTwoMove}),
        at("unsafe by the general", dc::Pao, 9, {{5, kOwn.cannon}, {10, kEnemy.general}}).records({kGoDie}),
        at("cover entry 10", dc::Pao, 9, {{5, kOwn.cannon}}).with({{"P_Pao_baohu_10", 9}}).records({kGoDie}),
        at("square 0 in a cover entry", dc::Pao, 0, {{1, kOwn.cannon}})
            .with({{"P_Pao_baohu_4", 0}})
            .records({kGoDie}),
        at("unsafe, an own horse guards", dc::Pao, 9,
           {{5, kOwn.cannon}, {10, kEnemy.general}, {8, kOwn.horse}})
            .records({kGoDie, kRun}),
        at("side 2: unsafe, own horse 13 guards", dc::Pao, 9,
           {{5, kRed.cannon}, {10, kBlack.general}, {8, kRed.horse}})
            .with({{kComSide, 2}})
            .records({kGoDie, kRun}),
        at("unsafe, own cannon, soldier, hidden horse beside", dc::Pao, 9,
           {{5, kOwn.cannon}, {10, kEnemy.general}, {8, kOwn.soldier}, {13, kOwn.horse, kDown}})
            .records({kGoDie}),
        at("corner 0: own cannon hidden on 4", dc::Pao, 0,
           {{4, kOwn.cannon, kDown}, {1, kEnemy.chariot, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 3: own cannon on 7, 2 face down", dc::Pao, 3,
           {{7, kOwn.cannon}, {2, kEnemy.chariot, kDown}})
            .records({kRun, kTwoMove}),
        at("side 2, corner 31: no own cannon beside", dc::Pao, 31, {{30, kRed.soldier}})
            .with({{kComSide, 2}}),
        at("side 2, corner 31: unsafe by 1..5 on 30", dc::Pao, 31, {{30, kBlack.chariot}})
            .with({{kComSide, 2}})
            .records({kGoDie}),
        at("side 2, corner 0: own cannon 14 on 1", dc::Pao, 0, {{1, kRed.cannon}, {4, kRed.general}})
            .with({{kComSide, 2}})
            .records({kRun, kTwoMove}),

        // The advisor.
        at("sides undecided", dc::Shi, 9, {{5, kOwn.advisor}}).with({{kComSide, 0}}),
        at("hidden enemy advisor and general beside: safe", dc::Shi, 9,
           {{5, kOwn.advisor}, {10, kEnemy.advisor, kDown}, {8, kEnemy.general, kDown}})
            .records({kRun}),
        at("face-up elephant, chariot, horse, cannon beside: safe", dc::Shi, 9,
           {{5, kEnemy.elephant}, {10, kEnemy.chariot}, {8, kEnemy.horse}, {13, kEnemy.cannon}})
            .records({kRun}),
        at("unsafe by an advisor", dc::Shi, 9, {{5, kOwn.advisor}, {10, kEnemy.advisor}}).records({kGoDie}),
        at("cover entry 1", dc::Shi, 9, {{5, kOwn.advisor}}).with({{"P_Pao_baohu_1", 9}}).records({kGoDie}),
        at("cover entry 10, own general guards", dc::Shi, 9, {{5, kOwn.advisor}, {13, kOwn.general}})
            .with({{"P_Pao_baohu_10", 9}})
            .records({kGoDie, kRun}),
        at("unsafe, own general face down", dc::Shi, 9,
           {{5, kOwn.advisor}, {10, kEnemy.general}, {13, kOwn.general, kDown}})
            .records({kGoDie}),
        at("unsafe, an own elephant is no guard", dc::Shi, 9,
           {{5, kOwn.advisor}, {10, kEnemy.general}, {13, kOwn.elephant}})
            .records({kGoDie}),
        at("corner 0: advisor on 1, 4 face down", dc::Shi, 0, {{1, kOwn.advisor}, {4, kEnemy.horse, kDown}}),
        at("corner 0: advisor on 1, 4 empty", dc::Shi, 0, {{1, kOwn.advisor}}).records({kRun, kTwoMove}),
        at("corner 0: advisor on 1, an own chariot on 4", dc::Shi, 0, {{1, kOwn.advisor}, {4, kOwn.chariot}})
            .records({kRun, kTwoMove}),
        at("corner 0: a hidden advisor on 1 decides", dc::Shi, 0,
           {{4, kOwn.advisor}, {1, kOwn.advisor, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 0: advisor on 4, 1 face down", dc::Shi, 0,
           {{4, kOwn.advisor}, {1, kEnemy.advisor, kDown}}),
        at("corner 0 unsafe by the general, own general guards", dc::Shi, 0,
           {{1, kEnemy.general}, {4, kOwn.general}})
            .records({kGoDie, kRun}),
        at("side 2, corner 31: advisor 10 on 30", dc::Shi, 31, {{30, kRed.advisor}})
            .with({{kComSide, 2}})
            .records({kRun, kTwoMove}),
        at("side 2, corner 31: advisor on 27, 30 face down", dc::Shi, 31,
           {{27, kRed.advisor}, {30, kBlack.elephant, kDown}})
            .with({{kComSide, 2}}),
        at("side 2: advisor 2 beside, general 9 guards", dc::Shi, 9,
           {{5, kRed.advisor}, {10, kBlack.advisor}, {8, kRed.general}})
            .with({{kComSide, 2}})
            .records({kGoDie, kRun}),

        // The elephant.
        at("side value 3", dc::Xiang, 5, {{1, kOwn.elephant}}).with({{kComSide, 3}}),
        at("hidden general, advisor, elephant beside: safe", dc::Xiang, 5,
           {{1, kOwn.elephant},
            {4, kEnemy.general, kDown},
            {6, kEnemy.advisor, kDown},
            {9, kEnemy.elephant, kDown}})
            .records({kRun}),
        at("face-up chariot, horse, cannon, soldier beside: safe", dc::Xiang, 5,
           {{1, kEnemy.chariot}, {4, kEnemy.horse}, {6, kEnemy.cannon}, {9, kEnemy.soldier}})
            .records({kRun}),
        at("unsafe by an elephant", dc::Xiang, 5, {{1, kOwn.elephant}, {6, kEnemy.elephant}})
            .records({kGoDie}),
        at("cover entry 10", dc::Xiang, 5, {{1, kOwn.elephant}})
            .with({{"P_Pao_baohu_10", 5}})
            .records({kGoDie}),
        at("unsafe, own advisor guards", dc::Xiang, 5,
           {{1, kOwn.elephant}, {6, kEnemy.general}, {9, kOwn.advisor}})
            .records({kGoDie, kRun}),
        at("unsafe, own advisor face down", dc::Xiang, 5,
           {{1, kOwn.elephant}, {6, kEnemy.general}, {9, kOwn.advisor, kDown}})
            .records({kGoDie}),
        at("unsafe, own elephant beside", dc::Xiang, 5,
           {{1, kOwn.elephant}, {6, kEnemy.general}, {9, kOwn.elephant}})
            .records({kGoDie}),
        at("side 2: unsafe, general 9 guards", dc::Xiang, 5,
           {{1, kRed.elephant}, {6, kBlack.general}, {9, kRed.general}})
            .with({{kComSide, 2}})
            .records({kGoDie, kRun}),
        at("side 2: unsafe, elephant 11 does not guard", dc::Xiang, 5,
           {{1, kRed.elephant}, {6, kBlack.general}, {9, kRed.elephant}})
            .with({{kComSide, 2}})
            .records({kGoDie}),
        at("corner 0: elephant on 1, 4 empty", dc::Xiang, 0, {{1, kOwn.elephant}}).records({kRun, kTwoMove}),
        at("corner 0: elephant on 4, 1 empty", dc::Xiang, 0, {{4, kOwn.elephant}}).records({kRun, kTwoMove}),
        at("corner 0: elephant on 1, a hidden piece on 4", dc::Xiang, 0,
           {{1, kOwn.elephant}, {4, kEnemy.general, kDown}}),
        at("corner 0: elephant on 1, an enemy chariot on 4", dc::Xiang, 0,
           {{1, kOwn.elephant}, {4, kEnemy.chariot}}),
        at("corner 0: elephant on 1, an enemy advisor on 4", dc::Xiang, 0,
           {{1, kOwn.elephant}, {4, kEnemy.advisor}})
            .records({kGoDie}),
        at("corner 0: elephants on both", dc::Xiang, 0, {{1, kOwn.elephant}, {4, kOwn.elephant}}),
        at("corner 0: a hidden elephant on 1", dc::Xiang, 0, {{1, kOwn.elephant, kDown}})
            .records({kRun, kTwoMove}),
        at("side 2, corner 31: elephant 11 on 30", dc::Xiang, 31, {{30, kRed.elephant}})
            .with({{kComSide, 2}})
            .records({kRun, kTwoMove}),
        at("side 2, corner 31: elephant on 27, chariot on 30", dc::Xiang, 31,
           {{27, kRed.elephant}, {30, kRed.chariot}})
            .with({{kComSide, 2}}),
        at("corner 0 covered, own general guards", dc::Xiang, 0, {{1, kOwn.elephant}, {4, kOwn.general}})
            .with({{"P_Pao_baohu_2", 0}})
            .records({kGoDie, kRun}),

        // The general.
        at("sides undecided", dc::Jiang, 9, {{5, kOwn.general}}).with({{kComSide, 0}}),
        at("unsafe by a soldier", dc::Jiang, 9, {{5, kOwn.general}, {10, kEnemy.soldier}}).records({kGoDie}),
        at("unsafe, own horse guards", dc::Jiang, 9,
           {{5, kOwn.general}, {10, kEnemy.soldier}, {8, kOwn.horse}})
            .records({kGoDie, kRun}),
        at("hidden general and soldier beside: safe", dc::Jiang, 9,
           {{5, kOwn.general}, {10, kEnemy.general, kDown}, {8, kEnemy.soldier, kDown}})
            .records({kRun}),
        at("face-up advisor, elephant, chariot, cannon beside: safe", dc::Jiang, 9,
           {{5, kEnemy.advisor}, {10, kEnemy.elephant}, {8, kEnemy.chariot}, {13, kEnemy.cannon}})
            .records({kRun}),
        at("side 2: soldier 7 beside", dc::Jiang, 9, {{5, kRed.general}, {10, kBlack.soldier}})
            .with({{kComSide, 2}})
            .records({kGoDie}),
        at("side 2: its own soldier 15 beside", dc::Jiang, 9, {{5, kRed.general}, {10, kRed.soldier}})
            .with({{kComSide, 2}})
            .records({kRun}),
        at("side 2: unsafe, own soldier 15 is no guard", dc::Jiang, 9,
           {{5, kRed.general}, {10, kBlack.soldier}, {8, kRed.soldier}})
            .with({{kComSide, 2}})
            .records({kGoDie}),
        at("cover entry 10", dc::Jiang, 9, {{5, kOwn.general}})
            .with({{"P_Pao_baohu_10", 9}})
            .records({kGoDie}),
        at("square 0 in a cover entry", dc::Jiang, 0, {{1, kOwn.general}})
            .with({{"P_Pao_baohu_5", 0}})
            .records({kGoDie}),
        at("unsafe, only cannon, soldier, hidden advisor beside", dc::Jiang, 9,
           {{5, kOwn.general}, {10, kEnemy.soldier}, {8, kOwn.cannon}, {13, kOwn.advisor, kDown}})
            .records({kGoDie}),
        at("corner 3: general on 7, 2 face down", dc::Jiang, 3,
           {{7, kOwn.general}, {2, kEnemy.chariot, kDown}})
            .records({kRun, kTwoMove}),
        at("Jiang_Run_0: general on 1", dc::Jiang, 0, {{1, kOwn.general}}).records({kRun}),
        at("Jiang_Run_0: general on 4", dc::Jiang, 0, {{4, kOwn.general}, {1, kEnemy.horse, kDown}})
            .records({kRun}),
        at("corner 28: a hidden general on 29", dc::Jiang, 28, {{29, kOwn.general, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 31: no general beside", dc::Jiang, 31, {{30, kOwn.chariot}}),
        at("corner 31 unsafe, own chariot guards", dc::Jiang, 31, {{27, kOwn.general}, {30, kOwn.chariot}})
            .with({{"P_Pao_baohu_3", 31}})
            .records({kGoDie, kRun}),

        // The chariot.
        at("side value 0", dc::Che, 9, {{5, kOwn.chariot}}).with({{kComSide, 0}}),
        at("only the chariot beside", dc::Che, 9, {{5, kOwn.chariot}}).records({kRun}),
        at("cover entry 10", dc::Che, 9, {{5, kOwn.chariot}}).with({{"P_Pao_baohu_10", 9}}).records({kGoDie}),
        at("hidden general beside: safe", dc::Che, 9, {{5, kOwn.chariot}, {10, kEnemy.general, kDown}})
            .records({kRun}),
        at("face-up horse, cannon, soldier beside: safe", dc::Che, 9,
           {{5, kOwn.chariot}, {10, kEnemy.horse}, {8, kEnemy.cannon}, {13, kEnemy.soldier}})
            .records({kRun}),
        at("unsafe by a chariot, own advisor guards", dc::Che, 9,
           {{5, kOwn.chariot}, {10, kEnemy.chariot}, {8, kOwn.advisor}})
            .records({kGoDie, kRun}),
        at("the advisor face down", dc::Che, 9,
           {{5, kOwn.chariot}, {10, kEnemy.chariot}, {8, kOwn.advisor, kDown}})
            .records({kGoDie}),
        at("an own horse is no guard", dc::Che, 9, {{5, kOwn.chariot}, {10, kEnemy.chariot}, {8, kOwn.horse}})
            .records({kGoDie}),
        at("corner 0: chariot on 4, 1 empty", dc::Che, 0, {{4, kOwn.chariot}}).records({kRun, kTwoMove}),
        at("corner 0: chariot on 4, 1 face down", dc::Che, 0,
           {{4, kOwn.chariot}, {1, kEnemy.chariot, kDown}}),
        at("corner 0: the other chariot hidden on 1 decides", dc::Che, 0,
           {{4, kOwn.chariot}, {1, kOwn.chariot, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 0: chariot on 1, 4 face down", dc::Che, 0, {{1, kOwn.chariot}, {4, kOwn.chariot, kDown}}),
        at("corner 28: 24 decides, 29 face down", dc::Che, 28,
           {{24, kOwn.chariot}, {29, kOwn.chariot, kDown}}),
        at("corner 0 unsafe by a chariot on 4", dc::Che, 0, {{1, kOwn.chariot}, {4, kEnemy.chariot}})
            .records({kGoDie}),
        at("covered, own general guards", dc::Che, 9, {{5, kOwn.chariot}, {10, kOwn.general}})
            .with({{"P_Pao_baohu_6", 9}})
            .records({kGoDie, kRun}),
        at("corner 0 covered, own general guards", dc::Che, 0, {{1, kOwn.chariot}, {4, kOwn.general}})
            .with({{"P_Pao_baohu_6", 0}})
            .records({kGoDie, kRun}),
        at("side 2: chariot 4 beside, elephant 11 guards", dc::Che, 9,
           {{5, kRed.chariot}, {10, kBlack.chariot}, {8, kRed.elephant}})
            .with({{kComSide, 2}})
            .records({kGoDie, kRun}),

        // The horse.
        at("side value 3", dc::Ma, 9, {{5, kOwn.horse}}).with({{kComSide, 3}}),
        at("a hidden enemy chariot beside: safe", dc::Ma, 9, {{5, kEnemy.chariot, kDown}, {8, kOwn.horse}})
            .records({kRun}),
        at("face-up cannon and soldier beside: safe", dc::Ma, 9,
           {{5, kOwn.horse}, {10, kEnemy.cannon}, {13, kEnemy.soldier}})
            .records({kRun}),
        at("side 2: horse 5 beside", dc::Ma, 9, {{5, kRed.horse}, {13, kBlack.horse}})
            .with({{kComSide, 2}})
            .records({kGoDie}),
        at("side 2: horse 5 beside, chariot 12 guards", dc::Ma, 9,
           {{5, kRed.horse}, {13, kBlack.horse}, {8, kRed.chariot}})
            .with({{kComSide, 2}})
            .records({kGoDie, kRun}),
        at("cover entry 10", dc::Ma, 9, {{5, kOwn.horse}}).with({{"P_Pao_baohu_10", 9}}).records({kGoDie}),
        at("square 0 in a cover entry", dc::Ma, 0, {{1, kOwn.horse}})
            .with({{"P_Pao_baohu_1", 0}})
            .records({kGoDie}),
        at("unsafe, own cannon, soldier, hidden chariot beside", dc::Ma, 9,
           {{5, kOwn.horse}, {10, kEnemy.general}, {8, kOwn.cannon}, {13, kOwn.chariot, kDown}})
            .records({kGoDie}),
        at("corner 0: horse on 1, 4 empty", dc::Ma, 0, {{1, kOwn.horse}}).records({kRun, kTwoMove}),
        at("corner 0: horse on 1, 4 face down", dc::Ma, 0, {{1, kOwn.horse}, {4, kOwn.horse, kDown}}),
        at("corner 0: the other horse hidden on 1 decides", dc::Ma, 0,
           {{4, kOwn.horse}, {1, kOwn.horse, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 3: horse on 7, 2 empty", dc::Ma, 3, {{7, kOwn.horse}}).records({kRun, kTwoMove}),
        at("side 2, corner 31: horse on 30, 27 face down", dc::Ma, 31,
           {{30, kRed.horse}, {27, kRed.chariot, kDown}})
            .with({{kComSide, 2}}),
        at("side 2, corner 31: horse on 30, soldier 7 on 27", dc::Ma, 31,
           {{30, kRed.horse}, {27, kBlack.soldier}})
            .with({{kComSide, 2}})
            .records({kRun, kTwoMove}),
        at("corner 28: no horse beside", dc::Ma, 28, {{24, kOwn.chariot}}),
        at("corner 0 unsafe by a horse on 1", dc::Ma, 0, {{4, kOwn.horse}, {1, kEnemy.horse}})
            .records({kGoDie}),
        at("corner 0 unsafe, own advisor on 4 guards", dc::Ma, 0, {{4, kOwn.advisor}, {1, kEnemy.horse}})
            .records({kGoDie, kRun}),

        // The soldier.
        at("side value 0", dc::Bing, 9, {{5, kOwn.soldier}}).with({{kComSide, 0}}),
        at("enemy general beside: safe", dc::Bing, 9, {{5, kOwn.soldier}, {10, kEnemy.general}})
            .records({kRun}),
        at("enemy cannon beside: safe", dc::Bing, 9, {{5, kOwn.soldier}, {10, kEnemy.cannon}})
            .records({kRun}),
        at("unsafe by a soldier", dc::Bing, 9, {{5, kOwn.soldier}, {13, kEnemy.soldier}}).records({kGoDie}),
        at("unsafe by an advisor, own horse guards", dc::Bing, 9,
           {{5, kOwn.soldier}, {8, kEnemy.advisor}, {13, kOwn.horse}})
            .records({kGoDie, kRun}),
        at("an own cannon is no guard", dc::Bing, 9,
           {{5, kOwn.soldier}, {8, kEnemy.advisor}, {13, kOwn.cannon}})
            .records({kGoDie}),
        at("the own horse face down", dc::Bing, 9,
           {{5, kOwn.soldier}, {8, kEnemy.advisor}, {13, kOwn.horse, kDown}})
            .records({kGoDie}),
        at("another own soldier is no guard", dc::Bing, 9,
           {{5, kOwn.soldier}, {10, kOwn.soldier}, {13, kEnemy.chariot}})
            .records({kGoDie}),
        at("a hidden enemy soldier beside: safe", dc::Bing, 9,
           {{5, kOwn.soldier}, {13, kEnemy.soldier, kDown}})
            .records({kRun}),
        at("side 2, edge 1: own chariot beside", dc::Bing, 1, {{0, kRed.soldier}, {5, kRed.chariot}})
            .with({{kComSide, 2}})
            .records({kRun}),
        at("side 2, edge 1: soldier 7 beside", dc::Bing, 1, {{2, kRed.soldier}, {5, kBlack.soldier}})
            .with({{kComSide, 2}})
            .records({kGoDie}),
        at("side 2, edge 1: soldier 7 beside, general 9 guards", dc::Bing, 1,
           {{2, kRed.soldier}, {5, kBlack.soldier}, {0, kRed.general}})
            .with({{kComSide, 2}})
            .records({kGoDie, kRun}),
        at("side 2: general 1 beside: safe", dc::Bing, 9, {{5, kRed.soldier}, {10, kBlack.general}})
            .with({{kComSide, 2}})
            .records({kRun}),
        at("cover entry 7, own elephant guards", dc::Bing, 9, {{5, kOwn.soldier}, {10, kOwn.elephant}})
            .with({{"P_Pao_baohu_7", 9}})
            .records({kGoDie, kRun}),
        at("square 0 in a cover entry", dc::Bing, 0, {{1, kOwn.soldier}})
            .with({{"P_Pao_baohu_1", 0}})
            .records({kGoDie}),
        at("edge 4 between own soldiers", dc::Bing, 4, {{0, kOwn.soldier}, {8, kOwn.soldier}})
            .records({kRun}),
        at("corner 0: soldier on 1, 4 empty", dc::Bing, 0, {{1, kOwn.soldier}}).records({kRun, kTwoMove}),
        at("corner 0: soldiers on 1 and 4", dc::Bing, 0, {{1, kOwn.soldier}, {4, kOwn.soldier}})
            .records({kRun, kTwoMove}),
        at("corner 0: soldier on 1, another hidden on 4", dc::Bing, 0,
           {{1, kOwn.soldier}, {4, kOwn.soldier, kDown}}),
        at("corner 0: another soldier hidden on 1 decides", dc::Bing, 0,
           {{4, kOwn.soldier}, {1, kOwn.soldier, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 0: soldier on 4, 1 face down", dc::Bing, 0, {{4, kOwn.soldier}, {1, kEnemy.horse, kDown}}),
        at("corner 3: soldier on 7, enemy general on 2", dc::Bing, 3,
           {{7, kOwn.soldier}, {2, kEnemy.general}})
            .records({kRun, kTwoMove}),
        at("side 2, corner 31: soldier on 27", dc::Bing, 31, {{27, kRed.soldier}})
            .with({{kComSide, 2}})
            .records({kRun, kTwoMove}),
        at("corner 28: horse on 29", dc::Bing, 28, {{24, kOwn.soldier}, {29, kEnemy.horse}})
            .records({kGoDie}),
        at("corner 28 covered, own chariot guards", dc::Bing, 28, {{24, kOwn.soldier}, {29, kOwn.chariot}})
            .with({{"P_Pao_baohu_9", 28}})
            .records({kGoDie, kRun}),
        at("corner 28: no soldier beside", dc::Bing, 28, {{24, kOwn.chariot}}),
    });
}

// The purge has to come before the early exits of the evaluator. An occupied square and an
// undecided side record nothing in the table above, yet the stale Att candidates must still be
// cleared on those paths. Moving the purge below either check would leave the table passing and
// break only this test.
TEST_F(EvaluatorTest, EveryCannonEscapeRunsTheCapturePurgeFirst) {
    // Hides the fixture's Case within this test. The table type carries expected records, whereas
    // here the expectation is the same for each row and only the way through the evaluator
    // differs.
    struct Case {
        const char* what;
        // Square number, appended to the evaluator's name. It also selects the path: 9 is an inner
        // square, 0 a corner where a cannon must stand on 1 or 4.
        int m;
        // Pieces that belong to this row alone. The face-down chariot on 20 is common to the rows
        // and is added in the loop, so no row may use 20 itself.
        std::vector<Piece> board;
        // 1 and 2 are played sides; 0 stands for undecided and makes the evaluator leave without a
        // record.
        int side;
    };
    // One row for each of four ways through the evaluator: stopped by the piece on 9, stopped by
    // side 0, going on to record an escape on a safe inner square, and finding no cannon next to
    // corner 0. The last row uses side 2, so the purge is seen to work for both sides.
    const Case cases[] = {
        {"occupied square", 9, {{9, kEnemy.chariot}}, 1},
        {"sides undecided", 9, {}, 0},
        {"safe square", 9, {}, 1},
        {"safe corner without a cannon beside", 0, {}, 2},
    };
    // The rows share one fixture object, so state set for one row would carry over to the next
    // unless it is cleared.
    for (const Case& c : cases) {
        // Without this the chariot put on 9 by the first row would still be there in the second
        // and third, and both would take the occupied-square path instead of their own. The slots
        // already turned to 99 are set afresh below for the same reason.
        reset();
        // Must follow reset(), which would otherwise wipe the row's side.
        st().set_int(key::Com_is_red_or_back, c.side);
        put(c.board);
        // The face-down piece the purge has to notice. Square 20 touches neither 9 nor 0, so it
        // cannot change whether the escape square is safe or guarded.
        put(20, kEnemy.chariot, kDown);
        // Two slots that differ in both indices point at the hidden chariot, so a purge that
        // handled only the first row or the first column of candidates would fail.
        st().set_int(key::candidate(Family::Att, 1, 2), 20);
        st().set_int(key::candidate(Family::Att, 2, 1), 20);
        // The control slot: nothing face down is put on 21, so this candidate has to survive. It
        // shares its first index with a slot that is purged, which shows that slots are judged one
        // by one.
        st().set_int(key::candidate(Family::Att, 2, 3), 21);
        // Called by its full registered name, for example ChessAttribute::Pao_Run_9 in the first
        // three rows and ChessAttribute::Pao_Run_0 in the last.
        call("ChessAttribute::Pao_Run_" + std::to_string(c.m));
        // A purged slot holds 99, which lies outside the squares 0 to 31 and so cannot be mistaken
        // for a target. EXPECT_EQ lets the remaining rows run after a failure, and the streamed
        // text tells which row failed.
        EXPECT_EQ(st().get_int(key::candidate(Family::Att, 1, 2)), 99) << c.what;
        EXPECT_EQ(st().get_int(key::candidate(Family::Att, 2, 1)), 99) << c.what;
        // Guards against a purge that clears too much: overwriting every Att slot with 99 would
        // satisfy the two checks above but not this one.
        EXPECT_EQ(st().get_int(key::candidate(Family::Att, 2, 3)), 21) << c.what << ": face up";
    }
}

}  // namespace
}  // namespace evaltest
