// The darkchess executable on a data directory gone wrong, as a player or a neighbour sharing the
// directory would leave it: a store another program holds locked from before the start, a
// settings.ini that is no file, FIFOs and links in the place of the game's files, no home, a
// picture that cannot be written, that waits on a FIFO or is killed while it writes. Each case says
// what the run did, loses nothing stored, and ends when it is told to.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/window/app_run.h"

namespace {

namespace fs = std::filesystem;

using app_run::darkchess;
using app_run::darkchess_while;
using app_run::Exit;
using app_run::Holder;
using app_run::Keys;
using app_run::sleep_for;
using app_run::stored;
using app_run::TempDir;

constexpr const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";

// The player's progress before the run; the other program sets the score in its own transaction
// and keeps the lock (SQLite's exclusive locking mode) until it closes.
const Keys kPlayer = {{"Player_SC", 5000}, {"RC_H_manyToplay", 7}, {"Win_RC", 3}, {"F_Time_P", 1}};
Keys held() {
    Keys k = kPlayer;
    k["Player_SC"] = 4321;
    return k;
}
void hold(Holder& other) {
    other.run(
        "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
        " UPDATE prefs SET ival = 4321 WHERE key = 'Player_SC'; COMMIT");
}

void expect_says(const Exit& r, const std::vector<std::string>& says) {
    for (const std::string& s : says) EXPECT_NE(r.err.find(s), std::string::npos) << s << " in:\n" << r.err;
}

// A picture of the player's store waits for it (at most 10 s): it is made from what the store holds
// once it is free, and not at all when it stays locked or the run is told to stop.
TEST(DataDir, APictureWaitsForAStoreLockedFromBeforeTheStart) {
    const struct {
        const char* name;
        double release_after;  // seconds; 0: the lock stays
        int sig;               // sent after a second, or 0
        int status;
        std::vector<std::string> says;
    } cases[] = {
        {"freed after 2 s",
         2,
         0,
         0,
         {"is locked by another program", "waiting at most 10 s", "is free again"}},
        {"held past the wait", 0, 0, 1, {"stayed locked by another program for 10 s; no picture written"}},
        {"SIGTERM while waiting", 0, SIGTERM, 128 + SIGTERM, {"stopped by signal 15; no picture written"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        const fs::path db = t.path / "darkchess.db", png = t.path / "s.png";
        app_run::seed_store(db, kPlayer);
        Holder other(db);
        hold(other);
        const Exit r = darkchess_while(
            kNoDisplay,
            "--data-dir '" + t.path.string() + "' --screenshot '" + png.string() + "' --scene game --after 1",
            t.path, [&](pid_t pid) {
                app_run::sleep_own(pid, c.sig ? 1 : c.release_after);
                if (c.sig) kill(pid, c.sig);
                if (c.release_after > 0) other.release();
            });
        other.release();
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_FALSE(r.killed);
        expect_says(r, c.says);
        if (c.sig) {
            EXPECT_TRUE(run_queue::own_below(r, 2.0, "ended after the signal"));
        }
        if (c.status == 0) {
            EXPECT_TRUE(fs::exists(png));
            Keys want = held();
            want["Player_SC"] -= 74;  // the new game's fee, from the stored score
            want["RC_H_manyToplay"] += 1;
            EXPECT_EQ(stored(db, kPlayer), want);
        } else {
            EXPECT_FALSE(fs::exists(png));
            EXPECT_EQ(stored(db, kPlayer), held()) << "as the other program left it";
        }
    }
}

// The window waits on its first screen: Escape and SIGTERM end it with the store as it was, and a
// lock that goes lets the menu start from what the store holds.
TEST(DataDir, TheWindowWaitsForAStoreLockedFromBeforeTheStart) {
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    const struct {
        const char* name;
        bool freed;
        bool escape;
        int status;
    } cases[] = {
        {"Escape while waiting", false, true, 0},
        {"SIGTERM while waiting", false, false, 128 + SIGTERM},
        {"freed, then SIGTERM", true, false, 128 + SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        const fs::path db = t.path / "darkchess.db";
        app_run::seed_store(db, kPlayer);
        Holder other(db);
        hold(other);
        const Exit r = darkchess_while(
            x.env(), "--data-dir '" + t.path.string() + "'", t.path,
            [&](pid_t pid) {
                ASSERT_TRUE(x.window_shown());
                app_run::sleep_own(pid, 1, x.server());
                if (c.freed) {
                    other.release();
                    app_run::sleep_own(pid, 1.5, x.server());
                }
                if (c.escape)
                    EXPECT_TRUE(x.key("Escape"));
                else
                    kill(pid, SIGTERM);
            },
            x.server());
        other.release();
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_FALSE(r.killed);
        EXPECT_TRUE(run_queue::own_below(r, 2.0, "ended after the key or the signal"));
        expect_says(r, {"is locked by another program", "the game starts once " + db.string() + " is free"});
        Keys want = held();
        want["P_LV_Now"] = c.freed ? 1 : -1;  // the menu's own key, written once it started
        Keys names = kPlayer;
        names["P_LV_Now"] = 0;
        EXPECT_EQ(stored(db, names), want);
        if (c.freed) expect_says(r, {"is free again: the progress is read from it"});
    }
}

// settings.ini that never ends is not read; the start goes on, said once, and ends when told to.
// A byte-order mark is skipped.
TEST(DataDir, ASettingsFileThatIsNoFileIsSaidAndHoldsNothing) {
    const struct {
        const char* name;
        void (*make)(const fs::path& ini);
        const char* says;
    } cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "settings.ini is a FIFO, not a regular file; the defaults are kept"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "settings.ini is a character device, not a regular file"},
        {"a link to /dev/urandom", [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
         "settings.ini is a character device, not a regular file"},
    };
    const app_run::Xvfb x;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        c.make(t.path / "settings.ini");
        const Exit picture = darkchess(
            kNoDisplay,
            "--data-dir '" + t.path.string() + "' --screenshot '" + (t.path / "s.png").string() + "'",
            t.path);
        EXPECT_EQ(picture.status, 0) << picture.err;
        EXPECT_TRUE(run_queue::own_below(picture, 5.0, "the picture"));
        expect_says(picture, {c.says});
        EXPECT_LT(picture.err.size(), 400u) << picture.err;
        if (!x.up()) continue;
        const Exit window = app_run::darkchess_signalled(x.env(), "--data-dir '" + t.path.string() + "'",
                                                         t.path, 1.5, SIGTERM, x.server());
        EXPECT_EQ(window.status, 128 + SIGTERM) << window.err;
        EXPECT_FALSE(window.killed);
        EXPECT_TRUE(run_queue::own_below(window, 2.0, "ended after SIGTERM"));
        expect_says(window, {c.says});
    }
    // The mark before the first section: the section is read, nothing is said.
    TempDir t;
    std::ofstream(t.path / "settings.ini", std::ios::binary) << "\xEF\xBB\xBF[scenes]\nmenu = game\n";
    const Exit r = darkchess(
        kNoDisplay, "--data-dir '" + t.path.string() + "' --screenshot '" + (t.path / "s.png").string() + "'",
        t.path);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("settings"), std::string::npos) << r.err;
    EXPECT_EQ(stored(t.path / "darkchess.db", "RC_H_manyToplay"), 1) << "the first scene was the game";
}

// `says` with the path in the place of its "%s".
std::string with_path(const std::string& says, const fs::path& path) {
    const size_t at = says.find("%s");
    return at == std::string::npos ? says : says.substr(0, at) + path.string() + says.substr(at + 2);
}

// A FIFO that another user planted under one of the game's names in a shared data directory is never
// opened: the run says so once and goes on without that file (no log file, no guard against a second
// game, no window place); a picture ends by itself, a window when it is told to. (A picture keeps
// no window place: those two say nothing there.)
TEST(DataDir, AFifoInThePlaceOfAGameFileIsSaidAndHoldsNothing) {
    const struct {
        const char* name;
        const char* picture_says;
        const char* window_says;
    } cases[] = {
        {"darkchess.log", "cannot write the log file %s: it is a FIFO, left as it is",
         "cannot write the log file %s: it is a FIFO, left as it is"},
        {"darkchess.log.1", "%s is a FIFO, left as it is, never opened",
         "%s is a FIFO, left as it is, never opened"},
        {"darkchess.lock",
         "cannot lock %s: it is a FIFO; a second game on this data directory would not be turned away",
         "cannot lock %s: it is a FIFO"},
        {"window-place", nullptr,
         "the window's place is neither read nor kept: %s is a FIFO, not a regular file, left as it is"},
        {"window-place.new", nullptr, "%s was a FIFO: it was removed, not opened"},
    };
    const app_run::Xvfb x;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        const fs::path picture_dir = t.path / "picture", window_dir = t.path / "window";
        for (const fs::path& d : {picture_dir, window_dir}) {
            fs::create_directories(d);
            ASSERT_EQ(::mkfifo((d / c.name).c_str(), 0644), 0);
        }
        const Exit picture = darkchess(
            std::string("timeout -s KILL 20 ") + kNoDisplay,
            "--data-dir '" + picture_dir.string() + "' --screenshot '" + (t.path / "s.png").string() + "'",
            t.path);
        EXPECT_EQ(picture.status, 0) << picture.err;
        EXPECT_TRUE(run_queue::own_below(picture, 5.0, "the picture"));
        if (c.picture_says) expect_says(picture, {with_path(c.picture_says, picture_dir / c.name)});
        EXPECT_LT(picture.err.size(), 400u) << picture.err;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(picture_dir / c.name))) << "left as it was";
        if (!x.up()) continue;
        app_run::Ended end;
        const Exit window =
            darkchess_while(x.env(), "--data-dir '" + window_dir.string() + "'", t.path, [&](pid_t pid) {
                EXPECT_TRUE(x.window_shown());
                app_run::sleep_own(pid, 0.5, x.server());
                end = app_run::signal_within(pid, SIGTERM, 5, x.server());
            });
        EXPECT_EQ(window.status, 128 + SIGTERM) << window.err;
        EXPECT_FALSE(window.killed);
        EXPECT_TRUE(run_queue::own_below(end, 2.0, "ended after SIGTERM"));
        expect_says(window, {with_path(c.window_says, window_dir / c.name)});
        const bool removed = std::string(c.name) == "window-place.new";
        EXPECT_EQ(fs::is_fifo(fs::symlink_status(window_dir / c.name)), !removed) << "left as it was";
        if (removed) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(window_dir / "window-place")))
                << "the place kept";
        }
    }
}

// A picture onto a FIFO waits for a reader, and for a reader that stalls, until it is told to stop.
TEST(DataDir, APictureOntoAFifoEndsWhenToldToStop) {
    for (const bool reader : {false, true}) {
        SCOPED_TRACE(reader ? "a reader that reads nothing" : "no reader");
        TempDir t;
        const fs::path fifo = t.path / "s.png";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        const int held = reader ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        app_run::Ended end;
        const Exit r = darkchess_while(kNoDisplay, "--screenshot '" + fifo.string() + "' --scene game",
                                       t.path, [&](pid_t pid) {
                                           app_run::sleep_own(pid, 1.5);
                                           end = app_run::signal_within(pid, SIGTERM, 5);
                                       });
        if (held >= 0) ::close(held);
        EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
        EXPECT_FALSE(r.killed);
        EXPECT_TRUE(run_queue::own_below(end, 1.0, "ended after SIGTERM"));
        expect_says(r, {"stopped by signal 15; no picture written"});
    }
}

// Pictures killed at any moment of their writing leave nothing behind once the next one has run: a
// picture has no name until it is whole, and the part files of processes that ended (written where
// the file system gives no unnamed file) are removed by the next picture; a live process's is not.
TEST(DataDir, PicturesKilledWhileTheyWriteLeaveNoPartFile) {
    TempDir t;
    const fs::path png = t.path / "s.png";
    const std::string args = "--screenshot '" + png.string() + "' --scene game --seed 5 --moves 6";
    const auto parts = [&] {
        std::vector<std::string> out;
        for (const auto& f : fs::directory_iterator(t.path))
            if (f.path().filename().string().find(".part-") != std::string::npos) out.push_back(f.path());
        return out;
    };
    // The kills fall in the second half of a whole run's time, where the picture is written.
    const Exit whole = darkchess(kNoDisplay, args, t.path);
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::mt19937 rng(30);
    std::uniform_real_distribution<double> at(0.4 * whole.seconds, 1.05 * whole.seconds);
    for (int i = 0; i < 40; ++i)
        darkchess_while(kNoDisplay, args, t.path, [&](pid_t pid) {
            sleep_for(at(rng));
            kill(pid, SIGKILL);
        });
    EXPECT_EQ(darkchess(kNoDisplay, args, t.path).status, 0);
    EXPECT_EQ(parts(), std::vector<std::string>{});
    EXPECT_EQ(IMG_Load(png.c_str()) != nullptr, true) << "a whole picture";

    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const fs::path stale = png.string() + ".part-" + std::to_string(ended),
                   live = png.string() + ".part-" + std::to_string(::getpid());
    std::ofstream(stale) << "half a picture";
    std::ofstream(live) << "a picture being written";
    EXPECT_EQ(darkchess(kNoDisplay, args, t.path).status, 0);
    EXPECT_EQ(parts(), std::vector<std::string>{live.string()});
}

// Without a home (HOME and XDG_DATA_HOME unset) the window makes nothing in the directory it was
// started from: the home comes from the password database, and where that names none (or one that
// cannot be made) the run plays in memory, saying so once, and writes nothing at exit. Run as other
// users (setpriv), from a directory anyone may write in.
TEST(DataDir, WithoutAHomeNothingIsMadeInTheCurrentDirectory) {
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0)
        GTEST_SKIP() << "needs root and setpriv to run the game as other users";
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    const passwd* nobody = ::getpwnam("nobody");
    const struct {
        const char* name;
        uid_t uid;
        std::string says;
    } cases[] = {
        {"a user the password database does not know", 54321,
         "no home directory: HOME is not set to an absolute path and the password database names none for "
         "user 54321; playing in memory"},
        {"nobody, whose home cannot be made", nobody ? nobody->pw_uid : 0,
         "cannot create the data directory " + std::string(nobody ? nobody->pw_dir : "") +
             "/.local/share/darkchess"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.uid == 0 || (c.uid != 54321 && fs::exists(nobody->pw_dir)))
            continue;  // its home would be written
        TempDir t;
        const fs::path here = t.path / "here";
        fs::create_directories(here);
        fs::permissions(here, fs::perms::all);
        const std::string id = std::to_string(c.uid);
        const std::string env = "env -u HOME -u XDG_DATA_HOME -C '" + here.string() +
                                "' setpriv --reuid=" + id + " --regid=" + id + " --clear-groups " + x.env();
        app_run::Ended end;
        const Exit r = darkchess_while(env, "", t.path, [&](pid_t pid) {
            EXPECT_TRUE(x.window_shown());
            end = app_run::signal_within(pid, SIGTERM, 5, x.server());
        });
        EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
        EXPECT_TRUE(run_queue::own_below(end, 2.0, "ended after SIGTERM"));
        expect_says(r, {c.says});
        EXPECT_TRUE(fs::is_empty(here)) << "nothing made where it was started";
        // Said once; the exit writes nothing (the window's place included) and says nothing more.
        const std::string kept = "nothing of this run is kept";
        EXPECT_EQ(r.err.find(kept), r.err.rfind(kept)) << r.err;
        EXPECT_EQ(r.err.find("window's place"), std::string::npos) << r.err;
    }
}

// Dangling links in the place of the game's files: nothing is made where they point, each is left
// as it is (the temporary window-place.new is removed) and said.
TEST(DataDir, LinksInTheDataDirectoryAreNotFollowed) {
    TempDir t;
    const fs::path data = t.path / "data", outside = t.path / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    const char* picture_links[] = {"darkchess.log", "darkchess.lock", "darkchess.db"};
    for (const char* name : picture_links) fs::create_symlink(outside / name, data / name);
    const Exit r = darkchess(
        kNoDisplay, "--data-dir '" + data.string() + "' --screenshot '" + (t.path / "s.png").string() + "'",
        t.path);
    EXPECT_EQ(r.status, 0) << r.err;
    expect_says(r, {"cannot write the log file " + (data / "darkchess.log").string() +
                        ": it is a symbolic link, left as it is",
                    "cannot lock " + (data / "darkchess.lock").string() + ": it is a symbolic link",
                    (data / "darkchess.db").string() + " is a symbolic link, left as it is"});
    for (const char* name : picture_links) EXPECT_TRUE(fs::is_symlink(data / name)) << name;
    EXPECT_TRUE(fs::is_empty(outside));

    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    for (const char* name : picture_links) fs::remove(data / name);
    fs::create_symlink(outside / "place", data / "window-place.new");
    const Exit w = app_run::darkchess_signalled(x.env(), "--data-dir '" + data.string() + "'", t.path, 2,
                                                SIGTERM, x.server());
    EXPECT_EQ(w.status, 128 + SIGTERM) << w.err;
    expect_says(w, {(data / "window-place.new").string() +
                    " was a symbolic link: the link was removed, not followed"});
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "window-place")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "window-place.new")));
}

// A small tmpfs of its own, full; skipped where mounting is not allowed.
class FullDisk {
public:
    explicit FullDisk(const fs::path& at) : at_(at) {
        fs::create_directories(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    void fill() {
        std::ofstream f(at_ / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        while (f.write(block.data(), block.size())) {
        }
    }

private:
    fs::path at_;
    bool mounted_ = false;
};

// A picture that cannot be written whole is a failure with its reason, and leaves an older one as
// it was.
TEST(DataDir, APictureThatCannotBeWrittenIsAFailureWithItsReason) {
    TempDir t;
    const Exit full = darkchess(kNoDisplay, "--screenshot /dev/full", t.path);
    EXPECT_EQ(full.status, 1);
    expect_says(full, {"darkchess: cannot write /dev/full: No space left on device"});

    const Exit nowhere =
        darkchess(kNoDisplay, "--screenshot '" + (t.path / "no/such/s.png").string() + "'", t.path);
    EXPECT_EQ(nowhere.status, 1);
    expect_says(nowhere,
                {"cannot write " + (t.path / "no/such/s.png").string() + ": No such file or directory"});

    FullDisk disk(t.path / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const fs::path png = t.path / "disk" / "s.png";
    std::ofstream(png) << "an older picture";
    disk.fill();
    const Exit r = darkchess(kNoDisplay, "--screenshot '" + png.string() + "' --scene game", t.path);
    EXPECT_EQ(r.status, 1);
    expect_says(r, {"cannot write " + png.string() + ": No space left on device"});
    EXPECT_EQ(app_run::slurp(png), "an older picture");
    for (const auto& f : fs::directory_iterator(t.path / "disk"))
        EXPECT_TRUE(f.path().filename() == "s.png" || f.path().filename() == "filler") << f.path();
}

}  // namespace
