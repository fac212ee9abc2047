// darkchess-script: runs scenario files against the game, headless.
#include <CLI/CLI.hpp>

#include <iostream>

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
        app.add_option("FILE", files, "scenario files (.scn)")->required()->check(CLI::ExistingFile);
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& e) {
            int rc = app.exit(e);
            return rc == 0 ? 0 : 2;
        }
        plat::install_stop_handlers();
        return script::run_files(files, script::default_options(std::cout, std::cerr));
    });
}
