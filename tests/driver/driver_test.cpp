// The computer turn driver in the game scene: the blackboard reset, and what each type scan has set
// when it runs a square judgement or a flip-candidate rule (seen through the scan probe).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ai/evaluators/ChessAttribute.h"
#include "core/GP2_GM.h"
#include "scenes/scenes.h"

namespace {

// What the scan had set when it ran a judgement or a rule.
struct Seen {
    std::string op;
    int square;
    std::string flags;       // the current-kind flags that were true
    std::vector<int> slots;  // "Com_AttCode_1".."Com_AttCode_15"
};

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::install(e, plat::HostOptions{});
        e.random().seed(1);  // the player moves first
        ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
        e.advance(3);  // the game's start: banners and the player's buttons
        gm = e.find_behaviour<GP2_GM>();
        ASSERT_NE(gm, nullptr);
        gm->PlayerStatus = false;
        gm->Reset_All_ComChess();
        gm->scan_probe = [this](std::string_view op, int n) {
            if (on_probe) on_probe(op, n);
            seen.push_back({std::string(op), n, flags(), slots()});
        };
    }

    // Side 1 (the computer black), every square face up; `pieces` are (square, code), the rest empty.
    void board(std::initializer_list<std::pair<int, int>> pieces, int com_side = 1) {
        e.store().set_int(key::Com_is_red_or_back, com_side);
        e.store().set_int(key::Player_is_red_or_back, 3 - com_side);
        for (int n = 0; n < dc::kSquares; ++n) {
            e.store().set_int(key::chessID(n), dc::kEmpty);
            e.store().set_int(key::Chess_close(n), 1);
        }
        for (auto [n, code] : pieces) e.store().set_int(key::chessID(n), code);
    }

    std::string flags() const {
        const std::pair<const char*, bool> f[] = {
            {"Jiang", gm->Jiang_RC}, {"Shi", gm->Shi_RC}, {"Xiang", gm->Xiang_RC}, {"Che", gm->Che_RC},
            {"Ma", gm->Ma_RC},       {"Pao", gm->Pao_RC}, {"Bing1", gm->Bing1_RC}, {"Bing2", gm->Bing2_RC}};
        std::string s;
        for (auto [name, on] : f)
            if (on) s += (s.empty() ? "" : " ") + std::string(name);
        return s;
    }
    std::vector<int> slots() const {
        std::vector<int> v;
        for (int k = 1; k <= 15; ++k) v.push_back(e.store().get_int(key::Com_AttCode(k)));
        return v;
    }
    int slot(const Seen& s, int k) const { return s.slots[k - 1]; }

    std::vector<std::string> ops() const {
        std::vector<std::string> v;
        for (const Seen& s : seen) v.push_back(s.square < 0 ? s.op : s.op + " " + std::to_string(s.square));
        return v;
    }
    // The probe's records of judgements of square n, in order.
    std::vector<Seen> judged(int n) const {
        std::vector<Seen> v;
        for (const Seen& s : seen)
            if (s.square == n) v.push_back(s);
        return v;
    }

    // Runs one scan and stops the chain at its hand-back.
    void scan(const char* name) {
        gm->F_Kill = true;
        std::string err;
        ASSERT_TRUE(game::registry().call(e, name, &err)) << err;
    }

    plat::Engine e;
    GP2_GM* gm = nullptr;
    std::vector<Seen> seen;
    std::function<void(std::string_view, int)> on_probe;
};

TEST_F(DriverTest, ResetWritesExactlyTheBlackboard) {
    std::set<std::string> want;
    const auto num = [](int i) { return std::to_string(i); };
    for (const char* side : {"", "P_"})
        for (int k = 1; k <= 7; ++k)
            for (int i = 1; i <= (k == 1 ? 1 : k == 7 ? 5 : 2); ++i)
                want.insert(side + ("B" + num(k)) + "_R" + num(k + 8) + "_" + num(i));
    for (int i = 1; i <= 4; ++i) want.insert("P_Pao_Kill_" + num(i));
    for (int i = 1; i <= 10; ++i) want.insert("P_Pao_baohu_" + num(i));
    for (const char* stem : {"Can_Att", "Can_Run", "Can_Move", "Can_TwoMove", "Can_KillDie", "Can_GoDie"})
        for (int slot = 1; slot <= 15; ++slot)
            for (int i = 1; i <= 4; ++i) want.insert(stem + (slot == 1 ? "" : num(slot)) + "_" + num(i));
    for (int k = 1; k <= 15; ++k) want.insert("Com_AttCode_" + num(k));
    for (int i = 1; i <= 20; ++i) want.insert("TKing_" + num(i));
    ASSERT_EQ(want.size(), 441u);

    // Every key the store holds, and every key of the blackboard, holds a leftover value first.
    for (const std::string& name : want) e.store().set_int(name, 0);
    std::vector<plat::Key> held;
    e.store().for_each([&](plat::Key k, bool text, int, const std::string&) {
        if (!text) held.push_back(k);
    });
    for (plat::Key k : held) e.store().set_int(k, -1);
    e.store().set_int("Open_H_M_T", 9);
    e.store().set_int("Pao_DG", 1);

    gm->Reset_All_ComChess();
    std::set<std::string> got;
    e.store().for_each([&](plat::Key k, bool text, int v, const std::string&) {
        if (!text && v == dc::kNone) got.insert(k.name());
    });
    EXPECT_EQ(got, want);
    EXPECT_EQ(e.store().get_int("Open_H_M_T"), 0);
    EXPECT_EQ(e.store().get_int("Pao_DG"), 0);
}

TEST_F(DriverTest, EachPieceIsJudgedRightAfterItsRecord) {
    // The player's advisor (10) on 1; the computer's (2) on 6 and 20.
    board({{1, 10}, {6, 2}, {20, 2}});
    scan("Check_B2_R10");
    EXPECT_EQ(ops(), (std::vector<std::string>{"JM_Back 1", "JM_Red 6", "JM_Red 20", "C_Shi_Kill_Open",
                                               "C_Shi_Last_Open", "Shi_Help_Open"}));
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].flags, "") << "the player's pieces are judged with no kind flag";
    EXPECT_EQ(slot(seen[0], 3), 99);
    EXPECT_EQ(seen[1].flags, "Shi");
    EXPECT_EQ(slot(seen[1], 3), 6);
    EXPECT_EQ(slot(seen[1], 4), 99) << "the first advisor's candidates must go to slot 3";
    EXPECT_EQ(slot(seen[2], 4), 20);
}

TEST_F(DriverTest, FlipRulesRunAfterTheirWalkWhenTheSideShowsTheKind) {
    struct Case {
        const char* scan;
        std::initializer_list<std::pair<int, int>> pieces;
        std::vector<std::string> ops;
    };
    const Case cases[] = {
        {"Check_B2_R10", {}, {}},
        {"Check_B2_R10", {{4, 10}}, {"JM_Back 4"}},
        {"Check_B3_R11",
         {{4, 11}, {9, 3}},
         {"JM_Back 4", "JM_Red 9", "C_Xiang_Kill_Open", "C_Xiang_Last_Open", "Xiang_Help_Open"}},
        {"Check_B4_R12", {{4, 12}}, {"JM_Back 4", "P_Che_Kill_Open"}},
        {"Check_B4_R12", {{9, 4}}, {"JM_Red 9", "C_Che_Kill_Open", "C_Che_Last_Open", "Che_Help_Open"}},
        {"Check_B5_R13",
         {{4, 13}, {9, 5}},
         {"JM_Back 4", "P_Ma_Kill_Open", "JM_Red 9", "C_Ma_Kill_Open", "C_Ma_Last_Open", "Ma_Help_Open"}},
        {"Check_B6_R14", {{4, 14}, {9, 6}}, {"JM_Back 4", "P_Pao_Kill_Open", "JM_Red 9", "Pao_Help_Open"}},
        {"Check_B6_R14", {}, {}},
        {"Check_B7_R15", {{4, 15}, {9, 7}}, {"JM_Back 4", "P_Bing_Kill_Open", "JM_Red 9", "Bing_Help_Open"}},
        {"Check_B1_R9",
         {{4, 9}, {9, 1}},
         {"JM_Back 4", "JM_Red 9", "C_Jiang_Kill_Open", "C_Jiang_Last_Open", "Jiang_Help_Open"}},
    };
    for (const Case& c : cases) {
        gm->Reset_All_ComChess();
        seen.clear();
        board(c.pieces);
        scan(c.scan);
        EXPECT_EQ(ops(), c.ops) << c.scan;
    }
    // Side 2: the player's pieces are black and judged by JM_<n>_Red.
    gm->Reset_All_ComChess();
    seen.clear();
    board({{4, 4}, {9, 12}}, 2);
    scan("Check_B4_R12");
    EXPECT_EQ(ops(), (std::vector<std::string>{"JM_Red 4", "P_Che_Kill_Open", "JM_Back 9", "C_Che_Kill_Open",
                                               "C_Che_Last_Open", "Che_Help_Open"}));
}

TEST_F(DriverTest, CannonsOfTheSecondRunKeepTheirFirstRecord) {
    // The player's cannons (14) on 12 and 5, the computer's (6) on 3 and 17; one whole chain.
    board({{3, 6}, {5, 14}, {12, 14}, {17, 6}});
    gm->Com_Check();
    EXPECT_EQ(ops(), (std::vector<std::string>{"JM_Back 5", "JM_Back 12", "P_Pao_Kill_Open", "JM_Red 3",
                                               "JM_Red 17", "Pao_Help_Open", "JM_Back 5", "JM_Back 12",
                                               "P_Pao_Kill_Open", "JM_Red 3", "JM_Red 17", "Pao_Help_Open"}));
    for (int n : {5, 12})
        for (const Seen& s : judged(n)) EXPECT_EQ(s.flags, "") << n;
    const auto three = judged(3), seventeen = judged(17);
    ASSERT_EQ(three.size(), 2u);
    ASSERT_EQ(seventeen.size(), 2u);
    EXPECT_EQ(three[0].flags, "Pao");
    EXPECT_EQ(slot(three[0], 1), 3);
    EXPECT_EQ(slot(three[0], 2), 99);
    EXPECT_EQ(seventeen[0].flags, "Pao");
    EXPECT_EQ(slot(seventeen[0], 2), 17);
    EXPECT_EQ(three[1].flags, "") << "second run: the recorders must write nothing for slot 1";
    EXPECT_EQ(seventeen[1].flags, "Pao");
    EXPECT_EQ(slot(seventeen[1], 2), 17);
}

TEST_F(DriverTest, SoldiersTakeTwoFlaggedPairsAndTheFifthNone) {
    board({{2, 7}, {9, 7}, {14, 7}, {20, 7}, {27, 7}});
    scan("Check_B7_R15");
    const std::pair<int, const char*> want[] = {
        {2, "Bing1"}, {9, "Bing1"}, {14, "Bing2"}, {20, "Bing2"}, {27, ""}};
    ASSERT_EQ(seen.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(seen[i].square, want[i].first);
        EXPECT_EQ(seen[i].flags, want[i].second) << want[i].first;
    }
    EXPECT_EQ(slot(seen[0], 13), 99);
    EXPECT_EQ(slot(seen[1], 13), 9);
    EXPECT_EQ(slot(seen[2], 14), 14);
    EXPECT_EQ(slot(seen[2], 15), 99);
    EXPECT_EQ(slot(seen[4], 15), 20) << "the fifth soldier writes no slot";
    EXPECT_EQ(seen[5].op, "Bing_Help_Open");
}

TEST_F(DriverTest, APieceMovedAheadByItsJudgementIsMetAgain) {
    // The judgement of square 6 moves the piece there to square 10, as an immediate action would.
    const auto move_6_to_10 = [this](std::string_view op, int n) {
        if (op.starts_with("JM_") && n == 6) {
            e.store().set_int(key::chessID(10), e.store().get_int(key::chessID(6)));
            e.store().set_int(key::chessID(6), dc::kEmpty);
        }
    };
    on_probe = move_6_to_10;
    board({{6, 2}});
    scan("Check_B2_R10");
    EXPECT_EQ(ops(), (std::vector<std::string>{"JM_Red 6", "JM_Red 10", "C_Shi_Kill_Open", "C_Shi_Last_Open",
                                               "Shi_Help_Open"}));
    EXPECT_EQ(e.store().get_int(key::com_loc(dc::Shi, 2)), 10);
    EXPECT_EQ(e.store().get_int(key::Com_AttCode(4)), 10);

    // A general met again is judged again but not recorded again.
    gm->Reset_All_ComChess();
    seen.clear();
    board({{6, 1}});
    scan("Check_B1_R9");
    EXPECT_EQ(ops().size(), 5u);
    EXPECT_EQ(ops()[1], "JM_Red 10");
    EXPECT_EQ(e.store().get_int(key::com_loc(dc::Jiang, 1)), 6);
    EXPECT_EQ(e.store().get_int(key::Com_AttCode(7)), 6);

    // Four soldiers, one met twice: the last one met is left without an entry.
    gm->Reset_All_ComChess();
    seen.clear();
    board({{6, 7}, {12, 7}, {13, 7}, {14, 7}});
    scan("Check_B7_R15");
    EXPECT_EQ(e.store().get_int(key::com_loc(dc::Bing, 2)), 10);
    EXPECT_EQ(e.store().get_int(key::com_loc(dc::Bing, 4)), 13);
    ASSERT_EQ(judged(14).size(), 1u);
    EXPECT_EQ(judged(14)[0].flags, "");
}

TEST_F(DriverTest, TheFirstStageStartsAfterItsDelay) {
    struct Case {
        std::initializer_list<std::pair<int, int>> pieces;
        double delay;
    };
    // The player's elephant: the big-piece stage; no big piece of the player: the rescue stage.
    // No stage is let run, so the later, shorter delay is the next one due.
    for (const Case& c : {Case{{{3, 11}}, 0.7}, Case{{{3, 12}}, 0.5}}) {
        gm->Reset_All_ComChess();
        board(c.pieces);
        const size_t before = e.pending_routines();
        gm->Com_Check();
        EXPECT_EQ(e.pending_routines(), before + 1);
        EXPECT_NEAR(e.next_due() - e.time(), c.delay, 1e-9);
    }
}

}  // namespace
