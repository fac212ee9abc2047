#include "platform/services/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/services/log.h"

extern char** environ;

namespace plat {

bool UrlOpener::openable(const std::string& url) {
    std::string scheme;
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    for (size_t i = 0; i < colon; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    if (scheme != "http" && scheme != "https") return false;
    if (url.size() == colon + 3) return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::open(const std::string& url) {
    opened_.push_back(url);
    // The link comes from settings.ini: a scheme that starts a program, or a word that xdg-open
    // would take as an option, is not passed on. (Debian's xdg-open takes no "--" before it.)
    if (!openable(url)) {
        if (log_)
            log_->warn("links: not opening \"" + url + "\": only http:// and https:// links are opened");
        return false;
    }
    if (!launch_) return true;
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        if (log_) log_->warn(std::string("links: cannot start xdg-open: ") + std::strerror(rc));
        return false;
    }
    // Reaped when it ends, which the game does not wait for; the process keeps its own SIGCHLD.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace plat
