#include "platform/engine/host.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/services/stop.h"

namespace plat {

namespace {

// The home the password database names for this user, or "".
std::string password_home() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == ERANGE && buf.size() < (1u << 20))
        buf.resize(buf.size() * 2);
    return found && found->pw_dir ? found->pw_dir : "";
}

}  // namespace

std::filesystem::path default_data_dir(std::string* none) {
    // A relative XDG_DATA_HOME is not one: the XDG rule is to ignore it. A relative HOME is
    // ignored alike: it would put the data wherever the game was started.
    const auto absolute = [](const char* p) { return p && std::filesystem::path(p).is_absolute(); };
    if (const char* x = std::getenv("XDG_DATA_HOME"); absolute(x))
        return std::filesystem::path(x) / "darkchess";
    std::string home = absolute(std::getenv("HOME")) ? std::getenv("HOME") : password_home();
    if (absolute(home.c_str())) return std::filesystem::path(home) / ".local/share/darkchess";
    if (none)
        *none =
            "no home directory: HOME is not set to an absolute path and the password database names none "
            "for user " +
            std::to_string(::getuid());
    return {};
}

bool setup_engine(Engine& e, const HostOptions& opt) {
    e.log().set_echo(opt.echo_errors);
    if (opt.seed) e.random().seed(*opt.seed);
    if (!opt.data_dir) return true;
    const std::filesystem::path& dir = *opt.data_dir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        e.log().error("cannot create the data directory " + dir.string() + ": " + ec.message() +
                      "; playing on in memory, nothing of this run is kept");
        return true;
    }
    const std::filesystem::path lock = dir / "darkchess.lock";
    std::string why;
    switch (e.run_lock().acquire(lock, &why)) {
        case RunLock::Result::HeldElsewhere:
            e.log().error("another darkchess is running on the data directory " + dir.string() +
                          " (it holds " + lock.string() +
                          "); close that one first, or give this one another --data-dir");
            return false;
        case RunLock::Result::Unavailable:
            e.log().warn("cannot lock " + lock.string() + ": " + why +
                         "; a second game on this data directory would not be turned away");
            break;
        case RunLock::Result::Taken:
            break;
    }
    if (opt.log_file) {
        const std::filesystem::path file = dir / "darkchess.log";
        std::string log_why;
        if (!e.log().open_file(file, Log::kMaxFileBytes, &log_why))
            e.log().warn("cannot write the log file " + file.string() + ": " + log_why);
    }
    e.settings().load(dir / "settings.ini", e.log());
    if (e.store().open(dir / "darkchess.db", e.log()))
        e.game_services().set_database(e.store().db(), &e.log());
    return true;
}

bool retry_store(Engine& e) {
    if (!e.store().locked()) return true;
    if (!e.store().retry_open()) return !e.store().locked();
    e.game_services().set_database(e.store().db(), &e.log());
    return true;
}

void play_without_store(Engine& e) {
    e.store().forgo();
    // No database to write to: the bests wait in memory, to be named at exit.
    e.game_services().set_database(nullptr, &e.log());
}

bool wait_for_store(Engine& e, std::chrono::seconds limit) {
    if (!e.store().locked()) return true;
    e.log().warn("waiting at most " + std::to_string(limit.count()) + " s for " + e.store().path().string() +
                 " to be free");
    const auto until = std::chrono::steady_clock::now() + limit;
    auto next = std::chrono::steady_clock::now() + PrefStore::kRetry;
    while (!stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto now = std::chrono::steady_clock::now();
        if (now < next) continue;
        if (retry_store(e)) return true;
        if (now >= until) break;
        next = now + PrefStore::kRetry;
    }
    return false;
}

}  // namespace plat
