#pragma once
// Setting an engine up for a run: data directory, settings file, persisted store, log file.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/engine.h"

namespace plat {

// $XDG_DATA_HOME/darkchess (an absolute XDG_DATA_HOME), else ~/.local/share/darkchess, the home
// being an absolute HOME or else the password database's for this user. Empty when there is no
// home at all: `none` then says so, and the caller keeps the run in memory.
std::filesystem::path default_data_dir(std::string* none = nullptr);

struct HostOptions {
    // Where the store, the settings file and the log file live; none keeps everything in memory.
    std::optional<std::filesystem::path> data_dir;
    // The player named the data directory (--data-dir): its mode is the player's. The game's own
    // default directory is made readable by its user only when an older version left it open.
    bool dir_chosen = false;
    // Why a run that means to keep the player's progress has no data directory (default_data_dir's
    // `none`): said, and the run plays in memory.
    std::string no_home;
    bool log_file = false;     // also write the log to <data_dir>/darkchess.log
    bool echo_errors = false;  // errors and warnings also to stderr
    std::optional<uint64_t> seed;
};

// Makes the data directory (each directory on the way readable by its user only), takes the
// group's and others' permissions off the game's own files there that an older version left
// readable, says it when another user owns the directory or others can write in it, takes the data
// directory's lock (<data_dir>/darkchess.lock, held for the engine's life), opens the log file,
// loads <data_dir>/settings.ini over the defaults already set, opens <data_dir>/darkchess.db as the
// store and the leaderboards' database. What another user made at one of these names is never
// taken for the game's own (files::odd_kind). Every failure is logged, naming the path and the reason, and
// the run goes on in memory. False, with nothing opened, when another process holds the data directory's
// lock. The engine keeps what came of it (Engine::data_dir(), Engine::keeping()).
bool setup_engine(Engine& e, const HostOptions& opt);

// Whether the run keeps the player's progress now: what setup_engine found, and for a run that keeps
// it in the store, whether the store still does (a store that could not be opened or read, one that
// refuses this run's writes, a read-only or full disk, or one that the run lost on the way, keeps
// nothing: NoStore). A store still waited for counts as kept.
Keeping keeping_now(const Engine& e);

// A store that another program held locked at the start (PrefStore::locked()) is waited for before
// anything plays: the run reads it once it is free, or plays on without it.
//
// Tries it again without waiting; once it is open, the leaderboards keep their bests in it too.
// True when the wait is over (the store read, or failing otherwise, said so).
bool retry_store(Engine& e);
// Plays on without it: nothing of the run is written to it, and what was not kept (the changed
// keys, the leaderboards' bests) is named at exit.
void play_without_store(Engine& e);
// Tries it again every PrefStore::kRetry for at most `limit`, saying so once in the log; ends early
// when the process is asked to stop (stop.h). True when the wait is over.
bool wait_for_store(Engine& e, std::chrono::seconds limit);

}  // namespace plat
