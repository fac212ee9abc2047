// darkchess-sim: plays whole games headless and checks the game core's guarantees after every step.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/sim/sim.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays whole darkchess games headless: random taps for the human, the computer as built."};
    sim::Options opt;
    app.add_option("--games", opt.games, "number of games")->check(CLI::PositiveNumber);
    app.add_option("--seed", opt.seed, "seed of the run (same seed, same games)");
    app.add_option("--level", opt.level, "rank level 1..4 (default: the games cycle through 1-4)")
        ->check(CLI::Range(1, 4));
    app.add_option("--jobs", opt.jobs, "games played in parallel")->check(CLI::Range(1, 256));
    app.add_option("--only", opt.only, "play only this game of the run (to replay a violation)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--max-plies", opt.max_plies, "a game with more actions counts as a violation")
        ->check(CLI::PositiveNumber);
    app.add_flag("--verbose", opt.verbose, "print each game's log");
    app.add_flag("--log-digest", opt.log_digest, "print a hash of every game's log lines, in order");
    CLI11_PARSE(app, argc, argv);
    std::string out;
    const int rc = sim::report(opt, sim::run(opt), out);
    std::cout << out;
    return rc;
}
