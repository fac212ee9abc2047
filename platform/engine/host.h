#pragma once
// Setting an engine up for a run: data directory, settings file, persisted store, log file.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/engine/engine.h"

namespace plat {

// $XDG_DATA_HOME/darkchess, else ~/.local/share/darkchess, else ./darkchess-data.
std::filesystem::path default_data_dir();

struct HostOptions {
    // Where the store, the settings file and the log file live; none keeps everything in memory.
    std::optional<std::filesystem::path> data_dir;
    bool log_file = false;     // also write the log to <data_dir>/darkchess.log
    bool echo_errors = false;  // errors and warnings also to stderr
    std::optional<uint64_t> seed;
};

// Takes the data directory's lock (<data_dir>/darkchess.lock, held for the engine's life), opens the
// log file, loads <data_dir>/settings.ini over the defaults already set, opens <data_dir>/darkchess.db
// as the store and the leaderboards' database. Every failure is logged, naming the path and the
// reason, and the run goes on in memory. False, with nothing opened, when another run holds the
// data directory.
bool setup_engine(Engine& e, const HostOptions& opt);

}  // namespace plat
