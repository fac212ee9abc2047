#pragma once
// Running the darkchess executable as a player does: through a shell line, with signals, keys and
// a display of the test's own (Xvfb), and reading back the store it left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/run_queue.h"
#include "tests/window/xvfb.h"

namespace app_run {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Exit {
    int status;  // 128 + the signal that ended it, as a shell reports it
    std::string err;
    double seconds = 0;   // from the end of what ran meanwhile to the exit
    bool killed = false;  // ended by a signal's default action, not by its own exit
    // Of `seconds`, those the kernel kept the run (and its X server) off a CPU while it could run:
    // the machine's share (run_queue::share), never more than `seconds`. A bound on the run's own
    // seconds holds them through run_queue::own_below.
    double kept_off = 0;
    // The run's own seconds: what it took less what the machine's load took.
    double own() const { return seconds - kept_off; }
};

inline std::string command(const std::string& env, const std::string& args, const fs::path& dir,
                           const std::string& program = DARKCHESS_BINARY) {
    return env + " '" + program + "' " + args + " >'" + (dir / "stdout.txt").string() + "' 2>'" +
           (dir / "stderr.txt").string() + "'";
}

inline void sleep_for(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

inline double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// `pid` has ended (it is left to be reaped).
inline bool ended(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Waits for the run `pid` to end, watching what the machine keeps it off a CPU (`wait`, sampled
// every few milliseconds): the seconds it took, of which `kept_off` the machine's (at most all of
// them). It is left to be reaped. With a `guard`, a run whose own seconds pass it is killed
// (SIGKILL) and `killed` says so: one that does not end fails its test instead of holding it,
// however busy the machine. Four times the guard on the clock is its backstop.
struct Waited {
    double seconds = 0, kept_off = 0;
    bool killed = false;
};
inline Waited wait_for_end(pid_t pid, run_queue::Tree& wait, double guard = 0) {
    const auto t0 = std::chrono::steady_clock::now();
    const double w0 = wait.sample();
    Waited r;
    while (!ended(pid)) {
        sleep_for(0.005);
        r.seconds = seconds_since(t0);
        r.kept_off = run_queue::share(wait.sample() - w0, r.seconds);
        // Its own seconds, and four times as many on the clock at most.
        if (guard > 0 && !r.killed && (r.seconds - r.kept_off >= guard || r.seconds >= 4 * guard)) {
            kill(pid, SIGKILL);
            r.killed = true;
        }
    }
    r.seconds = seconds_since(t0);
    r.kept_off = run_queue::share(wait.sample() - w0, r.seconds);
    return r;
}

// Sleeps while the run `pid` has `seconds` of its own: the clock less what the machine kept it (and
// its X server) off a CPU meanwhile, ten times `seconds` on the clock at most; less when it ends.
// The time a test gives the game to do something, the game has on a busy machine too.
inline void sleep_own(pid_t pid, double seconds, pid_t server = -1) {
    run_queue::Tree wait(pid, server);
    const double w0 = wait.sample();
    const auto t0 = std::chrono::steady_clock::now();
    for (double own = 0, clock = 0; own < seconds && clock < 10 * seconds && !ended(pid);
         clock = seconds_since(t0), own = clock - run_queue::share(wait.sample() - w0, clock))
        sleep_for(std::min(0.01, seconds - own));
}

// Runs the shell line `cmd`, which leaves the run's stderr in `dir`/stderr.txt; `meanwhile(pid)`
// runs while it runs (signals, keys, a lock let go). `server`: the X server it draws on, whose wait
// counts as the run's. `in_child` runs in the child before it starts the line (a namespace of its
// own).
inline Exit run_while(const std::string& cmd, const fs::path& dir,
                      const std::function<void(pid_t)>& meanwhile, pid_t server,
                      const std::function<void()>& in_child = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (in_child) in_child();
        // As from a terminal, whatever the test's own runner ignores: a signal ignored at the start
        // stays ignored by the game.
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    meanwhile(pid);
    run_queue::Tree wait(pid, server);
    const Waited w = wait_for_end(pid, wait);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), slurp(dir / "stderr.txt"),
            w.seconds, WIFSIGNALED(status), w.kept_off};
}

// Runs darkchess with `args` under the environment changes `env` (a shell prefix); its standard
// output is left in `dir`/stdout.txt, and `meanwhile(pid)` runs while it runs. The shell execs the
// line: `pid` is the program's (or, where `env` runs it through `timeout`, its parent's).
inline Exit darkchess_while(const std::string& env, const std::string& args, const fs::path& dir,
                            const std::function<void(pid_t)>& meanwhile, pid_t server = -1,
                            const std::function<void()>& in_child = {}) {
    return run_while("exec " + command(env, args, dir), dir, meanwhile, server, in_child);
}

// darkchess, or another `program` of the build, run as above with nothing to do meanwhile: its
// whole run. `env` may hold several commands of the shell (`ulimit -v N; ...`), the last of which
// starts the program.
inline Exit darkchess(const std::string& env, const std::string& args, const fs::path& dir,
                      const std::string& program = DARKCHESS_BINARY) {
    return run_while(
        command(env, args, dir, program), dir, [](pid_t) {}, -1);
}

// How a run ended after a signal: the seconds it took, of which `kept_off` the machine's (at most
// all of them).
struct Ended {
    double seconds = 0, kept_off = 0;
    double own() const { return seconds - kept_off; }
};

// Sends `sig` to the run `pid` and waits for it to end, at most `grace` seconds of its own: one
// still running then is killed (SIGKILL), so a run that does not hear the signal fails its test
// instead of holding it (its own seconds are `grace` or more). It is left to be reaped. `server`:
// the X server it draws on.
inline Ended signal_within(pid_t pid, int sig, double grace, pid_t server = -1) {
    run_queue::Tree wait(pid, server);
    wait.sample();
    kill(pid, sig);
    const Waited w = wait_for_end(pid, wait, grace);
    return {w.seconds, w.kept_off};
}

// darkchess sent `sig` after `after` seconds of its own.
inline Exit darkchess_signalled(const std::string& env, const std::string& args, const fs::path& dir,
                                double after, int sig, pid_t server = -1) {
    return darkchess_while(
        env, args, dir,
        [&](pid_t pid) {
            sleep_own(pid, after, server);
            kill(pid, sig);
        },
        server);
}

struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("darkchess-app-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

using Keys = std::map<std::string, int>;

// The integers of `names` in the store file (-1 for a missing one).
inline Keys stored(const fs::path& db_path, const Keys& names) {
    Keys out;
    sqlite3* db = nullptr;
    const bool open = sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    for (const auto& [key, ignored] : names) {
        int v = -1;
        sqlite3_stmt* st = nullptr;
        if (open &&
            sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
        out[key] = v;
    }
    sqlite3_close(db);
    return out;
}
inline int stored(const fs::path& db_path, const std::string& key) {
    return stored(db_path, Keys{{key, 0}}).at(key);
}

// Another program's connection to a store.
class Holder {
public:
    explicit Holder(const fs::path& db) { sqlite3_open(db.c_str(), &db_); }
    ~Holder() { release(); }
    void run(const std::string& sql) {
        char* err = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK)
            << sql << ": " << (err ? err : "");
    }
    void release() {
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

// A store with these integers, as the game would have left it.
inline void seed_store(const fs::path& db_path, const Keys& keys) {
    Holder h(db_path);
    h.run("PRAGMA journal_mode=WAL");
    h.run(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
        " ival INTEGER NOT NULL DEFAULT 0, sval TEXT NOT NULL DEFAULT '')");
    for (const auto& [k, v] : keys)
        h.run("INSERT OR REPLACE INTO prefs(key, kind, ival) VALUES('" + k + "', 1, " + std::to_string(v) +
              ")");
}

// An X display of the test's own; none without Xvfb.
class Xvfb {
public:
    bool up() const { return display_.ok(); }
    // ":N"
    const std::string& display() const { return display_.name(); }
    // The server's process, whose wait on a run queue the window's runs count as theirs.
    pid_t server() const { return display_.pid(); }
    // The environment of a windowed darkchess on this display.
    std::string env() const {
        return "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display_.name() +
               " SDL_AUDIODRIVER=dummy";
    }
    // Waits (at most 20 s) for the game's window to show and presses a key in it.
    bool key(const std::string& name) const {
        const std::string find =
            "DISPLAY=" + display_.name() + " timeout 20 xdotool search --sync --onlyvisible --name darkchess";
        const std::string cmd = "w=$(" + find +
                                " | head -n 1) && [ -n \"$w\" ] && DISPLAY=" + display_.name() +
                                " xdotool key --window \"$w\" " + name;
        return std::system(cmd.c_str()) == 0;
    }
    // Waits (at most 20 s) for the game's window to show.
    bool window_shown() const {
        const std::string cmd = "DISPLAY=" + display_.name() +
                                " timeout 20 xdotool search --sync --onlyvisible --name darkchess >/dev/null";
        return std::system(cmd.c_str()) == 0;
    }

private:
    xvfb::Display display_;
};

}  // namespace app_run
