#pragma once
// The run of one scenario file on a fresh engine: its syntax checked first (parse.cpp), then each
// line's command run (commands.cpp) or check made (checks.cpp) in turn.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/script/parse.h"
#include "app/script/runner.h"
#include "core/keys.h"

namespace script {

class FileRun {
public:
    FileRun(std::string file, const Options& opt, Totals& totals);

    void run(const std::string& text);

    int line() const { return line_; }

private:
    // ---- the vocabulary: each command once, with the words it takes and what it does ----
    struct Command {
        std::string_view name;  // one word, or a word and its sub-word ("expect key")
        std::vector<Arg> args;
        void (FileRun::*run)(const Words&);
    };
    static const std::vector<Command>& vocabulary();

    // ---- the syntax ----
    static std::pair<const Command*, size_t> command_of(const std::vector<Token>& t);
    void check_syntax(const std::vector<Token>& t);
    void spend(double seconds);
    void execute(const std::vector<Token>& t);

    // ---- the names a line gives ----
    plat::UiObject* object(const Token& t);
    std::pair<const plat::Registry::Field*, plat::Behaviour*> field(const std::string& name);
    plat::FieldValue field_value(const plat::Registry::Field& f, const Token& t);
    static plat::Key board_key(bool faces, int n) { return faces ? key::Chess_close(n) : key::chessID(n); }
    std::string stored(const std::string& key) const;

    // ---- what each command does; its words were checked before the file ran ----
    void run_seed(const Words& w);
    void run_draws(const Words& w);
    void run_scene(const Words& w);
    void run_store(const Words& w);
    void run_field(const Words& w);
    void write_board(const Words& w, bool faces);
    void run_board(const Words& w);
    void run_faces(const Words& w);
    void run_call(const Words& w);
    void run_click(const Words& w);
    void run_wait(const Words& w);
    void run_frames(const Words& w);
    void run_ads_ready(const Words& w);
    void run_ads_result(const Words& w);
    void run_signin(const Words& w);
    void print_key(const Words& w);
    void print_board(const Words&);
    void print_log(const Words&);

    // ---- the checks ----
    void check(bool ok, const std::string& expected, const std::string& got);
    void expect_key(const Words& w);
    void expect_field(const Words& w);
    void expect_active(const Words& w);
    void expect_interactable(const Words& w);
    void expect_text(const Words& w);
    void expect_sprite(const Words& w);
    void expect_trigger(const Words& w);
    void expect_log_line(const Words& w, bool exact);
    void expect_log(const Words& w);
    void expect_log_contains(const Words& w);
    void expect_no_log(const Words& w);
    void expect_clip(const Words& w, plat::AudioEvent::Kind kind, size_t& cur, const char* what);
    void expect_sound(const Words& w);
    void expect_stopped(const Words& w);
    void expect_opened(const Words& w);
    void expect_scene(const Words& w);
    void expect_whole_board(const Words& w, bool faces);
    void expect_board(const Words& w);
    void expect_faces(const Words& w);
    void expect_reported(const Words& w);
    void expect_banner(const Words& w);

    std::string file_;
    const Options& opt_;
    Totals& totals_;
    std::unique_ptr<plat::Engine> engine_;
    int line_ = 0;
    double planned_ = 0;  // game time of the file's waits and frames, summed as its syntax is checked
    size_t log_cur_ = 0, sound_cur_ = 0, stop_cur_ = 0, url_cur_ = 0, report_cur_ = 0, trigger_cur_ = 0;
};

}  // namespace script
