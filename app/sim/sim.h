#pragma once
// Autoplay: whole games headless, the human side tapping at random among the interactable square
// buttons, the computer playing as built, and the game core's guarantees checked after every step.

#include <cstdint>
#include <exception>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace sim {

struct Options {
    int games = 100;
    uint64_t seed = 1;
    int level = 0;  // 1..4; 0 cycles the levels over the games
    int jobs = 1;
    int only = -1;  // run just this game (for replaying a violation)
    int max_plies = 3000;
    double stall_seconds = 120;  // virtual time without an action before a game counts as stalled
    bool verbose = false;        // print the game's log
    bool log_digest = false;     // hash every log line of every game (GameResult::log_digest)
};

struct Violation {
    int game;
    int ply;
    std::string what;
};

struct GameResult {
    int game = 0;
    int level = 0;
    int winner = 0;
    int plies = 0;
    double virtual_seconds = 0;
    std::vector<Violation> violations;
    // Hash of the board after every action, the store as the game left it, the number of log lines
    // and the result: the same seed gives the same games, and a change of play changes it.
    uint64_t signature = 0;
    uint64_t log_digest = 0;  // with Options::log_digest: hash of every log line, in order
    std::string log;          // with Options::verbose
};

// A run folded game by game, in game order.
struct Totals {
    int games = 0;
    std::map<int, int> by_winner;
    int violations = 0;
    int min_plies = 0, max_plies = 0;
    double plies = 0;
    // The run's signature and log digest: the games' own, folded in game order.
    uint64_t signature = 0;
    uint64_t log_digest = 0;
    double wall_seconds = 0;
    int stopped_by = 0;  // the signal that ended the run early, or 0
    // Memory or a thread refused to a game: the run ended before it (failed_game), or null.
    std::exception_ptr failure;
    int failed_game = -1;
    int jobs_not_started = 0;  // jobs whose thread could not start; the others played the run

    void add(const GameResult& g);
};

// The seed of one game: the same for a (seed, game) pair whatever the number of jobs.
uint64_t game_seed(uint64_t seed, int game);

GameResult play_game(const Options& opt, int game);
// Plays the run's games on opt.jobs threads. Each result is handed to `each` (when given) once
// every earlier game has been, then folded into the totals and dropped: memory stays flat however
// many games. SIGINT or SIGTERM (plat::install_stop_handlers) ends the run after the games begun.
// A job whose thread cannot start is told to `not_started` (job 2 and up) at once, and the run goes
// on with the jobs that started: the same games and signature, as for any number of jobs. A game
// refused memory or a thread ends the run after the games before it (Totals::failure).
Totals run(const Options& opt, const std::function<void(const GameResult&)>& each = {},
           const std::function<void(int job, int jobs, const std::exception& why)>& not_started = {});
// One game's lines: its violations (the first ten) and, with Options::verbose, its log.
void print_game(const Options& opt, const GameResult& g, std::ostream& os);
// The summary; returns the exit status (1 when any game broke an invariant).
int print_summary(const Options& opt, const Totals& t, std::ostream& os);

}  // namespace sim
