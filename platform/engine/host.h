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

// Loads <data_dir>/settings.ini over the defaults already set, opens <data_dir>/darkchess.db as the
// store and the leaderboards' database. Every failure is logged and the run goes on in memory.
void setup_engine(Engine& e, const HostOptions& opt);

}  // namespace plat
