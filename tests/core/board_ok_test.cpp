// board_ok names the invariant a board breaks; Debug builds say which one a square action broke.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/board_ok.h"
#include "core/keys.h"
#include "platform/services/log.h"
#include "platform/store/pref_store.h"

#include "tests/platform/temp_dir.h"

namespace {

// A sound board: every piece of the set face down on its square, the first 16 black, then red.
void deal(plat::PrefStore& s) {
    // n runs on across sides and kinds, so black fills 0..15 and red 16..31 in order of kind: kind
    // 1 on square 0, kind 2 on 1 and 2, kind 3 on 3 and 4. The tests below rely on these places.
    int n = 0;
    for (const dc::Side side : {dc::Black, dc::Red})
        for (int k = 1; k < dc::KIND_NB; ++k)
            for (int i = 0; i < dc::kPieceCount[k]; ++i, ++n) {
                s.set_int(key::chessID(n), side == dc::Black ? k : k + 8);
                s.set_int(key::Chess_close(n), 0);
            }
}

TEST(BoardOk, EachBrokenInvariantIsNamed) {
    struct Case {
        const char* what;
        std::function<void(plat::PrefStore&)> change;
        // In the order board_faults gives them, one entry for each fault, so an invariant broken
        // by two kinds is listed twice.
        std::vector<dc::Invariant> broken;
    };
    const Case cases[] = {
        {"a dealt board", [](plat::PrefStore&) {}, {}},
        {"a capture the tally counts",
         [](plat::PrefStore& s) {
             s.set_int(key::chessID(31), dc::kEmpty);  // square 31 held the last red soldier
             s.set_int(key::Chess_close(31), 1);
             s.set_int(key::ComRed(7), 1);
         },
         {}},
        {"code 0",
         [](plat::PrefStore& s) { s.set_int(key::chessID(3), 0); },
         {dc::Invariant::Code, dc::Invariant::PieceCount}},
        {"code 16",
         [](plat::PrefStore& s) { s.set_int(key::chessID(3), 16); },
         {dc::Invariant::Code, dc::Invariant::PieceCount}},
        {"face flag 2", [](plat::PrefStore& s) { s.set_int(key::Chess_close(5), 2); }, {dc::Invariant::Face}},
        {"an empty square face down",
         [](plat::PrefStore& s) {
             s.set_int(key::chessID(0), dc::kEmpty);
             // The piece taken off square 0 is tallied here, so its count still holds (0 + 1) and
             // the face flag left at 0 is the single fault.
             s.set_int(key::PlayBack(1), 1);
         },
         {dc::Invariant::EmptyUp}},
        {"a piece lost without a tally",
         [](plat::PrefStore& s) {
             s.set_int(key::chessID(0), dc::kEmpty);
             s.set_int(key::Chess_close(0), 1);
         },
         {dc::Invariant::PieceCount}},
        {"a capture tallied twice",
         [](plat::PrefStore& s) {
             s.set_int(key::chessID(0), dc::kEmpty);
             s.set_int(key::Chess_close(0), 1);
             s.set_int(key::PlayBack(1), 1);
             // A black piece may be tallied under PlayBack or ComBack and both are summed: 0 on
             // the board + 2 tallied against a set of 1.
             s.set_int(key::ComBack(1), 1);
         },
         {dc::Invariant::PieceCount}},
        {"tallies past the range of an integer",  // a database can hold any
         [](plat::PrefStore& s) {
             // The tallies add up to 4294967294 for kind 2 and -2147483649 for kind 3. Neither
             // fits an int, and signed overflow is undefined. Each kind gives its own fault.
             s.set_int(key::PlayRed(2), INT_MAX);
             s.set_int(key::ComRed(2), INT_MAX);
             s.set_int(key::PlayRed(3), INT_MIN);
             s.set_int(key::ComRed(3), -1);
         },
         {dc::Invariant::PieceCount, dc::Invariant::PieceCount}},
    };
    for (const Case& c : cases) {
        plat::PrefStore s;
        deal(s);
        c.change(s);
        std::vector<dc::Invariant> got;
        for (const dc::BoardFault& f : dc::board_faults(s)) {
            got.push_back(f.invariant);
            EXPECT_FALSE(f.what.empty()) << c.what;
        }
        EXPECT_EQ(got, c.broken) << c.what;
        EXPECT_EQ(dc::board_ok(s), c.broken.empty()) << c.what;
    }
}

TEST(BoardOk, EachFaultSaysWhereAndWhatTheStoreHolds) {
    plat::PrefStore s;
    deal(s);
    s.set_int(key::chessID(3), 16);
    s.set_int(key::Chess_close(5), 2);
    // The face flag stays 0 from the deal, so this one change breaks two rules: the empty square
    // is face down and kind 6 is a piece short.
    s.set_int(key::chessID(9), dc::kEmpty);
    // Faults of single squares come first, then the counts in order of kind.
    const std::vector<std::string> want = {
        "square 3 holds code 16 (not 1..15)",
        "square 5 has face flag 2",
        "empty square 9 is face down",
        "black kind 3: 1 on the board + 0 tallied != 2",  // squares 3 and 9 held kinds 3 and 6
        "black kind 6: 1 on the board + 0 tallied != 2",
    };
    std::vector<std::string> got;
    for (const dc::BoardFault& f : dc::board_faults(s)) got.push_back(f.what);
    EXPECT_EQ(got, want);
}

// The census reads each square as get_int does, whatever wrote the key: an integer, a text, a
// database read at open.
TEST(BoardOk, TheCensusReadsWhatTheStoreHolds) {
    testing_support::TempDir dir;
    {
        // This store is closed before the second one opens the same file, so what the second holds
        // after its open comes from the database.
        plat::Log log;
        plat::PrefStore s;
        ASSERT_TRUE(s.open(dir.path() / "darkchess.db", log));
        deal(s);
        // Far enough out to show narrowing: cut to 16 bits, -70000 would read as -4464.
        s.set_int(key::chessID(4), -70000);
        s.set_int(key::Chess_close(6), 9);
        s.set_string(key::chessID(2), "x");
        ASSERT_TRUE(s.close());
    }
    plat::Log log;
    plat::PrefStore s;
    ASSERT_TRUE(s.open(dir.path() / "darkchess.db", log));
    // An integer and then a text under one key, both written after the open: the text replaces the
    // 1 and get_int gives 0. That is a valid face-down flag, so square 9 is not among the faults
    // below.
    s.set_int(key::Chess_close(9), 1);
    s.set_string(key::Chess_close(9), "y");
    const dc::Census c = dc::census(s);
    for (int n = 0; n < dc::kSquares; ++n) {
        EXPECT_EQ(c.code[n], s.get_int(key::chessID(n))) << n;
        EXPECT_EQ(c.face[n], s.get_int(key::Chess_close(n))) << n;
    }
    EXPECT_EQ(c.code[4], -70000);
    EXPECT_EQ(c.code[2], 0);
    EXPECT_EQ(c.face[6], 9);
    EXPECT_EQ(c.face[9], 0);
    EXPECT_EQ(c.on_board[dc::Black][dc::Xiang], 1);  // squares 3 and 4 held the two
    std::vector<std::string> got;
    for (const dc::BoardFault& f : dc::board_faults(c)) got.push_back(f.what);
    const std::vector<std::string> want = {
        "square 2 holds code 0 (not 1..15)",
        "square 4 holds code -70000 (not 1..15)",
        "square 6 has face flag 9",
        "black kind 2: 1 on the board + 0 tallied != 2",
        "black kind 3: 1 on the board + 0 tallied != 2",
    };
    EXPECT_EQ(got, want);
}

TEST(BoardOk, TheWatchSaysWhatAnActionBrokeOnASoundBoardOnly) {
    plat::PrefStore s;
    plat::Log log;
    deal(s);
    {
        // The watch judges the board when it is made and again when it is destroyed, so the
        // changes must lie inside this block and the log is read after it.
        const dc::BoardWatch watch(s, log, 7);
        s.set_int(key::chessID(7), dc::kEmpty);  // a piece gone, no tally
        s.set_int(key::Chess_close(7), 1);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, plat::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("Select_chess07 broke \"piece count\""), std::string::npos)
        << log.lines()[0].text;
    {
        // The piece of square 7 is still gone without a tally from the block above, so the new
        // face flag 3 adds no line.
        const dc::BoardWatch watch(s, log, 8);  // already unsound: a script's board is not judged
        s.set_int(key::Chess_close(8), 3);
    }
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
