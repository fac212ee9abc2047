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
};

inline std::string command(const std::string& env, const std::string& args, const fs::path& dir,
                           const std::string& program = DARKCHESS_BINARY) {
    return env + " '" + program + "' " + args + " >'" + (dir / "stdout.txt").string() + "' 2>'" +
           (dir / "stderr.txt").string() + "'";
}

// Runs darkchess, or another `program` of the build, with `args` under the environment changes
// `env` (a shell prefix); its standard output is left in `dir`/stdout.txt.
inline Exit darkchess(const std::string& env, const std::string& args, const fs::path& dir,
                      const std::string& program = DARKCHESS_BINARY) {
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(command(env, args, dir, program).c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir / "stderr.txt"),
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()};
}

// darkchess started as above; `meanwhile(pid)` runs while it runs (signals, keys, a lock let go);
// `in_child` runs in the child before it starts the game (a namespace of its own).
inline Exit darkchess_while(const std::string& env, const std::string& args, const fs::path& dir,
                            const std::function<void(pid_t)>& meanwhile,
                            const std::function<void()>& in_child = {}) {
    const std::string cmd = "exec " + command(env, args, dir);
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
    const auto t0 = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), slurp(dir / "stderr.txt"),
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
            WIFSIGNALED(status)};
}

inline void sleep_for(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Sends `sig` to the run `pid` and waits for it to end, at most `grace` seconds: one still running
// then is killed (SIGKILL), so a run that does not hear the signal fails its test instead of holding
// it. The seconds it took to end (`grace` when it was killed); it is left to be reaped.
inline double signal_within(pid_t pid, int sig, double grace) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    kill(pid, sig);
    while (since() < grace) {
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return since();
        sleep_for(0.01);
    }
    kill(pid, SIGKILL);
    return grace;
}

// darkchess sent `sig` after `after` seconds.
inline Exit darkchess_signalled(const std::string& env, const std::string& args, const fs::path& dir,
                                double after, int sig) {
    return darkchess_while(env, args, dir, [&](pid_t pid) {
        sleep_for(after);
        kill(pid, sig);
    });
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
