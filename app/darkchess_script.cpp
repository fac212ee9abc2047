// darkchess-script: runs scenario files against the game, headless.
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli_checks.h"
#include "app/script/runner.h"
#include "platform/services/stop.h"

// Refused memory or a thread, the run could not be made: the status of a file that cannot run. Built
// before the game's tables (cli::Guard).
[[gnu::init_priority(101)]] const cli::Guard guard{"darkchess-script", 2};

int main(int argc, char** argv) {
    return guard.run([&] {
        CLI::App app{"Runs darkchess scenario files headless and checks what the game did."};
        std::vector<std::string> files;
        app.add_option("FILE", files, "scenario files (.scn), one at least")->check(CLI::ExistingFile);
        // Asked for after the arguments not expected, which say more of a mistyped command line.
        app.callback([&] {
            if (files.empty()) throw CLI::RequiredError("FILE");
        });
        if (const std::optional<int> status = cli::parse(app, argc, argv)) return *status;
        plat::install_stop_handlers();
        return script::run_files(files, script::default_options(std::cout, std::cerr));
    });
}
