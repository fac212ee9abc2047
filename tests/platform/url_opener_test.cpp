// The URL opener with a stand-in xdg-open on PATH: only http and https links reach it, as one
// argument, and the child is reaped without touching the process's SIGCHLD.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/services/log.h"
#include "platform/services/url_opener.h"

namespace fs = std::filesystem;

namespace {

// The script on PATH appends a line for each call it receives, so the test can compare what really
// arrived with what open returned.
TEST(UrlOpener, OnlyHttpLinksReachXdgOpenAsOneArgumentAndTheChildIsReaped) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/darkchess-url-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    const fs::path args = dir / "args";
    {
        // The stream has its own block so that it is closed before the script runs; Linux refuses
        // to execute a file that is still open for writing.
        std::ofstream script(dir / "xdg-open");
        // One line a call: the number of arguments, then the first.
        script << "#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"$1\" >> '" << args.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + old_path).c_str(), 1);

    plat::Log log;
    plat::UrlOpener urls;
    urls.set_log(&log);
    urls.set_launch(true);
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.invalid/darkchess?a=1&b=2", true},
        {"HTTP://example.invalid/x", true},
        {"--help", false},
        {"-a https://x.test", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://x.test/ --help", false},
        {"https://x.test/\n--help", false},
        {"", false},
    };
    std::vector<std::string> want;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(urls.open(c.url), c.opened);
        if (c.opened) want.push_back(std::string("1 ") + c.url);
    }
    EXPECT_EQ(urls.opened().size(), std::size(cases)) << "every request is recorded";
    size_t refusals = 0;
    for (const auto& l : log.lines())
        if (l.text.find("only http:// and https:// links are opened") != std::string::npos) ++refusals;
    // Ten cases, two of them accepted, leave eight refusal lines; a further accepted row needs the
    // 2 raised.
    EXPECT_EQ(refusals, std::size(cases) - 2);

    struct sigaction sa = {};
    sigaction(SIGCHLD, nullptr, &sa);
    EXPECT_NE(sa.sa_handler, SIG_IGN) << "SIGCHLD is left as it was";
    // Both children end and are reaped: no zombie is left for the game.
    std::vector<std::string> got;
    // Polls for about two seconds at most. waitpid gives 0 while a child still runs and -1 once
    // none is left, so the loop stops early when both lines are in and no child remains.
    for (int i = 0; i < 100; ++i) {
        got.clear();
        std::ifstream in(args);
        for (std::string line; std::getline(in, line);) got.push_back(line);
        if (got.size() >= want.size() && waitpid(-1, nullptr, WNOHANG) == -1) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The two children may append in either order, so both lists are sorted before they are
    // compared.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << "each link is one argument, nothing before it";
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "no child left to reap";
    setenv("PATH", old_path.c_str(), 1);
    fs::remove_all(dir);
}

}  // namespace
