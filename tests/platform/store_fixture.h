#pragma once
// The store under faults: a store as the game would have left it, read back after the run, another
// program's connection to it, and the game played on a data directory as darkchess plays it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GP2_GM.h"
#include "platform/backends/headless/headless.h"
#include "platform/engine/host.h"
#include "scenes/scenes.h"

namespace store_fixture {

namespace fs = std::filesystem;

using Keys = std::map<std::string, int64_t>;

// The player's progress as a store holds it before the run.
inline const Keys kPlayer = {{"Player_SC", 5000},    {"P_LV_Now", 1},    {"Win_RC", 3},
                             {"RC_H_manyToplay", 7}, {"ShowTheStar", 2}, {"F_Time_P", 1}};

inline constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " ival INTEGER NOT NULL DEFAULT 0, sval TEXT NOT NULL DEFAULT '')";

inline void exec_ok(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK)
        << sql << ": " << (err ? err : "");
}

// A small tmpfs of its own, for a read-only or a full disk; skipped where mounting is not allowed.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& at, const char* size) : at_(at) {
        fs::create_directories(at_);
        const std::string opts = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, opts.c_str()) == 0;
        if (!mounted_) why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    bool read_only(bool on) {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
    }
    // Fills it to the last block, with a file named "filler".
    void fill() const {
        std::ofstream out(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size())) {
        }
    }

private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

// A small ext4 disk of its own (an image on a loop device) that can be made to fail under the run:
// once fail() shuts it down, every read, write and open on it ends in an I/O error (EIO), as on a
// disk that went bad. Skipped where it cannot be made (not root, no loop device, no mkfs.ext4).
class FailingDisk {
public:
    explicit FailingDisk(const fs::path& at) : at_(at), image_(at.string() + ".img") {
        fs::create_directories(at_);
        const std::string make = "truncate -s 8M '" + image_.string() + "' && mkfs.ext4 -q -F '" +
                                 image_.string() + "' >/dev/null 2>&1";
        mounted_ = std::system(make.c_str()) == 0 && mount_again();
        if (!mounted_)
            why_ = "cannot mount an ext4 image on a loop device here (root and mkfs.ext4 are needed)";
    }
    ~FailingDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove(image_, ec);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    // From now on every call on the disk fails with EIO (ext4's shutdown), what was written so far
    // having reached it.
    bool fail() const {
        constexpr unsigned long kShutdown = _IOR('X', 125, uint32_t);  // EXT4_IOC_SHUTDOWN
        uint32_t flags = 2;                                            // EXT4_GOING_FLAGS_NOLOGFLUSH
        const int fd = ::open(at_.c_str(), O_RDONLY | O_DIRECTORY);
        const bool down = fd >= 0 && ::syncfs(fd) == 0 && ::ioctl(fd, kShutdown, &flags) == 0;
        if (fd >= 0) ::close(fd);
        return down;
    }
    // Unmounted where it is mounted, and mounted afresh: the disk as the next boot finds it. A copy of
    // the image is mounted, on a loop device of its own: another test's mount namespace, made while
    // the disk was mounted, may still hold the shut-down file system, which a mount of the same image
    // would hand back. False, with why(), where it cannot be unmounted or mounted.
    bool mount_again() {
        if (mounted_ && ::umount2(at_.c_str(), 0) != 0) {
            why_ = std::string("cannot unmount the disk: ") + std::strerror(errno);
            return false;
        }
        mounted_ = false;
        if (mounts_ > 0) {
            const fs::path copy = at_.string() + ".img" + std::to_string(mounts_);
            std::error_code ec;
            fs::copy_file(image_, copy, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                why_ = "cannot copy " + image_.string() + ": " + ec.message();
                return false;
            }
            fs::remove(image_, ec);
            image_ = copy;
        }
        ++mounts_;
        const std::string mount =
            "mount -o loop '" + image_.string() + "' '" + at_.string() + "' 2>/dev/null";
        mounted_ = std::system(mount.c_str()) == 0;
        if (!mounted_) why_ = "cannot mount " + image_.string();
        return mounted_;
    }

private:
    fs::path at_, image_;
    int mounts_ = 0;
    bool mounted_ = false;
    std::string why_;
};

// Writes a store as the game would have left it, in WAL or rollback-journal mode.
inline void seed_store(const fs::path& db_path, const Keys& keys, bool wal = true) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_path.c_str(), &db), SQLITE_OK);
    exec_ok(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
    exec_ok(db, kSchema);
    exec_ok(db, "BEGIN");
    for (const auto& [k, v] : keys)
        exec_ok(db, "INSERT OR REPLACE INTO prefs(key, kind, ival) VALUES('" + k + "', 1, " +
                        std::to_string(v) + ")");
    exec_ok(db, "COMMIT");
    sqlite3_close(db);
}

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another machine's store, as its two files stand while it runs: the progress (4321 points, 99
// games) is in its -wal alone, its database still holds 0 points and 1 game.
struct Pair {
    std::string db, wal;
};
inline Pair wal_only_store(const fs::path& dir) {
    const fs::path path = dir / "other.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    exec_ok(db, "PRAGMA journal_mode=WAL");
    exec_ok(db, kSchema);
    exec_ok(db, "INSERT INTO prefs(key, kind, ival) VALUES('Player_SC', 1, 0), ('RC_H_manyToplay', 1, 1)");
    exec_ok(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    exec_ok(db, "PRAGMA wal_autocheckpoint=0");
    exec_ok(db, "UPDATE prefs SET ival = 4321 WHERE key = 'Player_SC'");
    exec_ok(db, "UPDATE prefs SET ival = 99 WHERE key = 'RC_H_manyToplay'");
    Pair p{slurp(path), slurp(path.string() + "-wal")};
    sqlite3_close(db);
    return p;
}

// The integers of `names` in the store file (missing ones left out).
inline Keys read_store(const fs::path& db_path, const Keys& names = kPlayer) {
    Keys out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    for (const auto& [k, v] : names) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, k.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) out[k] = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// How SQLite reads a store: its quick check's word, and whether `prefs` reads as the game reads it
// (its count, then every row).
struct Reading {
    std::string quick_check;
    bool rows_read = false;
};
inline Reading reading(const fs::path& db_path) {
    Reading r;
    sqlite3* db = nullptr;
    sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        r.quick_check = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    bool read = true;
    for (const char* sql : {"SELECT count(*) FROM prefs", "SELECT key, kind, ival, sval FROM prefs"}) {
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) rc = SQLITE_OK;
        read = read && rc == SQLITE_DONE;
        sqlite3_finalize(st);
    }
    r.rows_read = read;
    sqlite3_close(db);
    return r;
}

// Overwrites the last leaf of the index `index` of `db_path` with the last leaf of its table
// `table`, as another store's journal replayed into it leaves it: SQLite's quick check, which leaves
// indexes out, still passes.
inline void break_index(const fs::path& db_path, const std::string& table, const std::string& index) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_path.c_str(), &db), SQLITE_OK);
    const auto number = [&](const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        int64_t n = 0;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return static_cast<size_t>(n);
    };
    const size_t page = number("PRAGMA page_size");
    const size_t table_page = number("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'");
    const size_t index_page = number("SELECT rootpage FROM sqlite_master WHERE name = '" + index + "'");
    sqlite3_close(db);
    std::fstream f(db_path, std::ios::in | std::ios::out | std::ios::binary);
    const auto read_page = [&](size_t n) {
        std::string bytes(page, '\0');
        f.seekg(static_cast<std::streamoff>((n - 1) * page));
        f.read(bytes.data(), static_cast<std::streamsize>(page));
        return bytes;
    };
    // An interior page's right child: the four bytes at 8 of its header.
    const auto right_child = [&](const std::string& p) {
        const auto* b = reinterpret_cast<const unsigned char*>(p.data());
        return size_t{b[8]} << 24 | size_t{b[9]} << 16 | size_t{b[10]} << 8 | b[11];
    };
    const std::string table_root = read_page(table_page), index_root = read_page(index_page);
    ASSERT_EQ(table_root[0], 0x05) << "an interior table page";
    ASSERT_EQ(index_root[0], 0x02) << "an interior index page";
    const std::string leaf = read_page(right_child(table_root));
    f.seekp(static_cast<std::streamoff>((right_child(index_root) - 1) * page));
    f.write(leaf.data(), static_cast<std::streamsize>(page));
}

// A store that SQLite's quick check passes and whose keys cannot be read ("database disk image is
// malformed"): the last leaf of the keys' index holds a page of the table.
inline void seed_malformed_store(const fs::path& db_path) {
    Keys keys = kPlayer;
    for (int i = 0; i < 600; ++i) keys["key_" + std::to_string(i)] = i;
    seed_store(db_path, keys);
    break_index(db_path, "prefs", "sqlite_autoindex_prefs_1");
    const Reading r = reading(db_path);
    ASSERT_EQ(r.quick_check, "ok");
    ASSERT_FALSE(r.rows_read);
}

// The player's store whose keys read whole and whose bests do not: 300 bests in leaderboard_best (as
// the game keeps them), the last leaf of its index holding a page of the table. SQLite's quick check
// passes; its integrity check finds the store malformed.
inline void seed_malformed_bests(const fs::path& db_path) {
    seed_store(db_path, kPlayer);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_path.c_str(), &db), SQLITE_OK);
    exec_ok(
        db,
        "CREATE TABLE leaderboard_best (board TEXT PRIMARY KEY, score INTEGER NOT NULL, at INTEGER NOT NULL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
        " INSERT INTO leaderboard_best SELECT 'a_board_of_the_game_' || i, i * 100, 1767000000 + i FROM n");
    sqlite3_close(db);
    break_index(db_path, "leaderboard_best", "sqlite_autoindex_leaderboard_best_1");
    const Reading r = reading(db_path);
    ASSERT_EQ(r.quick_check, "ok");
    ASSERT_TRUE(r.rows_read);
    ASSERT_EQ(sqlite3_open(db_path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    const int rc = sqlite3_step(st);
    EXPECT_TRUE(
        rc == SQLITE_CORRUPT ||
        (rc == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) != "ok"))
        << "the integrity check finds it malformed";
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// How many of the bests seed_malformed_bests stores the store's leaderboard_best holds, where the whole
// store passes SQLite's integrity check (its indexes match their tables); else -1.
inline int64_t bests_in(const fs::path& db_path) {
    sqlite3* db = nullptr;
    int64_t n = -1;
    if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const bool whole = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
                           sqlite3_step(st) == SQLITE_ROW &&
                           std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
        if (whole &&
            sqlite3_prepare_v2(
                db, "SELECT count(*) FROM leaderboard_best WHERE board LIKE 'a_board_of_the_game_%'", -1, &st,
                nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// The -wal of another program's WAL database, as it stands while that program runs: a table `t` of
// 2,000 rows, pages of 4096 bytes, nothing emptied into its file yet.
inline std::string other_programs_wal(const fs::path& dir) {
    const fs::path path = dir / "other-program.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    exec_ok(db, "PRAGMA page_size=4096");
    exec_ok(db, "PRAGMA journal_mode=WAL");
    exec_ok(db, "PRAGMA wal_autocheckpoint=0");
    exec_ok(db,
            "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
            " INSERT INTO t SELECT i, 'row ' || i FROM n");
    std::string wal = slurp(path.string() + "-wal");
    sqlite3_close(db);
    return wal;
}

// The -wal another program leaves beside a copy of the store at `store` that it ran `sql` on (by
// default, added a table `t` to): with it, the store holds its keys and what that program made.
inline std::string wal_adding(const fs::path& store, const fs::path& dir,
                              const char* sql =
                                  "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"
                                  " INSERT INTO t VALUES(1, 'theirs')") {
    const fs::path path = dir / "copy.db";
    fs::copy_file(store, path);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    exec_ok(db, "PRAGMA journal_mode=WAL");
    exec_ok(db, "PRAGMA wal_autocheckpoint=0");
    exec_ok(db, sql);
    std::string wal = slurp(path.string() + "-wal");
    sqlite3_close(db);
    return wal;
}

inline bool moved_aside(const fs::path& dir) {
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(dir, ec))
        if (f.path().filename().string().rfind("darkchess.db.corrupt-", 0) == 0) return true;
    return false;
}

struct Outcome {
    std::string err;           // standard error of the run
    double slowest_frame = 0;  // seconds of wall time
    double exit_seconds = 0;   // the engine's end: the last flush
    bool installed = false;
};

// Frames with a change in each, as a frame of play has.
inline double frames_with_changes(plat::Engine& e, int n) {
    double slowest = 0;
    for (int i = 0; i < n; ++i) {
        e.store().set_int("probe", i);
        const auto t0 = std::chrono::steady_clock::now();
        e.frame();
        slowest =
            std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return slowest;
}

// The game on `dir` as darkchess runs it: the menu, a new game, some play; `middle` runs halfway.
// `chosen`: the player named the directory (--data-dir), which keeps its mode.
inline Outcome play(const fs::path& dir, const std::function<void(plat::Engine&)>& middle = {},
                    bool chosen = false) {
    Outcome r;
    testing::internal::CaptureStderr();
    {
        auto engine = std::make_unique<plat::Engine>();
        plat::Engine& e = *engine;
        plat::HostOptions host;
        host.data_dir = dir;
        host.dir_chosen = chosen;
        host.log_file = true;
        host.echo_errors = true;
        r.installed = game::install(e, host);
        if (r.installed) {
            e.load_scene_now(game::menu_scene(e));
            r.slowest_frame = frames_with_changes(e, 30);
            e.load_scene_now(game::game_scene(e));
            r.slowest_frame = std::max(r.slowest_frame, frames_with_changes(e, 30));
            if (middle) middle(e);
            r.slowest_frame = std::max(r.slowest_frame, frames_with_changes(e, 30));
        }
        const auto t0 = std::chrono::steady_clock::now();
        engine.reset();
        r.exit_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

inline void expect_said(const Outcome& r, const std::string& path, const std::vector<std::string>& reasons) {
    EXPECT_NE(r.err.find(path), std::string::npos) << "standard error names " << path << ":\n" << r.err;
    for (const std::string& why : reasons)
        EXPECT_NE(r.err.find(why), std::string::npos) << why << " in:\n" << r.err;
}

// Another program's connection to a store.
class Holder {
public:
    explicit Holder(const fs::path& db) { sqlite3_open(db.c_str(), &db_); }
    ~Holder() { release(); }
    void run(const std::string& sql) { exec_ok(db_, sql); }
    void release() {
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

// Random taps on the player's open squares, and the clock, until the game is over.
inline void play_to_the_end(plat::Engine& e, int steps = 600) {
    plat::Generator taps = e.random().make_generator();
    for (int step = 0; step < steps; ++step) {
        GP2_GM* gm = e.find_behaviour<GP2_GM>();
        if (!gm || gm->GameOver) break;
        std::vector<plat::UiObject*> can;
        for (plat::UiObject* o : e.objects())
            if (o->is_button && o->interactable && o->active() && o->name().rfind("chess", 0) == 0)
                can.push_back(o);
        if (gm->PlayerStatus && !can.empty() && step % 3 != 0)
            e.click(can[taps.range(0, static_cast<int>(can.size()))]);
        else if (!plat::headless::skip_to_next_due(e))
            e.frame();
    }
}

}  // namespace store_fixture
