// The candidate recorders and the player-cannon lists on a game manager in a small test scene:
// the recording slot, each family's guards and kind checks, the return ban and the log lines.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ai/driver/blackboard.h"
#include "ai/driver/computer_player.h"
#include "ai/evaluators/ChessAttribute.h"
#include "core/GP2_GM.h"
#include "scenes/scenes.h"

namespace {

using key::Family;
constexpr int N = dc::kNone;
// The loops below count from 0 to this and cast back to Family, so the enumerators must run from 0
// without gaps, with FAMILY_NB last.
constexpr int kFamilies = static_cast<int>(Family::FAMILY_NB);
// Compared with the whole text of a log line, so it has to match the recorder's message exactly.
constexpr const char* kBanLine = "上一手從該位子移動過來_被禁止走回頭路了";
using Flag = bool GP2_GM::*;
// A square each family accepts: the trade and capture families take occupied squares, the
// move families empty ones.
constexpr std::array<int, kFamilies> kAcceptedCode = {10, 10, 8, 8, 10, 8};

// Holds an engine with one loaded scene. Tests arrange flags, attacker slots and squares through
// the helpers, call a recorder, then read back the lists and the log.
class Recorders : public ::testing::Test {
protected:
    // A fatal failure in here makes gtest skip the test body, which is why the tests use gm
    // without checking it.
    void SetUp() override {
        plat::SceneDef s;
        s.name = "recorders";
        s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<GP2_GM>(); }});
        s.behaviours.push_back(
            {"", [](plat::Engine&) { return std::make_unique<ChessAttribute>(&dc::computer_player()); }});
        e.add_scene(std::move(s));
        e.set_registry(&game::registry());
        // The two behaviours are created by the scene's factories, so they can be looked up only
        // after this load.
        ASSERT_TRUE(e.load_scene_now("recorders"));
        gm = e.find_behaviour<GP2_GM>();
        ca = e.find_behaviour<ChessAttribute>();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(ca, nullptr);
        clear();
    }

    // An empty blackboard over a full board, with no last move.
    void clear() {
        // The reset comes first so that the board and last-move values set below it stand.
        dc::reset_blackboard(e.store());
        for (int n = 0; n < dc::kSquares; ++n) set(key::chessID(n), 2);
        set(key::Last_Chess, N);
        set(key::Last_PL, N);
        // The flags are fields of gm and not store values. One left true by an earlier case could
        // select another slot in the next.
        for (Flag f : GP2_GM::kPairFlags) gm->*f = false;
        // Cleared last, so that a test sees just the lines its own recorder calls write.
        e.log().clear();
    }

    void set(plat::Key k, int v) { e.store().set_int(k, v); }
    int get(plat::Key k) { return e.store().get_int(k); }
    std::array<int, 4> list(Family f, int slot) {
        std::array<int, 4> l;
        // Entries are numbered from 1 in the keys and from 0 in the array: entry 4 is l[3].
        for (int i = 1; i <= 4; ++i) l[i - 1] = get(key::candidate(f, slot, i));
        return l;
    }
    void set_list(Family f, int slot, std::array<int, 4> l) {
        for (int i = 1; i <= 4; ++i) set(key::candidate(f, slot, i), l[i - 1]);
    }
    // Every entry of every candidate list that no longer holds 99, as (family, slot, entry).
    std::vector<std::array<int, 3>> written() {
        // Scans all families and slots, so a write to a wrong list shows up too. Entries preset
        // with set_list or set count as written as well.
        std::vector<std::array<int, 3>> w;
        for (int f = 0; f < kFamilies; ++f)
            for (int k = 1; k <= dc::kAttackerSlots; ++k)
                for (int i = 1; i <= dc::kListEntries; ++i)
                    if (get(key::candidate(Family(f), k, i)) != N) w.push_back({f, k, i});
        return w;
    }

    // Sets the flag and attacker slots the type scans set while the piece of `slot` is judged.
    void judge_slot(int slot) {
        // For the second advisor, slot 4, this raises the advisor flag and puts 30 in slot 3 and
        // 31 in slot 4. For slot 3 it fills slot 3 alone, because a filled second slot would take
        // the recording over.
        const dc::Pair pair = dc::pair_of_slot(slot);
        const dc::SlotPair& p = dc::kPairs[pair];
        gm->*GP2_GM::kPairFlags[pair] = true;
        set(key::Com_AttCode(p.first), 30);
        // A pair whose second is 0 has a single slot, which gets 30 above and is then overwritten
        // with 31.
        if (slot == p.second || p.second == 0) set(key::Com_AttCode(slot), 31);
    }

    std::vector<std::string> log_lines() {
        std::vector<std::string> l;
        for (const auto& line : e.log().lines()) l.push_back(line.text);
        return l;
    }
    void call(const std::string& name) {
        std::string err;
        // ASSERT leaves this helper only. The calling test is marked failed but runs on.
        ASSERT_TRUE(game::registry().call(e, name, &err)) << name << ": " << err;
    }

    plat::Engine e;
    // Both pointers are lookups made in SetUp and own nothing; they must not be used once the
    // scene is gone.
    GP2_GM* gm = nullptr;
    ChessAttribute* ca = nullptr;
};

// The true flag picks a pair of slots, and the pair's last filled slot gets the entry. With the
// cannon flag, slot 1 on square 5 and slot 2 on square 9, the square goes into the list of slot 2;
// with slot 2 empty it goes into slot 1.
TEST_F(Recorders, RecordingSlotFromFlagsAndAttackerSlots) {
    struct Case {
        const char* what;
        std::vector<Flag> flags;
        std::vector<std::pair<int, int>> slots;  // (slot, square)
        // The slot whose list is expected to take the square.
        int slot;                                // 0: nothing recorded
    };
    const Case kCases[] = {
        {"first cannon", {&GP2_GM::Pao_RC}, {{1, 5}}, 1},
        {"second cannon", {&GP2_GM::Pao_RC}, {{1, 5}, {2, 9}}, 2},
        {"second slot alone", {&GP2_GM::Pao_RC}, {{2, 9}}, 2},
        {"cannon slots empty", {&GP2_GM::Pao_RC}, {{3, 5}}, 0},
        // The first true flag in the test order wins.
        {"cannon before advisor", {&GP2_GM::Shi_RC, &GP2_GM::Pao_RC}, {{1, 5}, {3, 6}}, 1},
        {"advisor before chariot", {&GP2_GM::Che_RC, &GP2_GM::Shi_RC}, {{3, 5}, {8, 6}}, 3},
        {"advisor before elephant", {&GP2_GM::Xiang_RC, &GP2_GM::Shi_RC}, {{3, 5}, {5, 6}}, 3},
        {"elephant before general", {&GP2_GM::Jiang_RC, &GP2_GM::Xiang_RC}, {{5, 5}, {7, 6}}, 5},
        {"general before chariot", {&GP2_GM::Che_RC, &GP2_GM::Jiang_RC}, {{7, 5}, {8, 6}}, 7},
        {"chariot before horse", {&GP2_GM::Ma_RC, &GP2_GM::Che_RC}, {{8, 5}, {10, 6}}, 8},
        {"horse before soldiers", {&GP2_GM::Bing1_RC, &GP2_GM::Ma_RC}, {{10, 5}, {12, 6}}, 10},
        {"first soldiers before second", {&GP2_GM::Bing2_RC, &GP2_GM::Bing1_RC}, {{12, 5}, {14, 6}}, 12},
        {"second elephant", {&GP2_GM::Xiang_RC}, {{5, 1}, {6, 2}}, 6},
        {"general on square 0", {&GP2_GM::Jiang_RC}, {{7, 0}}, 7},
        {"general's slot empty", {&GP2_GM::Jiang_RC}, {{8, 3}, {6, 2}}, 0},
        {"first chariot", {&GP2_GM::Che_RC}, {{8, 3}}, 8},
        {"first horse", {&GP2_GM::Ma_RC}, {{10, 3}}, 10},
        {"second soldier", {&GP2_GM::Bing1_RC}, {{12, 1}, {13, 2}}, 13},
        {"third soldier", {&GP2_GM::Bing2_RC}, {{12, 1}, {13, 2}, {14, 3}}, 14},
        {"fourth soldier", {&GP2_GM::Bing2_RC}, {{12, 1}, {13, 2}, {14, 3}, {15, 4}}, 15},
        {"no flag", {}, {{1, 1}, {3, 2}, {7, 3}, {12, 4}}, 0},
    };
    // No case puts an attacker on square 20, so finding 20 in a list proves that the target was
    // recorded and not the attacker's own square.
    constexpr int n = 20;
    for (int f = 0; f < kFamilies; ++f)
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(key::family_stem(Family(f))) + ": " + c.what);
            // Needed on each pass, since the flags, slots and lists of the previous case would
            // otherwise mix with this one.
            clear();
            set(key::chessID(n), kAcceptedCode[f]);
            for (Flag flag : c.flags) gm->*flag = true;
            for (auto [slot, sq] : c.slots) set(key::Com_AttCode(slot), sq);
            gm->record(Family(f), n);
            // With no usable slot the recorder must leave no trace at all, not even a log line.
            if (c.slot == 0) {
                EXPECT_TRUE(written().empty());
                EXPECT_TRUE(log_lines().empty());
            } else {
                // The whole vector is compared, so exactly one entry may have changed across all
                // families and slots.
                EXPECT_EQ(written(), (std::vector<std::array<int, 3>>{{f, c.slot, 1}}));
                EXPECT_EQ(list(Family(f), c.slot)[0], n);
            }
        }
}

TEST_F(Recorders, EntryGuardsAndKindChecks) {
    struct Case {
        Family family;
        std::vector<Flag> flags;
        int code;  // on the recorded square
        bool recorded;
    };
    // Code 8 is an empty square in these rows; the other codes are pieces.
    const Case kCases[] = {
        // Capture targets: only a cannon's target must hold a piece, of any side and face.
        {Family::Att, {&GP2_GM::Shi_RC}, 8, true},
        {Family::Att, {&GP2_GM::Bing2_RC}, 8, true},
        {Family::Att, {&GP2_GM::Pao_RC}, 8, false},
        {Family::Att, {&GP2_GM::Pao_RC}, 14, true},
        {Family::Att, {&GP2_GM::Pao_RC}, 6, true},
        {Family::Att, {&GP2_GM::Shi_RC, &GP2_GM::Pao_RC}, 8, false},
        // Escape squares: no guard at all.
        {Family::Run, {&GP2_GM::Che_RC}, 3, true},
        {Family::Run, {&GP2_GM::Pao_RC}, 8, true},
        // Approach, end-game and into-danger moves: empty squares only.
        {Family::Move, {&GP2_GM::Ma_RC}, 12, false},
        {Family::Move, {&GP2_GM::Ma_RC}, 8, true},
        {Family::TwoMove, {&GP2_GM::Xiang_RC}, 5, false},
        {Family::TwoMove, {&GP2_GM::Xiang_RC}, 8, true},
        {Family::GoDie, {&GP2_GM::Bing1_RC}, 1, false},
        {Family::GoDie, {&GP2_GM::Pao_RC}, 8, true},
        // Trades: occupied squares only, the soldiers' lists included.
        {Family::KillDie, {&GP2_GM::Ma_RC}, 8, false},
        {Family::KillDie, {&GP2_GM::Ma_RC}, 13, true},
        {Family::KillDie, {&GP2_GM::Bing1_RC}, 15, true},
        {Family::KillDie, {&GP2_GM::Pao_RC}, 3, true},
    };
    constexpr int n = 12;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(key::family_stem(c.family)) + " code " + std::to_string(c.code) +
                     (c.recorded ? " recorded" : " refused"));
        clear();
        // All slots are filled, so a refusal can come only from the flag and the code on the
        // square, never from a missing attacker.
        for (int k = 1; k <= dc::kAttackerSlots; ++k) set(key::Com_AttCode(k), k);
        set(key::chessID(n), c.code);
        for (Flag flag : c.flags) gm->*flag = true;
        gm->record(c.family, n);
        EXPECT_EQ(written().size(), c.recorded ? 1u : 0u);
        // A recorded square may or may not be logged, depending on the square and entry, so only
        // refusals are checked for silence.
        if (!c.recorded) {
            EXPECT_TRUE(log_lines().empty());
        }
    }
}

// An approach move is refused when the piece kind under judgement is the one that moved last and
// the square is the one it left. With Last_Chess 12 and Last_PL 9, the chariot flag is banned from
// 9 but may take 10, and the horse flag may take 9.
TEST_F(Recorders, ReturnBanOfTheApproachMoves) {
    // Banned means no entry and exactly the ban line; Silent means no entry and no line.
    enum Outcome { Banned, Recorded, Silent };
    struct Case {
        const char* what;
        // The code of the piece that moved last and the square it came from, both N before the
        // first move.
        int last_chess, last_pl;
        Flag flag;
        int n;
        Outcome outcome;
        bool slots = true;  // the pair's attacker slots are filled
        int code = 8;       // on square n
    };
    // The two sides' codes for a kind differ by 8, as in 4 and 12 for the chariots or 7 and 15 for
    // the soldiers. The ban has to recognise both.
    const Case kCases[] = {
        {"red chariot back to 9", 12, 9, &GP2_GM::Che_RC, 9, Banned},
        {"black chariot back to 9", 4, 9, &GP2_GM::Che_RC, 9, Banned},
        {"chariot to another square", 12, 9, &GP2_GM::Che_RC, 10, Recorded},
        {"horse to the chariot's square", 12, 9, &GP2_GM::Ma_RC, 9, Recorded},
        {"cannon to the chariot's square", 12, 9, &GP2_GM::Pao_RC, 9, Recorded},
        {"horse back", 13, 9, &GP2_GM::Ma_RC, 9, Banned},
        {"first soldiers", 7, 21, &GP2_GM::Bing1_RC, 21, Banned},
        {"second soldiers", 7, 21, &GP2_GM::Bing2_RC, 21, Banned},
        {"red soldier, second soldiers", 15, 21, &GP2_GM::Bing2_RC, 21, Banned},
        {"general back to 0", 9, 0, &GP2_GM::Jiang_RC, 0, Banned},
        {"no move yet", N, N, &GP2_GM::Che_RC, 9, Recorded},
        {"ban before the slots are read", 12, 9, &GP2_GM::Che_RC, 9, Banned, false},
        {"general's slot empty", 1, 3, &GP2_GM::Jiang_RC, 3, Banned, false},
        {"occupied square: guard first", 12, 9, &GP2_GM::Che_RC, 9, Silent, true, 12},
        {"no flag", 12, 9, nullptr, 9, Silent},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        clear();
        set(key::Last_Chess, c.last_chess);
        set(key::Last_PL, c.last_pl);
        set(key::chessID(c.n), c.code);
        // The "no flag" row carries a null member pointer, which must not be applied to gm.
        if (c.flag) gm->*c.flag = true;
        // Rows with slots false leave the attackers empty. The ban line must still appear, which
        // shows that the ban is decided before the slots are looked at.
        if (c.slots)
            for (int k = 1; k <= dc::kAttackerSlots; ++k) set(key::Com_AttCode(k), k);
        // Goes through the registered name, such as Can_Move_RC_9, so the binding of name to
        // square is tested along with the rule.
        call("Can_Move_RC_" + std::to_string(c.n));
        switch (c.outcome) {
            case Banned:
                EXPECT_TRUE(written().empty());
                EXPECT_EQ(log_lines(), std::vector<std::string>{kBanLine});
                break;
            case Recorded:
                EXPECT_EQ(written().size(), 1u);
                // A recorded move may write its own line, so the log is searched for the ban line
                // and not expected to be empty.
                for (const auto& l : log_lines()) EXPECT_NE(l, kBanLine);
                break;
            case Silent:
                EXPECT_TRUE(written().empty());
                EXPECT_TRUE(log_lines().empty());
                break;
        }
        // Without filled slots the other families would have no list to record into, so those rows
        // cannot serve for the check below.
        if (c.outcome != Banned || !c.slots) continue;
        // The ban holds for approach moves only: the piece may still flee back, or capture there.
        for (const char* other : {"Can_Run_RC_", "Can_GoDie_RC_", "Can_TwoMove_RC_"}) {
            clear();
            set(key::Last_Chess, c.last_chess);
            set(key::Last_PL, c.last_pl);
            set(key::chessID(c.n), 8);
            // Each Banned row names a flag, so the pointer is not null here.
            gm->*c.flag = true;
            for (int k = 1; k <= dc::kAttackerSlots; ++k) set(key::Com_AttCode(k), k);
            call(other + std::to_string(c.n));
            EXPECT_EQ(written().size(), 1u) << other;
        }
    }
}

// Whether a write is logged depends on the family, the square, the slot and the entry it lands in.
// Capture target 12 in slot 3 is logged in entry 1 but not in entry 2. Slot 1 has no number in its
// lines: Can_Att_1, against Can_Att3_1 for slot 3.
TEST_F(Recorders, LogLinesFollowTheSquaresLogGroup) {
    struct Case {
        Family family;
        int n;
        int slot;
        // Presets steer the append to the entry under test: with {1, N, N, N}, square 5 lands in
        // entry 2. A full list such as {2, 3, 4, 5} has entry 4 overwritten, and the line names
        // entry 4.
        std::array<int, 4> before;
        const char* line;  // nullptr: the write is silent
    };
    const Case kCases[] = {
        {Family::Att, 2, 1, {N, N, N, N}, "Can_Att_1 = 2"},
        {Family::Att, 12, 1, {N, N, N, N}, nullptr},
        {Family::Att, 12, 2, {N, N, N, N}, nullptr},
        {Family::Att, 12, 3, {N, N, N, N}, "Can_Att3_1 = 12"},
        {Family::Att, 12, 3, {1, N, N, N}, nullptr},
        {Family::Att, 5, 3, {1, N, N, N}, "Can_Att3_2 = 5"},
        {Family::Att, 5, 4, {1, N, N, N}, nullptr},
        {Family::Att, 0, 1, {1, 2, N, N}, "Can_Att_3 = 0"},
        {Family::Run, 0, 1, {1, 2, 3, 4}, "Can_Run_4 = 0"},
        {Family::Run, 9, 3, {1, N, N, N}, "Can_Run3_2 = 9"},
        {Family::Run, 4, 3, {1, 2, 3, N}, "Can_Run3_4 = 4"},
        {Family::Run, 6, 3, {1, 2, N, N}, "Can_Run3_3 = 6"},
        {Family::Run, 3, 1, {N, N, N, N}, "Can_Run_1 = 3"},
        {Family::Run, 3, 3, {1, N, N, N}, nullptr},
        {Family::Run, 0, 2, {1, N, N, N}, nullptr},
        {Family::Run, 0, 15, {N, N, N, N}, "Can_Run15_1 = 0"},
        {Family::Run, 31, 13, {N, N, N, N}, "Can_Run13_1 = 31"},
        {Family::Move, 5, 3, {1, 2, N, N}, "Can_Move3_3 = 5"},
        {Family::Move, 7, 3, {1, 2, N, N}, nullptr},
        {Family::Move, 20, 1, {N, N, N, N}, nullptr},
        {Family::Move, 11, 2, {N, N, N, N}, "Can_Move2_1 = 11"},
        {Family::TwoMove, 12, 3, {N, N, N, N}, "Can_TwoMove3_1 = 12"},
        {Family::TwoMove, 2, 9, {1, N, N, N}, nullptr},
        {Family::TwoMove, 9, 7, {N, N, N, N}, "Can_TwoMove7_1 = 9"},
        {Family::KillDie, 1, 3, {2, 3, 4, 5}, "Can_KillDie3_4 = 1"},
        {Family::KillDie, 20, 10, {N, N, N, N}, "Can_KillDie10_1 = 20"},
        {Family::GoDie, 20, 15, {N, N, N, N}, "Can_GoDie15_1 = 20"},
        {Family::GoDie, 0, 1, {1, N, N, N}, "Can_GoDie_2 = 0"},
        {Family::GoDie, 1, 1, {2, N, N, N}, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(key::family_stem(c.family)) + " " + std::to_string(c.n) + " slot " +
                     std::to_string(c.slot));
        clear();
        const int f = static_cast<int>(c.family);
        set(key::chessID(c.n), kAcceptedCode[f]);
        judge_slot(c.slot);
        set_list(c.family, c.slot, c.before);
        gm->record(Family(f), c.n);
        // The whole log is compared, so an extra line fails the case just as a missing one does.
        EXPECT_EQ(log_lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
}

// While the first cannon's list holds a square in entry 1, the second cannon's list of the same
// family may not take that square in its own entry 1.
TEST_F(Recorders, SecondCannonRuleComparesTheSameFamilyOnly) {
    constexpr int n = 20;
    for (int f = 0; f < kFamilies; ++f) {
        SCOPED_TRACE(key::family_stem(Family(f)));
        // The modulo pairs the last family with the first, so each one has a different family to
        // be checked against.
        const Family fam = Family(f), other = Family((f + 1) % kFamilies);
        // Judging the piece of `slot` with `n` already in entry 1 of the given lists.
        auto record = [&](int slot, std::vector<std::pair<Family, int>> holding_n) {
            // Clears everything first, so each call of the lambda starts from empty lists apart
            // from the ones it is given.
            clear();
            set(key::chessID(n), kAcceptedCode[f]);
            for (auto [hf, hslot] : holding_n) set(key::candidate(hf, hslot, 1), n);
            judge_slot(slot);
            gm->record(Family(f), n);
        };
        record(2, {{fam, 1}});
        // Entry 1 is refused because slot 1 holds 20 there, so 20 goes into entry 2.
        EXPECT_EQ(list(fam, 2), (std::array<int, 4>{N, n, N, N}));
        // Calls gm directly, because the lambda would clear the list this second append has to
        // build on. Entry 1 is still refused and entry 3 follows an equal entry, which leaves
        // entry 4.
        gm->record(Family(f), n);
        EXPECT_EQ(list(fam, 2), (std::array<int, 4>{N, n, N, n}));
        EXPECT_EQ(list(fam, 1), (std::array<int, 4>{n, N, N, N}));

        // Another family's first cannon list, and the first advisor's own, do not block.
        record(2, {{other, 1}, {fam, 3}});
        EXPECT_EQ(list(fam, 2), (std::array<int, 4>{n, N, N, N}));
        // The advisors are a pair as well, yet 20 in slot 3 does not keep it out of entry 1 of
        // slot 4: the rule is for cannons alone.
        record(4, {{fam, 3}});
        EXPECT_EQ(list(fam, 4), (std::array<int, 4>{n, N, N, N}));
    }
}

TEST_F(Recorders, SquareOutsideTheBoardIsLoggedAndIgnored) {
    // Gives the recorder a valid flag and attacker, so that only the square itself can be the
    // reason nothing is recorded.
    judge_slot(3);
    // Board squares run from 0 to 31, so 32 and -1 are the nearest values outside on either side.
    gm->record(Family::Run, 32);
    gm->record(Family::Att, -1);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(log_lines().size(), 2u);
}

TEST_F(Recorders, PlayerCannonListsByName) {
    // Two player cannons, the first aiming at three squares and the second at two, scanned twice.
    for (int scan = 0; scan < 2; ++scan)
        for (int m : {4, 17, 22, 9, 30}) call("ChessAttribute::P_Can_Att_RC_" + std::to_string(m));
    std::array<int, 4> kill;
    for (int i = 1; i <= 4; ++i) kill[i - 1] = get(key::P_Pao_Kill(i));
    // In the first scan 4, 17 and 22 take entries 1 to 3, 9 takes entry 4 and 30 overwrites it. In
    // the second scan all five squares overwrite entry 4 in turn, and 30 is again the last.
    EXPECT_EQ(kill, (std::array<int, 4>{4, 17, 22, 30}));

    // The cover list keeps its first ten squares and drops the rest.
    for (int m = 0; m < 12; ++m) call("ChessAttribute::P_Can_PT_RC_" + std::to_string(m));
    // Squares 0 to 9 fill entries 1 to 10, so entry i holds i - 1. Squares 10 and 11 find no entry
    // and must not replace the last one.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(get(key::P_Pao_baohu(i)), i - 1);

    // Unlike the candidate recorders, these lists are filled without a log line, and they leave
    // the candidate lists alone.
    EXPECT_TRUE(log_lines().empty());
    EXPECT_TRUE(written().empty());
}

// Sets and reads each flag through the registry by its qualified name, so renaming a member
// without its registration fails here.
TEST_F(Recorders, CurrentKindFlagsAreScriptFields) {
    for (const char* name :
         {"Jiang_RC", "Shi_RC", "Xiang_RC", "Che_RC", "Ma_RC", "Pao_RC", "Bing1_RC", "Bing2_RC"}) {
        const auto* field = game::registry().find_field(std::string("GP2_GM::") + name);
        // Fatal, because the next lines dereference the field.
        ASSERT_NE(field, nullptr) << name;
        field->set(*gm, true);
        EXPECT_EQ(field->get(*gm), plat::FieldValue(true)) << name;
    }
}

}  // namespace
