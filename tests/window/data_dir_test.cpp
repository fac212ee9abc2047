// The darkchess executable on a data directory gone wrong, as a player or a neighbour sharing the
// directory would leave it: a store another program holds locked from before the start, a
// settings.ini that is no file, links in the place of the game's files, a picture that cannot be
// written. Each case says what the run did, loses nothing stored, and ends when it is told to.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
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
                sleep_for(c.sig ? 1 : c.release_after);
                if (c.sig) kill(pid, c.sig);
                if (c.release_after > 0) other.release();
            });
        other.release();
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_FALSE(r.killed);
        expect_says(r, c.says);
        if (c.sig) EXPECT_LT(r.seconds, 2.0) << "ended within 2 s of the signal";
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
        const Exit r =
            darkchess_while(x.env(), "--data-dir '" + t.path.string() + "'", t.path, [&](pid_t pid) {
                ASSERT_TRUE(x.window_shown());
                sleep_for(1);
                if (c.freed) {
                    other.release();
                    sleep_for(1.5);
                }
                if (c.escape)
                    EXPECT_TRUE(x.key("Escape"));
                else
                    kill(pid, SIGTERM);
            });
        other.release();
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_FALSE(r.killed);
        EXPECT_LT(r.seconds, 2.0);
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
        EXPECT_LT(picture.seconds, 5.0);
        expect_says(picture, {c.says});
        EXPECT_LT(picture.err.size(), 400u) << picture.err;
        if (!x.up()) continue;
        const Exit window = app_run::darkchess_signalled(x.env(), "--data-dir '" + t.path.string() + "'",
                                                         t.path, 1.5, SIGTERM);
        EXPECT_EQ(window.status, 128 + SIGTERM) << window.err;
        EXPECT_FALSE(window.killed);
        EXPECT_LT(window.seconds, 2.0) << "ended within 2 s of SIGTERM";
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
    const Exit w =
        app_run::darkchess_signalled(x.env(), "--data-dir '" + data.string() + "'", t.path, 2, SIGTERM);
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
