// The data directory is the player's own, on the darkchess executable: what the game makes there is
// readable by its user only, so another local user can neither turn the game away nor stop it from
// saving by holding a lock; what an older version left readable is tightened at the start; a
// --data-dir that others can write is said; a lock that another process holds is said as what it
// is; and a run that meant to keep the player's progress and cannot says so on the menu.
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/run_lock.h"
#include "platform/services/data_files.h"
#include "tests/support/file_seen.h"
#include "tests/window/app_run.h"

namespace {

namespace fs = std::filesystem;
namespace data_files = plat::data_files;

using app_run::darkchess;
using app_run::darkchess_while;
using app_run::Exit;
using app_run::TempDir;
using testsupport::Seen;
using testsupport::seen;

constexpr const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";
// The user a hostile neighbour runs as, where the test may become another user.
constexpr uid_t kNeighbour = 65534;

unsigned mode_of(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// What another user who can only read may do to `file`, in a forked child that becomes that user:
// the errno of its open for reading (0: it opened, and took the lock it was after), or -1 where
// the test cannot become another user.
int neighbour_opens(const fs::path& file, int lock) {
    if (::geteuid() != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (::setgid(kNeighbour) != 0 || ::setuid(kNeighbour) != 0) _exit(250);
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) _exit(errno);
        _exit(::flock(fd, lock | LOCK_NB) == 0 ? 0 : 251);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 252;
}

// A neighbour's process that holds what `hold` takes (as another user, where the test may become
// one) until it is killed: its process id, or -1 when it could not take it.
pid_t neighbour_holding(const std::function<bool()>& hold) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(kNeighbour) != 0 || ::setuid(kNeighbour) != 0)) _exit(3);
        if (!hold()) _exit(4);
        if (::write(ready[1], "x", 1) != 1) _exit(5);
        ::pause();
        _exit(0);
    }
    char c = 0;
    ::close(ready[1]);
    const bool held = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (held) return pid;
    waitpid(pid, nullptr, 0);
    return -1;
}

bool wait_for(const fs::path& file, double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
        if (fs::exists(fs::symlink_status(file))) return true;
        app_run::sleep_for(0.05);
    }
    return false;
}

// The default data directory as the window makes it, each directory on the way readable by its user
// only (XDG): a neighbour who could read the lock or the WAL's shared memory file can open neither
// while the game runs, and every file the game made itself is its user's alone.
TEST(PlayerDir, TheDataDirectoryTheGameMakesIsItsPlayersOwn) {
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    TempDir t;
    const fs::path xdg = t.path / "xdg", dir = xdg / "share" / "darkchess";
    fs::permissions(t.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    int lock_open = -1, shm_open = -1;
    const Exit r = darkchess_while("env XDG_DATA_HOME='" + (xdg / "share").string() + "' " + x.env(), "",
                                   t.path, [&](pid_t pid) {
                                       EXPECT_TRUE(x.window_shown());
                                       EXPECT_TRUE(wait_for(dir / "darkchess.db-shm", 5));
                                       lock_open = neighbour_opens(dir / "darkchess.lock", LOCK_EX);
                                       shm_open = neighbour_opens(dir / "darkchess.db-shm", LOCK_SH);
                                       app_run::signal_within(pid, SIGTERM, 5, x.server());
                                   });
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    for (const fs::path& d : {xdg, xdg / "share", dir}) EXPECT_EQ(mode_of(d), 0700u) << d;
    for (const char* f : {"darkchess.lock", "darkchess.log", "window-place"})
        EXPECT_EQ(mode_of(dir / f), 0600u) << f;
    if (lock_open < 0) GTEST_SKIP() << "not root: cannot run as another user";
    EXPECT_EQ(lock_open, EACCES) << "the neighbour cannot open the lock, let alone hold it";
    EXPECT_EQ(shm_open, EACCES) << "nor the WAL's shared memory";
}

// An older version left the default directory 0755 and its files 0644: both are tightened before
// anything opens them. A link is not followed (what it points to keeps its mode) and a FIFO is not
// opened. A --data-dir keeps the mode the player gave it; its game files are tightened all the same.
TEST(PlayerDir, WhatAnOlderVersionLeftReadableIsTightenedAtTheStart) {
    TempDir t;
    const fs::path outside = t.path / "outside";
    std::ofstream(outside) << "not the game's";
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read);
    // Every file the game makes, and one of each name it sets files aside under, as an older
    // version left them; but the store's live journals, which SQLite would read as the store's.
    std::vector<std::string> files;
    for (const data_files::Entry& f : data_files::kEntries) {
        if (!f.made || f.file == data_files::Store || f.file == data_files::StoreWal ||
            f.file == data_files::StoreShm)
            continue;
        files.push_back(data_files::name(f.file) +
                        (f.aside ? (f.file == data_files::StoreCorrupt ? "1" : "2-1-wal") : ""));
    }
    const auto leave_old = [&](const fs::path& dir) {
        fs::create_directories(dir);
        ::chmod(dir.c_str(), 0755);
        app_run::seed_store(dir / data_files::name(data_files::Store), {{"Player_SC", 5000}});
        // An empty journal: one with lines in it would be taken for a hot journal of the store.
        for (const std::string& f : files)
            std::ofstream(dir / f) << (f == data_files::name(data_files::StoreJournal) ? "" : "old\n");
        ASSERT_EQ(::mkfifo((dir / (data_files::name(data_files::StoreReplaced) + "3")).c_str(), 0644), 0);
        fs::create_symlink(outside, dir / (data_files::name(data_files::StoreCorrupt) + "4"));
        for (const auto& f : fs::directory_iterator(dir))
            if (!fs::is_symlink(f.symlink_status())) ::chmod(f.path().c_str(), 0644);
    };
    // The window's exit puts window-place.new in the place of window-place, and the store's close
    // takes the mark of its -wal away with the -wal.
    const auto tightened = [&](const fs::path& dir) {
        for (const std::string& f : files) {
            if ((f != data_files::name(data_files::PlaceNew) &&
                 f != data_files::name(data_files::StoreWalId)) ||
                fs::exists(fs::symlink_status(dir / f))) {
                EXPECT_EQ(mode_of(dir / f), 0600u) << f;
            }
        }
        EXPECT_EQ(mode_of(dir / data_files::name(data_files::Store)), 0600u);
        EXPECT_EQ(mode_of(dir / (data_files::name(data_files::StoreReplaced) + "3")), 0644u)
            << "the FIFO is not opened";
        EXPECT_EQ(mode_of(outside), 0644u) << "the link is not followed";
    };

    const fs::path chosen = t.path / "chosen";
    leave_old(chosen);
    const Exit picture = darkchess(
        kNoDisplay, "--data-dir '" + chosen.string() + "' --screenshot '" + (t.path / "s.png").string() + "'",
        t.path);
    EXPECT_EQ(picture.status, 0) << picture.err;
    tightened(chosen);
    EXPECT_EQ(mode_of(chosen), 0755u) << "the player's --data-dir keeps its mode";
    EXPECT_EQ(app_run::stored(chosen / "darkchess.db", "Player_SC"), 5000) << "the progress is read";

    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    const fs::path own = t.path / "xdg" / "darkchess";
    leave_old(own);
    const Exit window =
        app_run::darkchess_signalled("env XDG_DATA_HOME='" + (t.path / "xdg").string() + "' " + x.env(), "",
                                     t.path, 2, SIGTERM, x.server());
    EXPECT_EQ(window.status, 128 + SIGTERM) << window.err;
    tightened(own);
    EXPECT_EQ(mode_of(own), 0700u) << "the game's own directory is its user's";
}

// A --data-dir that other users can write is said once, on stderr and in the log, and so is one that
// another user owns, where the remedy is not the player's to apply (chmod); one only its user can
// write says nothing.
TEST(PlayerDir, ADataDirectoryOthersCanWriteIsSaidOnce) {
    const struct {
        unsigned mode;
        uid_t owner;
        const char* says;
    } cases[] = {
        {0777, 0, "can be written by every user (mode 0777)"},
        {01777, 0, "can be written by every user (mode 1777)"},
        {0775, 0, "can be written by its group (mode 0775)"},
        {0755, 0, nullptr},
        {01777, kNeighbour,
         "belongs to another user (uid 65534) and can be written by every user (mode 1777)"},
        {0755, kNeighbour, "belongs to another user (uid 65534): that user can put files in the place"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " of uid " + std::to_string(c.owner));
        if (c.owner != 0 && ::geteuid() != 0) continue;  // not root: cannot give it to another user
        TempDir t;
        const fs::path dir = t.path / "shared";
        fs::create_directories(dir);
        if (c.owner != 0) {
            ASSERT_EQ(::chown(dir.c_str(), c.owner, c.owner), 0);
        }
        ::chmod(dir.c_str(), c.mode);
        const Exit r = darkchess(
            kNoDisplay,
            "--data-dir '" + dir.string() + "' --screenshot '" + (t.path / "s.png").string() + "'", t.path);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(mode_of(dir), c.mode) << "left as the player made it";
        const std::string log = app_run::slurp(dir / "darkchess.log");
        if (!c.says) {
            EXPECT_EQ(r.err.find("can be written by"), std::string::npos) << r.err;
            continue;
        }
        const std::string said = "the data directory " + dir.string() + " " + c.says;
        EXPECT_EQ(count(r.err, said), 1u) << r.err;
        EXPECT_EQ(count(log, said), 1u) << log;
        EXPECT_EQ(r.err.find("(chmod go-w " + dir.string() + ")") != std::string::npos, c.owner == 0)
            << "what the player can do: " << r.err;
    }
}

// A data directory of another user's that the player cannot write (0755, theirs): after the line
// that says whose it is, the lock, the log and the store each give the cause, that the player may not
// make files there, never that the file is missing.
TEST(PlayerDir, AnotherUsersDirectoryThePlayerCannotWriteGivesThePermission) {
    if (::geteuid() != 0) GTEST_SKIP() << "not root: cannot run as another user";
    constexpr uid_t kPlayer = 65533;
    TempDir t;
    const fs::path dir = t.path / "theirs", out = t.path / "out";
    fs::create_directories(dir);
    fs::create_directories(out);
    ASSERT_EQ(::chown(dir.c_str(), kNeighbour, kNeighbour), 0);
    ::chmod(t.path.c_str(), 0755);
    ::chmod(dir.c_str(), 0755);
    ::chmod(out.c_str(), 0777);
    const Exit r = darkchess_while(
        kNoDisplay, "--data-dir '" + dir.string() + "' --screenshot '" + (out / "s.png").string() + "'", out,
        [](pid_t) {}, -1,
        [] {
            if (::setgid(kPlayer) != 0 || ::setuid(kPlayer) != 0) _exit(125);
        });
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string d = dir.string();
    for (const std::string& said :
         {"the data directory " + d + " belongs to another user (uid 65534)",
          "cannot lock " + d + "/darkchess.lock: Permission denied",
          "cannot write the log file " + d + "/darkchess.log: Permission denied",
          "cannot open " + d + "/darkchess.db: unable to open database file (Permission denied)"})
        EXPECT_EQ(count(r.err, said), 1u) << said << " in:\n" << r.err;
    EXPECT_EQ(r.err.find("No such file or directory"), std::string::npos) << r.err;
}

// A lock held by a process that is not a game (a neighbour's flock through a descriptor it opened
// while the file was readable) is said as that: the process, as /proc/locks names it, and what to do;
// never "another darkchess". The game's own lock keeps saying "another darkchess", with its process.
TEST(PlayerDir, ALockHeldByAnotherProcessIsSaidAsWhatItIs) {
    TempDir t;
    const fs::path lock = t.path / "darkchess.lock";
    std::ofstream(lock) << "";
    ::chmod(lock.c_str(), 0644);
    const pid_t holder = neighbour_holding([&] {
        const int fd = ::open(lock.c_str(), O_RDONLY);
        return fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    });
    ASSERT_GT(holder, 0) << "the holder took the lock";
    const std::string args =
        "--data-dir '" + t.path.string() + "' --screenshot '" + (t.path / "s.png").string() + "'";
    const Exit r = darkchess(kNoDisplay, args, t.path);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(lock.string() + " is locked by another process (process " + std::to_string(holder)),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("end that process, or give this game another --data-dir"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("another darkchess"), std::string::npos) << r.err;
    EXPECT_EQ(mode_of(lock), 0600u) << "tightened, though the holder keeps what it opened before";
    EXPECT_FALSE(fs::exists(t.path / "darkchess.db")) << "the turned-away run opened nothing";

    // The game's own lock: its process id in the file is the process that holds it.
    plat::RunLock first;
    ASSERT_EQ(first.acquire(lock, nullptr), plat::RunLock::Result::Taken);
    const Exit second = darkchess(kNoDisplay, args, t.path);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("another darkchess is running on the data directory " + t.path.string() +
                              " (process " + std::to_string(::getpid()) + " holds " + lock.string() + ")"),
              std::string::npos)
        << second.err;
}

// The menu line that says the progress is not kept, read from the picture: its strip under the
// buttons holds ink only when the line shows.
size_t ink_under_the_buttons(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::map<uint32_t, size_t> colours;
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    for (int y = 1180; y < 1240; ++y)
        for (int x = 20; x < 700; ++x) {
            const uint8_t* p = px + y * s->pitch + x * 4;
            ++colours[(p[0] << 16) | (p[1] << 8) | p[2]];
        }
    SDL_FreeSurface(s);
    size_t most = 0, all = 0;
    for (const auto& [colour, n] : colours) {
        most = std::max(most, n);
        all += n;
    }
    return all - most;
}

// Only a run that meant to keep the store shows the line: a picture with a --data-dir whose store
// is a FIFO does; a picture of a --data-dir that keeps it, and one in memory by choice (the README's
// pictures), do not.
TEST(PlayerDir, TheMenuSaysSoWhereTheProgressIsNotKept) {
    TempDir t;
    const fs::path fifo_dir = t.path / "fifo", kept_dir = t.path / "kept";
    fs::create_directories(fifo_dir);
    ASSERT_EQ(::mkfifo((fifo_dir / "darkchess.db").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string args;
        bool line;
    } cases[] = {
        {"a store that is a FIFO", "--data-dir '" + fifo_dir.string() + "'", true},
        {"a data directory that keeps it", "--data-dir '" + kept_dir.string() + "'", false},
        {"in memory by choice", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path png = t.path / "menu.png";
        const Exit r = darkchess(std::string("timeout -s KILL 20 ") + kNoDisplay,
                                 c.args + " --screenshot '" + png.string() + "'", t.path);
        ASSERT_EQ(r.status, 0) << r.err;
        const size_t ink = ink_under_the_buttons(png);
        if (c.line)
            EXPECT_GT(ink, 1000u);
        else
            EXPECT_EQ(ink, 0u);
    }
}

// A 1777 --data-dir where another user made files of their own at the game's names and holds the
// lock and a read lock on the -shm, as a neighbour who means harm would: the start is not turned
// away, none of their files changes, each cause is said with its path (what others can do in the
// directory first), and the menu says that the progress is not kept.
TEST(PlayerDir, AnotherUsersFilesInASharedDataDirectoryAreLeftAsTheyAre) {
    if (::geteuid() != 0) GTEST_SKIP() << "not root: cannot give files to another user";
    TempDir t;
    const fs::path dir = t.path / "shared";
    fs::create_directories(dir);
    ::chmod(dir.c_str(), 01777);
    const auto at = [&](data_files::DataFile f) { return dir / data_files::name(f); };
    app_run::seed_store(at(data_files::Store), {{"Player_SC", 4321}});
    std::ofstream(at(data_files::StoreShm)) << std::string(32768, '\0');
    std::ofstream(at(data_files::Lock)) << "4242\n";
    std::ofstream(at(data_files::Log)) << "their log\n";
    std::ofstream(at(data_files::Place)) << "1 2 600 900\n";
    const data_files::DataFile theirs[] = {data_files::Lock, data_files::Store, data_files::StoreShm,
                                           data_files::Log, data_files::Place};
    std::map<data_files::DataFile, Seen> before;
    for (const data_files::DataFile f : theirs) {
        ASSERT_EQ(::chown(at(f).c_str(), kNeighbour, kNeighbour), 0);
        ASSERT_EQ(::chmod(at(f).c_str(), 0666), 0);
        before[f] = seen(at(f));
    }
    const pid_t holder = neighbour_holding([&] {
        const int lock = ::open(at(data_files::Lock).c_str(), O_RDONLY);
        const int shm = ::open(at(data_files::StoreShm).c_str(), O_RDWR);
        struct flock read_lock {};
        read_lock.l_type = F_RDLCK;
        read_lock.l_start = 120;  // the WAL's lock bytes
        read_lock.l_len = 8;
        return lock >= 0 && ::flock(lock, LOCK_EX) == 0 && shm >= 0 && ::fcntl(shm, F_SETLK, &read_lock) == 0;
    });
    ASSERT_GT(holder, 0) << "the neighbour holds the lock and the -shm's read lock";
    const std::string is_theirs = " is another user's file (uid 65534)";
    const auto said = [&](const Exit& r) {
        const std::string shared = "the data directory " + dir.string() + " can be written by every user";
        const std::string lock = "cannot lock " + at(data_files::Lock).string() + ": it" + is_theirs;
        for (const std::string& s :
             {shared, lock, at(data_files::Store).string() + is_theirs + ", left as it is",
              "cannot write the log file " + at(data_files::Log).string() + ": it" + is_theirs +
                  ", left as it is"})
            EXPECT_NE(r.err.find(s), std::string::npos) << s << " in:\n" << r.err;
        EXPECT_LT(r.err.find(shared), r.err.find(lock)) << r.err;
    };

    const fs::path png = t.path / "menu.png";
    const Exit picture =
        darkchess(std::string("timeout -s KILL 20 ") + kNoDisplay,
                  "--data-dir '" + dir.string() + "' --screenshot '" + png.string() + "'", t.path);
    EXPECT_EQ(picture.status, 0) << picture.err;
    said(picture);
    EXPECT_GT(ink_under_the_buttons(png), 1000u) << "the menu says the progress is not kept";

    const app_run::Xvfb x;
    if (x.up()) {
        const Exit window =
            darkchess_while(x.env(), "--data-dir '" + dir.string() + "'", t.path, [&](pid_t pid) {
                EXPECT_TRUE(x.window_shown()) << "not turned away";
                app_run::signal_within(pid, SIGTERM, 5, x.server());
            });
        EXPECT_EQ(window.status, 128 + SIGTERM) << window.err;
        said(window);
        EXPECT_NE(window.err.find("the window's place is neither read nor kept: " +
                                  at(data_files::Place).string() + is_theirs + ", left as it is"),
                  std::string::npos)
            << window.err;
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    for (const data_files::DataFile f : theirs)
        EXPECT_EQ(seen(at(f)), before[f]) << at(f) << " left as it was";
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
}

}  // namespace
