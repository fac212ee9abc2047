// The darkchess executable: pictures without a display, and a clear word when a window is asked
// for without one; the exit statuses of all three programs.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/sdl/window.h"
#include "platform/engine/run_lock.h"
#include "platform/services/stop.h"
#include "scenes/scenes.h"
#include "tests/platform/store_fixture.h"
#include "tests/window/app_run.h"

namespace {

namespace fs = std::filesystem;

using app_run::darkchess;
using app_run::darkchess_signalled;
using app_run::Exit;
using app_run::stored;
using app_run::TempDir;

TEST(App, AScreenshotIsAPngOfTheScreenMadeWithoutADisplayOrTheStore) {
    TempDir t;
    const struct { const char* args; } cases[] = {{"--scene menu"}, {"--scene game --after 2.5 --seed 3"}};
    for (const auto& c : cases) {
        const fs::path png = t.path / "shot.png";
        fs::remove(png);
        // No display, and a home whose data directory must stay untouched.
        const Exit r =
            darkchess("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + (t.path / "xdg").string() + "'",
                      "--screenshot '" + png.string() + "' " + c.args, t.path);
        ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr) << c.args << ": " << IMG_GetError();
        EXPECT_EQ(s->w, 720);
        EXPECT_EQ(s->h, 1280);
        SDL_FreeSurface(s);
        EXPECT_FALSE(fs::exists(t.path / "xdg" / "darkchess")) << c.args;
    }
}

// A game that ends before the actions asked for says how many it made.
TEST(App, APictureAfterMoreActionsThanTheGameAllowsSaysHowManyWereMade) {
    TempDir t;
    const Exit r = darkchess(
        "env -u DISPLAY -u WAYLAND_DISPLAY",
        "--screenshot '" + (t.path / "s.png").string() + "' --scene game --seed 7 --moves 500", t.path);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("of the 500 player actions asked for"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(t.path / "s.png"));
}

// The word comes first and alone: no data directory, store or log is made, and no library speaks.
// It names the display that could not be opened, or what is missing to reach one.
TEST(App, AWindowWithoutADisplaySaysItNeedsOneBeforeMakingAnything) {
    TempDir t;
    const struct {
        std::string env;
        const char* why;
        const char* advice;
    } cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
         "no display is named: DISPLAY and WAYLAND_DISPLAY are not set", "Run it in a desktop session"},
        {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:97531",
         "cannot open the display that DISPLAY=:97531 names", "Check that this display is running"},
        {"env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0",
         "WAYLAND_DISPLAY=wayland-0 is set, but XDG_RUNTIME_DIR, the directory of its socket, is not; nor is "
         "DISPLAY",
         "Run it in a desktop session"},
        {"env -u DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" + t.path.string() +
             "' WAYLAND_DISPLAY=wayland-0",
         "cannot open the display that WAYLAND_DISPLAY=wayland-0 names",
         "Check that this display is running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        const fs::path data = t.path / "data";
        const Exit r = darkchess(c.env, "--data-dir '" + data.string() + "'", t.path);
        EXPECT_EQ(r.status, 1);
        std::vector<std::string> lines;
        std::istringstream in(r.err);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        ASSERT_EQ(lines.size(), 3u) << "our three lines, and no library's: " << r.err;
        EXPECT_EQ(lines[0].rfind("darkchess needs a display to open its window: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1].rfind(c.advice, 0), 0u) << lines[1];
        EXPECT_NE(lines[2].find("darkchess --screenshot"), std::string::npos) << lines[2];
        EXPECT_FALSE(fs::exists(data));
    }
}

// Whatever an older run left, two more runs keep at most 20 MiB of logs: this run's and the last.
TEST(App, ADataDirWithAHugeOldLogKeepsAtMostTwentyMegabytesOfLogs) {
    TempDir t;
    const fs::path data = t.path / "data";
    fs::create_directories(data);
    {
        std::ofstream old(data / "darkchess.log", std::ios::binary);
        const std::string line = std::string(99, 'x') + "\n";
        for (int i = 0; i < 500 * 1024; ++i) old << line;  // 51,200,000 bytes
    }
    for (int run = 0; run < 2; ++run) {
        const Exit r = darkchess("env -u DISPLAY -u WAYLAND_DISPLAY",
                                 "--data-dir '" + data.string() + "' --screenshot '" +
                                     (t.path / "s.png").string() + "' --scene game --after 1",
                                 t.path);
        ASSERT_EQ(r.status, 0) << r.err;
        uintmax_t logs = 0;
        for (const auto& f : fs::directory_iterator(data))
            if (f.path().filename().string().rfind("darkchess.log", 0) == 0) logs += f.file_size();
        EXPECT_LE(logs, 20u << 20) << "after run " << run + 1;
    }
    std::ifstream log(data / "darkchess.log");
    std::stringstream ss;
    ss << log.rdbuf();
    EXPECT_NE(ss.str().find("chessID_0 ="), std::string::npos)
        << "this run's log: " << ss.str().substr(0, 300);
}

// A store file that is not a database is moved aside, named in the log, and the game runs on a
// fresh store.
TEST(App, ACorruptStoreIsMovedAsideAndTheGameStartsOnAFreshOne) {
    TempDir t;
    std::ofstream(t.path / "darkchess.db") << "not a database at all";
    const Exit r = darkchess("env -u DISPLAY -u WAYLAND_DISPLAY",
                             "--data-dir '" + t.path.string() + "' --screenshot '" +
                                 (t.path / "s.png").string() + "' --scene game --after 1",
                             t.path);
    ASSERT_EQ(r.status, 0) << r.err;
    bool aside = false;
    for (const auto& f : fs::directory_iterator(t.path))
        aside = aside || f.path().filename().string().rfind("darkchess.db.corrupt-", 0) == 0;
    EXPECT_TRUE(aside);
    std::ifstream log(t.path / "darkchess.log");
    std::stringstream ss;
    ss << log.rdbuf();
    EXPECT_NE(ss.str().find("started a fresh store"), std::string::npos) << ss.str();
    EXPECT_NE(ss.str().find("darkchess.db.corrupt-"), std::string::npos) << "the log names where it went";
    std::ifstream db(t.path / "darkchess.db", std::ios::binary);
    std::string head(16, '\0');
    db.read(head.data(), 16);
    EXPECT_EQ(head.substr(0, 15), "SQLite format 3");
}

TEST(App, BadArgumentsAndDirectoriesAreSaidOnStandardError) {
    TempDir t;
    std::ofstream(t.path / "a-file") << "x";
    const struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"--screenshot s.png --after 1e12", 2,
         "--after: must be a number of seconds from 0 to 3600, got 1e12"},
        {"--screenshot s.png --after nan", 2, "--after: must be a number of seconds from 0 to 3600, got nan"},
        {"--screenshot s.png --after inf", 2, "got inf"},
        {"--screenshot s.png --after -1", 2, "got -1"},
        {"--screenshot s.png --seed -1", 2, "--seed: must be a whole number from 0 to 18446744073709551615"},
        {"--screenshot s.png --moves -2", 2, "--moves: must be at least 0, got -2"},
        // The store cannot be kept: said with the path and the reason, and the picture is made.
        {"--screenshot '" + (t.path / "s.png").string() + "' --data-dir '" + (t.path / "a-file").string() +
             "'",
         0, "cannot create the data directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Exit r = darkchess("env -u DISPLAY -u WAYLAND_DISPLAY", c.args, t.path);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 400u) << r.err;
    }
}

// A refused argument ends each program (the build's icon drawer too) with 2 whatever the parser
// calls the refusal (an unknown option, a missing value, a value out of range, an option that needs
// another, a check across options, a missing or absent file), said on stderr, with nothing run or
// made; --help prints the usage and ends with 0, and makes nothing either (no file named "--help").
TEST(App, EveryProgramExitsTwoOnARefusedArgumentAndZeroAfterItsHelp) {
    TempDir t;
    const std::string shot = "--screenshot '" + (t.path / "x.png").string() + "'";
    const struct {
        const char* program;
        std::string args;
        const char* says;  // on stderr; none for the help
    } cases[] = {
        {"darkchess", "--bogus", "The following argument was not expected: --bogus"},
        {"darkchess", shot + " --after 99999",
         "--after: must be a number of seconds from 0 to 3600, got 99999"},
        {"darkchess", shot + " --scene nowhere", "--scene: nowhere not in {menu,game}"},
        {"darkchess", "--after 1", "--after requires --screenshot"},
        {"darkchess", "--screenshot", "--screenshot: 1 required"},
        {"darkchess-sim", "--bogus", "The following argument was not expected: --bogus"},
        {"darkchess-sim", "--games 0", "--games: must be at least 1, got 0"},
        {"darkchess-sim", "--level 9", "--level: must be at most 4, got 9"},
        {"darkchess-sim", "--games 5 --only 5", "--only: must name a game of the run, 0 to 4 with --games 5"},
        {"darkchess-sim", "--games", "--games: 1 required"},
        {"darkchess-script", "--bogus", "The following argument was not expected: --bogus"},
        {"darkchess-script", "", "FILE is required"},
        {"darkchess-script", "'" + (t.path / "none.scn").string() + "'", "File does not exist"},
        {"darkchess-icon", "--bogus '" + (t.path / "x.png").string() + "'",
         "The following argument was not expected: --bogus"},
        {"darkchess-icon", "", "FILE is required"},
        {"darkchess-icon", "x.png y.png", "The following argument was not expected: y.png"},
        {"darkchess", "--help", nullptr},
        {"darkchess-sim", "--help", nullptr},
        {"darkchess-script", "--help", nullptr},
        {"darkchess-icon", "--help", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args);
        const std::string program = std::string(c.program) == "darkchess"
                                        ? DARKCHESS_BINARY
                                        : DARKCHESS_BUILD_DIR "/" + std::string(c.program);
        // Run in the test's directory, so that whatever a run makes there is seen.
        const Exit r =
            darkchess("cd '" + t.path.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" +
                          (t.path / "xdg").string() + "'",
                      c.args, t.path, program);
        const std::string out = app_run::slurp(t.path / "stdout.txt");
        if (c.says) {
            EXPECT_EQ(r.status, 2) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(out, "") << "nothing ran";
        } else {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_NE(out.find("Usage: "), std::string::npos) << out;
            EXPECT_EQ(r.err, "");
        }
        for (const auto& made : fs::directory_iterator(t.path)) {
            const std::string name = made.path().filename();
            EXPECT_TRUE(name == "stdout.txt" || name == "stderr.txt") << "made " << name;
        }
    }
}

// The build's icon is written as the game's pictures are: 256 x 256, and where it cannot be written
// whole (a full device, a full disk) a failure with its reason, no empty icon left and an older one
// kept as it was.
TEST(App, TheIconIsWrittenWholeOrNotAtAllWithTheReasonSaid) {
    TempDir t;
    const auto icon = [&](const fs::path& file) {
        return darkchess("env -u DISPLAY -u WAYLAND_DISPLAY", "'" + file.string() + "'", t.path,
                         DARKCHESS_BUILD_DIR "/darkchess-icon");
    };
    const auto expect_said = [](const Exit& r, const std::string& said) {
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.err, "darkchess-icon: " + said + "\n");
    };
    const Exit drawn = icon(t.path / "icon.png");
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    SDL_Surface* s = IMG_Load((t.path / "icon.png").c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 256);
    EXPECT_EQ(s->h, 256);
    SDL_FreeSurface(s);

    expect_said(icon("/dev/full"), "cannot write /dev/full: No space left on device");

    const fs::path dir = t.path / "disk", png = dir / "icon.png";
    store_fixture::SmallDisk disk(dir, "64k");
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    std::ofstream(png) << "an older icon";
    disk.fill();
    expect_said(icon(png), "cannot write " + png.string() + ": No space left on device");
    EXPECT_EQ(app_run::slurp(png), "an older icon");
    fs::remove(png);
    disk.fill();
    expect_said(icon(png), "cannot write " + png.string() + ": No space left on device");
    for (const auto& f : fs::directory_iterator(dir)) EXPECT_EQ(f.path().filename(), "filler") << "left";
}

TEST(App, ASecondGameOnADataDirectoryIsTurnedAway) {
    TempDir t;
    plat::RunLock first;
    ASSERT_EQ(first.acquire(t.path / "darkchess.lock", nullptr), plat::RunLock::Result::Taken);
    const std::string args =
        "--data-dir '" + t.path.string() + "' --screenshot '" + (t.path / "s.png").string() + "'";
    const Exit r = darkchess("env -u DISPLAY -u WAYLAND_DISPLAY", args, t.path);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("another darkchess is running on the data directory " + t.path.string() +
                         " (process " + std::to_string(::getpid()) + " holds "),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(t.path / "darkchess.db")) << "the second game opened nothing";
    first.release();
    EXPECT_EQ(darkchess("env -u DISPLAY -u WAYLAND_DISPLAY", args, t.path).status, 0);
}

// SIGINT and SIGTERM end a long picture and the window alike, and the store is written on the way.
TEST(App, SigtermEndsThePictureAndTheWindowWithTheStoreWritten) {
    TempDir t;
    {
        // A picture's frames stop once a signal is noted (the whole --after 3600 takes a moment only,
        // too short to be signalled from outside reliably).
        plat::Engine e;
        game::install(e, plat::HostOptions{});
        ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
        plat::sdl::Offscreen view(e);
        plat::install_stop_handlers();
        raise(SIGTERM);
        const double before = e.time();
        view.advance(3600);
        EXPECT_EQ(e.time(), before) << "no frame after the signal";
        EXPECT_EQ(plat::stop_signal(), SIGTERM);
        plat::clear_stop();
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
    }
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    const fs::path win_dir = t.path / "window";
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fs::remove_all(win_dir);
        const Exit w =
            darkchess_signalled(x.env(), "--data-dir '" + win_dir.string() + "'", t.path, 2.0, sig);
        EXPECT_EQ(w.status, 128 + sig) << "the window closes as a signalled program does: " << w.err;
        EXPECT_FALSE(w.killed) << "it ends itself, having written the store";
        EXPECT_EQ(stored(win_dir / "darkchess.db", "P_LV_Now"), 1) << "the menu's keys were written";
    }
}

// A signal ignored when a program starts (a shell's background job starts it with SIGINT ignored)
// stays ignored, by all three programs alike; SIGTERM still ends each of them.
TEST(App, ASigintIgnoredAtTheStartStaysIgnoredByEveryProgram) {
    TempDir t;
    const fs::path scn = t.path / "day.scn";
    std::ofstream(scn) << "scene game\nwait 86400\nexpect scene game\n";
    std::string days;
    for (int i = 0; i < 200; ++i) days += " '" + scn.string() + "'";  // many seconds of running
    const app_run::Xvfb x;
    const struct {
        const char* name;
        std::string line;
        bool window;
    } cases[] = {
        {"darkchess", x.env() + " '" DARKCHESS_BINARY "' --data-dir '" + (t.path / "data").string() + "'",
         true},
        {"darkchess-sim", "'" DARKCHESS_BUILD_DIR "/darkchess-sim' --games 2147483647", false},
        {"darkchess-script", "'" DARKCHESS_BUILD_DIR "/darkchess-script'" + days, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.window && !x.up()) continue;
        const std::string cmd = "exec " + c.line + " >/dev/null 2>'" + (t.path / "stderr.txt").string() + "'";
        const pid_t pid = fork();
        if (pid == 0) {
            signal(SIGINT, SIG_IGN);
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const pid_t server = c.window ? x.server() : -1;
        if (c.window) {
            EXPECT_TRUE(x.window_shown());
        }
        app_run::sleep_own(pid, 1, server);
        kill(pid, SIGINT);
        app_run::sleep_own(pid, 1, server);
        siginfo_t info{};
        EXPECT_EQ(waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT), 0);
        EXPECT_EQ(info.si_pid, 0) << "still running a second after SIGINT";
        const app_run::Ended end = app_run::signal_within(pid, SIGTERM, 5, server);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM)
            << app_run::slurp(t.path / "stderr.txt");
        EXPECT_TRUE(run_queue::own_below(end, 2.0, "ended after SIGTERM"));
    }
}

// Without an audio device the terminal holds the game's own lines only, its one warning among them:
// the sound library's own words (ALSA's "cannot find card '0'" ...) go to the log.
TEST(App, WithoutAnAudioDeviceStandardErrorHoldsOnlyTheGamesOwnLines) {
    if (fs::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    TempDir t;
    const fs::path data = t.path / "data";
    const Exit r = app_run::darkchess_while(x.env() + " SDL_AUDIODRIVER=alsa",
                                            "--data-dir '" + data.string() + "'", t.path, [&](pid_t pid) {
                                                EXPECT_TRUE(x.window_shown());
                                                app_run::signal_within(pid, SIGTERM, 5, x.server());
                                            });
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    std::istringstream lines(r.err);
    int ours = 0;
    for (std::string l; std::getline(lines, l);) {
        EXPECT_EQ(l.rfind("darkchess: ", 0), 0u) << "not the game's own: " << l;
        ours += l.find("no audio device") != std::string::npos;
    }
    EXPECT_EQ(ours, 1) << r.err;
    // Where ALSA itself was reached (SDL says so in the warning), its words are in the log.
    if (r.err.find("(ALSA: ") != std::string::npos) {
        EXPECT_NE(app_run::slurp(data / "darkchess.log").find("audio: ALSA lib"), std::string::npos);
    }
}

}  // namespace

// Under an address-space limit (ulimit -v) too small for the window, a run says what was refused:
// where the cause is memory, "out of memory", as the tools say it, never what SDL says in its place
// ("Couldn't find matching render driver", "Couldn't create audio thread"). A run that ends on it
// once its log file is open says it in the log too. The limit rises from one the program cannot
// even load under to the first under which the window opens: it still runs after 2 s of its own.
TEST(App, AWindowShortOfMemorySaysSo) {
    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    TempDir t;
    const fs::path log = t.path / "data" / "darkchess.log";
    bool said = false, opened = false, logged = false;
    for (int kb = 16 * 1024; kb <= 256 * 1024 && !opened; kb += 1024) {
        SCOPED_TRACE("ulimit -v " + std::to_string(kb));
        fs::remove(log);
        bool running = false;
        const Exit r = app_run::run_while(
            app_run::command("ulimit -v " + std::to_string(kb) + "; exec " + x.env(),
                             "--data-dir '" + (t.path / "data").string() + "'", t.path),
            t.path,
            [&](pid_t pid) {
                app_run::sleep_own(pid, 2, x.server());
                running = !app_run::ended(pid);
                if (running) app_run::signal_within(pid, SIGTERM, 5, x.server());
            },
            x.server());
        EXPECT_EQ(r.err.find("Couldn't find matching render driver"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Couldn't create audio thread"), std::string::npos) << r.err;
        said = said || r.err.find("out of memory") != std::string::npos;
        if (r.status == 1 && r.err.find("out of memory") != std::string::npos && fs::exists(log)) {
            EXPECT_NE(app_run::slurp(log).find("out of memory"), std::string::npos) << app_run::slurp(log);
            logged = true;
        }
        opened = running;
    }
    EXPECT_TRUE(logged) << "some run ended on it with its log file open";
    EXPECT_TRUE(said) << "memory was refused under some limit";
    EXPECT_TRUE(opened) << "the window opened under the largest";
}
