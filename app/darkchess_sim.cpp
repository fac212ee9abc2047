// darkchess-sim: plays whole games headless and checks the game core's guarantees after every step.
#include <CLI/CLI.hpp>

#include <climits>
#include <iostream>
#include <optional>
#include <string>

#include "app/cli_checks.h"
#include "app/sim/sim.h"
#include "core/strength.h"
#include "platform/services/stop.h"

namespace {

// The exit status comes from the first case that applies: a parse result, a stop signal, a failure
// (1), then what print_summary returns.
int run(int argc, char** argv) {
    CLI::App app{"Plays whole darkchess games headless: random taps for the human, the computer as built."};
    sim::Options opt;
    app.add_option("--games", opt.games, "number of games (default 100)")->check(cli::whole(1, INT_MAX));
    app.add_option("--seed", opt.seed, "seed of the run (same seed, same games)")
        ->check(cli::whole<uint64_t>(0, UINT64_MAX));
    app.add_option("--level", opt.level, "rank level 1..4 (default: the games cycle through 1-4)")
        ->check(cli::whole(1, dc::kRankLevels));
    app.add_option("--jobs", opt.jobs, "games played in parallel")->check(cli::whole(1, 256));
    // Keeps the option itself, since count() tells a given --only from the value opt.only starts
    // with.
    auto* only = app.add_option("--only", opt.only, "play only this game of the run (to replay a violation)")
                     ->check(cli::whole(0, INT_MAX));
    app.add_option("--max-plies", opt.max_plies, "a game with more actions counts as a violation")
        ->check(cli::whole(1, INT_MAX));
    app.add_flag("--verbose", opt.verbose, "print each game's log");
    app.add_flag("--log-digest", opt.log_digest, "print a hash of every game's log lines, in order");
    // Compares two options, so it waits until both are parsed, in whichever order they were typed.
    // Games are numbered from 0: with --games 10, --only 9 passes and --only 10 is refused.
    app.callback([&] {
        if (only->count() && opt.only >= opt.games)
            throw CLI::ValidationError("--only", "must name a game of the run, 0 to " +
                                                     std::to_string(opt.games - 1) + " with --games " +
                                                     std::to_string(opt.games) + ", got " +
                                                     std::to_string(opt.only));
    });
    if (const std::optional<int> status = cli::parse(app, argc, argv)) return *status;
    plat::install_stop_handlers();
    // The second callback hears of a job that could not start. Jobs count from 1, so a refused job
    // 5 leaves 4 jobs and a refused job 2 leaves "1 job".
    const sim::Totals t = sim::run(
        opt, [&](const sim::GameResult& g) { sim::print_game(opt, g, std::cout); },
        [](int job, int jobs, const std::exception& why) {
            std::cerr << "darkchess-sim: cannot start job " << job << " of " << jobs << ": "
                      << cli::plainly(why) << "; the run goes on with " << job - 1
                      << (job == 2 ? " job" : " jobs") << "\n";
        });
    // Printed for a stopped or failed run too, and flushed so that the summary is out before the
    // messages on stderr.
    const int rc = sim::print_summary(opt, t, std::cout);
    std::cout.flush();
    // Tested before the failure: a run with both set reports the signal and returns its status.
    if (t.stopped_by) {
        std::cerr << "darkchess-sim: stopped by signal " << t.stopped_by << " after " << t.games
                  << " games\n";
        return plat::stopped_status(t.stopped_by);
    }
    if (t.failure) {
        std::cerr << "darkchess-sim: ";
        // A negative failed_game means the failure belongs to no single game, so none is named.
        if (t.failed_game >= 0) std::cerr << "game " << t.failed_game << " could not be played: ";
        std::cerr << cli::plainly(t.failure) << "; the summary counts the " << t.games
                  << (t.games == 1 ? " game" : " games") << " played"
                  << (opt.jobs > 1 ? " (fewer --jobs need less memory)" : "") << "\n";
        return 1;
    }
    return rc;
}

}  // namespace

// Built before the game's tables (cli::Guard).
[[gnu::init_priority(101)]] const cli::Guard guard{"darkchess-sim", 1};

int main(int argc, char** argv) {
    return guard.run([&] { return run(argc, argv); });
}
