#include "app/script/runner.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <sstream>
#include <system_error>

#include "app/refused.h"
#include "app/script/file_run.h"
#include "platform/services/stop.h"
#include "scenes/scenes.h"

namespace script {

FileRun::FileRun(std::string file, const Options& opt, Totals& totals)
    : file_(std::move(file)), opt_(opt), totals_(totals) {
    engine_ = std::make_unique<plat::Engine>();
    opt_.install(*engine_);
}

void FileRun::run(const std::string& text) {
    // Syntax first: a malformed file runs nothing.
    std::vector<std::pair<int, std::vector<Token>>> lines;
    {
        std::istringstream in(text);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            line_ = n;
            std::string_view v(line);
            size_t first = v.find_first_not_of(" \t\r");
            if (first == std::string_view::npos || v[first] == '#') continue;
            std::vector<Token> toks = tokenize(v);
            check_syntax(toks);
            lines.emplace_back(n, std::move(toks));
        }
        // A line that could not be held ends the reading unsaid (badbit): the file is not run short.
        if (in.bad()) throw std::bad_alloc();
    }
    for (auto& [n, toks] : lines) {
        line_ = n;
        if (plat::stop_requested()) fail("stopped by signal " + std::to_string(plat::stop_signal()));
        execute(toks);
        const std::string& draw_err = engine_->random().script_error();
        if (!draw_err.empty()) fail(draw_err);
    }
}

void FileRun::execute(const std::vector<Token>& t) {
    const auto [cmd, name_words] = command_of(t);
    (this->*cmd->run)(Words(t, name_words));
}

Options default_options(std::ostream& out, std::ostream& err) {
    Options o;
    o.out = &out;
    o.err = &err;
    o.install = [](plat::Engine& e) { game::install(e, plat::HostOptions{}); };
    o.scene_name = [](const plat::Engine& e, const std::string& word) {
        return word == "menu" ? game::menu_scene(e) : game::game_scene(e);
    };
    return o;
}

void run_text(const std::string& name, const std::string& text, const Options& opt, Totals& totals) {
    std::unique_ptr<FileRun> run;
    int line = 0;
    std::string error;
    try {
        run = std::make_unique<FileRun>(name, opt, totals);
        run->run(text);
        return;
    } catch (const RunError& e) {
        line = run ? run->line() : 0;
        error = e.message;
    } catch (const std::bad_alloc& e) {
        // Memory or a thread refused: the file could not be run. Its engine goes before the
        // message is made, and the next file starts afresh.
        line = run ? run->line() : 0;
        run.reset();
        error = cli::plainly(e);
    } catch (const std::system_error& e) {
        line = run ? run->line() : 0;
        run.reset();
        error = cli::plainly(e);
    }
    ++totals.errors;
    *opt.err << name << ":" << line << ": error: " << error << "\n";
}

void run_file(const std::string& path, const Options& opt, Totals& totals) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ++totals.errors;
        *opt.err << path << ": error: cannot read the file\n";
        return;
    }
    // Read whole or not at all: a stream's insertion of a buffer would stop short, unsaid, when
    // memory runs out.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    run_text(path, text, opt, totals);
}

int run_files(const std::vector<std::string>& paths, const Options& opt) {
    Totals totals;
    for (const std::string& p : paths) {
        if (plat::stop_requested()) break;
        run_file(p, opt, totals);
    }
    *opt.out << totals.passed << " passed, " << totals.failed << " failed\n";
    if (plat::stop_requested()) return plat::stopped_status(plat::stop_signal());
    if (totals.errors) return 2;
    return totals.failed ? 1 : 0;
}

}  // namespace script
