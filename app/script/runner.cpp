#include "app/script/runner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "core/keys.h"
#include "frontend/Leaderboards.h"
#include "platform/engine/registry.h"
#include "platform/engine/stop.h"
#include "scenes/scenes.h"

namespace script {

namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

// A file that cannot be run: syntax error, unknown name, bad value.
struct RunError {
    std::string message;
};

[[noreturn]] void fail(std::string message) {
    throw RunError{std::move(message)};
}

std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\'))
                        fail("bad escape in a text (only \\\" and \\\\ are allowed)");
                    t.text += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += d;
                }
            }
            if (!closed) fail("unterminated text");
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                fail("a text must be followed by a blank");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') fail("a quote inside a word");
                t.text += line[i++];
            }
        }
        out.push_back(std::move(t));
    }
    return out;
}

std::string quote(std::string_view s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string show(const plat::FieldValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        std::ostringstream os;
        os << *d;
        return os.str();
    }
    return quote(std::get<std::string>(v));
}

class FileRun {
public:
    FileRun(std::string file, const Options& opt, Totals& totals)
        : file_(std::move(file)), opt_(opt), totals_(totals) {
        engine_ = std::make_unique<plat::Engine>();
        opt_.install(*engine_);
    }

    void run(const std::string& text) {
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
        }
        for (auto& [n, toks] : lines) {
            line_ = n;
            if (plat::stop_requested()) fail("stopped by signal " + std::to_string(plat::stop_signal()));
            execute(toks);
            const std::string& draw_err = engine_->random().script_error();
            if (!draw_err.empty()) fail(draw_err);
        }
    }

    int line() const { return line_; }

private:
    // ---- words ----
    static int to_int(const Token& t) {
        int v = 0;
        const char* b = t.text.data();
        const char* e = b + t.text.size();
        auto [p, ec] = std::from_chars(b, e, v);
        if (t.quoted || ec != std::errc() || p != e || t.text.empty())
            fail("expected a decimal integer, got " + (t.quoted ? quote(t.text) : t.text));
        return v;
    }
    static double to_seconds(const Token& t) {
        char* end = nullptr;
        double v = std::strtod(t.text.c_str(), &end);
        if (t.quoted || t.text.empty() || *end != '\0' || !std::isfinite(v) || v < 0)
            fail("expected seconds, got " + t.text);
        return v;
    }
    static bool to_bool(const Token& t) {
        if (!t.quoted && t.text == "true") return true;
        if (!t.quoted && t.text == "false") return false;
        fail("expected true or false, got " + t.text);
    }
    static const std::string& to_text(const Token& t) {
        if (!t.quoted) fail("expected a text in double quotes, got " + t.text);
        return t.text;
    }
    static const std::string& to_word(const Token& t) {
        if (t.quoted) fail("expected a name, got the text " + quote(t.text));
        return t.text;
    }

    // A file's waits and frames add up to at most this much game time: a slip of the finger
    // (`wait 1e12`) is refused instead of running for days.
    static constexpr double kMaxGameSeconds = 24 * 60 * 60;
    void spend(double seconds) {
        planned_ += seconds;
        if (planned_ > kMaxGameSeconds) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%g", planned_);
            fail("a scenario runs at most 86400 s (one day) of game time; this line takes it to " +
                 std::string(buf) + " s");
        }
    }

    // ---- the vocabulary: each command once, with the words it takes and what it does ----

    // The words after a command's name, each checked as the file's syntax is.
    enum class Arg : uint8_t {
        Int,          // a decimal integer
        Frames,       // a decimal integer, 0 or more, counted against the file's game time
        Seconds,      // seconds, 0 or more, counted against the file's game time
        Bool,         // true / false
        Text,         // "a text"
        Name,         // a key, field, operation or object name
        Value,        // a decimal integer or "a text"
        Stored,       // as Value, an integer within the range of the key named before it
        FieldValue,   // as the field's type says, checked when the line runs
        Scene,        // menu / game
        AdResult,     // failed / skipped / finished
        SignIn,       // ok / fail
        Leaderboard,  // 1..5
        Board,        // 32 decimal integers, squares 0..31
        Ints,         // one or more decimal integers, to the end of the line
    };

    // A line's words after the command's name.
    class Words {
    public:
        Words(const std::vector<Token>& t, size_t first) : t_(t), first_(first) {}
        const Token& operator[](size_t i) const { return t_[first_ + i]; }
        size_t size() const { return t_.size() - first_; }

    private:
        const std::vector<Token>& t_;
        size_t first_;
    };

    struct Command {
        std::string_view name;  // one word, or a word and its sub-word ("expect key")
        std::vector<Arg> args;
        void (FileRun::*run)(const Words&);
    };

    static const std::vector<Command>& vocabulary() {
        using A = Arg;
        static const std::vector<Command> v = {
            {"seed", {A::Int}, &FileRun::run_seed},
            {"draws", {A::Ints}, &FileRun::run_draws},
            {"scene", {A::Scene}, &FileRun::run_scene},
            {"store", {A::Name, A::Stored}, &FileRun::run_store},
            {"field", {A::Name, A::FieldValue}, &FileRun::run_field},
            {"board", {A::Board}, &FileRun::run_board},
            {"faces", {A::Board}, &FileRun::run_faces},
            {"call", {A::Name}, &FileRun::run_call},
            {"click", {A::Name}, &FileRun::run_click},
            {"wait", {A::Seconds}, &FileRun::run_wait},
            {"frames", {A::Frames}, &FileRun::run_frames},
            {"ads ready", {A::Text, A::Bool}, &FileRun::run_ads_ready},
            {"ads result", {A::Text, A::AdResult}, &FileRun::run_ads_result},
            {"signin", {A::SignIn}, &FileRun::run_signin},
            {"print key", {A::Name}, &FileRun::print_key},
            {"print board", {}, &FileRun::print_board},
            {"print log", {}, &FileRun::print_log},
            {"expect key", {A::Name, A::Value}, &FileRun::expect_key},
            {"expect field", {A::Name, A::FieldValue}, &FileRun::expect_field},
            {"expect active", {A::Name, A::Bool}, &FileRun::expect_active},
            {"expect interactable", {A::Name, A::Bool}, &FileRun::expect_interactable},
            {"expect text", {A::Name, A::Text}, &FileRun::expect_text},
            {"expect sprite", {A::Name, A::Text}, &FileRun::expect_sprite},
            {"expect trigger", {A::Name, A::Text}, &FileRun::expect_trigger},
            {"expect log", {A::Text}, &FileRun::expect_log},
            {"expect log-contains", {A::Text}, &FileRun::expect_log_contains},
            {"expect no-log", {A::Text}, &FileRun::expect_no_log},
            {"expect sound", {A::Text}, &FileRun::expect_sound},
            {"expect stopped", {A::Text}, &FileRun::expect_stopped},
            {"expect opened", {A::Text}, &FileRun::expect_opened},
            {"expect scene", {A::Scene}, &FileRun::expect_scene},
            {"expect board", {A::Board}, &FileRun::expect_board},
            {"expect faces", {A::Board}, &FileRun::expect_faces},
            {"expect reported", {A::Leaderboard, A::Int}, &FileRun::expect_reported},
            {"expect banner", {A::Bool}, &FileRun::expect_banner},
        };
        return v;
    }

    // The command of a line, its sub-word included; a file that names none cannot run.
    static std::pair<const Command*, size_t> command_of(const std::vector<Token>& t) {
        const std::string& c = to_word(t[0]);
        std::vector<std::string_view> subs;  // the family's sub-words, for the message
        for (const Command& cmd : vocabulary()) {
            if (cmd.name == c) return {&cmd, 1};
            const std::string_view n = cmd.name;
            if (n.size() > c.size() && n.substr(0, c.size()) == c && n[c.size()] == ' ') {
                subs.push_back(n.substr(c.size() + 1));
                if (t.size() > 1 && !t[1].quoted && t[1].text == subs.back()) return {&cmd, 2};
            }
        }
        if (subs.empty()) fail("unknown command \"" + c + "\"");
        std::string one_of;
        for (size_t i = 0; i < subs.size(); ++i)
            one_of += (i == 0 ? "" : i + 1 == subs.size() ? " or " : ", ") + std::string(subs[i]);
        if (t.size() < 2) fail("\"" + c + "\" needs " + one_of);
        if (c == "expect") fail("unknown check \"expect " + to_word(t[1]) + "\"");
        fail("\"" + c + "\" takes " + one_of + ", got " + to_word(t[1]));
    }

    // Checks the shape of a line (command, number of words, literal forms) without running it.
    void check_syntax(const std::vector<Token>& t) {
        const auto [cmd, name_words] = command_of(t);
        const Words w(t, name_words);
        size_t want = 0;
        for (const Arg a : cmd->args) want += a == Arg::Board ? 32 : 1;
        const bool rest = !cmd->args.empty() && cmd->args.back() == Arg::Ints;
        if (rest ? w.size() < want : w.size() != want)
            fail("\"" + std::string(cmd->name) + "\" takes " + (rest ? "at least " : "") +
                 std::to_string(want) + (want == 1 ? " word" : " words") + ", got " +
                 std::to_string(w.size()));
        size_t i = 0;
        for (const Arg a : cmd->args) {
            switch (a) {
                case Arg::Int:
                    to_int(w[i]);
                    break;
                case Arg::Frames: {
                    const int n = to_int(w[i]);
                    if (n < 0) fail("frames must not be negative");
                    spend(n * plat::Engine::kFrame);
                    break;
                }
                case Arg::Seconds:
                    spend(to_seconds(w[i]));
                    break;
                case Arg::Bool:
                    to_bool(w[i]);
                    break;
                case Arg::Text:
                    to_text(w[i]);
                    break;
                case Arg::Name:
                    to_word(w[i]);
                    break;
                case Arg::Value:
                    if (!w[i].quoted) to_int(w[i]);
                    break;
                case Arg::Stored:
                    if (!w[i].quoted) in_range(w[i - 1].text, to_int(w[i]));
                    break;
                case Arg::FieldValue:
                    break;
                case Arg::Scene:
                    scene_word(w[i]);
                    break;
                case Arg::AdResult:
                    ad_result(w[i]);
                    break;
                case Arg::SignIn:
                    sign_in_word(w[i]);
                    break;
                case Arg::Leaderboard:
                    if (const int n = to_int(w[i]); n < 1 || n > static_cast<int>(kLeaderboards.size()))
                        fail("leaderboards are numbered 1.." + std::to_string(kLeaderboards.size()) +
                             ", got " + std::to_string(n));
                    break;
                case Arg::Board:
                    for (size_t n = 0; n < 32; ++n) to_int(w[i + n]);
                    i += 31;
                    break;
                case Arg::Ints:
                    for (; i < w.size(); ++i) to_int(w[i]);
                    break;
            }
            ++i;
        }
    }

    void execute(const std::vector<Token>& t) {
        const auto [cmd, name_words] = command_of(t);
        (this->*cmd->run)(Words(t, name_words));
    }

    // A key holds the integers of its range as a loaded store holds it: a script's value outside
    // it is refused, so no scenario sets up what no store can hold.
    static void in_range(const std::string& key, int v) {
        const plat::KeyRange r = plat::Key::find(key).range();
        if (v < r.lo || v > r.hi)
            fail(key + " holds " + std::to_string(r.lo) + " to " + std::to_string(r.hi) + ", got " +
                 std::to_string(v));
    }

    static const std::string& scene_word(const Token& t) {
        const std::string& w = to_word(t);
        if (w != "menu" && w != "game") fail("scene must be menu or game, got " + w);
        return w;
    }
    static plat::ShowResult ad_result(const Token& t) {
        const std::string& w = to_word(t);
        if (w == "failed") return plat::ShowResult::Failed;
        if (w == "skipped") return plat::ShowResult::Skipped;
        if (w == "finished") return plat::ShowResult::Finished;
        fail("an ad result is failed, skipped or finished, got " + w);
    }
    static bool sign_in_word(const Token& t) {
        const std::string& w = to_word(t);
        if (w == "ok") return true;
        if (w == "fail") return false;
        fail("signin takes ok or fail, got " + w);
    }

    // ---- running ----

    void check(bool ok, const std::string& expected, const std::string& got) {
        if (ok) {
            ++totals_.passed;
            return;
        }
        ++totals_.failed;
        *opt_.out << "FAIL " << file_ << ":" << line_ << ": expected " << expected << ", got " << got << "\n";
    }

    plat::UiObject* object(const Token& t) {
        plat::UiObject* o = engine_->find_quiet(t.text).get();
        if (!o) fail("unknown object \"" + t.text + "\" in scene \"" + engine_->scene_name() + "\"");
        return o;
    }

    std::pair<const plat::Registry::Field*, plat::Behaviour*> field(const std::string& name) {
        const plat::Registry* reg = engine_->registry();
        const plat::Registry::Field* f = reg ? reg->find_field(name) : nullptr;
        if (!f) fail("unknown field \"" + name + "\"");
        plat::Behaviour* b = engine_->find_behaviour(f->cls);
        if (!b) fail("no live " + f->cls + " for the field \"" + name + "\"");
        return {f, b};
    }

    plat::FieldValue field_value(const plat::Registry::Field& f, const Token& t) {
        switch (f.type) {
            case plat::Registry::FieldType::Bool:
                return to_bool(t);
            case plat::Registry::FieldType::Int:
                return to_int(t);
            case plat::Registry::FieldType::Float:
                return to_seconds_or_number(t);
            case plat::Registry::FieldType::Text:
                return to_text(t);
        }
        return 0;
    }
    static double to_seconds_or_number(const Token& t) {
        char* end = nullptr;
        double v = std::strtod(t.text.c_str(), &end);
        if (t.quoted || t.text.empty() || *end != '\0') fail("expected a number, got " + t.text);
        return v;
    }

    static plat::Key board_key(bool faces, int n) { return faces ? key::Chess_close(n) : key::chessID(n); }

    std::string stored(const std::string& key) const {
        plat::Key k = plat::Key::find(key);
        if (engine_->store().is_text(k)) return quote(engine_->store().get_string(k));
        return std::to_string(engine_->store().get_int(k));
    }

    // Searches a stream forward from its cursor; on a match the cursor moves past it.
    template <class Seq, class Pred>
    bool seek(const Seq& seq, size_t& cursor, Pred pred) {
        for (size_t i = cursor; i < seq.size(); ++i)
            if (pred(seq[i])) {
                cursor = i + 1;
                return true;
            }
        return false;
    }

    template <class Seq, class Show>
    std::string after_cursor(const Seq& seq, size_t cursor, Show show_one) const {
        if (cursor >= seq.size()) return "nothing after the cursor";
        std::string s;
        size_t shown = 0;
        for (size_t i = cursor; i < seq.size() && shown < 5; ++i, ++shown)
            s += (shown ? ", " : "") + show_one(seq[i]);
        if (seq.size() - cursor > shown) s += ", ... (" + std::to_string(seq.size() - cursor) + " in all)";
        return s;
    }

    std::vector<std::string> audio_stream(plat::AudioEvent::Kind kind) const {
        std::vector<std::string> out;
        for (const auto& ev : engine_->audio().events())
            if (ev.kind == kind) out.push_back(ev.clip);
        return out;
    }

    // ---- what each command does; its words were checked before the file ran ----

    void run_seed(const Words& w) {
        engine_->random().seed(static_cast<uint64_t>(static_cast<int64_t>(to_int(w[0]))));
    }
    void run_draws(const Words& w) {
        for (size_t i = 0; i < w.size(); ++i) engine_->random().script(to_int(w[i]));
    }
    void run_scene(const Words& w) {
        std::string name = opt_.scene_name(*engine_, w[0].text);
        if (!engine_->load_scene_now(name))
            fail("the scene " + w[0].text + " (\"" + name + "\") does not exist");
    }
    void run_store(const Words& w) {
        if (w[1].quoted)
            engine_->store().set_string(w[0].text, w[1].text);
        else
            engine_->store().set_int(w[0].text, to_int(w[1]));
    }
    void run_field(const Words& w) {
        auto [f, b] = field(w[0].text);
        f->set(*b, field_value(*f, w[1]));
    }
    void write_board(const Words& w, bool faces) {
        for (int n = 0; n < 32; ++n)
            engine_->store().set_int(board_key(faces, n), to_int(w[static_cast<size_t>(n)]));
    }
    void run_board(const Words& w) { write_board(w, false); }
    void run_faces(const Words& w) { write_board(w, true); }
    void run_call(const Words& w) {
        plat::Engine& e = *engine_;
        std::string err;
        if (!e.registry() || !e.registry()->call(e, w[0].text, &err)) fail(err.empty() ? "no registry" : err);
        e.end_step();
    }
    void run_click(const Words& w) { engine_->click(object(w[0])); }
    void run_wait(const Words& w) { engine_->advance(to_seconds(w[0])); }
    void run_frames(const Words& w) {
        for (int i = to_int(w[0]); i > 0 && !plat::stop_requested(); --i) engine_->frame();
    }
    void run_ads_ready(const Words& w) { engine_->ads().script_ready(w[0].text, to_bool(w[1])); }
    void run_ads_result(const Words& w) { engine_->ads().script_result(w[0].text, ad_result(w[1])); }
    void run_signin(const Words& w) { engine_->game_services().script_sign_in(sign_in_word(w[0])); }

    void print_key(const Words& w) { *opt_.out << w[0].text << " = " << stored(w[0].text) << "\n"; }
    void print_board(const Words&) {
        std::ostream& out = *opt_.out;
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 4; ++col) {
                int n = row * 4 + col;
                int code = engine_->store().get_int(board_key(false, n));
                bool up = engine_->store().get_int(board_key(true, n)) == 1;
                out << (col ? " " : "") << (up ? " " : "?") << (code < 10 ? " " : "") << code;
            }
            out << "\n";
        }
    }
    void print_log(const Words&) {
        for (const auto& l : engine_->log().lines()) *opt_.out << l.text << "\n";
    }

    void expect_key(const Words& w) {
        const plat::PrefStore& st = engine_->store();
        plat::Key k = plat::Key::find(w[0].text);
        if (w[1].quoted) {
            bool ok = st.is_text(k) ? st.get_string(k) == w[1].text : w[1].text.empty();
            check(ok, "key " + w[0].text + " " + quote(w[1].text), stored(w[0].text));
        } else {
            int want = to_int(w[1]);
            check(!st.is_text(k) && st.get_int(k) == want, "key " + w[0].text + " " + std::to_string(want),
                  stored(w[0].text));
        }
    }
    void expect_field(const Words& w) {
        auto [f, b] = field(w[0].text);
        plat::FieldValue want = field_value(*f, w[1]);
        plat::FieldValue got = f->get(*b);
        check(want == got, "field " + w[0].text + " " + show(want), show(got));
    }
    void expect_active(const Words& w) {
        bool want = to_bool(w[1]);
        bool got = object(w[0])->active();
        check(want == got, w[0].text + (want ? " shown" : " hidden"), got ? "shown" : "hidden");
    }
    void expect_interactable(const Words& w) {
        plat::UiObject* o = object(w[0]);
        if (!o->is_button) fail("\"" + w[0].text + "\" is not a button");
        bool want = to_bool(w[1]);
        check(want == o->interactable, w[0].text + (want ? " interactable" : " not interactable"),
              o->interactable ? "interactable" : "not interactable");
    }
    void expect_text(const Words& w) {
        plat::UiObject* o = object(w[0]);
        if (!o->is_text) fail("\"" + w[0].text + "\" is not a text");
        check(o->text == w[1].text, "text " + quote(w[1].text), quote(o->text));
    }
    void expect_sprite(const Words& w) {
        plat::UiObject* o = object(w[0]);
        if (!o->is_image) fail("\"" + w[0].text + "\" is not an image");
        check(o->sprite == w[1].text, "sprite " + quote(w[1].text), quote(o->sprite));
    }
    void expect_trigger(const Words& w) {
        plat::Engine& e = *engine_;
        object(w[0]);
        bool ok = seek(e.triggers(), trigger_cur_, [&](const plat::TriggerEvent& ev) {
            return ev.object == w[0].text && ev.trigger == w[1].text;
        });
        check(ok, "trigger " + quote(w[1].text) + " on " + w[0].text,
              after_cursor(e.triggers(), trigger_cur_,
                           [](const plat::TriggerEvent& ev) { return ev.object + ":" + quote(ev.trigger); }));
    }
    void expect_log_line(const Words& w, bool exact) {
        const auto& lines = engine_->log().lines();
        bool ok = seek(lines, log_cur_, [&](const plat::Log::Line& l) {
            return exact ? l.text == w[0].text : l.text.find(w[0].text) != std::string::npos;
        });
        check(ok, (exact ? "log line " : "log line containing ") + quote(w[0].text),
              after_cursor(lines, log_cur_, [](const plat::Log::Line& l) { return quote(l.text); }));
    }
    void expect_log(const Words& w) { expect_log_line(w, true); }
    void expect_log_contains(const Words& w) { expect_log_line(w, false); }
    void expect_no_log(const Words& w) {
        const auto& lines = engine_->log().lines();
        size_t probe = log_cur_;
        bool found = seek(lines, probe, [&](const plat::Log::Line& l) {
            return l.text.find(w[0].text) != std::string::npos;
        });
        check(!found, "no log line containing " + quote(w[0].text),
              found ? quote(lines[probe - 1].text) : std::string("-"));
    }
    void expect_clip(const Words& w, plat::AudioEvent::Kind kind, size_t& cur, const char* what) {
        const auto seq = audio_stream(kind);
        bool ok = seek(seq, cur, [&](const std::string& s) { return s == w[0].text; });
        check(ok, what + quote(w[0].text),
              after_cursor(seq, cur, [](const std::string& s) { return quote(s); }));
    }
    void expect_sound(const Words& w) { expect_clip(w, plat::AudioEvent::Kind::Play, sound_cur_, "sound "); }
    void expect_stopped(const Words& w) {
        expect_clip(w, plat::AudioEvent::Kind::Stop, stop_cur_, "stopped ");
    }
    void expect_opened(const Words& w) {
        const auto& seq = engine_->urls().opened();
        bool ok = seek(seq, url_cur_, [&](const std::string& s) { return s == w[0].text; });
        check(ok, "opened " + quote(w[0].text),
              after_cursor(seq, url_cur_, [](const std::string& s) { return quote(s); }));
    }
    void expect_scene(const Words& w) {
        std::string want = opt_.scene_name(*engine_, w[0].text);
        check(engine_->scene_name() == want, "scene " + w[0].text, quote(engine_->scene_name()));
    }
    void expect_whole_board(const Words& w, bool faces) {
        std::string want, got;
        bool ok = true;
        for (int n = 0; n < 32; ++n) {
            int v = to_int(w[static_cast<size_t>(n)]);
            int g = engine_->store().get_int(board_key(faces, n));
            ok = ok && v == g;
            want += (n ? " " : "") + std::to_string(v);
            got += (n ? " " : "") + std::to_string(g);
        }
        check(ok, (faces ? "faces " : "board ") + want, got);
    }
    void expect_board(const Words& w) { expect_whole_board(w, false); }
    void expect_faces(const Words& w) { expect_whole_board(w, true); }
    void expect_reported(const Words& w) {
        const int n = to_int(w[0]);
        const int64_t score = to_int(w[1]);
        const std::string board = game::leaderboard_id(*engine_, n);
        const auto& seq = engine_->game_services().reports();
        bool ok = seek(seq, report_cur_, [&](const plat::GameServices::Report& r) {
            return r.board == board && r.score == score;
        });
        check(ok, "report of " + std::to_string(score) + " to leaderboard " + std::to_string(n),
              after_cursor(seq, report_cur_, [](const plat::GameServices::Report& r) {
                  return std::to_string(r.score) + " to " + r.board;
              }));
    }
    void expect_banner(const Words& w) {
        bool want = to_bool(w[0]);
        const bool shown = engine_->ads().banner_shown();
        check(shown == want, want ? "banner shown" : "no banner", shown ? "banner shown" : "no banner");
    }

    std::string file_;
    const Options& opt_;
    Totals& totals_;
    std::unique_ptr<plat::Engine> engine_;
    int line_ = 0;
    double planned_ = 0;  // game time of the file's waits and frames, summed as its syntax is checked
    size_t log_cur_ = 0, sound_cur_ = 0, stop_cur_ = 0, url_cur_ = 0, report_cur_ = 0, trigger_cur_ = 0;
};

}  // namespace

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
    try {
        run = std::make_unique<FileRun>(name, opt, totals);
        run->run(text);
    } catch (const RunError& e) {
        ++totals.errors;
        *opt.err << name << ":" << (run ? run->line() : 0) << ": error: " << e.message << "\n";
    }
}

void run_file(const std::string& path, const Options& opt, Totals& totals) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ++totals.errors;
        *opt.err << path << ": error: cannot read the file\n";
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    run_text(path, ss.str(), opt, totals);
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
