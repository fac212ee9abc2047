#pragma once
// What a busy machine takes from a real-time test: the seconds the kernel kept a task off a CPU
// while it could run, its wait on a run queue (the second figure of /proc/PID/task/TID/schedstat).
// The machine's load makes that wait, the game does not: a test takes it out of what it times, and
// what is left is the game's own time, the same on a quiet machine (where the wait is next to
// nothing) as on a busy one. A loop that sleeps too long, or a window that does not hear a signal,
// waits on no run queue meanwhile: it is as late in the game's own time as on the clock.
//
// A test sums the waits of the tasks that can have made it late (the loop, the X server it waits on
// for each request, the thread that queues a tap; each process of a run): they wait on each other,
// and while one waits for another it sleeps, off any run queue, so their waits come one after the
// other and add up; the largest alone would leave out the rest of the chain. Where two of them wait
// at once, the sum counts that moment twice, and the kernel counts a wait when the task gets its
// CPU, also the part of it before the interval began: so an interval's share (share()) is the sum
// of its tasks' waits within it, at most the interval's own length, and the game's own time in it
// is never less than nothing. On a virtual machine the host's steal of a CPU (Stolen) is the
// machine's share too, in the samples in which a watched task ran or waited on that CPU.
//
// Each bound that takes a share out says, on the test's output, pass or fail, how much of its own
// interval the machine took and the slack left (says()). Where the share takes the whole interval
// (and the bound fails on the clock), the bound cannot fail: that run proves nothing, and its test
// is skipped with that reason unless something in it failed.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace run_queue {

// What /proc/PID/task/TID/schedstat says of a task: its time on a CPU and its run-queue wait, in
// nanoseconds; `read` is false where it cannot be read (a task gone, a kernel without scheduler
// statistics).
struct Schedstat {
    unsigned long long on_cpu = 0, queued = 0;
    bool read = false;
};
inline Schedstat schedstat(const std::string& path) {
    std::ifstream in(path);
    Schedstat s;
    s.read = static_cast<bool>(in >> s.on_cpu >> s.queued);
    return s;
}

// The calling thread's wait, in seconds.
inline double here() {
    return static_cast<double>(schedstat("/proc/thread-self/schedstat").queued) / 1e9;
}

// The machine's share of an interval of `seconds` on the clock in which the tasks a test watches
// waited `waited` seconds in all: that wait, but never more than the interval.
inline double share(double waited, double seconds) {
    return std::clamp(waited, 0.0, std::max(0.0, seconds));
}

// What a bound holds: seconds, or what the game moves in a second of its own (`per_second`).
struct Unit {
    const char* name;
    double per_second;
};
inline constexpr Unit kSeconds{" s", 1};

// Says what a bound took out: `share` of its interval of `seconds`, and the `slack` left to it
// (negative when it fails). Where the share is the whole interval and the bound held only through
// it (it fails on the clock), no game could have failed it: the run proves nothing, and the test is
// skipped with that reason, unless it fails. One that holds on the clock proves it, share or none.
inline void says(const std::string& bound, double seconds, double share, double slack, Unit unit = kSeconds) {
    const bool nothing = share >= seconds - 1e-9 && slack - unit.per_second * share < 0;
    std::printf("[ machine  ] %s: %.3f s of its interval of %.3f s taken out, %.3f%s of slack left%s\n",
                bound.c_str(), share, seconds, slack, unit.name, nothing ? ": it proves nothing" : "");
    if (nothing)
        GTEST_SKIP() << bound << ": the machine kept the game off a CPU for the whole " << seconds
                     << " s this bound reads, which fails it on the clock: this run proves nothing of it";
}

// Holds the own seconds of a run (`seconds` on the clock, `kept_off` of them the machine's) below
// `bound`, and says what it took out.
template <class Run>
testing::AssertionResult own_below(const Run& r, double bound, const std::string& what) {
    const double own = r.seconds - r.kept_off;
    std::ostringstream name;
    name << what << " (below " << bound << " s of its own)";
    says(name.str(), r.seconds, r.kept_off, bound - own);
    return (own < bound ? testing::AssertionSuccess() : testing::AssertionFailure())
           << what << ": " << own << " s of its own (" << r.seconds << " s on the clock, of which "
           << r.kept_off << " s the machine's)";
}

inline std::string task_dir(pid_t pid) {
    return "/proc/" + std::to_string(pid) + "/task";
}

// The task directories of every thread of process `pid`.
inline std::vector<std::string> threads(pid_t pid) {
    std::vector<std::string> out;
    const std::string dir = task_dir(pid);
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* t = readdir(d))
            if (t->d_name[0] != '.') out.push_back(dir + "/" + t->d_name);
        closedir(d);
    }
    return out;
}

// The CPU the task whose directory this is ran on last (the 39th field of its stat file), or -1.
inline int cpu_of(const std::string& task) {
    std::ifstream in(task + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) return -1;
    std::istringstream fields(line.substr(name_end + 1));
    std::string field;
    for (int i = 3; i <= 39 && fields >> field; ++i)
        if (i == 39) return std::atoi(field.c_str());
    return -1;
}

// What the host took from the CPUs the watched tasks run on. On a virtual machine the hypervisor
// can keep a virtual CPU for a tenth of a second while its task looks to be running (the CPU's
// steal time in /proc/stat): no run-queue wait shows it, yet the task is kept off a CPU as surely.
// The kernel counts the steal and the task's time on the CPU at the same tick, once the CPU is
// back. Each sample adds, for every CPU given (one on which a watched task ran or waited since the
// sample before), that CPU's steal since the sample before; a task asleep meanwhile could not have
// run, and the steal of its CPU is not its.
class Stolen {
public:
    // The steal so far, in seconds, with what `cpus` took since the last sample.
    double sample(const std::vector<int>& cpus) {
        const std::vector<long long> now = per_cpu();
        if (now.size() == last_.size()) {
            std::vector<bool> counted(now.size(), false);
            for (const int c : cpus)
                if (c >= 0 && static_cast<size_t>(c) < now.size() && !counted[static_cast<size_t>(c)]) {
                    counted[static_cast<size_t>(c)] = true;
                    ticks_ += now[static_cast<size_t>(c)] - last_[static_cast<size_t>(c)];
                }
        }
        last_ = now;
        return static_cast<double>(ticks_) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    // Each CPU's steal so far, in clock ticks (the eighth figure of its line).
    static std::vector<long long> per_cpu() {
        std::vector<long long> out;
        std::ifstream in("/proc/stat");
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("cpu", 0) != 0 || line.size() < 4 || line[3] == ' ') continue;
            std::istringstream fields(line);
            std::string name;
            long long v[8] = {};
            fields >> name;
            for (long long& x : v) fields >> x;
            const size_t cpu = static_cast<size_t>(std::atoi(name.c_str() + 3));
            if (out.size() <= cpu) out.resize(cpu + 1, 0);
            out[cpu] = v[7];
        }
        return out;
    }

    std::vector<long long> last_;
    long long ticks_ = 0;
};

// The tasks a test watches, sampled together: the sum of their waits so far (a task gone keeps the
// wait it had when last seen) and the host's steal of each CPU on which one of them ran or waited
// since the sample before (Stolen). A task first seen after the first sample began meanwhile.
// Tasks that run beside each other (a tool's jobs, each of which its exit waits for) make it late by
// the longest of their waits, not their sum: of those (see_beside()), the largest wait since the
// first sample counts, so a share of them is taken from the first sample.
class Watch {
public:
    // Adds the task whose directory this is (/proc/PID/task/TID) to this sample.
    void see(const std::string& task) { note(task, chain_); }
    // Adds one of the tasks that run beside each other.
    void see_beside(const std::string& task) { note(task, beside_); }
    // Every thread of process `pid`.
    void see_process(pid_t pid) {
        for (const std::string& t : threads(pid)) see(t);
    }
    // Ends the sample: the waits and the steal so far, in seconds.
    double total() {
        unsigned long long queued = 0, longest = 0;
        for (const auto& [task, s] : chain_) queued += s.now.queued;
        for (const auto& [task, s] : beside_) longest = std::max(longest, s.now.queued - s.first);
        const double stolen = stolen_.sample(active_);
        active_.clear();
        sampled_ = true;
        return static_cast<double>(queued + longest) / 1e9 + stolen;
    }

private:
    struct Seen {
        Schedstat now;
        unsigned long long first = 0;  // the wait when first seen, or 0 for a task begun since
    };
    void note(const std::string& task, std::map<std::string, Seen>& in) {
        const Schedstat now = schedstat(task + "/schedstat");
        if (!now.read) return;
        const auto [it, first] = in.try_emplace(task, Seen{now, sampled_ ? 0 : now.queued});
        const Schedstat before = it->second.now;
        if ((first && sampled_) || now.on_cpu > before.on_cpu || now.queued > before.queued)
            active_.push_back(cpu_of(task));
        it->second.now = now;
    }

    std::map<std::string, Seen> chain_, beside_;
    std::vector<int> active_;
    bool sampled_ = false;
    Stolen stolen_;
};

// A run started through a shell line (`timeout` or `env` before the game, each exec'd or forking
// it), and the X server it draws on (`server`, or none): the wait of the main thread of each
// process of the run, the one that runs the game's loop and its exit (with `jobs`, the longest wait
// of its threads instead: jobs beside each other, each of which the exit waits for), and of the
// server's threads, which the window waits on for each frame and each request. Each sample looks
// for processes the run started since.
class Tree {
public:
    explicit Tree(pid_t root, pid_t server = -1, bool jobs = false) : server_(server), jobs_(jobs) {
        seen_.push_back(root);
    }

    // The run's wait so far, in seconds, and what the host took from the CPUs it runs on.
    double sample() {
        std::vector<pid_t> todo = seen_;
        while (!todo.empty()) {
            const pid_t pid = todo.back();
            todo.pop_back();
            const std::string main = task_dir(pid) + "/" + std::to_string(pid);
            if (jobs_)
                for (const std::string& t : threads(pid)) watch_.see_beside(t);
            else
                watch_.see(main);
            std::ifstream children(main + "/children");
            for (pid_t child = 0; children >> child;)
                if (std::find(seen_.begin(), seen_.end(), child) == seen_.end()) {
                    seen_.push_back(child);
                    todo.push_back(child);
                }
        }
        if (server_ > 0) watch_.see_process(server_);
        return watch_.total();
    }

private:
    pid_t server_;
    bool jobs_;
    std::vector<pid_t> seen_;
    Watch watch_;
};

}  // namespace run_queue
