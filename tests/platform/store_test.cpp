// PrefStore: values, persistence across processes, recovery from files that are not a store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/pref_store.h"
#include "platform/store/settings.h"

#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

// Checks a key-value store by writing through one PrefStore and reading back through another, or
// by editing the SQLite file directly between two opens, so that the file itself is tested and not
// just the copy in memory. Keys are interned for the whole process, and their ranges and mirror
// marks are declared on the key rather than on a store, so a declaration made in one test outlives
// it and the tests use names of their own. Tests that use a file declare their TempDir before the
// stores, so the stores close before the directory is removed. The Settings test follows the same
// pattern with a small ini file and a log.
TEST(PrefStoreTest, IntegersTextsAndMissingKeys) {
    plat::PrefStore s;
    EXPECT_EQ(s.get_int("nothing"), 0);
    EXPECT_EQ(s.get_string("nothing"), "");
    s.set_int("test_any_int", 120);
    s.set_string("S_ct", "true");
    EXPECT_EQ(s.get_int("test_any_int"), 120);
    EXPECT_EQ(s.get_string("S_ct"), "true");
    EXPECT_EQ(s.get_int("S_ct"), 0) << "a text reads 0 as an integer";
    EXPECT_EQ(s.get_string("test_any_int"), "") << "an integer reads empty as a text";
    // A write may change a key's kind. The text replaces the integer 120, which does not linger
    // behind it, so the integer read falls to 0.
    s.set_string("test_any_int", "x");
    EXPECT_EQ(s.get_int("test_any_int"), 0);
    plat::Key k = plat::Key::of("test_any_int");
    EXPECT_EQ(k, plat::Key::of("test_any_int"));
    EXPECT_EQ(k.name(), "test_any_int");
    s.set_int(k, -5);
    EXPECT_EQ(s.get_int("test_any_int"), -5);
    // Unlike of(), find() does not intern what it looks up. This name must stay unused elsewhere
    // in the process, or the check fails.
    EXPECT_FALSE(plat::Key::find("never_interned_key_name").valid());
}

TEST(PrefStoreTest, FlushedValuesSurviveAKilledProcess) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    // The child leaves through _exit or a signal, so it never returns into the test runner. Its
    // exit codes tell the steps apart: 3 for open, 4 for flush, 5 if the kill did not end it. The
    // store is opened after the fork, so no SQLite handle crosses it.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        plat::Log log;
        plat::PrefStore s;
        if (!s.open(db, log)) _exit(3);
        s.set_int("Player_SC", 4321);
        s.set_string("S_ct", "false");
        if (!s.flush()) _exit(4);
        // Set after the flush and still in memory when the kill lands, so the parent must read 0
        // for it. This shows that the two values above survive because of the flush.
        s.set_int("unflushed", 1);
        kill(getpid(), SIGKILL);  // no close, no destructor
        _exit(5);
    }
    int status = 0;
    // The child must be gone before the parent opens the same file; waiting also reaps it.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    plat::Log log;
    plat::PrefStore s;
    ASSERT_TRUE(s.open(db, log));
    EXPECT_EQ(s.get_int("Player_SC"), 4321);
    EXPECT_EQ(s.get_string("S_ct"), "false");
    EXPECT_EQ(s.get_int("unflushed"), 0);
}

TEST(PrefStoreTest, ReopenReadsWhatWasWritten) {
    TempDir dir;
    const fs::path db = dir.path() / "sub" / "darkchess.db";
    plat::Log log;
    {
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log)) << "the missing directory is created";
        // Two writes to one key before any flush: the file must end up with the later one, 2.
        s.set_int("a", 1);
        s.set_int("a", 2);
        s.set_string("t", "漢字");
    }  // closing flushes
    plat::PrefStore s;
    ASSERT_TRUE(s.open(db, log));
    EXPECT_EQ(s.get_int("a"), 2);
    EXPECT_EQ(s.get_string("t"), "漢字");
}

// The moved file is recognised by its prefix, since find() == 0 means "starts with", and whatever
// follows "corrupt-" is ignored. The prefix is fixed here, so callers must name their store
// darkchess.db. One log line must carry both the phrase and the original path; two lines with half
// each do not count.
void expect_moved_aside(const fs::path& db, const plat::Log& log) {
    bool aside = false;
    for (const auto& f : fs::directory_iterator(db.parent_path()))
        if (f.path().filename().string().find("darkchess.db.corrupt-") == 0) aside = true;
    EXPECT_TRUE(aside) << "the bad file is kept beside the new store";
    bool logged = false;
    for (const auto& l : log.lines())
        if (l.text.find("moved it to") != std::string::npos && l.text.find(db.string()) != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
}

TEST(PrefStoreTest, AFileThatIsNotAStoreIsMovedAsideAndAFreshOneStarts) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    { std::ofstream(db) << "this is not a database, just some text that happens to sit at the path\n"; }
    plat::Log log;
    plat::PrefStore s;
    // Recovery counts as success: open returns true although the old contents could not be used,
    // and the log is where the loss shows.
    ASSERT_TRUE(s.open(db, log));
    expect_moved_aside(db, log);
    s.set_int("fresh", 7);
    ASSERT_TRUE(s.flush());
    plat::PrefStore again;
    // The first store is still open here, so the 7 reaches the second one through the flush above
    // and not through a close.
    ASSERT_TRUE(again.open(db, log));
    EXPECT_EQ(again.get_int("fresh"), 7);
}

TEST(PrefStoreTest, ATruncatedStoreIsMovedAside) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    plat::Log log;
    {
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
        // The values alone come to 3000 * 40 = 120000 bytes, so the file spans many pages and a
        // third of it still begins with a proper SQLite header. That is a different case from a
        // file that was never a database.
        for (int i = 0; i < 3000; ++i) s.set_string("key_" + std::to_string(i), std::string(40, 'x'));
    }
    // Check-point the WAL into the file, then cut the file short.
    fs::remove(fs::path(db.string() + "-wal"));
    // A leftover WAL could supply pages that the cut removes. fs::remove returns false for a file
    // that does not exist, so it does not matter whether the close left these side files.
    fs::remove(fs::path(db.string() + "-shm"));
    const auto size = fs::file_size(db);
    ASSERT_GT(size, 8192u);
    fs::resize_file(db, size / 3);
    // A fresh log, so that lines from the first open cannot satisfy the check.
    plat::Log log2;
    plat::PrefStore s;
    ASSERT_TRUE(s.open(db, log2));
    expect_moved_aside(db, log2);
}

TEST(PrefStoreTest, AnUncreatableDirectoryIsReportedAndTheStoreStaysInMemory) {
    TempDir dir;
    const fs::path file = dir.path() / "plain-file";
    std::ofstream(file) << "x";
    plat::Log log;
    plat::PrefStore s;
    // The parent of this path is a plain file, so no directory can be made there. Here open
    // returns false, unlike for a corrupt file, yet the store remains usable.
    EXPECT_FALSE(s.open(file / "darkchess.db", log));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().text.find("in memory"), std::string::npos);
    s.set_int("a", 1);
    EXPECT_EQ(s.get_int("a"), 1);
    // With no file behind the store flush still returns true, so a true result does not prove that
    // anything is on disk.
    EXPECT_TRUE(s.flush());
}

TEST(SettingsTest, DefaultsFileOverridesAndMalformedLines) {
    TempDir dir;
    const fs::path ini = dir.path() / "settings.ini";
    std::ofstream(ini)
        << "[ads]\ngame_id = 1234567\nthis line is broken\n[store]\nlink=https://x.test/a?b=c\nalso broken\n";
    plat::Settings s;
    s.set_default("ads.game_id", "0000000");
    s.set_default("store.link", "https://example.invalid");
    s.set_default("scenes.menu", "menu");
    plat::Log log;
    // Malformed lines are logged and skipped; they do not make the load fail. A key is its section
    // and name joined by a dot, and the spaces around "=" are dropped, so "game_id = 1234567"
    // under [ads] replaces the default of ads.game_id.
    EXPECT_TRUE(s.load(ini, log));
    EXPECT_EQ(s.get("ads.game_id"), "1234567");
    // The value begins after the first "=", so the later one stays part of it.
    EXPECT_EQ(s.get("store.link"), "https://x.test/a?b=c");
    EXPECT_EQ(s.get("scenes.menu"), "menu");
    std::vector<std::string> bad;
    for (const auto& l : log.lines())
        if (l.text.find("malformed") != std::string::npos) bad.push_back(l.text);
    ASSERT_EQ(bad.size(), 2u);
    // Section headers count as lines: [ads] is 1 and [store] is 4, which puts the two broken lines
    // at 3 and 6.
    EXPECT_NE(bad[0].find("settings.ini:3:"), std::string::npos);
    EXPECT_NE(bad[1].find("settings.ini:6:"), std::string::npos);
}

}  // namespace

namespace {

// Integers beyond what a key holds, written into the file by hand, are read clamped: into the
// range the key declares, else into an int.
TEST(PrefStoreTest, StoredIntegersAreReadIntoTheirKeysRange) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    plat::Key::of("test_ranged_count", {0, 1000});
    {
        plat::Log log;
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
    }
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    // The empty store opened and closed above has already made the prefs table. Kind 1 marks an
    // integer row. Going through SQL gets past set_int, whose int parameter could not carry
    // 1099511627776 or 1e300.
    ASSERT_EQ(sqlite3_exec(h,
                           "INSERT INTO prefs(key, kind, ival) VALUES"
                           "('test_ranged_count', 1, 5000), ('test_ranged_low', 1, -7),"
                           "('test_wide', 1, 1099511627776), ('test_wide_low', 1, -1099511627776),"
                           "('test_real', 1, 1e300), ('test_plain', 1, 42)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    // Declared after its row was written but before the load, which is when the range is applied:
    // -7 becomes 0.
    plat::Key::of("test_ranged_low", {0, 1000});
    plat::Log log;
    plat::PrefStore s;
    ASSERT_TRUE(s.open(db, log));
    EXPECT_EQ(s.get_int("test_ranged_count"), 1000);
    EXPECT_EQ(s.get_int("test_ranged_low"), 0);
    // The stored value is 2^40, whose low 32 bits are zero, so plain narrowing would give 0
    // instead of INT_MAX.
    EXPECT_EQ(s.get_int("test_wide"), INT_MAX);
    EXPECT_EQ(s.get_int("test_wide_low"), INT_MIN);
    EXPECT_EQ(s.get_int("test_real"), INT_MAX);
    EXPECT_EQ(s.get_int("test_plain"), 42);
}

// A held range (a counter's) holds every write too, one by one or in a block, and what is held is
// what the file gets: a counter read at its top stays there as play adds to it. A range that is not
// held holds loads only.
TEST(PrefStoreTest, AHeldRangeHoldsEveryWrite) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    const plat::Key count = plat::Key::of("test_held_count", {0, 1000, true});
    const plat::Key other = plat::Key::of("test_held_other", {-1, 1000, true});
    const plat::Key loose = plat::Key::of("test_load_only", {0, 1000});
    {
        plat::Log log;
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
        s.set_int(count, 1000);
        // Clears the dirty state, so the check below sees just the next write: 1000 + 1 is held to
        // 1000, the value already there.
        s.flush();
        s.set_int(count, s.get_int(count) + 1);
        EXPECT_EQ(s.get_int(count), 1000);
        EXPECT_FALSE(s.dirty()) << "held at the value it had: nothing to write";
        s.set_int(count, INT_MIN);
        EXPECT_EQ(s.get_int(count), 0);
        s.set_int(loose, 1001);
        EXPECT_EQ(s.get_int(loose), 1001) << "held at load only";
        const auto block = plat::PrefStore::runs_of(std::vector<plat::Key>{count, other, loose});
        s.set_ints(block, -5);
        EXPECT_EQ(s.get_int(count), 0);
        EXPECT_EQ(s.get_int(other), -1);
        EXPECT_EQ(s.get_int(loose), -5);
        s.set_ints(block, 5000);
        // The repeat matters because the held slots contain 1000 while the block's value is 5000.
        // Writing the same block again must still leave them at their tops.
        s.set_ints(block, 5000);
        EXPECT_EQ(s.get_int(count), 1000);
        EXPECT_EQ(s.get_int(other), 1000);
        EXPECT_EQ(s.get_int(loose), 5000);
    }
    // Read with SQL because a load would clamp too: through a PrefStore, a stored 5000 would also
    // read as 1000 and hide the difference.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT ival FROM prefs WHERE key = 'test_held_count'", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1000);
    sqlite3_finalize(st);
    sqlite3_close(h);
}

// A file of more keys than a store of the game holds (none of its making) is read for the keys
// interned so far: their values, ranges and texts as any load reads them, the file's other rows
// left in it unread and no name of them interned, said once; a later write keeps the file's rows.
TEST(PrefStoreTest, AStoreOfMoreKeysThanTheGameHoldsIsReadForItsOwnKeys) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    const plat::Key own = plat::Key::of("test_own_count", {0, 1000}), text = plat::Key::of("test_own_text");
    {
        plat::Log log;
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
        s.set_int(own, 7);
        s.set_string(text, "kept");
    }
    const int64_t strangers = plat::PrefStore::kMostKeys;
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    // The recursive query counts from 1 to strangers and adds one row for each, beside the two
    // rows already there. The update puts 5000 into a key whose range ends at 1000, so the load
    // has something to clamp.
    const std::string fill = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             std::to_string(strangers) +
                             ") INSERT INTO prefs(key, kind, ival) SELECT 'test_stranger_' || i, 1, i FROM n;"
                             "UPDATE prefs SET ival = 5000 WHERE key = 'test_own_count'";
    ASSERT_EQ(sqlite3_exec(h, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    plat::Log log;
    log.set_keep(true);
    {
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
        EXPECT_EQ(s.get_int(own), 1000) << "read into its range";
        EXPECT_EQ(s.get_string(text), "kept");
        EXPECT_FALSE(plat::Key::find("test_stranger_1").valid())
            << "no name of the file's other rows interned";
        int said = 0;
        for (const auto& l : log.lines())
            said += l.text.find(db.string() + " holds " + std::to_string(strangers + 2) +
                                " keys, more than the 65536 a store of this game can hold: only the game's "
                                "own keys are read") != std::string::npos;
        EXPECT_EQ(said, 1);
        s.set_int(own, 8);
    }
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // A comparison in SQLite yields 1 or 0, so the sum counts the rows holding the new value.
    // Together with the row total it shows that the write replaced its own row and removed no
    // others.
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT count(*), sum(key = 'test_own_count' AND ival = 8) FROM prefs",
                                 -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(st, 0), strangers + 2) << "every row of the file kept";
    EXPECT_EQ(sqlite3_column_int(st, 1), 1) << "the run's write kept";
    sqlite3_finalize(st);
    sqlite3_close(h);
}

// A mirrored key's integer is in the mirror array after every kind of write and after a load, and
// the change count moves exactly when a mirrored integer changes.
TEST(PrefStoreTest, MirroredKeysFollowEveryWriteAndLoad) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    const plat::Key a = plat::Key::mirrored("test_mirror_a");
    const plat::Key b = plat::Key::mirrored("test_mirror_b");
    const plat::Key ranged = plat::Key::mirrored("test_mirror_ranged");
    // A range may be added to a key already mirrored. The opposite order, of() first and
    // mirrored() afterwards, throws, as shown below.
    plat::Key::of("test_mirror_ranged", {0, 9});
    ASSERT_EQ(plat::Key::mirrored("test_mirror_a"), a) << "a second declaration gives the same key";
    EXPECT_EQ(plat::Key::of("test_mirror_b").mirror(), b.mirror());
    const plat::Key plain = plat::Key::of("test_mirror_plain");
    EXPECT_EQ(plain.mirror(), -1);
    EXPECT_THROW(plat::Key::mirrored("test_mirror_plain"), std::logic_error)
        << "interned before: a store may hold it";

    plat::PrefStore s;
    const auto at = [&](plat::Key k) { return s.mirrored()[k.mirror()]; };
    EXPECT_EQ(at(a), 0) << "a key never written mirrors 0";
    uint64_t changes = s.mirror_changes();
    s.set_int(a, 7);
    EXPECT_EQ(at(a), 7);
    EXPECT_EQ(s.mirror_changes(), ++changes);
    s.set_int(a, 7);
    s.set_int(plain, 3);
    EXPECT_EQ(s.mirror_changes(), changes) << "no mirrored integer changed";
    s.set_int(b, 4);
    EXPECT_EQ(at(b), 4);
    EXPECT_EQ(s.mirror_changes(), ++changes) << "every mirrored key's change is counted";
    s.set_int(b, 4);
    EXPECT_EQ(s.mirror_changes(), changes) << "no mirrored integer changed";
    const plat::Key block[] = {a, b, plain, plat::Key()};
    const auto runs = plat::PrefStore::runs_of(block);
    // The interning order is a, b, ranged, plain. Since ranged is not in the block, it separates
    // plain from the first two: one run of 2 and one of 1.
    ASSERT_EQ(runs.size(), 2u) << "a and b were interned one after the other; the invalid key is left out";
    EXPECT_EQ(runs[0].count, 2u);
    s.set_ints(runs, 99);
    EXPECT_EQ(at(a), 99);
    EXPECT_EQ(at(b), 99);
    EXPECT_EQ(s.get_int(plain), 99);
    // The block changed a from 7 to 99 and b from 4 to 99, one count each; plain changed as well
    // but is not mirrored.
    EXPECT_EQ(s.mirror_changes(), changes + 2);
    s.set_string(b, "text");
    EXPECT_EQ(at(b), 0) << "a text reads 0 as an integer";
    s.set_int(ranged, 5);

    plat::PrefStore other;
    EXPECT_NE(other.mirror_changes(), s.mirror_changes()) << "two stores never share a count";
    {
        plat::Log log;
        plat::PrefStore w;
        ASSERT_TRUE(w.open(db, log));
        w.set_int(a, 12);
        w.set_string(b, "x");
        ASSERT_TRUE(w.close());
    }
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "INSERT INTO prefs(key, kind, ival) VALUES('test_mirror_ranged', 1, 500)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    plat::Log log;
    const uint64_t before_load = s.mirror_changes();
    // This store already holds a = 99, a text in b and ranged = 5, so the load must overwrite live
    // mirror slots: a becomes 12 and ranged goes from 5 to 9, clamped from 500.
    ASSERT_TRUE(s.open(db, log));
    EXPECT_GT(s.mirror_changes(), before_load) << "a load that changes mirrored integers is counted";
    EXPECT_EQ(at(a), 12);
    EXPECT_EQ(at(b), 0);
    EXPECT_EQ(at(ranged), 9) << "the loaded value, clamped into the key's range";
    for (plat::Key k : {a, b, ranged}) EXPECT_EQ(at(k), s.get_int(k)) << k.name();
}

// A block written again with the same value visits only the slots changed since; what it leaves is
// what writing each key of the block in index order leaves, after every kind of change between.
TEST(PrefStoreTest, ABlockWrittenAgainMatchesAWriteOfEveryKey) {
    std::vector<plat::Key> keys;
    for (int i = 0; i < 150; ++i) keys.push_back(plat::Key::of("test_block_" + std::to_string(i)));
    std::vector<plat::Key> a, b;
    for (int i = 0; i < 150; ++i) {
        // Leaving out 3, 10, 17 and so on up to 143 splits the block into 22 runs, so a repeated
        // write has to cope with gaps.
        if (i % 7 != 3) a.push_back(keys[static_cast<size_t>(i)]);
        if (i >= 60 && i < 100) b.push_back(keys[static_cast<size_t>(i)]);
    }
    const auto runs_a = plat::PrefStore::runs_of(a), runs_b = plat::PrefStore::runs_of(b);
    ASSERT_GT(runs_a.size(), 2u);

    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    {
        plat::Log log;
        plat::PrefStore w;
        ASSERT_TRUE(w.open(db, log));
        // Keys 11 and 100 both lie inside the first block, so the later load changes slots which
        // that block had already written.
        w.set_int(keys[11], 5);
        w.set_string(keys[100], "loaded");
        ASSERT_TRUE(w.close());
    }
    plat::PrefStore s, ref;
    // Compares values, kinds and the number of pending writes, then flushes both stores so that
    // each step starts with nothing pending. An ASSERT inside the lambda leaves the lambda, not
    // the test.
    const auto same = [&](const char* step) {
        for (const plat::Key k : keys) {
            ASSERT_EQ(s.get_int(k), ref.get_int(k)) << step << ": " << k.name();
            ASSERT_EQ(s.is_text(k), ref.is_text(k)) << step << ": " << k.name();
        }
        EXPECT_EQ(s.pending(), ref.pending()) << step;
        s.flush();
        ref.flush();
    };
    // The store under test takes the block in one call, while the reference takes it key by key;
    // the two must agree.
    const auto block = [&](const std::vector<plat::PrefStore::KeyRun>& runs, const std::vector<plat::Key>& ks,
                           int v) {
        s.set_ints(runs, v);
        for (const plat::Key k : ks) ref.set_int(k, v);
    };
    const auto both = [&](auto&& fn) {
        fn(s);
        fn(ref);
    };
    block(runs_a, a, 99);
    same("first write");
    both([&](plat::PrefStore& p) {
        p.set_int(keys[0], 1);
        p.set_int(keys[64], 2);
        p.set_int(keys[149], 3);
        p.set_string(keys[70], "text");
        p.set_int(keys[3], 4);  // outside the block
    });
    block(runs_a, a, 99);
    same("after writes and a text");
    both([&](plat::PrefStore& p) { p.set_int(keys[64], 99); });
    block(runs_a, a, 99);
    same("after a write of the block's own value");
    plat::Log log;
    // Both stores hold 99 across the block here. The file has rows for keys 11 and 100 alone, and
    // other keys keep their values in memory. The reference has no file, so the two loaded values
    // are set by hand and flushed, because loaded values are not pending writes.
    ASSERT_TRUE(s.open(db, log));
    ASSERT_EQ(s.get_int(keys[11]), 5);
    ref.set_int(keys[11], 5);
    ref.set_string(keys[100], "loaded");
    ref.flush();
    block(runs_a, a, 99);
    same("after a load");
    // A new value must reach the whole block, not just the slots changed since the last write.
    block(runs_a, a, 7);
    same("another value");
    // The second block puts 8 into keys 60 to 99. Writing the first block again must bring its own
    // keys there back to 7, while 66, 73, 80, 87 and 94, which it leaves out, keep 8.
    block(runs_b, b, 8);
    both([&](plat::PrefStore& p) { p.set_int(keys[0], 9); });
    block(runs_a, a, 7);
    same("after another block over part of it");
    // Key 3 is in neither block nor in the file, so the 4 written early on must have survived both
    // the load and the block writes.
    EXPECT_EQ(s.get_int(keys[3]), 4);
}

}  // namespace
