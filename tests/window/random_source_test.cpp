// SQLite's random source as a broken chroot or a container image may leave it, on the darkchess
// executable: a FIFO at /dev/urandom holds neither a picture nor the window's start, and the store
// is kept as ever.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/random_source.h"
#include "tests/window/app_run.h"

namespace {

namespace fs = std::filesystem;

using app_run::darkchess_while;
using app_run::Exit;
using app_run::TempDir;

// Waits at most `seconds` for the run `pid` to end by itself, then kills it.
void ends_within(pid_t pid, double seconds) {
    for (double t = 0; t < seconds; t += 0.01) {
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return;
        app_run::sleep_for(0.01);
    }
    kill(pid, SIGKILL);
}

TEST(RandomSource, AFifoAtDevUrandomHoldsNeitherAPictureNorTheWindow) {
    TempDir t;
    const fs::path fifo = t.path / "urandom";
    if (!testsupport::random_source_can_be_replaced(fifo))
        GTEST_SKIP() << "cannot put a FIFO at /dev/urandom: a mount namespace needs root";
    const auto fifo_at_random_source = [&] {
        if (!testsupport::fifo_at_random_source(fifo)) _exit(126);
    };
    const fs::path pic_dir = t.path / "picture";
    const Exit p = darkchess_while(
        "env -u DISPLAY -u WAYLAND_DISPLAY",
        "--data-dir '" + pic_dir.string() + "' --screenshot '" + (t.path / "x.png").string() + "'", t.path,
        [](pid_t pid) { ends_within(pid, 10); }, -1, fifo_at_random_source);
    EXPECT_EQ(p.status, 0) << "ended by itself within 10 s: " << p.err;
    EXPECT_EQ(p.err.find("store:"), std::string::npos) << "nothing said of the store: " << p.err;
    EXPECT_TRUE(fs::exists(t.path / "x.png"));
    EXPECT_EQ(app_run::stored(pic_dir / "darkchess.db", "P_LV_Now"), 1) << "the menu's keys were written";

    const app_run::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "no Xvfb to give the window a display";
    const fs::path win_dir = t.path / "window";
    app_run::Ended ended;
    const Exit w = darkchess_while(
        x.env(), "--data-dir '" + win_dir.string() + "'", t.path,
        [&](pid_t pid) {
            EXPECT_TRUE(x.window_shown());
            ended = app_run::signal_within(pid, SIGTERM, 5, x.server());
        },
        x.server(), fifo_at_random_source);
    EXPECT_EQ(w.status, 128 + SIGTERM) << w.err;
    EXPECT_FALSE(w.killed) << "it ends itself, having written the store";
    EXPECT_TRUE(run_queue::own_below(ended, 1.0, "from SIGTERM to the exit"));
    EXPECT_EQ(w.err.find("store:"), std::string::npos) << w.err;
    EXPECT_EQ(app_run::stored(win_dir / "darkchess.db", "P_LV_Now"), 1) << "the menu's keys were written";
}

}  // namespace
