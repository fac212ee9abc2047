// The escape evaluators of the seven kinds, called by their registered names: what each records for
// an empty square next to the threatened piece, safe, unsafe with and without a guard, and at the
// corners. They never draw.
#include "tests/evaluators/fixture.h"

namespace evaltest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr Family kRun = Family::Run;
constexpr Family kTwoMove = Family::TwoMove;
constexpr Family kGoDie = Family::GoDie;

class EscapeTest : public EvaluatorTest {
protected:
    void run(const std::vector<Case>& cases) { run_cases("_Run_", cases); }
};

TEST_F(EscapeTest, Cannon) {
    const dc::Kind P = dc::Pao;
    run({
        at("occupied square", P, 9, {{5, 6}, {9, 12}}),
        at("sides undecided", P, 9, {{5, 6}}).with({{kSide, 0}}),
        at("safe: escape and end-game move", P, 9, {{5, 6}, {10, 11, kDown}}).records({kRun, kTwoMove}),
        at("an enemy soldier and cannon beside: safe", P, 9, {{5, 6}, {10, 15}, {13, 14}})
            .records({kRun, kTwoMove}),
        at("unsafe by the general", P, 9, {{5, 6}, {10, 9}}).records({kGoDie}),
        at("cover entry 10", P, 9, {{5, 6}}).with({{"P_Pao_baohu_10", 9}}).records({kGoDie}),
        at("square 0 in a cover entry", P, 0, {{1, 6}}).with({{"P_Pao_baohu_4", 0}}).records({kGoDie}),
        at("unsafe, an own horse guards", P, 9, {{5, 6}, {10, 9}, {8, 5}}).records({kGoDie, kRun}),
        at("side 2: unsafe, own horse 13 guards", P, 9, {{5, 14}, {10, 1}, {8, 13}})
            .with({{kSide, 2}})
            .records({kGoDie, kRun}),
        at("unsafe, own cannon, soldier, hidden horse beside", P, 9,
           {{5, 6}, {10, 9}, {8, 7}, {13, 5, kDown}})
            .records({kGoDie}),
        at("corner 0: own cannon hidden on 4", P, 0, {{4, 6, kDown}, {1, 12, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 3: own cannon on 7, 2 face down", P, 3, {{7, 6}, {2, 12, kDown}})
            .records({kRun, kTwoMove}),
        at("side 2, corner 31: no own cannon beside", P, 31, {{30, 15}}).with({{kSide, 2}}),
        at("side 2, corner 31: unsafe by 1..5 on 30", P, 31, {{30, 4}}).with({{kSide, 2}}).records({kGoDie}),
        at("side 2, corner 0: own cannon 14 on 1", P, 0, {{1, 14}, {4, 9}})
            .with({{kSide, 2}})
            .records({kRun, kTwoMove}),
    });
}

TEST_F(EscapeTest, Advisor) {
    const dc::Kind S = dc::Shi;
    run({
        at("sides undecided", S, 9, {{5, 2}}).with({{kSide, 0}}),
        at("hidden enemy advisor and general beside: safe", S, 9, {{5, 2}, {10, 10, kDown}, {8, 9, kDown}})
            .records({kRun}),
        at("face-up elephant, chariot, horse, cannon beside: safe", S, 9,
           {{5, 11}, {10, 12}, {8, 13}, {13, 14}})
            .records({kRun}),
        at("unsafe by an advisor", S, 9, {{5, 2}, {10, 10}}).records({kGoDie}),
        at("cover entry 1", S, 9, {{5, 2}}).with({{"P_Pao_baohu_1", 9}}).records({kGoDie}),
        at("cover entry 10, own general guards", S, 9, {{5, 2}, {13, 1}})
            .with({{"P_Pao_baohu_10", 9}})
            .records({kGoDie, kRun}),
        at("unsafe, own general face down", S, 9, {{5, 2}, {10, 9}, {13, 1, kDown}}).records({kGoDie}),
        at("unsafe, an own elephant is no guard", S, 9, {{5, 2}, {10, 9}, {13, 3}}).records({kGoDie}),
        at("corner 0: advisor on 1, 4 face down", S, 0, {{1, 2}, {4, 13, kDown}}),
        at("corner 0: advisor on 1, 4 empty", S, 0, {{1, 2}}).records({kRun, kTwoMove}),
        at("corner 0: advisor on 1, an own chariot on 4", S, 0, {{1, 2}, {4, 4}}).records({kRun, kTwoMove}),
        at("corner 0: a hidden advisor on 1 decides", S, 0, {{4, 2}, {1, 2, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 0: advisor on 4, 1 face down", S, 0, {{4, 2}, {1, 10, kDown}}),
        at("corner 0 unsafe by the general, own general guards", S, 0, {{1, 9}, {4, 1}})
            .records({kGoDie, kRun}),
        at("side 2, corner 31: advisor 10 on 30", S, 31, {{30, 10}})
            .with({{kSide, 2}})
            .records({kRun, kTwoMove}),
        at("side 2, corner 31: advisor on 27, 30 face down", S, 31, {{27, 10}, {30, 3, kDown}})
            .with({{kSide, 2}}),
        at("side 2: advisor 2 beside, general 9 guards", S, 9, {{5, 10}, {10, 2}, {8, 9}})
            .with({{kSide, 2}})
            .records({kGoDie, kRun}),
    });
}

TEST_F(EscapeTest, Elephant) {
    const dc::Kind X = dc::Xiang;
    run({
        at("side value 3", X, 5, {{1, 3}}).with({{kSide, 3}}),
        at("hidden general, advisor, elephant beside: safe", X, 5,
           {{1, 3}, {4, 9, kDown}, {6, 10, kDown}, {9, 11, kDown}})
            .records({kRun}),
        at("face-up chariot, horse, cannon, soldier beside: safe", X, 5, {{1, 12}, {4, 13}, {6, 14}, {9, 15}})
            .records({kRun}),
        at("unsafe by an elephant", X, 5, {{1, 3}, {6, 11}}).records({kGoDie}),
        at("cover entry 10", X, 5, {{1, 3}}).with({{"P_Pao_baohu_10", 5}}).records({kGoDie}),
        at("unsafe, own advisor guards", X, 5, {{1, 3}, {6, 9}, {9, 2}}).records({kGoDie, kRun}),
        at("unsafe, own advisor face down", X, 5, {{1, 3}, {6, 9}, {9, 2, kDown}}).records({kGoDie}),
        at("unsafe, own elephant beside", X, 5, {{1, 3}, {6, 9}, {9, 3}}).records({kGoDie}),
        at("side 2: unsafe, general 9 guards", X, 5, {{1, 11}, {6, 1}, {9, 9}})
            .with({{kSide, 2}})
            .records({kGoDie, kRun}),
        at("side 2: unsafe, elephant 11 does not guard", X, 5, {{1, 11}, {6, 1}, {9, 11}})
            .with({{kSide, 2}})
            .records({kGoDie}),
        at("corner 0: elephant on 1, 4 empty", X, 0, {{1, 3}}).records({kRun, kTwoMove}),
        at("corner 0: elephant on 4, 1 empty", X, 0, {{4, 3}}).records({kRun, kTwoMove}),
        at("corner 0: elephant on 1, a hidden piece on 4", X, 0, {{1, 3}, {4, 9, kDown}}),
        at("corner 0: elephant on 1, an enemy chariot on 4", X, 0, {{1, 3}, {4, 12}}),
        at("corner 0: elephant on 1, an enemy advisor on 4", X, 0, {{1, 3}, {4, 10}}).records({kGoDie}),
        at("corner 0: elephants on both", X, 0, {{1, 3}, {4, 3}}),
        at("corner 0: a hidden elephant on 1", X, 0, {{1, 3, kDown}}).records({kRun, kTwoMove}),
        at("side 2, corner 31: elephant 11 on 30", X, 31, {{30, 11}})
            .with({{kSide, 2}})
            .records({kRun, kTwoMove}),
        at("side 2, corner 31: elephant on 27, chariot on 30", X, 31, {{27, 11}, {30, 12}})
            .with({{kSide, 2}}),
        at("corner 0 covered, own general guards", X, 0, {{1, 3}, {4, 1}})
            .with({{"P_Pao_baohu_2", 0}})
            .records({kGoDie, kRun}),
    });
}

TEST_F(EscapeTest, General) {
    const dc::Kind J = dc::Jiang;
    run({
        at("sides undecided", J, 9, {{5, 1}}).with({{kSide, 0}}),
        at("unsafe by a soldier", J, 9, {{5, 1}, {10, 15}}).records({kGoDie}),
        at("unsafe, own horse guards", J, 9, {{5, 1}, {10, 15}, {8, 5}}).records({kGoDie, kRun}),
        at("hidden general and soldier beside: safe", J, 9, {{5, 1}, {10, 9, kDown}, {8, 15, kDown}})
            .records({kRun}),
        at("face-up advisor, elephant, chariot, cannon beside: safe", J, 9,
           {{5, 10}, {10, 11}, {8, 12}, {13, 14}})
            .records({kRun}),
        at("side 2: soldier 7 beside", J, 9, {{5, 9}, {10, 7}}).with({{kSide, 2}}).records({kGoDie}),
        at("side 2: its own soldier 15 beside", J, 9, {{5, 9}, {10, 15}}).with({{kSide, 2}}).records({kRun}),
        at("side 2: unsafe, own soldier 15 is no guard", J, 9, {{5, 9}, {10, 7}, {8, 15}})
            .with({{kSide, 2}})
            .records({kGoDie}),
        at("cover entry 10", J, 9, {{5, 1}}).with({{"P_Pao_baohu_10", 9}}).records({kGoDie}),
        at("square 0 in a cover entry", J, 0, {{1, 1}}).with({{"P_Pao_baohu_5", 0}}).records({kGoDie}),
        at("unsafe, only cannon, soldier, hidden advisor beside", J, 9,
           {{5, 1}, {10, 15}, {8, 6}, {13, 2, kDown}})
            .records({kGoDie}),
        at("corner 3: general on 7, 2 face down", J, 3, {{7, 1}, {2, 12, kDown}}).records({kRun, kTwoMove}),
        at("Jiang_Run_0: general on 1", J, 0, {{1, 1}}).records({kRun}),
        at("Jiang_Run_0: general on 4", J, 0, {{4, 1}, {1, 13, kDown}}).records({kRun}),
        at("corner 28: a hidden general on 29", J, 28, {{29, 1, kDown}}).records({kRun, kTwoMove}),
        at("corner 31: no general beside", J, 31, {{30, 4}}),
        at("corner 31 unsafe, own chariot guards", J, 31, {{27, 1}, {30, 4}})
            .with({{"P_Pao_baohu_3", 31}})
            .records({kGoDie, kRun}),
    });
}

TEST_F(EscapeTest, Chariot) {
    const dc::Kind C = dc::Che;
    run({
        at("side value 0", C, 9, {{5, 4}}).with({{kSide, 0}}),
        at("only the chariot beside", C, 9, {{5, 4}}).records({kRun}),
        at("cover entry 10", C, 9, {{5, 4}}).with({{"P_Pao_baohu_10", 9}}).records({kGoDie}),
        at("hidden general beside: safe", C, 9, {{5, 4}, {10, 9, kDown}}).records({kRun}),
        at("face-up horse, cannon, soldier beside: safe", C, 9, {{5, 4}, {10, 13}, {8, 14}, {13, 15}})
            .records({kRun}),
        at("unsafe by a chariot, own advisor guards", C, 9, {{5, 4}, {10, 12}, {8, 2}})
            .records({kGoDie, kRun}),
        at("the advisor face down", C, 9, {{5, 4}, {10, 12}, {8, 2, kDown}}).records({kGoDie}),
        at("an own horse is no guard", C, 9, {{5, 4}, {10, 12}, {8, 5}}).records({kGoDie}),
        at("corner 0: chariot on 4, 1 empty", C, 0, {{4, 4}}).records({kRun, kTwoMove}),
        at("corner 0: chariot on 4, 1 face down", C, 0, {{4, 4}, {1, 12, kDown}}),
        at("corner 0: the other chariot hidden on 1 decides", C, 0, {{4, 4}, {1, 4, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 0: chariot on 1, 4 face down", C, 0, {{1, 4}, {4, 4, kDown}}),
        at("corner 28: 24 decides, 29 face down", C, 28, {{24, 4}, {29, 4, kDown}}),
        at("corner 0 unsafe by a chariot on 4", C, 0, {{1, 4}, {4, 12}}).records({kGoDie}),
        at("covered, own general guards", C, 9, {{5, 4}, {10, 1}})
            .with({{"P_Pao_baohu_6", 9}})
            .records({kGoDie, kRun}),
        at("corner 0 covered, own general guards", C, 0, {{1, 4}, {4, 1}})
            .with({{"P_Pao_baohu_6", 0}})
            .records({kGoDie, kRun}),
        at("side 2: chariot 4 beside, elephant 11 guards", C, 9, {{5, 12}, {10, 4}, {8, 11}})
            .with({{kSide, 2}})
            .records({kGoDie, kRun}),
    });
}

TEST_F(EscapeTest, Horse) {
    const dc::Kind M = dc::Ma;
    run({
        at("side value 3", M, 9, {{5, 5}}).with({{kSide, 3}}),
        at("a hidden enemy chariot beside: safe", M, 9, {{5, 12, kDown}, {8, 5}}).records({kRun}),
        at("face-up cannon and soldier beside: safe", M, 9, {{5, 5}, {10, 14}, {13, 15}}).records({kRun}),
        at("side 2: horse 5 beside", M, 9, {{5, 13}, {13, 5}}).with({{kSide, 2}}).records({kGoDie}),
        at("side 2: horse 5 beside, chariot 12 guards", M, 9, {{5, 13}, {13, 5}, {8, 12}})
            .with({{kSide, 2}})
            .records({kGoDie, kRun}),
        at("cover entry 10", M, 9, {{5, 5}}).with({{"P_Pao_baohu_10", 9}}).records({kGoDie}),
        at("square 0 in a cover entry", M, 0, {{1, 5}}).with({{"P_Pao_baohu_1", 0}}).records({kGoDie}),
        at("unsafe, own cannon, soldier, hidden chariot beside", M, 9,
           {{5, 5}, {10, 9}, {8, 6}, {13, 4, kDown}})
            .records({kGoDie}),
        at("corner 0: horse on 1, 4 empty", M, 0, {{1, 5}}).records({kRun, kTwoMove}),
        at("corner 0: horse on 1, 4 face down", M, 0, {{1, 5}, {4, 5, kDown}}),
        at("corner 0: the other horse hidden on 1 decides", M, 0, {{4, 5}, {1, 5, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 3: horse on 7, 2 empty", M, 3, {{7, 5}}).records({kRun, kTwoMove}),
        at("side 2, corner 31: horse on 30, 27 face down", M, 31, {{30, 13}, {27, 12, kDown}})
            .with({{kSide, 2}}),
        at("side 2, corner 31: horse on 30, soldier 7 on 27", M, 31, {{30, 13}, {27, 7}})
            .with({{kSide, 2}})
            .records({kRun, kTwoMove}),
        at("corner 28: no horse beside", M, 28, {{24, 4}}),
        at("corner 0 unsafe by a horse on 1", M, 0, {{4, 5}, {1, 13}}).records({kGoDie}),
        at("corner 0 unsafe, own advisor on 4 guards", M, 0, {{4, 2}, {1, 13}}).records({kGoDie, kRun}),
    });
}

TEST_F(EscapeTest, Soldier) {
    const dc::Kind B = dc::Bing;
    run({
        at("side value 0", B, 9, {{5, 7}}).with({{kSide, 0}}),
        at("enemy general beside: safe", B, 9, {{5, 7}, {10, 9}}).records({kRun}),
        at("enemy cannon beside: safe", B, 9, {{5, 7}, {10, 14}}).records({kRun}),
        at("unsafe by a soldier", B, 9, {{5, 7}, {13, 15}}).records({kGoDie}),
        at("unsafe by an advisor, own horse guards", B, 9, {{5, 7}, {8, 10}, {13, 5}})
            .records({kGoDie, kRun}),
        at("an own cannon is no guard", B, 9, {{5, 7}, {8, 10}, {13, 6}}).records({kGoDie}),
        at("the own horse face down", B, 9, {{5, 7}, {8, 10}, {13, 5, kDown}}).records({kGoDie}),
        at("another own soldier is no guard", B, 9, {{5, 7}, {10, 7}, {13, 12}}).records({kGoDie}),
        at("a hidden enemy soldier beside: safe", B, 9, {{5, 7}, {13, 15, kDown}}).records({kRun}),
        at("side 2, edge 1: own chariot beside", B, 1, {{0, 15}, {5, 12}}).with({{kSide, 2}}).records({kRun}),
        at("side 2, edge 1: soldier 7 beside", B, 1, {{2, 15}, {5, 7}}).with({{kSide, 2}}).records({kGoDie}),
        at("side 2, edge 1: soldier 7 beside, general 9 guards", B, 1, {{2, 15}, {5, 7}, {0, 9}})
            .with({{kSide, 2}})
            .records({kGoDie, kRun}),
        at("side 2: general 1 beside: safe", B, 9, {{5, 15}, {10, 1}}).with({{kSide, 2}}).records({kRun}),
        at("cover entry 7, own elephant guards", B, 9, {{5, 7}, {10, 3}})
            .with({{"P_Pao_baohu_7", 9}})
            .records({kGoDie, kRun}),
        at("square 0 in a cover entry", B, 0, {{1, 7}}).with({{"P_Pao_baohu_1", 0}}).records({kGoDie}),
        at("edge 4 between own soldiers", B, 4, {{0, 7}, {8, 7}}).records({kRun}),
        at("corner 0: soldier on 1, 4 empty", B, 0, {{1, 7}}).records({kRun, kTwoMove}),
        at("corner 0: soldiers on 1 and 4", B, 0, {{1, 7}, {4, 7}}).records({kRun, kTwoMove}),
        at("corner 0: soldier on 1, another hidden on 4", B, 0, {{1, 7}, {4, 7, kDown}}),
        at("corner 0: another soldier hidden on 1 decides", B, 0, {{4, 7}, {1, 7, kDown}})
            .records({kRun, kTwoMove}),
        at("corner 0: soldier on 4, 1 face down", B, 0, {{4, 7}, {1, 13, kDown}}),
        at("corner 3: soldier on 7, enemy general on 2", B, 3, {{7, 7}, {2, 9}}).records({kRun, kTwoMove}),
        at("side 2, corner 31: soldier on 27", B, 31, {{27, 15}})
            .with({{kSide, 2}})
            .records({kRun, kTwoMove}),
        at("corner 28: horse on 29", B, 28, {{24, 7}, {29, 13}}).records({kGoDie}),
        at("corner 28 covered, own chariot guards", B, 28, {{24, 7}, {29, 4}})
            .with({{"P_Pao_baohu_9", 28}})
            .records({kGoDie, kRun}),
        at("corner 28: no soldier beside", B, 28, {{24, 4}}),
    });
}

TEST_F(EvaluatorTest, EveryCannonEscapeRunsTheCapturePurgeFirst) {
    struct Case {
        const char* what;
        int m;
        std::vector<Piece> board;
        int side;
    };
    const Case cases[] = {
        {"occupied square", 9, {{9, 12}}, 1},
        {"sides undecided", 9, {}, 0},
        {"safe square", 9, {}, 1},
        {"safe corner without a cannon beside", 0, {}, 2},
    };
    for (const Case& c : cases) {
        reset();
        st().set_int(key::Com_is_red_or_back, c.side);
        put(c.board);
        put(20, 12, kDown);
        st().set_int(key::candidate(Family::Att, 1, 2), 20);
        st().set_int(key::candidate(Family::Att, 2, 1), 20);
        st().set_int(key::candidate(Family::Att, 2, 3), 21);
        call("ChessAttribute::Pao_Run_" + std::to_string(c.m));
        EXPECT_EQ(st().get_int(key::candidate(Family::Att, 1, 2)), 99) << c.what;
        EXPECT_EQ(st().get_int(key::candidate(Family::Att, 2, 1)), 99) << c.what;
        EXPECT_EQ(st().get_int(key::candidate(Family::Att, 2, 3)), 21) << c.what << ": face up";
    }
}

}  // namespace
}  // namespace evaltest
