#pragma once
// The scenario runner behind darkchess-script: runs scenario files on a fresh headless engine
// each and checks what the game did.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace script {

struct Totals {
    int passed = 0;
    int failed = 0;
    int errors = 0;  // files that could not be run
};

struct Options {
    std::ostream* out;  // FAIL lines, print output, the closing line
    std::ostream* err;  // errors that stop a file
    // Sets an engine up for a file (settings, registry, scenes); the game's by default.
    std::function<void(plat::Engine&)> install;
    // Scene names of the `scene menu|game` words.
    std::function<std::string(const plat::Engine&, const std::string& word)> scene_name;
};

Options default_options(std::ostream& out, std::ostream& err);

// Runs one file; adds its checks to `totals`.
void run_file(const std::string& path, const Options& opt, Totals& totals);
// Runs one scenario given as text (`name` stands for the file in messages).
void run_text(const std::string& name, const std::string& text, const Options& opt, Totals& totals);

// Runs the files, prints "N passed, N failed" and returns the exit status: 0 all passed, 1 a check
// failed, 2 a file could not be run.
int run_files(const std::vector<std::string>& paths, const Options& opt);

}  // namespace script
