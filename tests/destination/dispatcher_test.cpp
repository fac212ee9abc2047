// The destination dispatchers: an empty m goes to the kind's escape evaluator and move test, then a
// face-up m (an empty one included) to its capture evaluator; a face-down m to nothing.
#include "tests/destination/fixture.h"

namespace desttest {
namespace {

const std::string kFaceUpLine = "沒辦法繞跑-檢查是否為已翻開的點,若有小棋可以攻擊--列入安全攻擊判斷";
constexpr int kFree = dc::kNone;
using F = key::Family;

TEST_F(DestinationTest, DispatcherOnAnEmptySquareRunsEscapeMoveAndCapture) {
    // The general on 9, nothing else near its escape square 5.
    judge(dc::Jiang);
    place({{9, kOwn.general}});
    ca->RunKill_RC(dc::Jiang, 5);
    EXPECT_EQ(new_lines(),
              (std::vector<std::string>{"05_為空,列入考慮Run的判定",
                                        "該位子為空---不考慮為攻擊目標(直接離開)", kFaceUpLine}));
    EXPECT_EQ(list(F::Run), (std::vector<int>{5, kFree, kFree, kFree}));
    EXPECT_EQ(verdict_text(verdicts(5)), "nothing");

    // The advisor's capture evaluator says nothing about an empty square.
    reset();
    judge(dc::Shi);
    place({{13, kOwn.advisor}});
    ca->RunKill_RC(dc::Shi, 9);
    EXPECT_EQ(new_lines(), (std::vector<std::string>{"09_為空,列入考慮Run的判定", kFaceUpLine}));
    EXPECT_EQ(list(F::Run), (std::vector<int>{9, kFree, kFree, kFree}));

    // The square's number has two digits in the first line.
    for (int m : {0, 31}) {
        reset();
        judge(dc::Che);
        ca->RunKill_RC(dc::Che, m);
        EXPECT_EQ(new_lines().front(), (m ? "31" : "00") + std::string("_為空,列入考慮Run的判定"));
    }
}

TEST_F(DestinationTest, DispatcherOnAnOccupiedSquare) {
    for (dc::Kind kind : {dc::Jiang, dc::Shi, dc::Xiang, dc::Che, dc::Ma, dc::Pao, dc::Bing}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // Face down, whatever it hides: nothing at all.
        for (int code : {kOwn.general, kEnemy.general, kEnemy.soldier, kEnemy.cannon}) {
            reset();
            judge(kind);
            place({{6, code, kDown}});
            ca->RunKill_RC(kind, 6);
            EXPECT_TRUE(new_lines().empty());
            for (F f : {F::Att, F::Run, F::Move, F::TwoMove, F::KillDie, F::GoDie})
                EXPECT_EQ(list(f)[0], kFree);
        }
        // The computer's own piece face up: only the capture evaluator runs.
        reset();
        judge(kind);
        place({{6, kOwn.horse}});
        ca->RunKill_RC(kind, 6);
        EXPECT_EQ(new_lines(), std::vector<std::string>{kFaceUpLine});
        for (F f : {F::Run, F::Move, F::TwoMove, F::GoDie}) EXPECT_EQ(list(f)[0], kFree);
    }

    // A face-up enemy the general may take: a capture, and no escape or move test.
    judge(dc::Jiang);
    place({{9, kOwn.general}, {5, kEnemy.cannon}});
    ca->RunKill_RC(dc::Jiang, 5);
    EXPECT_EQ(list(F::Att)[0], 5);
    EXPECT_EQ(list(F::Run)[0], kFree);
    EXPECT_EQ(new_lines(), std::vector<std::string>{kFaceUpLine});
}

TEST_F(DestinationTest, DispatcherRecordsTheEscapeBeforeTheMoveTest) {
    // An enemy soldier beside the general's escape square: the escape evaluator and the move test
    // both call it a move into danger; an own advisor beside still lets it be an escape.
    judge(dc::Jiang);
    place({{9, kOwn.general}, {6, kEnemy.soldier}, {4, kOwn.advisor}});
    ca->RunKill_RC(dc::Jiang, 5);
    EXPECT_EQ(list(F::GoDie), (std::vector<int>{5, kFree, 5, kFree}));
    EXPECT_EQ(list(F::Run), (std::vector<int>{5, kFree, kFree, kFree}));

    // The advisor beside a corner whose other neighbour is face up: two end-game moves.
    reset();
    judge(dc::Shi);
    place({{1, kOwn.advisor}});
    ca->RunKill_RC(dc::Shi, 0);
    EXPECT_EQ(list(F::TwoMove), (std::vector<int>{0, kFree, 0, kFree}));
    EXPECT_EQ(list(F::Run), (std::vector<int>{0, kFree, kFree, kFree}));

    // The cannon: its escape evaluator, then its move test with the approach test.
    reset();
    judge(dc::Pao);
    place({{13, kOwn.cannon}, {17, kEnemy.chariot}});
    ca->RunKill_RC(dc::Pao, 9);
    EXPECT_EQ(list(F::Run)[0], 9);
    EXPECT_EQ(list(F::Move)[0], 9);
    EXPECT_EQ(new_lines(), (std::vector<std::string>{"09_為空,列入考慮Run的判定", kFaceUpLine}));
}

TEST_F(DestinationTest, OperationsAreCalledByTheirMemberNames) {
    judge(dc::Bing);
    call("ChessAttribute::Bing_Move_16");
    EXPECT_EQ(list(F::TwoMove)[0], 16);
    reset();
    judge(dc::Xiang, 2);
    call("ChessAttribute::RunKill_RC_Xiang_31");
    EXPECT_EQ(new_lines().front(), "31_為空,列入考慮Run的判定");
    EXPECT_EQ(list(F::TwoMove)[0], 31);
    reset();
    judge(dc::Pao);
    place({{5, kOwn.chariot}, {1, kEnemy.horse}});
    call("Chess_Pao_MoveAtt::Back_Pao_MoveAtt_9");
    EXPECT_EQ(list(F::Move)[0], 9);
    reset();
    judge(dc::Pao, 2);
    place({{1, kRed.chariot}, {2, kBlack.elephant}});
    call("Chess_Pao_MoveAtt::Red_Pao_MoveAtt_0");
    EXPECT_EQ(list(F::Move)[0], 0);
}

}  // namespace
}  // namespace desttest
