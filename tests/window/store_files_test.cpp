// The darkchess executable on the store's own files gone wrong: the database or one of its journals
// not a regular file (a FIFO another user planted in a shared directory, a directory), a store of
// millions of keys.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "scenes/scenes.h"
#include "tests/platform/store_fixture.h"
#include "tests/window/app_run.h"
#include "tests/window/window_taps.h"

namespace {

namespace fs = std::filesystem;

using app_run::darkchess;
using app_run::Exit;
using app_run::Keys;
using app_run::stored;
using app_run::TempDir;

// A run that hangs is ended by the guard, so a hang fails the test instead of holding it.
constexpr const char* kGuard = "timeout -s KILL 20 ";
constexpr const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";

const Keys kPlayer = {{"Player_SC", 5000}, {"RC_H_manyToplay", 7}, {"P_LV_Now", 2}};

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Nothing reaches what stands in a store file's place: the run plays in memory, said once with the
// path and what it is, and ends by itself or within 2 s of SIGTERM; the stored progress stays.
TEST(StoreFiles, AStoreFileThatIsNoRegularFileIsLeftAsItIsAndThePlayGoesOnInMemory) {
    const struct {
        const char* name;
        bool fifo;  // else a directory
        const char* kind;
    } cases[] = {
        {"darkchess.db-journal", true, "a FIFO"},
        {"darkchess.db-wal", true, "a FIFO"},
        {"darkchess.db-shm", false, "a directory"},
        {"darkchess.db", true, "a FIFO"},
    };
    const app_run::Xvfb x;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        const fs::path db = t.path / "darkchess.db", odd = t.path / c.name;
        if (odd != db) app_run::seed_store(db, kPlayer);
        if (c.fifo)
            ASSERT_EQ(::mkfifo(odd.c_str(), 0644), 0);
        else
            fs::create_directory(odd);
        const std::string said = "cannot open " + db.string() + ": " + odd.string() + " is " + c.kind +
                                 ", left as it is; playing on in memory";
        const Exit picture = darkchess(std::string(kGuard) + kNoDisplay,
                                       "--data-dir '" + t.path.string() + "' --screenshot '" +
                                           (t.path / "s.png").string() + "' --scene game",
                                       t.path);
        EXPECT_EQ(picture.status, 0) << picture.err;
        EXPECT_TRUE(run_queue::own_below(picture, 5.0, "the picture"));
        EXPECT_EQ(count(picture.err, said), 1u) << picture.err;
        EXPECT_TRUE(fs::exists(t.path / "s.png"));
        EXPECT_EQ(fs::symlink_status(odd).type(), c.fifo ? fs::file_type::fifo : fs::file_type::directory);
        if (x.up()) {
            const Exit window = app_run::darkchess_signalled(std::string(kGuard) + x.env(),
                                                             "--data-dir '" + t.path.string() + "'", t.path,
                                                             1.5, SIGTERM, x.server());
            EXPECT_EQ(window.status, 128 + SIGTERM) << window.err;
            EXPECT_TRUE(run_queue::own_below(window, 2.0, "ended after SIGTERM"));
            EXPECT_EQ(count(window.err, said), 1u) << window.err;
        }
        // Read once the odd file is gone: SQLite's own check would wait on a FIFO.
        fs::remove(odd);
        if (odd != db) {
            EXPECT_EQ(stored(db, kPlayer), kPlayer) << "the stored progress as it was";
        }
    }
}

// A store of the game's shape with `strangers` keys of no game besides the player's progress: one
// transaction, one prepared statement, the names in the index's order.
void seed_big_store(const fs::path& db_path, int strangers, const Keys& player) {
    app_run::seed_store(db_path, player);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* put = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO prefs(key, kind, ival) VALUES(?, 1, ?)", -1, &put, nullptr),
              SQLITE_OK);
    char name[16];
    for (int i = 0; i < strangers; ++i) {
        std::snprintf(name, sizeof name, "k%07d", i);
        sqlite3_bind_text(put, 1, name, -1, SQLITE_STATIC);
        sqlite3_bind_int(put, 2, i);
        ASSERT_EQ(sqlite3_step(put), SQLITE_DONE);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// More keys than the game can hold (once an abort at every start): each start reads the player's
// progress from it, says so, and plays as it would from a store of those keys alone; the file's
// other rows stay.
TEST(StoreFiles, AStoreOfMillionsOfKeysStartsWithThePlayersProgress) {
    constexpr int kStrangers = 4'300'000;
    TempDir t;
    const fs::path big = t.path / "big", plain = t.path / "plain";
    fs::create_directories(big);
    fs::create_directories(plain);
    seed_big_store(big / "darkchess.db", kStrangers, kPlayer);
    app_run::seed_store(plain / "darkchess.db", kPlayer);
    // The menu, then a game with a few moves: as a player's two starts.
    const std::string starts[] = {"--scene menu", "--scene game --seed 3 --moves 6"};
    Keys names = kPlayer;
    names["Step_OnNow"] = 0;
    for (const std::string& start : starts) {
        SCOPED_TRACE(start);
        const auto run = [&](const fs::path& dir) {
            return darkchess(
                std::string(kGuard) + kNoDisplay,
                "--data-dir '" + dir.string() + "' --screenshot '" + (dir / "s.png").string() + "' " + start,
                dir);
        };
        const Exit r = run(big);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(run_queue::own_below(r, 10.0, "the picture of a big store"));
        EXPECT_NE(r.err.find((big / "darkchess.db").string() + " holds "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(" keys, more than the 65536 a store of this game can hold: only the game's own "
                             "keys are read"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(fs::exists(big / "s.png"));
        ASSERT_EQ(run(plain).status, 0);
        EXPECT_EQ(stored(big / "darkchess.db", names), stored(plain / "darkchess.db", names))
            << "played as from the player's keys alone";
    }
    const Keys after = stored(big / "darkchess.db", kPlayer);
    EXPECT_EQ(after.at("RC_H_manyToplay"), 8) << "one game more than stored";
    EXPECT_EQ(after.at("Player_SC"), 5000 - 74) << "the fee, from the stored score";
    EXPECT_EQ(stored(big / "darkchess.db", "k4299999"), kStrangers - 1) << "the file's other rows stay";
    // A crash that left its -wal (a write, no close): the start after it reads the store with it, under
    // the open's own check, and sets nothing aside.
    const fs::path db = big / "darkchess.db";
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* h = nullptr;
        _exit(sqlite3_open(db.c_str(), &h) == SQLITE_OK &&
                      sqlite3_exec(h,
                                   "PRAGMA wal_autocheckpoint=0; UPDATE prefs SET ival = 7000 WHERE key = "
                                   "'Player_SC'",
                                   nullptr, nullptr, nullptr) == SQLITE_OK
                  ? 0
                  : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(db.string() + "-wal"), 0u);
    const Exit crashed = darkchess(
        std::string(kGuard) + kNoDisplay,
        "--data-dir '" + big.string() + "' --screenshot '" + (big / "s.png").string() + "' --scene menu",
        big);
    EXPECT_EQ(crashed.status, 0) << crashed.err;
    EXPECT_EQ(crashed.err.find("journal"), std::string::npos) << crashed.err;
    EXPECT_EQ(stored(db, kPlayer).at("Player_SC"), 7000) << "the crash's -wal read\n" << crashed.err;
    for (const auto& f : fs::directory_iterator(big))
        EXPECT_EQ(f.path().filename().string().find("darkchess.db."), std::string::npos) << f.path();
}

// The store moved away under the running window, then a game begun: said, and at the exit the
// path holds the game's progress (the game counted, its fee taken from the stored score).
TEST(StoreFiles, AStoreMovedAwayUnderTheWindowIsWrittenAnewWithTheGamesProgress) {
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    TempDir t;
    const fs::path db = t.path / "darkchess.db", moved = t.path / "moved.db";
    // No first-visit panels over the menu.
    app_run::seed_store(db,
                        {{"Player_SC", 5000}, {"RC_H_manyToplay", 3}, {"F_Time_P", 1}, {"F_Time_P_Kao", 1}});
    const Exit r = app_run::darkchess_while(
        std::string(kGuard) + x.env(), "--data-dir '" + t.path.string() + "'", t.path, [&](pid_t pid) {
            ASSERT_TRUE(x.window_shown());
            app_run::sleep_own(pid, 1.5, x.server());
            fs::rename(db, moved);
            EXPECT_TRUE(window_taps::tap(x, window_taps::rect_of(game::menu_scene, "play_bt")));
            app_run::sleep_own(pid, 5, x.server());
            kill(pid, SIGTERM);
        });
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    EXPECT_NE(
        r.err.find(db.string() +
                   " is no longer the file this run opened (it was moved or removed); wrote the store anew "
                   "there, with this run's progress"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("not saved"), std::string::npos) << r.err;
    EXPECT_EQ(stored(db, {{"RC_H_manyToplay", 0}, {"Player_SC", 0}}),
              (Keys{{"RC_H_manyToplay", 4}, {"Player_SC", 5000 - 74}}))
        << "the game counted, at the path";
}

// A data directory with the player's store (no first-visit panels over the menu), and another
// machine's store made elsewhere, its progress in its -wal.
struct TwoMachines {
    TempDir t;
    fs::path db = t.path / "darkchess.db", wal = db.string() + "-wal";
    store_fixture::Pair theirs;
    TwoMachines() {
        const fs::path elsewhere = t.path / "elsewhere";
        fs::create_directories(elsewhere);
        app_run::seed_store(
            db, {{"Player_SC", 5000}, {"RC_H_manyToplay", 3}, {"F_Time_P", 1}, {"F_Time_P_Kao", 1}});
        theirs = store_fixture::wal_only_store(elsewhere);
    }
};

// Another machine's store dropped in under the window (its progress in its -wal), the run ended by
// SIGTERM, and then that store's -wal: the next start reads the run's store whole, and the other
// -wal is kept beside the store it belongs to, neither removed nor replayed into the run's.
TEST(StoreFiles, AnotherStoresWalThatComesAfterTheRunIsKeptWithItsStore) {
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    const TwoMachines two;
    const TempDir& t = two.t;
    const fs::path &db = two.db, &wal = two.wal;
    const store_fixture::Pair& theirs = two.theirs;
    const Exit r = app_run::darkchess_while(
        std::string(kGuard) + x.env(), "--data-dir '" + t.path.string() + "'", t.path, [&](pid_t pid) {
            ASSERT_TRUE(x.window_shown());
            app_run::sleep_own(pid, 1.5, x.server());
            const fs::path part = t.path / "sync-part";
            std::ofstream(part, std::ios::binary) << theirs.db;
            fs::rename(part, db);
            EXPECT_TRUE(window_taps::tap(x, window_taps::rect_of(game::menu_scene, "play_bt")));
            app_run::sleep_own(pid, 5, x.server());
            kill(pid, SIGTERM);
        });
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    std::ofstream(wal, std::ios::binary) << theirs.wal;
    const Exit next = darkchess(
        std::string(kGuard) + kNoDisplay,
        "--data-dir '" + t.path.string() + "' --screenshot '" + (t.path / "s.png").string() + "'", t.path);
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_NE(next.err.find(wal.string() + " is not this store's journal"), std::string::npos) << next.err;
    EXPECT_EQ(next.err.find("malformed"), std::string::npos) << next.err;
    EXPECT_EQ(stored(db, {{"RC_H_manyToplay", 0}, {"Player_SC", 0}}),
              (Keys{{"RC_H_manyToplay", 4}, {"Player_SC", 5000 - 74}}))
        << "the run's store, whole\n"
        << r.err << next.err;
    fs::path kept;
    for (const auto& f : fs::directory_iterator(t.path))
        if (const std::string name = f.path().filename().string();
            name.rfind("darkchess.db.replaced-", 0) == 0 && name.ends_with("-wal"))
            kept = f.path();
    ASSERT_FALSE(kept.empty()) << next.err;
    EXPECT_EQ(store_fixture::slurp(kept), theirs.wal) << "kept as it came";
    const fs::path their_store = kept.string().substr(0, kept.string().size() - 4);
    EXPECT_EQ(stored(their_store, {{"RC_H_manyToplay", 0}, {"Player_SC", 0}}),
              (Keys{{"RC_H_manyToplay", 99}, {"Player_SC", 4321}}))
        << "beside the store it belongs to";
}

// Another machine's -wal moved over the store's under the window, taps on the board until the run
// has kept it aside, that machine's database moved over the store a second later, and the run
// killed 0.2 s after that: the next start keeps the two together under one name, reading as that
// machine left them, and replays nothing of the run's journal into that machine's database. (Where
// the run wrote once more before the kill, it kept the two together itself.)
TEST(StoreFiles, AnotherMachinesPairAroundAKillUnderTheWindowIsKeptTogether) {
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    const TwoMachines two;
    const TempDir& t = two.t;
    const fs::path &db = two.db, &wal = two.wal;
    const store_fixture::Pair& theirs = two.theirs;
    const auto move_in = [&](const std::string& bytes, const fs::path& to) {
        const fs::path part = t.path / "sync-part";
        std::ofstream(part, std::ios::binary) << bytes;
        fs::rename(part, to);
    };
    bool noticed = false;
    // Killed by the test itself, so with no guard between: the pid is the game's.
    const Exit r = app_run::darkchess_while(
        x.env(), "--data-dir '" + t.path.string() + "'", t.path,
        [&](pid_t pid) {
            ASSERT_TRUE(x.window_shown());
            app_run::sleep_own(pid, 1, x.server());
            EXPECT_TRUE(window_taps::tap(x, window_taps::rect_of(game::menu_scene, "play_bt")));
            app_run::sleep_own(pid, 2, x.server());
            move_in(theirs.wal, wal);
            // Taps on the board, a square after another, until the run has kept the -wal aside: its
            // next write does, within 5 s of the game's own.
            for (int square = 0; !noticed && square < 50; ++square) {
                const std::string sq = (square < 10 ? "chess0" : "chess") + std::to_string(square % 32);
                window_taps::tap(x, window_taps::rect_of(game::game_scene, sq));
                app_run::sleep_own(pid, 0.1, x.server());
                noticed = store_fixture::slurp(t.path / "darkchess.log")
                              .find(wal.string() + " is no longer the journal this run opened") !=
                          std::string::npos;
            }
            // On the clock: well within the 10 s a kept -wal waits for its store.
            if (noticed) {
                app_run::sleep_for(1);
                move_in(theirs.db, db);
                app_run::sleep_for(0.2);
            }
            kill(pid, SIGKILL);
        },
        x.server());
    EXPECT_TRUE(r.killed) << r.err;
    ASSERT_TRUE(noticed) << "the run kept the -wal aside at a write\n" << r.err;
    const Exit next = darkchess(
        std::string(kGuard) + kNoDisplay,
        "--data-dir '" + t.path.string() + "' --screenshot '" + (t.path / "s.png").string() + "'", t.path);
    EXPECT_EQ(next.status, 0) << next.err;
    fs::path kept;
    for (const auto& f : fs::directory_iterator(t.path))
        if (const std::string name = f.path().filename().string();
            name.rfind("darkchess.db.replaced-", 0) == 0 && name.ends_with("-wal"))
            kept = f.path();
    ASSERT_FALSE(kept.empty()) << next.err;
    const fs::path their_store = kept.string().substr(0, kept.string().size() - 4);
    EXPECT_EQ(stored(their_store, {{"RC_H_manyToplay", 0}, {"Player_SC", 0}}),
              (Keys{{"RC_H_manyToplay", 99}, {"Player_SC", 4321}}))
        << "the pair, as it lies\n"
        << r.err << next.err;
    if (r.err.find(db.string() + " is no longer the file this run opened") != std::string::npos) {
        EXPECT_EQ(stored(db, {{"RC_H_manyToplay", 0}, {"Player_SC", 0}}),
                  (Keys{{"RC_H_manyToplay", 4}, {"Player_SC", 5000 - 74}}))
            << "the run wrote once more: its progress, written anew at the path\n"
            << r.err << next.err;
        return;
    }
    EXPECT_EQ(stored(db, {{"RC_H_manyToplay", 0}, {"Player_SC", 0}}),
              (Keys{{"RC_H_manyToplay", 1}, {"Player_SC", 0}}))
        << "that machine's database as it came, nothing of the run's replayed into it\n"
        << next.err;
    EXPECT_NE(next.err.find(db.string() + " reads whole with " + kept.string() +
                            ", kept as replaced before it came"),
              std::string::npos)
        << next.err;
}

// A data directory on a disk of 2 MiB: the journal stays within a fraction of it, so runs one after
// another each count their game and none leaves the disk full.
TEST(StoreFiles, TheJournalStaysSmallOnANearlyFullDisk) {
    TempDir t;
    const fs::path dir = t.path / "disk";
    store_fixture::SmallDisk disk(dir, "2m");
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    ::chmod(dir.c_str(), 0700);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const Exit r =
            darkchess(std::string(kGuard) + kNoDisplay,
                      "--data-dir '" + dir.string() + "' --screenshot '" + (t.path / "s.png").string() +
                          "' --scene game --seed " + std::to_string(run) + " --moves 400",
                      t.path);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("store:"), std::string::npos) << r.err;
        EXPECT_EQ(stored(dir / "darkchess.db", "RC_H_manyToplay"), run) << "the game counted";
        struct statvfs fs {};
        ASSERT_EQ(::statvfs(dir.c_str(), &fs), 0);
        EXPECT_GT(fs.f_bavail * fs.f_frsize, 512u * 1024) << "the disk is not left full";
    }
}

}  // namespace
