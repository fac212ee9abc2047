#include "platform/services/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

extern char** environ;

namespace plat {

bool UrlOpener::open(const std::string& url) {
    opened_.push_back(url);
    if (!launch_) return true;
    // The URL is one argument of xdg-open: nothing in it reaches a shell.
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    // Children are reaped by the system: the browser outlives the call.
    std::signal(SIGCHLD, SIG_IGN);
    pid_t pid;
    return posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0;
}

}  // namespace plat
