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
// machine's share too.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace run_queue {

// The run-queue wait of the task whose schedstat file this is, in seconds; 0 where it cannot be
// read (a task gone, a kernel without scheduler statistics).
inline double waited(const std::string& schedstat) {
    std::ifstream in(schedstat);
    unsigned long long on_cpu = 0, queued = 0;
    return in >> on_cpu >> queued ? static_cast<double>(queued) / 1e9 : 0;
}

// The largest share a test took out of an interval so far, with the interval: said when the test
// ends, pass or fail, so that a look at a passing run shows how much the machine took too.
struct Largest {
    std::mutex lock;
    double share = -1, seconds = 0;
};
inline Largest& largest() {
    static Largest l;
    return l;
}

// The machine's share of an interval of `seconds` on the clock in which the tasks a test watches
// waited `waited` seconds in all: that wait, but never more than the interval.
inline double share(double waited, double seconds) {
    const double s = std::clamp(waited, 0.0, std::max(0.0, seconds));
    Largest& l = largest();
    const std::lock_guard<std::mutex> hold(l.lock);
    if (s > l.share || (s == l.share && seconds > l.seconds)) {
        l.share = s;
        l.seconds = seconds;
    }
    return s;
}

// Says, at the end of each test that took a share out, the largest one and its interval.
class SaysTheLargestShare : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        Largest& l = largest();
        const std::lock_guard<std::mutex> hold(l.lock);
        if (l.share >= 0)
            std::printf("[ machine  ] the largest share taken out: %.3f s of an interval of %.3f s\n",
                        l.share, l.seconds);
        l.share = -1;
        l.seconds = 0;
    }
};
inline const bool kSaysTheLargestShare = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SaysTheLargestShare);
    return true;
}();

// The calling thread's wait.
inline double here() {
    return waited("/proc/thread-self/schedstat");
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
// Each sample adds, for every CPU one of the tasks stands on now, that CPU's steal since the sample
// before.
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

// The wait of every thread of process `pid`; with `cpus`, the CPU each of them stands on is added
// to it (for Stolen).
inline double process(pid_t pid, std::vector<int>* cpus = nullptr) {
    double sum = 0;
    for (const std::string& t : threads(pid)) {
        sum += waited(t + "/schedstat");
        if (cpus) cpus->push_back(cpu_of(t));
    }
    return sum;
}

// A run started through a shell line (`timeout` or `env` before the game, each exec'd or forking
// it), and the X server it draws on (`server`, or none): the wait of the main thread of each
// process of the run, the one that runs the game's loop and its exit, and of the server's threads,
// which the window waits on for each frame and each request. Each sample looks for processes the
// run started since; one that has ended keeps the wait it had at the last sample.
class Tree {
public:
    explicit Tree(pid_t root, pid_t server = -1) : server_(server) { seen_[root] = 0; }

    // The run's wait so far, in seconds, and what the host took from the CPUs it runs on.
    double sample() {
        std::vector<pid_t> todo;
        std::vector<int> cpus;
        for (const auto& [pid, ignored] : seen_) todo.push_back(pid);
        while (!todo.empty()) {
            const pid_t pid = todo.back();
            todo.pop_back();
            const std::string main = task_dir(pid) + "/" + std::to_string(pid);
            if (const double w = waited(main + "/schedstat"); w > 0) seen_[pid] = w;
            cpus.push_back(cpu_of(main));
            std::ifstream children(main + "/children");
            for (pid_t child = 0; children >> child;)
                if (seen_.emplace(child, 0).second) todo.push_back(child);
        }
        if (server_ > 0) server_wait_ = std::max(server_wait_, process(server_, &cpus));
        double sum = server_wait_ + stolen_.sample(cpus);
        for (const auto& [pid, w] : seen_) sum += w;
        return sum;
    }

private:
    pid_t server_;
    double server_wait_ = 0;
    std::map<pid_t, double> seen_;
    Stolen stolen_;
};

}  // namespace run_queue
