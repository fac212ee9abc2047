#include "platform/engine/host.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace plat {

std::filesystem::path default_data_dir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "darkchess";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local/share/darkchess";
    return std::filesystem::path("darkchess-data");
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
        errno = 0;
        if (!e.log().open_file(file))
            e.log().warn("cannot write the log file " + file.string() + ": " +
                         (errno ? std::strerror(errno) : "cannot be opened"));
    }
    e.settings().load(dir / "settings.ini", e.log());
    if (e.store().open(dir / "darkchess.db", e.log()))
        e.game_services().set_database(e.store().db(), &e.log());
    return true;
}

}  // namespace plat
