#include "platform/engine/host.h"

#include <cstdlib>
#include <system_error>

namespace plat {

std::filesystem::path default_data_dir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "darkchess";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local/share/darkchess";
    return std::filesystem::path("darkchess-data");
}

void setup_engine(Engine& e, const HostOptions& opt) {
    e.log().set_echo(opt.echo_errors);
    if (opt.seed) e.random().seed(*opt.seed);
    if (!opt.data_dir) return;
    const std::filesystem::path& dir = *opt.data_dir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        e.log().error("cannot create the data directory " + dir.string() + ": " + ec.message() +
                      "; nothing will be kept after this run");
        return;
    }
    if (opt.log_file && !e.log().open_file(dir / "darkchess.log"))
        e.log().warn("cannot write the log file " + (dir / "darkchess.log").string());
    e.settings().load(dir / "settings.ini", e.log());
    if (e.store().open(dir / "darkchess.db", e.log()))
        e.game_services().set_database(e.store().db(), &e.log());
}

}  // namespace plat
