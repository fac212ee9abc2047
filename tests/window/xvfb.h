#pragma once
// An X display of a test's own for the real window: Xvfb on a free display number, stopped with
// the test. Without Xvfb installed, ok() is false and the test skips.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace xvfb {

class Display {
public:
    explicit Display(const std::string& screen = "720x1280x24") {
        if (!std::filesystem::exists(kServer)) return;
        int n = 90 + getpid() % 100;
        while (taken(n)) ++n;
        name_ = ":" + std::to_string(n);
        pid_ = fork();
        if (pid_ == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(kServer, "Xvfb", name_.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // Ready once its socket is there.
        for (int i = 0; i < 100 && !std::filesystem::exists(socket(n)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~Display() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return pid_ > 0; }
    // ":N"
    const std::string& name() const { return name_; }

private:
    static constexpr const char* kServer = "/usr/bin/Xvfb";
    static std::string socket(int n) { return "/tmp/.X11-unix/X" + std::to_string(n); }
    static bool taken(int n) {
        return std::filesystem::exists(socket(n)) ||
               std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock");
    }
    std::string name_;
    pid_t pid_ = -1;
};

}  // namespace xvfb
