#pragma once
// An X display of a test's own for the real window: Xvfb, which chooses a free display number and
// says it once it takes clients, stopped with the test. Without Xvfb installed, ok() is false and
// the test skips.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace xvfb {

class Display {
public:
    explicit Display(const std::string& screen = "720x1280x24") {
        if (!std::filesystem::exists(kServer)) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: a server resets when its last client leaves, and turns away whoever connects
            // meanwhile; a test opens one window after another.
            execl(kServer, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                  "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display's number once it takes clients.
        std::string number;
        char c;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~Display() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return !name_.empty(); }
    // ":N"
    const std::string& name() const { return name_; }
    // The server's process.
    pid_t pid() const { return pid_; }

private:
    static constexpr const char* kServer = "/usr/bin/Xvfb";
    std::string name_;
    pid_t pid_ = -1;
};

}  // namespace xvfb
