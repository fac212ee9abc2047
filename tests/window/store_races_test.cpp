// The darkchess executable on a data directory that another user writes in while the game starts
// and runs: a FIFO raced in and out at each name the game opens, while pictures start and windows
// are told to stop; a link raced in at each name the game makes, while a sync tool replaces the
// store under the window. The other user is nobody (uid 65534) when the test runs as root, else
// the test's own user.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/data_files.h"
#include "scenes/scenes.h"
#include "tests/window/app_run.h"
#include "tests/window/window_taps.h"

namespace {

namespace fs = std::filesystem;

using app_run::Exit;
using app_run::Keys;
using app_run::TempDir;

constexpr const char* kGuard = "timeout -s KILL 20 ";
constexpr const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";

// Every name the game opens in its data directory: all but the names it sets files aside under and
// the log's older files, which it only renames onto.
const std::vector<std::string> kOpened = [] {
    using namespace plat::data_files;
    std::vector<std::string> names;
    for (const Entry& f : kEntries)
        if (!f.aside && f.file != LogBefore && f.file != LogCut) names.push_back(name(f.file));
    return names;
}();

// Another user putting a file at `at` and taking it away again, in a child process until stop():
// a FIFO, a link to `target`, or a link renamed over whatever stands there (as `ln -sfn` does).
class Racer {
public:
    enum class What { Fifo, Link, LinkOver };
    Racer(const fs::path& at, What what, const fs::path& target = {}) : at_(at) {
        const std::string name = at.string(), to = target.string(), part = at.string() + ".racer";
        pid_ = fork();
        if (pid_ != 0) return;
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(1);
        unsigned seed = static_cast<unsigned>(::getpid());
        const auto pause = [&] {
            seed = seed * 1103515245u + 12345u;
            const timespec ts{0, static_cast<long>((seed >> 8) % 400) * 1000};
            nanosleep(&ts, nullptr);
        };
        for (;;) {
            if (what == What::Fifo)
                ::mkfifo(name.c_str(), 0666);
            else if (what == What::Link)
                ::symlink(to.c_str(), name.c_str());
            else if (::symlink(to.c_str(), part.c_str()) == 0)
                ::rename(part.c_str(), name.c_str());
            pause();
            remove_own(name.c_str());
            pause();
        }
    }
    ~Racer() { stop(); }
    // Ends it; what it left is removed, so that whatever stands at the name afterwards is the game's.
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        remove_own(at_.c_str());
        ::unlink((at_.string() + ".racer").c_str());
    }

private:
    // The game makes no FIFO and no link.
    static void remove_own(const char* name) {
        struct stat st {};
        if (::lstat(name, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISLNK(st.st_mode))) ::unlink(name);
    }
    fs::path at_;
    pid_t pid_ = -1;
};

// A data directory that another user may write in: `mode` 01777 (sticky) or 0777.
fs::path shared_dir(const fs::path& at, fs::perms mode) {
    fs::create_directories(at);
    fs::permissions(at, mode);
    return at;
}

const Keys kPlayer = {{"Player_SC", 5000}, {"RC_H_manyToplay", 7}, {"F_Time_P", 1}, {"F_Time_P_Kao", 1}};

// 40 pictures start on data directories where a FIFO comes and goes at the name, 8 at a time: each
// ends by itself within a few seconds.
TEST(StoreRaces, AFifoRacedInAndOutAtAGameFileNeverHoldsAPicture) {
    constexpr int kPictures = 40, kAtOnce = 8;
    for (const std::string& name : kOpened) {
        SCOPED_TRACE(name);
        TempDir t;
        std::vector<fs::path> data, out;
        std::vector<std::unique_ptr<Racer>> racers;
        for (int k = 0; k < kAtOnce; ++k) {
            data.push_back(
                shared_dir(t.path / ("data-" + std::to_string(k)), fs::perms::all | fs::perms::sticky_bit));
            out.push_back(t.path / ("out-" + std::to_string(k)));
            fs::create_directories(out.back());
            app_run::seed_store(data.back() / "darkchess.db", kPlayer);
            racers.push_back(std::make_unique<Racer>(data.back() / name, Racer::What::Fifo));
        }
        std::vector<Exit> runs(kPictures);
        std::vector<std::thread> slots;
        for (int k = 0; k < kAtOnce; ++k)
            slots.emplace_back([&, k] {
                for (int i = k; i < kPictures; i += kAtOnce) {
                    // The game's own file at the name is made anew by this start, under the race.
                    if (fs::is_regular_file(fs::symlink_status(data[k] / name))) fs::remove(data[k] / name);
                    runs[i] = app_run::darkchess(std::string(kGuard) + kNoDisplay,
                                                 "--data-dir '" + data[k].string() + "' --screenshot '" +
                                                     (out[k] / "s.png").string() + "' --scene game",
                                                 out[k]);
                }
            });
        for (std::thread& s : slots) s.join();
        racers.clear();
        const Exit* slowest = &runs.front();
        for (const Exit& r : runs) {
            EXPECT_EQ(r.status, 0) << r.err;
            if (r.own() > slowest->own()) slowest = &r;
        }
        EXPECT_TRUE(
            run_queue::own_below(*slowest, 5.0, "the slowest of " + std::to_string(kPictures) + " pictures"));
        RecordProperty("slowest_" + name, std::to_string(slowest->own()));
    }
}

// Windows started while a FIFO comes and goes at the name, all at once (more of them at the
// journal, where SQLite's own look at the start once waited): each ends within 2 s of SIGTERM.
TEST(StoreRaces, AWindowWithAFifoRacedAtAGameFileEndsWhenToldToStop) {
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    std::vector<std::string> names = kOpened;
    names.insert(names.end(), 9, plat::data_files::name(plat::data_files::StoreJournal));
    TempDir t;
    std::vector<std::unique_ptr<Racer>> racers;
    std::vector<fs::path> data, out;
    for (size_t k = 0; k < names.size(); ++k) {
        const std::string& name = names[k];
        data.push_back(
            shared_dir(t.path / ("data-" + std::to_string(k)), fs::perms::all | fs::perms::sticky_bit));
        out.push_back(t.path / ("out-" + std::to_string(k)));
        fs::create_directories(out.back());
        if (name != "darkchess.db") app_run::seed_store(data.back() / "darkchess.db", kPlayer);
        racers.push_back(std::make_unique<Racer>(data.back() / name, Racer::What::Fifo));
    }
    std::vector<Exit> runs(data.size());
    std::vector<app_run::Ended> ended(data.size());
    std::vector<std::thread> windows;
    for (size_t k = 0; k < data.size(); ++k)
        windows.emplace_back([&, k] {
            runs[k] = app_run::darkchess_while(
                x.env(), "--data-dir '" + data[k].string() + "'", out[k], [&](pid_t pid) {
                    app_run::sleep_own(pid, 2, x.server());
                    ended[k] = app_run::signal_within(pid, SIGTERM, 5, x.server());
                });
        });
    for (std::thread& w : windows) w.join();
    racers.clear();
    double slowest = 0;
    for (size_t k = 0; k < data.size(); ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(runs[k].status, 128 + SIGTERM) << runs[k].err;
        EXPECT_TRUE(run_queue::own_below(
            ended[k], 2.0, "window " + std::to_string(k) + " (" + names[k] + ") ended after SIGTERM"));
        slowest = std::max(slowest, ended[k].own());
    }
    RecordProperty("slowest_end", std::to_string(slowest));
}

struct Race {
    std::string name;
    Racer::What what;
};

// A sync tool replaces the store under the window once for each of `races`, while another user
// races a link in at its name in a data directory anyone may write in: the store is never written
// through a link, nothing is made or written outside the data directory, and the path never
// becomes a link. The stderr of the run.
std::string replaced_under_races(const std::vector<Race>& races) {
    const app_run::Xvfb x;
    if (!x.up()) return "no Xvfb";
    TempDir t;
    const fs::path data = shared_dir(t.path / "data", fs::perms::all), outside = t.path / "outside",
                   db = data / "darkchess.db";
    fs::create_directories(outside);
    const fs::path existing = outside / "existing.db";
    std::ofstream(existing).flush();
    app_run::seed_store(db, kPlayer);
    bool never_a_link = true;
    // No guard on the clock: however long the machine makes the taps take, a window that ends
    // before it is told to takes no more of them, and one that does not end when told is killed.
    const Exit r = app_run::darkchess_while(
        x.env(), "--data-dir '" + data.string() + "'", t.path,
        [&](pid_t pid) {
            EXPECT_TRUE(x.window_shown());
            app_run::sleep_own(pid, 1, x.server());
            EXPECT_TRUE(window_taps::tap(x, window_taps::rect_of(game::menu_scene, "play_bt")));
            app_run::sleep_own(pid, 2, x.server());
            int square = 0;
            for (const Race& race : races) {
                if (app_run::ended(pid)) break;
                SCOPED_TRACE(race.name);
                // Where it points: a file that is not there, or one that is.
                const fs::path target =
                    square % 4 ? existing : outside / ("created-" + std::to_string(square));
                Racer racer(data / race.name, race.what, target);
                const fs::path part = data / "sync.part";
                app_run::seed_store(part, {{"Player_SC", 1000 + square}});
                fs::rename(part, db);
                // Taps on the board: the frames that follow write.
                for (int tap = 0; tap < 2; ++tap, ++square) {
                    const std::string sq =
                        std::string(square % 32 < 10 ? "chess0" : "chess") + std::to_string(square % 32);
                    window_taps::tap(x, window_taps::rect_of(game::game_scene, sq));
                    app_run::sleep_own(pid, 0.3, x.server());
                }
                racer.stop();
                never_a_link = never_a_link && !fs::is_symlink(db);
            }
            app_run::sleep_own(pid, 0.5, x.server());
            app_run::signal_within(pid, SIGTERM, 5, x.server());
        },
        x.server());
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    EXPECT_TRUE(never_a_link) << "the path was a link after a replacement";
    EXPECT_FALSE(fs::is_symlink(db));
    std::vector<std::string> made;
    for (const auto& f : fs::recursive_directory_iterator(outside)) made.push_back(f.path().filename());
    EXPECT_EQ(made, std::vector<std::string>{"existing.db"}) << "nothing made outside";
    EXPECT_EQ(fs::file_size(existing), 0u) << "nothing written outside";
    return r.err;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// At the copy's own name, a link put there (while it is free) or renamed over it (as `ln -sfn`
// does), and at its journal: the copy goes nowhere else, or the run plays on in memory.
TEST(StoreRaces, LinksRacedInAtTheCopysNameTakeNothingOutside) {
    if (!app_run::Xvfb().up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    std::vector<Race> races;
    for (int i = 0; i < 12; ++i)
        races.push_back(i % 3 == 2
                            ? Race{"darkchess.db.new-journal", Racer::What::Link}
                            : Race{"darkchess.db.new", i % 3 ? Racer::What::Link : Racer::What::LinkOver});
    const std::string err = replaced_under_races(races);
    RecordProperty("replacements_followed", static_cast<int>(count(err, "wrote the store anew there")));
}

// At every other name the game makes beside the store, and at the store's own: the same.
TEST(StoreRaces, LinksRacedInAtTheGamesOtherNamesTakeNothingOutside) {
    if (!app_run::Xvfb().up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    const std::string now = std::to_string(::time(nullptr));
    // Those after which the run may play on in memory (a link at a journal's name as the copy is
    // opened, the path taken) last.
    const std::string err = replaced_under_races({
        {"darkchess.db.replaced-" + now, Racer::What::Link},
        {"darkchess.db.replaced-" + now + "-2", Racer::What::Link},
        {"window-place.new", Racer::What::LinkOver},
        {"window-place", Racer::What::Link},
        {"darkchess.log.1", Racer::What::Link},
        {"darkchess.log", Racer::What::Link},
        {"darkchess.lock", Racer::What::Link},
        {"darkchess.db-wal", Racer::What::Link},
        {"darkchess.db-shm", Racer::What::Link},
        {"darkchess.db-journal", Racer::What::Link},
        {"darkchess.db-wal", Racer::What::LinkOver},
        {"darkchess.db", Racer::What::Link},
    });
    EXPECT_GE(count(err, "wrote the store anew there"), 1u) << err;
    RecordProperty("replacements_followed", static_cast<int>(count(err, "wrote the store anew there")));
}

}  // namespace
