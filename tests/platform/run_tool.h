#pragma once
// Runs a tool of the build (darkchess-script, darkchess-sim) as a user runs it, and tells how it
// ended and what it wrote, and how long it took of its own: the clock less what the machine kept
// its threads off a CPU (tests/support/run_queue.h).

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/platform/temp_dir.h"
#include "tests/support/run_queue.h"

namespace testing_support {

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A stretch of a run: its seconds on the clock and, of them, the machine's share (run_queue::share);
// run_queue::own_below holds the rest, the run's own.
struct Span {
    double seconds = 0, kept_off = 0;
};

struct Exit : Span {  // the whole run
    int status = -1;  // exit status, or 128 + signal as a shell says it
    std::string out, err;
    Span stopped;            // from the signal to the exit, when signalled
    long peak_kb = 0;        // the child's peak resident memory, when signalled
    bool timed_out = false;  // killed at the timeout
};

// How long a run `pid` takes from now: the wait of the tool's threads, which run beside each other
// (its jobs; its exit waits for each): the longest of them counts.
class Timed {
public:
    explicit Timed(pid_t pid) : tree_(pid, -1, true) {}
    // Samples the run; returns the span so far.
    Span sample() {
        Span s;
        s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count();
        s.kept_off = run_queue::share(tree_.sample() - w0_, s.seconds);
        return s;
    }

private:
    run_queue::Tree tree_;
    std::chrono::steady_clock::time_point t0_ = std::chrono::steady_clock::now();
    double w0_ = tree_.sample();
};

struct RunOptions {
    double signal_after = 0;  // > 0: `sig` is sent once that many seconds have passed
    int sig = SIGTERM;
    std::vector<std::pair<int, rlim_t>> limits;  // the child's soft limits (RLIMIT_AS, ...)
    double timeout = 0;                          // > 0: the child is killed after that many seconds
};

inline Exit run_tool(const std::string& tool, const std::vector<std::string>& args,
                     const RunOptions& o = {}) {
    TempDir dir;
    const std::filesystem::path out = dir.path() / "out", err = dir.path() / "err";
    const std::string exe = std::string(DARKCHESS_BINARY_DIR) + "/" + tool;
    // Everything the child needs is made before the fork: a caller may run tools from several
    // threads, and a child that allocated could wait forever on a lock another thread held.
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fo = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fo, 1);
        dup2(fe, 2);
        for (const auto& [resource, soft] : o.limits) {
            rlimit l{};
            getrlimit(resource, &l);
            l.rlim_cur = soft;
            if (setrlimit(resource, &l) != 0) _exit(126);
        }
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    Exit r;
    Timed whole(pid);
    std::optional<Timed> stop;
    for (siginfo_t info{};
         waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != pid;) {
        const double clock = whole.sample().seconds;
        if (o.signal_after > 0 && !stop && clock >= o.signal_after) {
            std::istringstream status(slurp("/proc/" + std::to_string(pid) + "/status"));
            for (std::string line; std::getline(status, line);)
                if (line.rfind("VmHWM:", 0) == 0) r.peak_kb = std::stol(line.substr(6));
            stop.emplace(pid);
            kill(pid, o.sig);
        }
        if (o.timeout > 0 && !r.timed_out && clock >= o.timeout) {
            r.timed_out = true;
            kill(pid, SIGKILL);
        }
        if (stop) stop->sample();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    static_cast<Span&>(r) = whole.sample();
    if (stop) r.stopped = stop->sample();
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

}  // namespace testing_support
