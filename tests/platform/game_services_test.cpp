// The local leaderboards keep what an online board keeps of its one player: the best score of each
// board and when it was reached, however often the same score is reported.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/services/game_services.h"
#include "platform/services/log.h"
#include "tests/platform/temp_dir.h"

namespace {

struct Db {
    sqlite3* db = nullptr;
    Db() { sqlite3_open(":memory:", &db); }
    ~Db() { sqlite3_close(db); }
    void exec(const std::string& sql) const {
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    int64_t number(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        int64_t v = -1;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return v;
    }
};

void report(plat::GameServices& gs, const std::string& board, int64_t score) {
    bool ok = false;
    gs.report_score(score, board, [&](bool r) { ok = r; });
    EXPECT_TRUE(ok) << board << " " << score;
}

// A run that has a database but could not use it (a store another program holds locked) keeps
// the bests in memory, shows them, and names each at exit.
TEST(LocalLeaderboards, BestsADatabaseCouldNotTakeAreNamedAtExit) {
    plat::Log log;
    plat::GameServices gs;
    gs.set_database(nullptr, &log);
    report(gs, "all", 100);
    report(gs, "all", 250);
    report(gs, "level1", 60);
    ASSERT_EQ(gs.top_scores("all", 10).size(), 1u);
    EXPECT_EQ(gs.top_scores("all", 10)[0].score, 250);
    gs.detach();
    std::vector<std::string> said;
    for (const auto& l : log.lines()) said.push_back(l.text);
    EXPECT_EQ(said, (std::vector<std::string>{"leaderboards: not saved: the best score 250 of board all",
                                              "leaderboards: not saved: the best score 60 of board level1"}));
}

// A database that cannot take the table (read-only here) is said with SQLite's reason, and the
// bests wait in memory.
TEST(LocalLeaderboards, ADatabaseThatCannotTakeTheTableIsSaidWithTheReason) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "ro.db").string();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE other(x)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    plat::Log log;
    plat::GameServices gs;
    gs.set_database(db, &log);
    report(gs, "all", 100);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text,
              "leaderboards: cannot prepare the score table: attempt to write a readonly database");
    EXPECT_EQ(gs.top_scores("all", 10).size(), 1u) << "shown from memory";
    gs.detach();
    sqlite3_close(db);
}

// The schema of `db` and the rows its leaderboard_best holds, in words.
std::string layout(sqlite3* db) {
    std::string out;
    const auto add = [](void* o, int n, char** v, char**) {
        for (int i = 0; i < n; ++i) *static_cast<std::string*>(o) += std::string(v[i] ? v[i] : "") + ";";
        return 0;
    };
    sqlite3_exec(db, "SELECT sql FROM sqlite_master ORDER BY name", add, &out, nullptr);
    sqlite3_exec(db, "SELECT COUNT(*) FROM leaderboard_best", add, &out, nullptr);
    return out;
}

// A leaderboard_best the game did not lay out (a view, other columns, more than a row per board)
// is said once, with SQLite's reason, and left as it is: the bests wait in memory, show on their
// boards, and are named at exit.
TEST(LocalLeaderboards, ATableOfAnotherLayoutIsSaidOnceAndLeftAsItIs) {
    const struct {
        const char* name;
        const char* schema;
        const char* reason;
    } cases[] = {
        {"a view",
         "CREATE TABLE kept(board TEXT, score INTEGER, at INTEGER); INSERT INTO kept VALUES('all', 999, 1);"
         " CREATE VIEW leaderboard_best AS SELECT * FROM kept",
         "cannot modify leaderboard_best because it is a view"},
        {"other columns",
         "CREATE TABLE leaderboard_best(name TEXT, points INTEGER); INSERT INTO leaderboard_best VALUES('a', "
         "1)",
         "no such column"},
        {"no row per board",
         "CREATE TABLE leaderboard_best(board TEXT, score INTEGER, at INTEGER);"
         " INSERT INTO leaderboard_best VALUES('all', 999, 1)",
         "ON CONFLICT clause does not match any PRIMARY KEY or UNIQUE constraint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir tmp;
        const std::string path = (tmp.path() / "darkchess.db").string();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.schema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        const std::string before = layout(db);
        plat::Log log;
        plat::GameServices gs;
        gs.set_database(db, &log);
        gs.set_database(db, &log);  // offered again, as the engine does when the store comes back
        report(gs, "all", 100);
        ASSERT_EQ(gs.top_scores("all", 10).size(), 1u);
        EXPECT_EQ(gs.top_scores("all", 10)[0].score, 100) << "this run's best, from memory";
        gs.detach();
        std::vector<std::string> said;
        for (const auto& l : log.lines()) said.push_back(l.text);
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(
            said[0].rfind("leaderboards: the table leaderboard_best of " + path + " is not the game's (", 0),
            0u)
            << said[0];
        EXPECT_NE(said[0].find(c.reason), std::string::npos) << said[0];
        EXPECT_EQ(said[1], "leaderboards: not saved: the best score 100 of board all");
        EXPECT_EQ(layout(db), before) << "left as it is";
        sqlite3_close(db);
    }
}

TEST(LocalLeaderboards, ManyReportsKeepOneRowPerBoardWithItsBest) {
    Db d;
    plat::Log log;
    plat::GameServices gs;
    gs.set_database(d.db, &log);
    // A menu start and two openings of the leaderboard screen report the same score each time.
    for (int i = 0; i < 3; ++i) report(gs, "all", 100);
    report(gs, "level1", 100);
    EXPECT_EQ(d.number("SELECT COUNT(*) FROM leaderboard_best"), 2);
    ASSERT_EQ(gs.top_scores("all", 10).size(), 1u);
    EXPECT_EQ(gs.top_scores("all", 10)[0].score, 100);

    // The date is the one the best was first reached on: a later equal or lower score keeps it.
    d.exec("UPDATE leaderboard_best SET at = 1000 WHERE board = 'all'");
    report(gs, "all", 100);
    report(gs, "all", 60);
    ASSERT_EQ(gs.top_scores("all", 10).size(), 1u);
    EXPECT_EQ(gs.top_scores("all", 10)[0].score, 100);
    EXPECT_EQ(gs.top_scores("all", 10)[0].time, 1000);

    const int64_t before = std::time(nullptr);
    report(gs, "all", 250);
    const auto best = gs.top_scores("all", 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, 250);
    EXPECT_GE(best[0].time, before);
    EXPECT_EQ(gs.top_scores("level1", 10)[0].score, 100) << "each board keeps its own";
    EXPECT_TRUE(gs.top_scores("nobody", 10).empty());
    EXPECT_EQ(gs.reports().size(), 7u) << "every report is still sent";
}

TEST(LocalLeaderboards, ADatabaseOfTheEarlierLayoutHandsOverItsBestRowPerBoard) {
    Db d;
    d.exec("CREATE TABLE leaderboard (board TEXT NOT NULL, score INTEGER NOT NULL, at INTEGER NOT NULL)");
    d.exec(
        "INSERT INTO leaderboard VALUES ('all', 100, 10), ('all', 300, 30), ('all', 300, 20), "
        "('all', 100, 40), ('level2', 50, 5)");
    plat::Log log;
    plat::GameServices gs;
    gs.set_database(d.db, &log);
    EXPECT_EQ(d.number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'leaderboard'"), 0);
    auto all = gs.top_scores("all", 10);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].score, 300);
    EXPECT_EQ(all[0].time, 20) << "the first time the best was reached";
    ASSERT_EQ(gs.top_scores("level2", 10).size(), 1u);
    EXPECT_EQ(gs.top_scores("level2", 10)[0].score, 50);

    // Opened again (the next run): nothing to take over, nothing lost.
    plat::GameServices again;
    again.set_database(d.db, &log);
    EXPECT_EQ(again.top_scores("all", 10)[0].score, 300);
    report(again, "all", 200);
    EXPECT_EQ(again.top_scores("all", 10)[0].score, 300);
}

TEST(LocalLeaderboards, WithoutADatabaseTheRunsBestIsShown) {
    plat::GameServices gs;
    report(gs, "all", 100);
    report(gs, "all", 400);
    report(gs, "all", 100);
    const auto best = gs.top_scores("all", 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, 400);
    EXPECT_TRUE(gs.top_scores("all", 0).empty());
}

// A best the database cannot take while another program holds it locked waits in memory, shows on
// the board, and is written once the lock goes; at exit what still waits is named.
TEST(LocalLeaderboards, ABestReportedWhileTheDatabaseIsLockedIsKeptAndWrittenLater) {
    testing_support::TempDir tmp;
    const std::string path = (tmp.path() / "darkchess.db").string();
    sqlite3* ours = nullptr;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &ours), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    plat::Log log;
    plat::GameServices gs;
    gs.set_database(ours, &log);
    report(gs, "all", 100);

    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    bool ok = true;
    gs.report_score(500, "all", [&](bool r) { ok = r; });
    EXPECT_FALSE(ok) << "not written yet";
    gs.report_score(300, "all", nullptr);
    ASSERT_EQ(gs.top_scores("all", 10).size(), 1u);
    EXPECT_EQ(gs.top_scores("all", 10)[0].score, 500) << "the waiting best shows";
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    report(gs, "level1", 40);  // the next report writes what waited first
    plat::GameServices next_run;
    next_run.set_database(other, &log);
    EXPECT_EQ(next_run.top_scores("all", 10)[0].score, 500);
    EXPECT_EQ(next_run.top_scores("level1", 10)[0].score, 40);

    // Locked again at exit: the waiting best is named.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    gs.report_score(900, "level2", nullptr);
    gs.detach();
    bool named = false;
    for (const auto& l : log.lines())
        named = named || l.text == "leaderboards: not saved: the best score 900 of board level2";
    EXPECT_TRUE(named);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    sqlite3_close(ours);
}

}  // namespace
