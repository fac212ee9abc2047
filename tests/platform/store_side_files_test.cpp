// The store's side files and the files it sets aside, as a sync tool and a crash leave them: a
// replacement dropped in with its own -wal, the -wal removed or replaced under the run and then a
// crash, names set aside that are taken already, and the files kept as replaced piling up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_file.h"

#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace store_fixture;
using testing_support::TempDir;

// Puts `bytes` at `to` as a sync tool does: written beside it, then renamed over it.
void drop_in(const fs::path& to, const std::string& bytes) {
    const fs::path part = to.string() + ".sync-part";
    std::ofstream(part, std::ios::binary) << bytes;
    fs::rename(part, to);
}

const Keys kTheirs = {{"Player_SC", 0}, {"RC_H_manyToplay", 0}};

// The names in `dir` that begin with `prefix`.
std::set<std::string> named(const fs::path& dir, const std::string& prefix) {
    std::set<std::string> out;
    for (const auto& f : fs::directory_iterator(dir))
        if (f.path().filename().string().rfind(prefix, 0) == 0) out.insert(f.path().filename().string());
    return out;
}

std::string said(const plat::Log& log) {
    std::string out;
    for (const auto& l : log.lines()) out += l.text + "\n";
    return out;
}

// One frame of play: a change, and its flush.
void frame(plat::PrefStore& s, int v) {
    s.set_int("probe", v);
    s.flush();
}

// Runs `run` in a child process, which calls the `killed` it is handed once it has done its part:
// the child is killed there (SIGKILL: no close, no destructor), with all it holds still open. False
// where the child could not run.
bool killed_after(const std::function<void(const std::function<void()>& killed)>& run) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        run([&] {
            (void)!write(ready[1], "x", 1);
            for (;;) pause();
        });
        _exit(4);
    }
    close(ready[1]);
    char x;
    const bool ran = read(ready[0], &x, 1) == 1;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(ready[0]);
    return ran;
}

fs::perms mode_of(const fs::path& p) {
    return fs::symlink_status(p).permissions() & fs::perms::mask;
}

// The -wal a crash of the game's leaves beside `db` after a write: made on a copy of it, by a child
// that writes and ends without closing.
std::string crash_wal_of(const fs::path& db, const fs::path& elsewhere) {
    const fs::path copy = elsewhere / "crashed.db";
    fs::copy_file(db, copy);
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* h = nullptr;
        if (sqlite3_open(copy.c_str(), &h) != SQLITE_OK ||
            sqlite3_exec(h,
                         "PRAGMA wal_autocheckpoint=0; UPDATE prefs SET ival = 6000 WHERE key = 'Player_SC'",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            _exit(1);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return slurp(copy.string() + "-wal");
}

// The names made in a directory while it is watched.
class Made {
public:
    explicit Made(const fs::path& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~Made() {
        if (fd_ >= 0) close(fd_);
    }
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;
    bool watching() const { return fd_ >= 0; }
    // The names made since the last look.
    std::set<std::string> since() {
        std::set<std::string> out;
        alignas(inotify_event) char buf[4096];
        for (ssize_t n; (n = read(fd_, buf, sizeof buf)) > 0;)
            for (char* at = buf; at < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                if (e->len) out.insert(e->name);
                at += sizeof(inotify_event) + e->len;
            }
        return out;
    }

private:
    int fd_;
};

// Runs `between` once, on the first connection that may write a database made from now on, while
// it is made: at the start, after its read-only look at the store and its -wal, before the open for
// writing takes the look's check as its own.
class BeforeTheWritingOpen {
public:
    explicit BeforeTheWritingOpen(std::function<void(sqlite3*)> between) {
        between_ = std::move(between);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&entry));
    }
    ~BeforeTheWritingOpen() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&entry));
        between_ = {};
    }
    BeforeTheWritingOpen(const BeforeTheWritingOpen&) = delete;
    BeforeTheWritingOpen& operator=(const BeforeTheWritingOpen&) = delete;

private:
    static int entry(sqlite3* db, char**, const sqlite3_api_routines*) {
        if (between_ && sqlite3_db_readonly(db, "main") == 0) std::exchange(between_, {})(db);
        return SQLITE_OK;
    }
    static inline std::function<void(sqlite3*)> between_;
};

// Every file SQLite makes for the store is the user's alone, whatever the umask and whatever the
// mode of the store it is made beside.
TEST(StoreSideFiles, TheFilesSQLiteMakesAreTheUsersAlone) {
    const mode_t umask_before = ::umask(022);
    const struct {
        const char* name;
        bool seeded;  // an older store at 0644 is there
        bool replaced;
    } cases[] = {
        {"a fresh store", false, false},
        {"beside an older store at 0644", true, false},
        {"the copy written anew", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path db = dir.path() / "darkchess.db";
        if (c.seeded) {
            seed_store(db, kPlayer);
            fs::permissions(db, fs::perms(0644));
        }
        plat::Log log;
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
        frame(s, 1);
        if (c.replaced) {
            const fs::path copy = db.string() + ".copy";
            seed_store(copy, kPlayer);
            fs::permissions(copy, fs::perms(0644));
            fs::rename(copy, db);
            frame(s, 2);
        }
        const bool made_db = !c.seeded || c.replaced;
        EXPECT_EQ(mode_of(db), made_db ? fs::perms(0600) : fs::perms(0644)) << said(log);
        EXPECT_EQ(mode_of(db.string() + "-wal"), fs::perms(0600));
        EXPECT_EQ(mode_of(db.string() + "-shm"), fs::perms(0600));
        s.close();
    }
    ::umask(umask_before);
}

TEST(StoreSideFiles, AReplacementDroppedInWithItsOwnWalIsKeptWithIt) {
    const struct {
        const char* name;
        bool frame_between;  // a frame writes between the -wal and the database
        bool shm;            // its -shm comes too
    } cases[] = {
        {"the -wal, then the database", false, false},
        {"the -wal, a frame, then the database", true, false},
        {"the -wal and -shm, a frame, then the database", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db";
        seed_store(db, kPlayer);
        const Pair theirs = wal_only_store(elsewhere.path());
        plat::Log log;
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
        frame(s, 1);
        s.set_int("Player_SC", 6000);
        drop_in(db.string() + "-wal", theirs.wal);
        if (c.shm) drop_in(db.string() + "-shm", std::string(32768, '\0'));
        if (c.frame_between) frame(s, 2);
        drop_in(db, theirs.db);
        frame(s, 3);
        const std::set<std::string> kept = named(dir.path(), "darkchess.db.replaced-");
        ASSERT_EQ(kept.size(), c.shm ? 3u : 2u) << said(log);
        const fs::path aside = dir.path() / *kept.begin();
        EXPECT_TRUE(kept.count(aside.filename().string() + "-wal")) << "its -wal beside it";
        EXPECT_EQ(read_store(aside, kTheirs), (Keys{{"Player_SC", 4321}, {"RC_H_manyToplay", 99}}))
            << "what the pair held";
        EXPECT_NE(
            said(log).find("the other file is kept as " + aside.string() + ", " + aside.string() + "-wal"),
            std::string::npos)
            << said(log);
        s.close();
        Keys ours = kPlayer;
        ours["Player_SC"] = 6000;
        EXPECT_EQ(read_store(db), ours) << "the path holds the run's progress";
        EXPECT_EQ(read_store(db, {{"probe", 0}}).at("probe"), 3);
        EXPECT_EQ(read_store(aside, kTheirs).at("Player_SC"), 4321) << "the run's close left it as it was";
    }
}

// A sync tool that drops in the database first and its -wal after: the -wal goes beside the store
// kept as replaced, whether a frame follows it, the run ends first, or it comes after the run's
// end (the next start finds it beside the store, which it does not fit, and beside the store it
// belongs to). Never replayed into the store: the next start reads the run's progress whole.
TEST(StoreSideFiles, AWalThatComesAfterItsReplacementIsKeptWithIt) {
    enum class Then { Frame, Exit, AfterTheExit, AfterTheExitAlone };
    const struct {
        const char* name;
        Then then;
    } cases[] = {
        {"a frame after the -wal", Then::Frame},
        {"the run ends after the -wal", Then::Exit},
        {"the -wal after the run's end", Then::AfterTheExit},
        {"the -wal after the run's end, its store gone", Then::AfterTheExitAlone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db", wal = db.string() + "-wal";
        seed_store(db, kPlayer);
        const Pair theirs = wal_only_store(elsewhere.path());
        plat::Log log;
        {
            plat::PrefStore s;
            ASSERT_TRUE(s.open(db, log));
            frame(s, 1);
            drop_in(db, theirs.db);
            s.set_int("Player_SC", 6000);
            frame(s, 2);
            if (c.then == Then::Frame || c.then == Then::Exit) drop_in(wal, theirs.wal);
            if (c.then == Then::Frame) frame(s, 3);
        }
        std::set<std::string> kept = named(dir.path(), "darkchess.db.replaced-");
        ASSERT_EQ(kept.size(), c.then == Then::Frame || c.then == Then::Exit ? 2u : 1u) << said(log);
        const fs::path aside = dir.path() / *kept.begin();
        if (c.then == Then::AfterTheExitAlone) fs::remove(aside);
        if (c.then == Then::AfterTheExit || c.then == Then::AfterTheExitAlone) drop_in(wal, theirs.wal);
        plat::Log next;
        plat::PrefStore again;
        ASSERT_TRUE(again.open(db, next));
        EXPECT_EQ(again.get_int("Player_SC"), 6000) << "the run's store, read whole\n"
                                                    << said(log) << said(next);
        EXPECT_EQ(again.get_int("probe"), c.then == Then::Frame ? 3 : 2);
        EXPECT_FALSE(fs::exists(wal) && slurp(wal) == theirs.wal) << "not left beside the store";
        kept = named(dir.path(), "darkchess.db.replaced-");
        if (c.then == Then::AfterTheExitAlone) {
            ASSERT_EQ(kept.size(), 2u) << said(next);
            const fs::path alone =
                dir.path() / *std::find_if(kept.begin(), kept.end(),
                                           [](const std::string& k) { return k.ends_with("-wal"); });
            EXPECT_EQ(slurp(alone), theirs.wal) << "kept as it came";
            EXPECT_NE(said(next).find("it is kept as " + alone.string()), std::string::npos) << said(next);
            continue;
        }
        EXPECT_TRUE(kept.count(aside.filename().string() + "-wal")) << "its -wal beside it\n"
                                                                    << said(log) << said(next);
        EXPECT_EQ(read_store(aside, kTheirs), (Keys{{"Player_SC", 4321}, {"RC_H_manyToplay", 99}}))
            << "what the pair held";
        if (c.then == Then::AfterTheExit) {
            EXPECT_NE(said(next).find(wal.string() + " is not this store's journal"), std::string::npos)
                << said(next);
            EXPECT_NE(said(next).find("with " + aside.string() + ", the store it belongs to"),
                      std::string::npos)
                << said(next);
        }
    }
}

// The -wal removed or replaced under the run, then the process killed: everything the run flushed
// is in the store. A file that stood there is kept aside, so that no start reads it as the store's
// journal; a FIFO is left as it is.
TEST(StoreSideFiles, AWalThatNoLongerNamesTheOpenOneLosesNothingToACrash) {
    const struct {
        const char* name;
        std::function<void(const fs::path& wal, const Pair& theirs)> act;
        const char* says;
        bool kept;
    } cases[] = {
        {"removed", [](const fs::path& wal, const Pair&) { fs::remove(wal); },
         "-wal is no longer the journal this run opened (it was removed): what the run wrote is in", false},
        {"another store's -wal in its place",
         [](const fs::path& wal, const Pair& theirs) { drop_in(wal, theirs.wal); },
         "-wal is no longer the journal this run opened (another file stood there): what the run wrote is in",
         true},
        {"a FIFO in its place",
         [](const fs::path& wal, const Pair&) {
             fs::remove(wal);
             ASSERT_EQ(::mkfifo(wal.c_str(), 0644), 0);
         },
         "-wal is no longer the journal this run opened (a FIFO stands there now, left as it is); this run's "
         "changes are written into",
         false},
        // Made by another user in a directory the player shares: neither moved nor removed.
        {"another user's -wal in its place",
         [](const fs::path& wal, const Pair& theirs) {
             drop_in(wal, theirs.wal);
             ASSERT_EQ(::chown(wal.c_str(), 65534, 65534), 0) << "run as root to give a file away";
         },
         "-wal is no longer the journal this run opened (another user's file (uid 65534) stands there now, "
         "left "
         "as it is); this run's changes are written into",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool others = std::string(c.name) == "another user's -wal in its place";
        if (others && ::geteuid() != 0) continue;  // only root can give a file to another user
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db", wal = db.string() + "-wal";
        seed_store(db, kPlayer);
        const Pair theirs = wal_only_store(elsewhere.path());
        ASSERT_TRUE(killed_after([&](const std::function<void()>& killed) {
            plat::Log log;
            plat::PrefStore s;
            if (!s.open(db, log)) _exit(3);
            s.set_int("Player_SC", 5100);
            frame(s, 1);
            c.act(wal, theirs);
            s.set_int("Win_RC", 4);
            frame(s, 2);
            s.set_int("RC_H_manyToplay", 8);
            frame(s, 3);
            std::ofstream(dir.path() / "said.txt") << said(log);
            killed();
        })) << "the child ran";
        const std::string log = slurp(dir.path() / "said.txt");
        EXPECT_NE(log.find(db.string() + c.says), std::string::npos) << log;
        EXPECT_EQ(named(dir.path(), "darkchess.db.replaced-").size(), c.kept ? 1u : 0u) << log;
        if (others) {
            struct stat st {};
            EXPECT_TRUE(::lstat(wal.c_str(), &st) == 0 && st.st_uid == 65534 && slurp(wal) == theirs.wal)
                << "left as it was";
            fs::remove(wal);
        }
        if (fs::is_fifo(fs::symlink_status(wal))) fs::remove(wal);
        Keys want = kPlayer;
        want["Player_SC"] = 5100;
        want["Win_RC"] = 4;
        want["RC_H_manyToplay"] = 8;
        EXPECT_EQ(read_store(db), want) << "every flush of the run";
        EXPECT_EQ(read_store(db, {{"probe", 0}}).at("probe"), 3);
    }
}

// Another program's -wal at the store's -wal: one of another program's database (with it the store
// holds that program's table and none of the game's keys), and one that adds another program's
// table or trigger beside the keys. Set aside and said at the start, never replayed: the store reads whole
// with the player's keys alone, and the -wal is kept as it came.
TEST(StoreSideFiles, AnotherProgramsWalBesideTheStoreIsSetAsideAndNeverReplayed) {
    const struct {
        const char* name;
        std::function<std::string(const fs::path& db, const fs::path& elsewhere)> wal;
        const char* says;
    } cases[] = {
        {"another program's database's -wal",
         [](const fs::path&, const fs::path& elsewhere) { return other_programs_wal(elsewhere); },
         "no longer holds this game's keys"},
        {"a -wal that adds another program's table",
         [](const fs::path& db, const fs::path& elsewhere) { return wal_adding(db, elsewhere); },
         "holds another program's tables"},
        // One that would delete every other key at the game's next write.
        {"a -wal that adds another program's trigger",
         [](const fs::path& db, const fs::path& elsewhere) {
             return wal_adding(
                 db, elsewhere,
                 "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> new.key;"
                 " END");
         },
         "holds another program's trigger t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db", wal = db.string() + "-wal";
        seed_store(db, kPlayer);
        const std::string theirs = c.wal(db, elsewhere.path());
        drop_in(wal, theirs);
        plat::Log log;
        {
            plat::PrefStore s;
            ASSERT_TRUE(s.open(db, log));
            EXPECT_EQ(s.get_int("Player_SC"), 5000) << said(log);
            frame(s, 1);
        }
        EXPECT_NE(said(log).find(wal.string() + " is not this store's journal: with it " + db.string() + " " +
                                 c.says + ", and reads whole without it; it is kept as "),
                  std::string::npos)
            << said(log);
        Keys want = kPlayer;
        want["probe"] = 1;
        Keys names = kPlayer;
        names["probe"] = 0;
        EXPECT_EQ(read_store(db, names), want);
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(h, "SELECT count(*) FROM sqlite_master WHERE name = 't'", -1, &st, nullptr),
            SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 0) << "nothing of the other program's in the store";
        sqlite3_finalize(st);
        sqlite3_close(h);
        const std::set<std::string> kept = named(dir.path(), "darkchess.db.replaced-");
        const auto kept_wal =
            std::find_if(kept.begin(), kept.end(), [](const std::string& k) { return k.ends_with("-wal"); });
        ASSERT_NE(kept_wal, kept.end()) << said(log);
        EXPECT_EQ(slurp(dir.path() / *kept_wal), theirs) << "kept as it came";
    }
}

// A crash left the store's -wal, and the start's look finds the two whole: the open takes the look's
// check as its own, and makes none. But where the store is written in place after the look (its free
// list lost from its header) with its modification time put back (touch -r), same file, same size,
// same time, its change time tells: the open checks it again, and sets it aside as unreadable.
TEST(StoreSideFiles, TheOpenTakesTheLooksCheckOnlyWhileTheStoreStandsAsItWasChecked) {
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "written in place after the look, its time put back" : "as it was checked");
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db";
        seed_store(db, kPlayer);
        {
            Holder h(db);
            h.run(
                "CREATE TABLE scratch (b BLOB); INSERT INTO scratch VALUES (zeroblob(3000)), "
                "(zeroblob(3000));"
                " DROP TABLE scratch");
        }
        const std::string wal = crash_wal_of(db, elsewhere.path());
        std::ofstream(db.string() + "-wal", std::ios::binary) << wal;
        struct stat was {};
        ASSERT_EQ(::stat(db.c_str(), &was), 0);
        bool checked = false;
        plat::Log log;
        {
            BeforeTheWritingOpen between([&](sqlite3* h) {
                sqlite3_trace_v2(
                    h, SQLITE_TRACE_STMT,
                    [](unsigned, void* seen, void*, void* sql) {
                        if (std::string_view(static_cast<const char*>(sql)).find("integrity_check") !=
                            std::string_view::npos)
                            *static_cast<bool*>(seen) = true;
                        return 0;
                    },
                    &checked);
                if (!changed) return;
                // Past the clock's tick of the file's last change.
                ::usleep(20'000);
                const int fd = ::open(db.c_str(), O_WRONLY);
                const bool written = fd >= 0 && ::pwrite(fd, "\0\0\0\0\0\0\0\0", 8, 32) == 8;
                if (fd >= 0) ::close(fd);
                const timespec times[2] = {was.st_atim, was.st_mtim};
                EXPECT_TRUE(written && ::utimensat(AT_FDCWD, db.c_str(), times, 0) == 0);
            });
            plat::PrefStore s;
            ASSERT_TRUE(s.open(db, log));
            EXPECT_EQ(s.get_int("Player_SC"), 6000) << "the crash's -wal read\n" << said(log);
        }
        EXPECT_EQ(checked, changed) << said(log);
        EXPECT_EQ(said(log).find(db.string() + " is unreadable (integrity check: Page ") != std::string::npos,
                  changed)
            << said(log);
        const std::set<std::string> aside = named(dir.path(), "darkchess.db.corrupt-");
        EXPECT_EQ(!aside.empty() && aside.count(*aside.begin() + "-wal") == 1, changed)
            << "set aside as it was found, with its -wal\n"
            << said(log);
    }
}

// A sync tool's pair, its -wal and its database, dropped in one after the other under the run, and
// the run killed before it writes again: the next start keeps the two together, as they came, and
// replays none of the run's journal into the other machine's database.
TEST(StoreSideFiles, ASyncToolsPairAroundACrashIsKeptTogether) {
    const struct {
        const char* name;
        bool wal_first;
    } cases[] = {{"the -wal, a frame, then the database", true},
                 {"the database, a frame, then the -wal", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db", wal = db.string() + "-wal";
        seed_store(db, kPlayer);
        const Pair theirs = wal_only_store(elsewhere.path());
        ASSERT_TRUE(killed_after([&](const std::function<void()>& killed) {
            plat::Log log;
            plat::PrefStore s;
            if (!s.open(db, log)) _exit(3);
            frame(s, 1);
            drop_in(c.wal_first ? wal : db, c.wal_first ? theirs.wal : theirs.db);
            s.set_int("Player_SC", 6000);
            frame(s, 2);
            drop_in(c.wal_first ? db : wal, c.wal_first ? theirs.db : theirs.wal);
            killed();
        })) << "the child ran";
        plat::Log next;
        {
            plat::PrefStore again;
            ASSERT_TRUE(again.open(db, next));
            // The path holds what stood there: the other machine's database alone (the run's own file
            // went with the tool's move), or the run's progress written anew.
            EXPECT_EQ(again.get_int("Player_SC"), c.wal_first ? 0 : 6000) << said(next);
        }
        const Keys probe = c.wal_first ? Keys{} : Keys{{"probe", 2}};
        EXPECT_EQ(read_store(db, {{"probe", 0}}), probe)
            << "no journal of the run's replayed into the other machine's database\n"
            << said(next);
        std::set<std::string> kept = named(dir.path(), "darkchess.db.replaced-");
        ASSERT_EQ(kept.size(), 2u) << said(next);
        const fs::path aside = dir.path() / *kept.begin();
        EXPECT_TRUE(kept.count(aside.filename().string() + "-wal")) << said(next);
        EXPECT_EQ(read_store(aside, kTheirs), (Keys{{"Player_SC", 4321}, {"RC_H_manyToplay", 99}}))
            << "the pair, as it lies\n"
            << said(next);
        EXPECT_NE(said(next).find(c.wal_first ? "kept as replaced before it came: the run before ended "
                                                "before it could keep the two together"
                                              : " is not this store's journal"),
                  std::string::npos)
            << said(next);
    }
}

// A name to set a file aside under that is taken already (by a file set aside in the same second,
// or by anyone) is never written over: the next free one is taken.
TEST(StoreSideFiles, FilesSetAsideNeverTakeATakenName) {
    const struct {
        const char* tag;
        // Makes the store at `db` one to set aside, under the running store `s`.
        std::function<void(const fs::path& db, plat::PrefStore& s, plat::Log& log)> act;
    } cases[] = {
        {"replaced",
         [](const fs::path& db, plat::PrefStore& s, plat::Log&) {
             const fs::path copy = db.string() + ".copy";
             seed_store(copy, {{"Player_SC", 777}});
             fs::rename(copy, db);
             frame(s, 1);
         }},
        {"corrupt",
         [](const fs::path& db, plat::PrefStore& s, plat::Log& log) {
             s.close();
             std::ofstream(db, std::ios::binary) << "not a database, and long enough to be read as one";
             s.open(db, log);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        TempDir dir;
        const fs::path db = dir.path() / "darkchess.db";
        seed_store(db, kPlayer);
        // Taken: this second's name and the next, should the second turn meanwhile (with the file
        // set aside, no more than the kept files that stay).
        const std::string stem = db.string() + "." + c.tag + "-";
        const std::time_t now = std::time(nullptr);
        std::vector<fs::path> taken;
        for (std::time_t t = now; t < now + 2; ++t) {
            taken.push_back(stem + std::to_string(t));
            std::ofstream(taken.back()) << "someone's " << t;
        }
        plat::Log log;
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
        c.act(db, s, log);
        for (const fs::path& t : taken) {
            EXPECT_EQ(slurp(t), "someone's " + t.string().substr(stem.size())) << "left as it was";
        }
        const std::set<std::string> aside = named(dir.path(), db.filename().string() + "." + c.tag + "-");
        ASSERT_EQ(aside.size(), taken.size() + 1) << said(log);
        std::string fresh;
        for (const std::string& a : aside)
            if (std::find_if(taken.begin(), taken.end(),
                             [&](const fs::path& t) { return t.filename() == a; }) == taken.end())
                fresh = a;
        EXPECT_TRUE(fresh.ends_with("-2")) << fresh << ": the next name after a taken one";
        EXPECT_NE(said(log).find((dir.path() / fresh).string()), std::string::npos) << "named as said";
    }
}

// Every replacement keeps the file that stood there; only the newest kKeptReplaced stay, older ones
// (of this run or a run before) removed with their side files and named; other files stay.
TEST(StoreSideFiles, OnlyTheNewestFilesKeptAsReplacedStay) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    seed_store(db, kPlayer);
    const fs::path older = db.string() + ".replaced-1000000000", notes = db.string() + ".replaced-notes.txt";
    seed_store(older, {{"Player_SC", 1}});
    std::ofstream(older.string() + "-wal") << "its journal";
    std::ofstream(notes) << "not one of the game's";
    plat::Log log;
    plat::PrefStore s;
    ASSERT_TRUE(s.open(db, log));
    constexpr int kReplacements = 5;
    for (int i = 1; i <= kReplacements; ++i) {
        const fs::path copy = db.string() + ".copy";
        seed_store(copy, {{"Player_SC", 100 * i}});
        fs::rename(copy, db);
        frame(s, i);
    }
    s.close();
    std::vector<int64_t> scores;
    for (const std::string& name : named(dir.path(), "darkchess.db.replaced-"))
        if (name != notes.filename() && !name.ends_with("-wal") && !name.ends_with("-shm"))
            scores.push_back(read_store(dir.path() / name, {{"Player_SC", 0}}).at("Player_SC"));
    std::sort(scores.begin(), scores.end());
    EXPECT_EQ(scores, (std::vector<int64_t>{300, 400, 500}))
        << "the newest " << plat::StoreFile::kKeptReplaced << "\n"
        << said(log);
    EXPECT_FALSE(fs::exists(older.string() + "-wal")) << "removed with its file";
    EXPECT_TRUE(fs::exists(notes));
    const std::string log_text = said(log);
    EXPECT_NE(log_text.find("store: removed the older files kept as replaced, " + older.string()),
              std::string::npos)
        << log_text;
    EXPECT_EQ(read_store(db, {{"probe", 0}}).at("probe"), kReplacements) << "the run's progress at the path";
}

// Kept files stamped later than now (a clock that was ahead, names made by hand) never push out the
// file just kept: the newest by the time they got their names stay.
TEST(StoreSideFiles, KeptFilesStampedAheadNeverPushOutTheOneJustKept) {
    TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    seed_store(db, kPlayer);
    const std::time_t ahead = std::time(nullptr) + 30 * 24 * 3600;
    for (int i = 0; i < plat::StoreFile::kKeptReplaced; ++i)
        seed_store(db.string() + ".replaced-" + std::to_string(ahead + i), {{"Player_SC", i}});
    plat::Log log;
    {
        plat::PrefStore s;
        ASSERT_TRUE(s.open(db, log));
        const fs::path copy = db.string() + ".copy";
        seed_store(copy, {{"Player_SC", 777}});
        fs::rename(copy, db);
        frame(s, 1);
    }
    const std::string text = said(log);
    const std::string marker = "the other file is kept as ";
    const size_t at = text.find(marker);
    ASSERT_NE(at, std::string::npos) << text;
    const fs::path kept = text.substr(at + marker.size(), text.find_first_of(",\n", at) - at - marker.size());
    EXPECT_EQ(read_store(kept, {{"Player_SC", 0}}).at("Player_SC"), 777) << "the file said kept stays\n"
                                                                         << text;
    const std::set<std::string> kept_now = named(dir.path(), "darkchess.db.replaced-");
    EXPECT_EQ(
        std::count_if(kept_now.begin(), kept_now.end(),
                      [](const std::string& n) { return !n.ends_with("-wal") && !n.ends_with("-shm"); }),
        plat::StoreFile::kKeptReplaced)
        << text;
}

// A -wal kept as replaced alone, beside the store at the path at the next starts: a name made by hand
// that the game does not make (a leading zero) is left alone; a -wal the store does not fit is tried
// without a copy of the store; one the store would fit but that was kept more than 10 s before the
// store came (by the kept name's time) is not the store's pair. No start makes a copy of the store for
// it, nor says a pairing, and it stays as it lies.
TEST(StoreSideFiles, ALoneKeptWalIsPairedOnlyWithAStoreThatCameWithinThePairingTime) {
    const struct {
        const char* name;
        const char* stamp;  // before the kept time
        std::time_t ago;    // seconds before the store came
        bool fits;          // the store would read whole with it
    } cases[] = {
        {"a hand-made name with a leading zero", "0", 0, true},
        {"another store's -wal that the store does not fit", "", 0, false},
        {"the store's -wal, kept a minute before the store came", "", 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db";
        seed_store(db, kPlayer);
        const std::string wal =
            c.fits ? crash_wal_of(db, elsewhere.path()) : wal_only_store(elsewhere.path()).wal;
        const std::string stamp = std::to_string(std::time(nullptr) - c.ago);
        const fs::path kept = db.string() + ".replaced-" + c.stamp + stamp + "-wal";
        std::ofstream(kept, std::ios::binary) << wal;
        // The store gets its name after the -wal was kept.
        const fs::path again_db = elsewhere.path() / "again.db";
        fs::copy_file(db, again_db);
        fs::rename(again_db, db);
        Made made(dir.path());
        ASSERT_TRUE(made.watching());
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            plat::Log log;
            {
                plat::PrefStore s;
                ASSERT_TRUE(s.open(db, log));
                EXPECT_EQ(s.get_int("Player_SC"), 5000) << said(log);
                frame(s, start);
            }
            EXPECT_EQ(said(log).find("reads whole with"), std::string::npos) << said(log);
            for (const std::string& name : made.since())
                EXPECT_EQ(name.rfind("darkchess.db.replaced-", 0), std::string::npos) << name << " made\n"
                                                                                      << said(log);
            EXPECT_EQ(named(dir.path(), "darkchess.db.replaced-"),
                      std::set<std::string>{kept.filename().string()});
            EXPECT_EQ(slurp(kept), wal) << "as it lies";
            EXPECT_FALSE(fs::exists(db.string() + ".new")) << "the second name is taken back";
        }
    }
}

// A start stopped while it tried a -wal kept alone against the store at the path, through second
// names (the store's, the -wal's after it, and the -shm the read made): the next start takes them
// away, says so, and tries the -wal as if nothing had stopped. Files of their own at those names are
// left as they are.
TEST(StoreSideFiles, WhatAStartStoppedDuringItsTryOfALoneKeptWalLeftIsTakenAway) {
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "the try's second names" : "files of their own at those names");
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db", second = db.string() + ".new";
        seed_store(db, kPlayer);
        const std::string wal = crash_wal_of(db, elsewhere.path());
        const fs::path kept = db.string() + ".replaced-" + std::to_string(std::time(nullptr)) + "-wal";
        std::ofstream(kept, std::ios::binary) << wal;
        const fs::path again_db = elsewhere.path() / "again.db";
        fs::copy_file(db, again_db);
        fs::rename(again_db, db);
        const std::map<std::string, std::string> theirs = {{".new", "someone's file"},
                                                           {".new-wal", "someone's journal"},
                                                           {".new-shm", std::string(32768, '\0')}};
        if (links) {
            fs::create_hard_link(db, second);
            fs::create_hard_link(kept, second.string() + "-wal");
        } else {
            std::ofstream(second) << theirs.at(".new");
            std::ofstream(second.string() + "-wal") << theirs.at(".new-wal");
        }
        std::ofstream(second.string() + "-shm", std::ios::binary) << theirs.at(".new-shm");
        plat::Log log;
        {
            plat::PrefStore s;
            ASSERT_TRUE(s.open(db, log));
            EXPECT_EQ(s.get_int("Player_SC"), 5000) << said(log);
        }
        EXPECT_NE(said(log).find("reads whole with " + kept.string()), std::string::npos) << said(log);
        for (const auto& [part, bytes] : theirs) {
            const fs::path p = db.string() + part;
            EXPECT_EQ(fs::exists(fs::symlink_status(p)), !links) << p;
            if (!links) {
                EXPECT_EQ(slurp(p), bytes) << p << " left as it was";
            }
        }
        EXPECT_EQ(said(log).find("store: removed " + second.string() + ", " + second.string() + "-wal, " +
                                 second.string() + "-shm: ") != std::string::npos,
                  links)
            << said(log);
    }
}

// The run's own -wal, which a crash left beside the store while a read held it from being emptied into
// the file (a backup tool's), is the store's journal, even where a store kept as replaced just before
// reads whole with it: the next start reads the run's progress, and the kept store stays as it lies.
// A copy of the store kept as replaced by hand (every frame of the run's fits it), and another
// machine's store that a sync tool dropped in under the run, kept by the run's next write.
TEST(StoreSideFiles, TheRunsOwnWalIsNeverPairedWithAKeptStore) {
    for (const bool dropped_in : {false, true}) {
        SCOPED_TRACE(dropped_in ? "another machine's store dropped in under the run" : "a copy kept by hand");
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db", wal = db.string() + "-wal";
        seed_store(db, kPlayer);
        if (!dropped_in) fs::copy_file(db, db.string() + ".replaced-" + std::to_string(std::time(nullptr)));
        seed_store(elsewhere.path() / "theirs.db", kTheirs);
        const std::string theirs = slurp(elsewhere.path() / "theirs.db");
        ASSERT_TRUE(killed_after([&](const std::function<void()>& killed) {
            plat::Log log;
            plat::PrefStore s;
            if (!s.open(db, log)) _exit(3);
            frame(s, 1);
            if (dropped_in) {
                drop_in(db, theirs);
                frame(s, 2);
            }
            // A backup tool's read of the store at the path, held.
            sqlite3* reader = nullptr;
            if (sqlite3_open_v2(db.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
                sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr) !=
                    SQLITE_OK)
                _exit(4);
            s.set_int("Player_SC", 6000);
            frame(s, 3);
            killed();
        })) << "the child ran";
        ASSERT_GT(fs::file_size(wal), 0u) << "the run's frames are in its -wal";
        const std::set<std::string> kept = named(dir.path(), "darkchess.db.replaced-");
        ASSERT_EQ(kept.size(), 1u);
        plat::Log next;
        {
            plat::PrefStore again;
            ASSERT_TRUE(again.open(db, next));
            EXPECT_EQ(again.get_int("Player_SC"), 6000) << said(next);
            EXPECT_EQ(again.get_int("probe"), 3) << said(next);
        }
        EXPECT_EQ(said(next).find("is not this store's journal"), std::string::npos) << said(next);
        EXPECT_EQ(named(dir.path(), "darkchess.db.replaced-"), kept) << said(next);
        EXPECT_EQ(read_store(dir.path() / *kept.begin(), {{"Player_SC", 0}, {"RC_H_manyToplay", 0}}),
                  dropped_in ? kTheirs : (Keys{{"Player_SC", 5000}, {"RC_H_manyToplay", 7}}))
            << "the kept store as it lies";
    }
}

// Another machine's copy of the player's store, its last game in its -wal alone (4321 points, 99
// games): a sync tool keeps its database as replaced (as a run keeps one that came under it) and
// moves its -wal in beside the store 2 s later, with or without its -shm. The -wal reads whole with
// the player's store too (the copy's database is the same file), but it is not the journal a run of
// this data directory left: the start keeps it with the store it came after, and the player's games
// stay at the path. So does the start after one that was stopped while it tried the -wal beside the
// kept store (a second name of the -wal there, and the -shm its read made).
TEST(StoreSideFiles, AnotherMachinesWalThatFitsTheStoreGoesWithTheStoreKeptJustBefore) {
    const struct {
        const char* name;
        bool shm;         // its -shm comes with it
        bool tried_once;  // a start was stopped during its try beside the kept store
    } cases[] = {
        {"its -wal alone", false, false},
        {"its -shm comes with it", true, false},
        {"a start was stopped while it tried the -wal beside the kept store", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir, elsewhere;
        const fs::path db = dir.path() / "darkchess.db", wal = db.string() + "-wal";
        {
            plat::Log log;
            plat::PrefStore s;
            ASSERT_TRUE(s.open(db, log));
            for (const auto& [k, v] : kPlayer) s.set_int(k, static_cast<int>(v));
            s.set_int("RC_H_manyToplay", 3);
        }
        ASSERT_FALSE(fs::exists(wal)) << "the run ended whole";
        const fs::path other = elsewhere.path() / "other.db";
        fs::copy_file(db, other);
        std::map<std::string, std::string> theirs;
        {
            Holder h(other);
            h.run("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0");
            h.run("UPDATE prefs SET ival = 4321 WHERE key = 'Player_SC'");
            h.run("UPDATE prefs SET ival = 99 WHERE key = 'RC_H_manyToplay'");
            for (const char* part : {"", "-wal", "-shm"}) theirs[part] = slurp(other.string() + part);
        }
        const fs::path kept = db.string() + ".replaced-" + std::to_string(std::time(nullptr) - 2);
        std::ofstream(kept, std::ios::binary) << theirs[""];
        if (c.shm) drop_in(db.string() + "-shm", theirs["-shm"]);
        drop_in(wal, theirs["-wal"]);
        if (c.tried_once) {
            fs::create_hard_link(wal, kept.string() + "-wal");
            std::ofstream(kept.string() + "-shm", std::ios::binary) << theirs["-shm"];
        }
        {
            // As the two lie beside the player's store, the -wal reads whole with it.
            const fs::path look = elsewhere.path() / "look.db";
            fs::copy_file(db, look);
            std::ofstream(look.string() + "-wal", std::ios::binary) << theirs["-wal"];
            ASSERT_EQ(read_store(look, kTheirs), (Keys{{"Player_SC", 4321}, {"RC_H_manyToplay", 99}}));
        }
        plat::Log log;
        {
            plat::PrefStore s;
            ASSERT_TRUE(s.open(db, log));
            EXPECT_EQ(s.get_int("RC_H_manyToplay"), 3) << said(log);
            EXPECT_EQ(s.get_int("Player_SC"), 5000) << said(log);
        }
        EXPECT_NE(
            said(log).find(wal.string() + " is not this store's journal: it came within 10 s after " +
                           kept.string() + " was kept as replaced, and reads whole with it; it is kept as " +
                           kept.string() + "-wal"),
            std::string::npos)
            << said(log);
        EXPECT_EQ(read_store(kept, kTheirs), (Keys{{"Player_SC", 4321}, {"RC_H_manyToplay", 99}}))
            << "the kept store reads with its journal";
        EXPECT_EQ(read_store(db, kTheirs), (Keys{{"Player_SC", 5000}, {"RC_H_manyToplay", 3}}));
        if (c.tried_once) {
            EXPECT_NE(said(log).find("store: removed " + kept.string() + "-wal, " + kept.string() + "-shm: "),
                      std::string::npos)
                << said(log);
        }
    }
}

}  // namespace
