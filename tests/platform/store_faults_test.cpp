// The store under faults, as the game meets them: bad files and directories, locks held by another
// SQLite connection, a read-only or full disk, a second run on one data directory, hand-edited
// integers at their extremes. Each case asserts that nothing is lost (the player's keys after the
// run equal those before it, or hold what the player did) and that it was said clearly (standard
// error names the path and the reason).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/GP2_GM.h"
#include "core/keys.h"
#include "platform/backends/headless/headless.h"
#include "platform/engine/host.h"
#include "platform/engine/run_lock.h"
#include "platform/services/log.h"
#include "platform/services/stop.h"
#include "platform/store/pref_store.h"
#include "scenes/scenes.h"

#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace store_fixture;
using testing_support::TempDir;

// The first line of `text` that holds `what`, or "".
std::string line_with(const std::string& text, const std::string& what) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(what) != std::string::npos) return line;
    return {};
}

// ---- bad stores and directories ----

// Makes a database of `sql` at the store's path.
std::function<void(const fs::path& db)> database_of(const char* sql) {
    return [sql](const fs::path& db) {
        sqlite3* h = nullptr;
        sqlite3_open(db.c_str(), &h);
        exec_ok(h, sql);
        sqlite3_close(h);
    };
}

// The player's store, given `sql` by another program.
std::function<void(const fs::path& db)> players_with(const char* sql) {
    return [sql](const fs::path& db) {
        seed_store(db, kPlayer);
        database_of(sql)(db);
    };
}

// The player's store whose keys' index holds the same keys in lower case (its page taken from such a
// store): SQLite's quick check passes, and its integrity check finds every row missing from the index,
// a row each.
void keys_indexed_otherwise(const fs::path& db) {
    seed_store(db, kPlayer, false);
    Keys lower;
    for (const auto& [k, v] : kPlayer) {
        std::string l = k;
        std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
        lower[l] = v;
    }
    const fs::path other = db.string() + ".lower";
    seed_store(other, lower, false);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(h,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master"
                           " WHERE name = 'sqlite_autoindex_prefs_1'",
                           -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const int64_t page = sqlite3_column_int64(st, 0), size = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(h);
    const std::string index = slurp(other).substr(static_cast<size_t>((page - 1) * size), size);
    fs::remove(other);
    std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((page - 1) * size);
    f.write(index.data(), static_cast<std::streamsize>(index.size()));
    f.close();
    ASSERT_EQ(reading(db).quick_check, "ok");
}

// What of another program's the store at `db` holds: its triggers, views and indexes made by a
// statement, by name.
std::string made_by_others(const fs::path& db) {
    sqlite3* h = nullptr;
    std::string out;
    sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h,
                           "SELECT name FROM sqlite_master WHERE type IN ('trigger', 'view')"
                           " OR (type = 'index' AND sql IS NOT NULL)",
                           -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

// A file that is no store of the game's, or whose keys cannot be read as they are: moved aside and
// said, and a fresh store takes the run, with the player's keys where they still read whole (through
// their table where their index is broken). Another program's trigger, view or index in the store
// makes it another program's: its keys are carried, and nothing of that program's runs on the
// game's writes.
TEST(StoreFaults, BadStoresAreSetAsideAndAFreshOneKeepsTheRunsProgress) {
    const char* trigger =
        "CREATE TRIGGER tr AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> new.key; END";
    const struct {
        const char* name;
        std::function<void(const fs::path& db)> make;
        const char* reason;
        const char* carried;  // what the line says was carried, or nullptr: nothing
    } cases[] = {
        {"text", [](const fs::path& db) { std::ofstream(db) << "plainly not a database, only some text\n"; },
         "file is not a database", nullptr},
        {"foreign table", database_of("CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2)"),
         "table \"prefs\" is not this game's", nullptr},
        {"view", database_of("CREATE TABLE t(key, kind, ival, sval); CREATE VIEW prefs AS SELECT * FROM t"),
         "table \"prefs\" is not this game's", nullptr},
        {"past the quick check, its keys' index broken", [](const fs::path& db) { seed_malformed_store(db); },
         "database disk image is malformed",
         "with what of it still reads whole: its 606 keys, read through their table (its index is broken, "
         "and "
         "made anew)"},
        {"past the quick check, its keys missing from their index (the check's faults a row each)",
         keys_indexed_otherwise,
         "is unreadable (integrity check: row 1 missing from index sqlite_autoindex_prefs_1; and 5 more)",
         "with what of it still reads whole: its 6 keys, read through their table"},
        {"another program's database", database_of("CREATE TABLE t(a); INSERT INTO t VALUES(1)"),
         "a database of another program: it holds t, and no table \"prefs\" of this game's", nullptr},
        {"another program's trigger", players_with(trigger),
         "a database of another program: it holds trigger tr, which this game does not make",
         "with what of it still reads whole: its 6 keys"},
        {"another program's view and index",
         players_with("CREATE VIEW v AS SELECT key FROM prefs; CREATE INDEX i ON prefs(ival)"),
         "a database of another program: it holds view v, index i, which this game does not make",
         "with what of it still reads whole: its 6 keys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path db = dir.path() / "darkchess.db";
        c.make(db);
        const Outcome r = play(dir.path());
        ASSERT_TRUE(r.installed);
        EXPECT_TRUE(moved_aside(dir.path())) << "the file is kept beside the fresh store";
        expect_said(r, db.string(),
                    {c.reason, "moved it to", c.carried ? c.carried : "started a fresh store"});
        if (!c.carried)
            EXPECT_EQ(r.err.find("with what of it still reads whole"), std::string::npos) << r.err;
        EXPECT_EQ(made_by_others(db), "") << "nothing of another program's in the fresh store";
        // The fresh store holds this run (one game counted) after the stored ones carried, saved from
        // then on.
        const int64_t stored = c.carried ? kPlayer.at("RC_H_manyToplay") : 0;
        EXPECT_EQ(read_store(db, {{"RC_H_manyToplay", 0}}), (Keys{{"RC_H_manyToplay", stored + 1}}));
        if (c.carried) {
            const Keys after = read_store(db);
            EXPECT_EQ(after.size(), kPlayer.size()) << "every key of the player's stands";
            EXPECT_EQ(after.at("Win_RC"), kPlayer.at("Win_RC"));
        }
        // The next run reads it without a word.
        const Outcome again = play(dir.path());
        EXPECT_EQ(again.err.find("store:"), std::string::npos) << again.err;
        EXPECT_EQ(read_store(db, {{"RC_H_manyToplay", 0}}), (Keys{{"RC_H_manyToplay", stored + 2}}));
    }
}

// An empty file at the store's name (one SQLite made and never wrote) is a new store, not another
// program's: taken as it is, without a word.
TEST(StoreFaults, AnEmptyFileIsANewStore) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    std::ofstream{db};
    const Outcome r = play(dir.path());
    ASSERT_TRUE(r.installed);
    EXPECT_FALSE(moved_aside(dir.path()));
    EXPECT_EQ(r.err.find("store:"), std::string::npos) << r.err;
    EXPECT_EQ(read_store(db, {{"RC_H_manyToplay", 0}}), (Keys{{"RC_H_manyToplay", 1}}));
}

// A store whose keys read whole and whose bests' index is malformed (SQLite's quick check passes): moved
// aside as it was, and said; the fresh store takes the keys and the bests, read through their table,
// so the player plays on from the stored progress with every best, and the next start is silent.
TEST(StoreFaults, AStoreMalformedOutsideItsKeysIsMovedAsideAndItsKeysAndBestsCarried) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    seed_malformed_bests(db);
    const Outcome r = play(dir.path());
    ASSERT_TRUE(r.installed);
    ASSERT_TRUE(moved_aside(dir.path())) << r.err;
    expect_said(r, db.string(),
                {"is unreadable (database disk image is malformed); moved it to " + db.string() + ".corrupt-",
                 "and started a fresh store, with what of it still reads whole: its 6 keys, and its table "
                 "leaderboard_best, read through it (its index is broken, and made anew)"});
    const Reading fresh = reading(db);
    EXPECT_EQ(fresh.quick_check, "ok");
    EXPECT_TRUE(fresh.rows_read);
    EXPECT_EQ(read_store(db, {{"RC_H_manyToplay", 0}, {"Player_SC", 0}, {"Win_RC", 0}}),
              (Keys{{"RC_H_manyToplay", 8}, {"Player_SC", 5000 - 74}, {"Win_RC", 3}}))
        << "the stored games, and this one";
    EXPECT_EQ(bests_in(db), 300) << "every best carried, its index whole";
    fs::path aside;
    for (const auto& f : fs::directory_iterator(dir.path()))
        if (f.path().filename().string().starts_with("darkchess.db.corrupt-") &&
            f.path().filename().string().find_first_not_of("0123456789", 21) == std::string::npos)
            aside = f.path();
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(aside.c_str(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT count(*) FROM leaderboard_best NOT INDEXED", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 300) << "kept as it was";
    sqlite3_finalize(st);
    sqlite3_close(h);
    const Outcome again = play(dir.path());
    EXPECT_EQ(again.err.find("store:"), std::string::npos) << again.err;
    EXPECT_EQ(read_store(db, {{"RC_H_manyToplay", 0}}), (Keys{{"RC_H_manyToplay", 9}}));
    EXPECT_EQ(bests_in(db), 300);
}

// A store whose integrity check lists its faults in one row, a line each (pages of a dropped table that
// the free list lost): its line says the first fault and how many more, on one line of standard error
// and of the log.
TEST(StoreFaults, AStoresIntegrityFaultsAreSaidOnOneLine) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    seed_store(db, kPlayer, false);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    exec_ok(h,
            "CREATE TABLE scratch (b BLOB); INSERT INTO scratch VALUES (zeroblob(3000)), (zeroblob(3000)), "
            "(zeroblob(3000)); DROP TABLE scratch");
    sqlite3_close(h);
    {
        // The free list's first page and its count, in the file's header, zeroed.
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(32);
        f.write("\0\0\0\0\0\0\0\0", 8);
    }
    const Outcome r = play(dir.path());
    ASSERT_TRUE(r.installed);
    const std::string head = "is unreadable (integrity check: Page ";
    const size_t at = r.err.find(head);
    ASSERT_NE(at, std::string::npos) << r.err;
    const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
    EXPECT_NE(line.find(" is never used; and "), std::string::npos) << line;
    EXPECT_NE(line.find(" more); moved it to " + db.string() + ".corrupt-"), std::string::npos) << line;
    EXPECT_NE(slurp(dir.path() / "darkchess.log").find(line), std::string::npos) << "the log's line alike";
    EXPECT_EQ(read_store(db, {{"Player_SC", 0}}), (Keys{{"Player_SC", 5000 - 74}})) << "its keys carried";
}

TEST(StoreFaults, DirectoriesThatCannotHoldTheStoreAreReportedAndThePlayGoesOnInMemory) {
    const struct {
        const char* name;
        std::function<fs::path(const fs::path& tmp)> make;  // the data directory to give
        std::vector<std::string> reasons;
    } cases[] = {
        {"a file in its place",
         [](const fs::path& t) {
             std::ofstream(t / "data") << "x";
             return t / "data";
         },
         {"cannot create the data directory", "nothing of this run is kept"}},
        {"under a file",
         [](const fs::path& t) {
             std::ofstream(t / "file") << "x";
             return t / "file" / "data";
         },
         {"cannot create the data directory", "Not a directory"}},
        {"the store's name is a directory",
         [](const fs::path& t) {
             fs::create_directories(t / "data" / "darkchess.db");
             return t / "data";
         },
         {"cannot open", "nothing of this run is kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const fs::path dir = c.make(tmp.path());
        const Outcome r = play(dir);
        ASSERT_TRUE(r.installed);
        expect_said(r, dir.string(), c.reasons);
        EXPECT_FALSE(moved_aside(dir)) << "nothing is moved aside";
        EXPECT_LT(r.slowest_frame, 0.2);
    }
}

// A read-only disk and a full one: the loaded progress stays on disk as it was, the failure is said
// once at the first write and once more at exit, naming the keys that were not saved. The engine's
// last flush reports into a log that still lives (ASan: no use after free).
TEST(StoreFaults, AReadOnlyOrFullDiskKeepsTheStoredProgressAndNamesWhatWasNotSaved) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full disk" : "read-only disk");
        TempDir tmp;
        SmallDisk disk(tmp.path() / "disk", "256k");
        if (!disk.mounted()) GTEST_SKIP() << disk.why();
        const fs::path dir = tmp.path() / "disk";
        const fs::path db = dir / "darkchess.db";
        seed_store(db, kPlayer);
        {
            // The log file exists before the disk fills, so the run's log has somewhere to go.
            std::ofstream(dir / "darkchess.log");
        }
        if (full) {
            std::ofstream fill(dir / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (fill.write(block.data(), block.size())) {
            }
        } else {
            ASSERT_TRUE(disk.read_only(true));
        }
        const Outcome r = play(dir);
        ASSERT_TRUE(r.installed);
        const std::string why = full ? "No space left on device" : "Read-only file system";
        expect_said(r, db.string(), {why, "not saved to", "Player_SC"});
        // The exit gives the reason the start gave, not SQLite's word for the file read as it stands.
        EXPECT_NE(line_with(r.err, "not saved to " + db.string()).find(why), std::string::npos) << r.err;
        EXPECT_LT(r.slowest_frame, 0.2);
        if (!full) {
            // The store's own reason, not that of the file SQLite looked for last.
            expect_said(r, db.string(), {"cannot write " + db.string() + ": Read-only file system"});
            ASSERT_TRUE(disk.read_only(false));
        }
        fs::remove(dir / "filler");
        EXPECT_EQ(read_store(db), kPlayer) << "the stored progress is as it was";
        EXPECT_FALSE(moved_aside(dir));
    }
}

// A disk that fails under the run (every call on it an I/O error): the write that fails and the
// exit that names what was not saved give the I/O error, which SQLite says of a failed read as a
// malformed file.
TEST(StoreFaults, ADiskThatFailsUnderTheRunIsSaidAsAnIOError) {
    TempDir tmp;
    FailingDisk disk(tmp.path() / "disk");
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const fs::path dir = tmp.path() / "disk";
    const fs::path db = dir / "darkchess.db";
    seed_store(db, kPlayer);
    bool failed = false;
    int score = -1;  // the game's entry paid, written before the disk fails
    const Outcome r = play(dir, [&](plat::Engine& e) {
        score = e.store().get_int("Player_SC");
        failed = disk.fail();
    });
    ASSERT_TRUE(r.installed);
    ASSERT_TRUE(failed) << "the disk was shut down";
    EXPECT_NE(line_with(r.err, "cannot write " + db.string()).find("disk I/O error"), std::string::npos)
        << r.err;
    const std::string exit = line_with(r.err, "not saved to " + db.string());
    EXPECT_NE(exit.find("(disk I/O error (Input/output error)): "), std::string::npos) << r.err;
    EXPECT_NE(exit.find("probe"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("malformed"), std::string::npos) << r.err;
    ASSERT_TRUE(disk.mount_again()) << disk.why();
    EXPECT_EQ(read_store(db, {{"Player_SC", 0}}), (Keys{{"Player_SC", score}}))
        << "what reached the disk is kept";
}

// The keys of the store `db` as the test (root) reads them: from a copy of its files of the test's
// own under `scratch`. A store of the player's is another user's file to this process, whose SQLite
// opens every file under the game's rule once a store of the game's was opened in it.
Keys read_own_copy(const fs::path& db, const fs::path& scratch) {
    fs::create_directories(scratch);
    for (const std::string side : {"", "-wal"})
        if (fs::exists(db.string() + side))
            fs::copy_file(db.string() + side, scratch / (db.filename().string() + side));
    return read_store(scratch / db.filename());
}

// Another user's directory: the store can be read but not written. A store of root's, and one of the
// player's own, whose lines at the start and at the exit give the directory's reason: the player
// cannot make the store's journals there, not that the file would be read-only.
TEST(StoreFaults, AStoreInAnotherUsersDirectoryIsReadAndNothingIsLost) {
    constexpr uid_t kPlayerUid = 65534;
    for (const bool players_own : {false, true}) {
        SCOPED_TRACE(players_own ? "the player's own store" : "a store of root's");
        TempDir tmp;
        const fs::path dir = tmp.path() / "data", db = dir / "darkchess.db";
        fs::create_directories(dir);
        seed_store(db, kPlayer);
        if (players_own) {
            ASSERT_EQ(::chown(db.c_str(), kPlayerUid, kPlayerUid), 0) << "run as root";
        }
        fs::permissions(tmp.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(out[0]);
            if (::setgid(kPlayerUid) != 0 || ::setuid(kPlayerUid) != 0) _exit(3);
            const Outcome r = play(dir);
            const std::string& e = r.err;
            (void)!::write(out[1], e.data(), e.size());
            _exit(r.installed ? 0 : 4);
        }
        ::close(out[1]);
        std::string err;
        char buf[4096];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<size_t>(n));
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot run as another user here";
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
        EXPECT_NE(err.find(db.string()), std::string::npos) << err;
        EXPECT_NE(err.find("darkchess.log"), std::string::npos) << "the log file's failure is said: " << err;
        EXPECT_EQ(read_own_copy(db, tmp.path() / "read"), kPlayer);
        EXPECT_FALSE(moved_aside(dir));
        if (!players_own) continue;
        EXPECT_NE(
            err.find("store: cannot write " + db.string() + ": Permission denied; its progress is read"),
            std::string::npos)
            << "the start: " << err;
        EXPECT_NE(err.find("store: not saved to " + db.string() + " (Permission denied)"), std::string::npos)
            << "the exit: " << err;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(" store: ") != std::string::npos) {
                EXPECT_EQ(line.find("readonly"), std::string::npos) << line;
            }
        }
    }
}

// ---- locks held by another connection ----

TEST(StoreFaults, ALockedStoreIsNeverMovedAsideNoFrameWaitsAndTheExitNamesWhatWasNotSaved) {
    const struct {
        const char* name;
        bool wal;
        const char* hold;
    } cases[] = {
        {"WAL, exclusive locking", true, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"},
        {"rollback journal, exclusive locking", false,
         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"},
        {"WAL, a write transaction left open", true, "BEGIN IMMEDIATE"},
        {"rollback journal, a read transaction left open", false, "BEGIN; SELECT count(*) FROM prefs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path db = dir.path() / "darkchess.db";
        seed_store(db, kPlayer, c.wal);
        Holder other(db);
        other.run(c.hold);
        const Outcome r = play(dir.path());
        ASSERT_TRUE(r.installed);
        EXPECT_LT(r.slowest_frame, 0.2) << "a frame waited for the lock";
        EXPECT_LT(r.exit_seconds, 2.0 + 1.5) << "the exit's wait is bounded";
        expect_said(r, db.string(), {"locked", "not saved to", "RC_H_manyToplay"});
        EXPECT_FALSE(moved_aside(dir.path()));
        other.release();
        EXPECT_EQ(read_store(db), kPlayer);
    }
}

// Of the many keys a game changes, a report of those not saved names the player's progress first,
// however many of the game's own (the tallies, the board) sort before it by name.
TEST(StoreFaults, TheKeysNotSavedNameThePlayersProgressFirst) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    seed_store(db, kPlayer, true);
    Holder other(db);
    other.run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
    const Outcome r = play(dir.path(), [](plat::Engine& e) {
        for (int k = 1; k <= 7; ++k)
            for (plat::Key tally : {key::PlayBack(k), key::PlayRed(k), key::ComBack(k), key::ComRed(k)})
                e.store().set_int(tally, 1);
    });
    const size_t at = r.err.find("changed keys: ");
    ASSERT_NE(at, std::string::npos) << r.err;
    std::vector<std::string> named;
    std::istringstream list(r.err.substr(at + 14, r.err.find('\n', at) - at - 14));
    for (std::string name; std::getline(list, name, ',');) named.push_back(name.substr(name[0] == ' '));
    const auto first_other = std::find_if(named.begin(), named.end(), [](const std::string& n) {
        return plat::Key::find(n).use() != plat::KeyUse::Progress;
    });
    for (const char* progress : {"Player_SC", "RC_H_manyToplay"})
        EXPECT_NE(std::find(named.begin(), first_other, progress), first_other)
            << progress << " in: " << r.err;
}

// The exit's wait for a lock ends once the process is asked to stop: the run ends within a second of
// SIGTERM, naming what it could not write.
TEST(StoreFaults, AStopEndsTheExitsWaitForALock) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    seed_store(db, kPlayer);
    plat::Log log;
    log.set_keep(true);
    plat::PrefStore s;
    ASSERT_TRUE(s.open(db, log));
    Holder other(db);
    other.run("BEGIN IMMEDIATE");
    s.set_int("Win_RC", 4);
    EXPECT_FALSE(s.flush());
    plat::install_stop_handlers();
    raise(SIGTERM);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(s.close());
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    plat::clear_stop();
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    EXPECT_LT(waited, 0.5) << "the wait is " << plat::PrefStore::kExitWait.count() << " ms without a stop";
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().text.find("not saved to " + db.string()), std::string::npos)
        << log.lines().back().text;
    other.release();
    EXPECT_EQ(read_store(db), kPlayer);
}

// A lock on writes goes during the run: what the player did is written by a later frame.
TEST(StoreFaults, WhenTheLockGoesTheKeptChangesAreWritten) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    seed_store(db, kPlayer);
    Holder other(db);
    other.run("BEGIN IMMEDIATE");
    const Outcome r = play(dir.path(), [&](plat::Engine& e) {
        e.store().set_int("Win_RC", 4);
        other.release();
        std::this_thread::sleep_for(plat::PrefStore::kRetry + std::chrono::milliseconds(100));
        e.frame();
        EXPECT_FALSE(e.store().dirty()) << "written by the next frame";
        EXPECT_TRUE(e.game_services().has_database()) << "the leaderboards are kept in it too";
    });
    EXPECT_EQ(r.err.find("not saved"), std::string::npos) << r.err;
    const Keys after = read_store(db);
    EXPECT_EQ(after.at("Win_RC"), 4) << "what the player did is kept";
    // The store was read at the start: the run went on from the player's progress.
    EXPECT_EQ(after.at("RC_H_manyToplay"), 8);
    EXPECT_EQ(after.at("Player_SC"), 5000 - 74);
}

// Another program holds the store with an exclusive lock from before the start, having changed the
// score in its own transaction, and keeps it for longer than a whole game. The window's first scene
// waits for it: nothing is read or played until the store is read, or until the player plays on
// without it, and then nothing of the run is written over what the other program left.
TEST(StoreFaults, AStoreLockedFromBeforeTheStartIsWaitedForAndNeverWrittenOver) {
    for (const bool play_on : {false, true}) {
        SCOPED_TRACE(play_on ? "played on without saving" : "waited for");
        TempDir dir;
        const fs::path db = dir.path() / "darkchess.db";
        seed_store(db, kPlayer);
        Holder other(db);
        other.run(
            "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
            " UPDATE prefs SET ival = 4321 WHERE key = 'Player_SC'; COMMIT");
        Keys held = kPlayer;
        held["Player_SC"] = 4321;
        Keys at_exit;
        testing::internal::CaptureStderr();
        {
            plat::Engine e;
            plat::HostOptions host;
            host.data_dir = dir.path();
            host.echo_errors = true;
            host.seed = 5;
            ASSERT_TRUE(game::install(e, host));
            ASSERT_TRUE(e.store().locked());
            ASSERT_EQ(game::first_scene(e), game::kStoreWaitScene);
            ASSERT_TRUE(e.load_scene_now(game::first_scene(e)));
            plat::headless::advance(e, 5);
            EXPECT_EQ(e.scene_name(), game::kStoreWaitScene) << "still waiting";
            EXPECT_FALSE(e.store().has(key::Player_SC)) << "nothing read, nothing made up";
            if (play_on) {
                ASSERT_TRUE(e.click("store_wait_play_on"));
            } else {
                other.release();
                plat::headless::advance(e, 1);
                EXPECT_EQ(e.store().get_int(key::Player_SC), 4321) << "read once free";
            }
            EXPECT_EQ(e.scene_name(), game::menu_scene(e));
            plat::headless::advance(e, 2);
            e.load_scene_now(game::game_scene(e));
            if (!play_on) {
                EXPECT_EQ(e.store().get_int(key::Player_SC), 4321 - 74) << "the fee, from the stored score";
            }
            play_to_the_end(e);
            GP2_GM* gm = e.find_behaviour<GP2_GM>();
            ASSERT_TRUE(gm && gm->GameOver) << "a whole game while the lock is held";
            plat::headless::advance(e, 5);
            for (const auto& [k, v] : kPlayer) at_exit[k] = e.store().get_int(k);
            if (play_on) other.release();  // only after the game
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(db.string() + " is locked by another program"), std::string::npos) << err;
        const Keys after = read_store(db);
        if (play_on) {
            EXPECT_EQ(after, held) << "left as the other program left it";
            for (const char* said : {"playing on without", "not saved to", "Player_SC", "RC_H_manyToplay"})
                EXPECT_NE(err.find(said), std::string::npos) << said << " in:\n" << err;
        } else {
            EXPECT_NE(err.find("is free again: the progress is read from it"), std::string::npos) << err;
            EXPECT_EQ(err.find("not saved"), std::string::npos) << err;
            EXPECT_EQ(after, at_exit) << "the run's own results, from what it read";
            EXPECT_EQ(after.at("RC_H_manyToplay"), 8) << "one game more than stored";
        }
    }
}

// ---- a second run on one data directory ----

TEST(StoreFaults, ASecondRunOnOneDataDirectoryIsRefusedAndAStaleLockDoesNotBlock) {
    TempDir dir;
    seed_store(dir.path() / "darkchess.db", kPlayer);
    {
        plat::Engine first;
        plat::HostOptions host;
        host.data_dir = dir.path();
        ASSERT_TRUE(game::install(first, host));
        first.store().set_int("Win_RC", 9);
        first.frame();
        const Outcome second = play(dir.path());
        EXPECT_FALSE(second.installed);
        expect_said(second, dir.path().string(), {"another darkchess is running"});
        EXPECT_EQ(read_store(dir.path() / "darkchess.db").at("Win_RC"), 9) << "the second run wrote nothing";
    }
    // A run that died holding the lock: the kernel let it go.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        plat::RunLock lock;
        if (lock.acquire(dir.path() / "darkchess.lock", nullptr) != plat::RunLock::Result::Taken) _exit(3);
        ::kill(::getpid(), SIGKILL);
        _exit(4);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const Outcome after_crash = play(dir.path());
    EXPECT_TRUE(after_crash.installed) << after_crash.err;
    EXPECT_EQ(read_store(dir.path() / "darkchess.db").at("RC_H_manyToplay"), 8);
}

// A lock file this run cannot write (root's, read-only to this user; an immutable one) still
// guards the data directory: the lock is taken on a read-only descriptor. (Another user's but
// root's is refused: tests/platform/others_files_test.cpp.)
TEST(StoreFaults, ALockFileThatCannotBeWrittenStillTurnsASecondRunAway) {
    TempDir tmp;
    const fs::path dir = tmp.path() / "data";
    fs::create_directories(dir);
    fs::permissions(tmp.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    const fs::path lock = dir / "darkchess.lock";
    plat::RunLock first;
    ASSERT_EQ(first.acquire(lock, nullptr), plat::RunLock::Result::Taken);
    fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Another user, for whom the file is read-only.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(3);
        const Outcome r = play(dir);
        _exit(!r.installed && r.err.find("another darkchess is running") != std::string::npos ? 0 : 4);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 3)) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another user's run was turned away";
    }

    // Immutable, where the file system allows it.
    const int fd = ::open(lock.c_str(), O_RDONLY);
    int flags = 0;
    const bool immutable = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                           (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (immutable) {
        const Outcome r = play(dir);
        EXPECT_FALSE(r.installed);
        expect_said(r, dir.string(), {"another darkchess is running"});
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
    if (!immutable) GTEST_SKIP() << "no immutable files here";
}

// The XDG rule: a relative XDG_DATA_HOME is ignored.
TEST(StoreFaults, ARelativeXdgDataHomeIsIgnored) {
    const char* home = std::getenv("HOME");
    const std::string old_xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "relative/share", 1);
    EXPECT_EQ(plat::default_data_dir(), fs::path("/home/player/.local/share/darkchess"));
    ::setenv("XDG_DATA_HOME", "/xdg/share", 1);
    EXPECT_EQ(plat::default_data_dir(), fs::path("/xdg/share/darkchess"));
    if (home) ::setenv("HOME", home, 1);
    if (old_xdg.empty())
        ::unsetenv("XDG_DATA_HOME");
    else
        ::setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
}

// ---- stored integers at their extremes ----

// Every key a game touches, with the same value written into the file by hand: the menu, a game
// played to its end by random taps, its ruling, timeouts and a replay run without undefined
// behaviour (the sanitizer build aborts on any), and the ordinary values keep their meaning.
TEST(StoreFaults, ExtremeStoredIntegersRunWithoutOverflow) {
    std::vector<std::string> names;
    {
        plat::Engine e;
        game::install(e, plat::HostOptions{});
        e.load_scene_now(game::menu_scene(e));
        e.load_scene_now(game::game_scene(e));
        plat::headless::advance(e, 30);
        e.store().for_each([&](plat::Key k, bool is_text, int, const std::string&) {
            if (!is_text) names.push_back(k.name());
        });
    }
    ASSERT_GT(names.size(), 400u);
    const int64_t extremes[] = {0, -1, INT_MIN, INT_MAX, int64_t{1} << 40, -(int64_t{1} << 40), INT64_MAX};
    for (const int64_t v : extremes) {
        SCOPED_TRACE("every key " + std::to_string(v));
        TempDir dir;
        Keys all;
        for (const std::string& n : names) all[n] = v;
        seed_store(dir.path() / "darkchess.db", all);
        plat::Engine e;
        plat::HostOptions host;
        host.data_dir = dir.path();
        host.seed = 11;
        ASSERT_TRUE(game::install(e, host));
        e.load_scene_now(game::menu_scene(e));
        plat::headless::advance(e, 2);
        e.load_scene_now(game::game_scene(e));
        play_to_the_end(e);
        plat::headless::advance(e, 90);  // the move timer runs out
        e.click("TouXiang_bt");
        e.click("Exit_bt");
        plat::headless::advance(e, 5);
        e.click("Re_Play");
        plat::headless::advance(e, 5);
        e.load_scene_now(game::menu_scene(e));
        plat::headless::advance(e, 2);
        const int score = e.store().get_int(key::Player_SC);
        EXPECT_GE(score, 0) << "a score is never below 0";
        EXPECT_GE(e.store().get_int(key::P_LV_Now), 1);
        EXPECT_LE(e.store().get_int(key::P_LV_Now), 4);
        // A counter read at its top stays there as the game adds to it; the file keeps what was
        // written into it by hand, or gets a value within the range.
        e.store().for_each([&](plat::Key k, bool is_text, int value, const std::string&) {
            const plat::KeyRange r = k.range();
            if (is_text || !r.held) return;
            EXPECT_GE(value, r.lo) << k.name();
            EXPECT_LE(value, r.hi) << k.name();
        });
        e.store().close();
        const int64_t games = read_store(dir.path() / "darkchess.db").at("RC_H_manyToplay");
        EXPECT_TRUE(games == v || (games >= 0 && games <= key::kStoredMax)) << games;
    }
}

}  // namespace
