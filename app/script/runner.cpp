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

    static void arity(const std::vector<Token>& t, size_t n) {
        if (t.size() != n)
            fail("\"" + t[0].text +
                 (t.size() > 1 && t[0].text == "expect" ? " " + t[1].text : std::string()) + "\" takes " +
                 std::to_string(n - 1) + " words, got " + std::to_string(t.size() - 1));
    }

    // Checks the shape of a line (command, number of words, literal forms) without running it.
    void check_syntax(const std::vector<Token>& t) {
        const std::string& c = to_word(t[0]);
        if (c == "seed") {
            arity(t, 2);
            to_int(t[1]);
        } else if (c == "draws") {
            if (t.size() < 2) fail("\"draws\" needs at least one value");
            for (size_t i = 1; i < t.size(); ++i) to_int(t[i]);
        } else if (c == "scene") {
            arity(t, 2);
            scene_word(t[1]);
        } else if (c == "store") {
            arity(t, 3);
            to_word(t[1]);
            if (!t[2].quoted) to_int(t[2]);
        } else if (c == "field") {
            arity(t, 3);
            to_word(t[1]);
        } else if (c == "board" || c == "faces") {
            arity(t, 33);
            for (size_t i = 1; i < t.size(); ++i) to_int(t[i]);
        } else if (c == "call" || c == "click") {
            arity(t, 2);
            to_word(t[1]);
        } else if (c == "wait") {
            arity(t, 2);
            spend(to_seconds(t[1]));
        } else if (c == "frames") {
            arity(t, 2);
            const int n = to_int(t[1]);
            if (n < 0) fail("frames must not be negative");
            spend(n * plat::Engine::kFrame);
        } else if (c == "ads") {
            arity(t, 4);
            const std::string& what = to_word(t[1]);
            to_text(t[2]);
            if (what == "ready")
                to_bool(t[3]);
            else if (what == "result")
                ad_result(t[3]);
            else
                fail("\"ads\" takes ready or result, got " + what);
        } else if (c == "signin") {
            arity(t, 2);
            sign_in_word(t[1]);
        } else if (c == "print") {
            if (t.size() < 2) fail("\"print\" takes key KEY, board or log");
            const std::string& what = to_word(t[1]);
            if (what == "key") {
                arity(t, 3);
                to_word(t[2]);
            } else if (what == "board" || what == "log") {
                arity(t, 2);
            } else {
                fail("\"print\" takes key KEY, board or log, got " + what);
            }
        } else if (c == "expect") {
            check_expect_syntax(t);
        } else {
            fail("unknown command \"" + c + "\"");
        }
    }

    void check_expect_syntax(const std::vector<Token>& t) {
        if (t.size() < 2) fail("\"expect\" needs what to check");
        const std::string& w = to_word(t[1]);
        if (w == "key") {
            arity(t, 4);
            to_word(t[2]);
            if (!t[3].quoted) to_int(t[3]);
        } else if (w == "field") {
            arity(t, 4);
            to_word(t[2]);
        } else if (w == "active" || w == "interactable" || w == "banner") {
            arity(t, w == "banner" ? 3 : 4);
            if (w != "banner") to_word(t[2]);
            to_bool(t.back());
        } else if (w == "text" || w == "sprite" || w == "trigger") {
            arity(t, 4);
            to_word(t[2]);
            to_text(t[3]);
        } else if (w == "log" || w == "log-contains" || w == "no-log" || w == "sound" || w == "stopped" ||
                   w == "opened") {
            arity(t, 3);
            to_text(t[2]);
        } else if (w == "scene") {
            arity(t, 3);
            scene_word(t[2]);
        } else if (w == "board" || w == "faces") {
            arity(t, 34);
            for (size_t i = 2; i < t.size(); ++i) to_int(t[i]);
        } else if (w == "reported") {
            arity(t, 4);
            int n = to_int(t[2]);
            if (n < 1 || n > static_cast<int>(kLeaderboards.size()))
                fail("leaderboards are numbered 1..5, got " + std::to_string(n));
            to_int(t[3]);
        } else {
            fail("unknown check \"expect " + w + "\"");
        }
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

    void execute(const std::vector<Token>& t) {
        plat::Engine& e = *engine_;
        const std::string& c = t[0].text;
        if (c == "seed") {
            e.random().seed(static_cast<uint64_t>(static_cast<int64_t>(to_int(t[1]))));
        } else if (c == "draws") {
            for (size_t i = 1; i < t.size(); ++i) e.random().script(to_int(t[i]));
        } else if (c == "scene") {
            std::string name = opt_.scene_name(e, t[1].text);
            if (!e.load_scene_now(name))
                fail("the scene " + t[1].text + " (\"" + name + "\") does not exist");
        } else if (c == "store") {
            if (t[2].quoted)
                e.store().set_string(t[1].text, t[2].text);
            else
                e.store().set_int(t[1].text, to_int(t[2]));
        } else if (c == "field") {
            auto [f, b] = field(t[1].text);
            f->set(*b, field_value(*f, t[2]));
        } else if (c == "board" || c == "faces") {
            for (int n = 0; n < 32; ++n) e.store().set_int(board_key(c == "faces", n), to_int(t[1 + n]));
        } else if (c == "call") {
            std::string err;
            if (!e.registry() || !e.registry()->call(e, t[1].text, &err))
                fail(err.empty() ? "no registry" : err);
            e.end_step();
        } else if (c == "click") {
            e.click(object(t[1]));
        } else if (c == "wait") {
            e.advance(to_seconds(t[1]));
        } else if (c == "frames") {
            for (int i = to_int(t[1]); i > 0 && !plat::stop_requested(); --i) e.frame();
        } else if (c == "ads") {
            if (t[1].text == "ready")
                e.ads().script_ready(t[2].text, to_bool(t[3]));
            else
                e.ads().script_result(t[2].text, ad_result(t[3]));
        } else if (c == "signin") {
            e.game_services().script_sign_in(sign_in_word(t[1]));
        } else if (c == "print") {
            print(t);
        } else if (c == "expect") {
            expect(t);
        }
    }

    void print(const std::vector<Token>& t) {
        plat::Engine& e = *engine_;
        std::ostream& out = *opt_.out;
        if (t[1].text == "key") {
            out << t[2].text << " = " << stored(t[2].text) << "\n";
        } else if (t[1].text == "board") {
            for (int row = 0; row < 8; ++row) {
                for (int col = 0; col < 4; ++col) {
                    int n = row * 4 + col;
                    int code = e.store().get_int(board_key(false, n));
                    bool up = e.store().get_int(board_key(true, n)) == 1;
                    out << (col ? " " : "") << (up ? " " : "?") << (code < 10 ? " " : "") << code;
                }
                out << "\n";
            }
        } else {
            for (const auto& l : e.log().lines()) out << l.text << "\n";
        }
    }

    void expect(const std::vector<Token>& t) {
        plat::Engine& e = *engine_;
        const std::string& w = t[1].text;
        if (w == "key") {
            plat::Key k = plat::Key::find(t[2].text);
            if (t[3].quoted) {
                bool ok = e.store().is_text(k) ? e.store().get_string(k) == t[3].text : t[3].text.empty();
                check(ok, "key " + t[2].text + " " + quote(t[3].text), stored(t[2].text));
            } else {
                int want = to_int(t[3]);
                check(!e.store().is_text(k) && e.store().get_int(k) == want,
                      "key " + t[2].text + " " + std::to_string(want), stored(t[2].text));
            }
        } else if (w == "field") {
            auto [f, b] = field(t[2].text);
            plat::FieldValue want = field_value(*f, t[3]);
            plat::FieldValue got = f->get(*b);
            check(want == got, "field " + t[2].text + " " + show(want), show(got));
        } else if (w == "active") {
            bool want = to_bool(t[3]);
            bool got = object(t[2])->active();
            check(want == got, t[2].text + (want ? " shown" : " hidden"), got ? "shown" : "hidden");
        } else if (w == "interactable") {
            plat::UiObject* o = object(t[2]);
            if (!o->is_button) fail("\"" + t[2].text + "\" is not a button");
            bool want = to_bool(t[3]);
            check(want == o->interactable, t[2].text + (want ? " interactable" : " not interactable"),
                  o->interactable ? "interactable" : "not interactable");
        } else if (w == "text") {
            plat::UiObject* o = object(t[2]);
            if (!o->is_text) fail("\"" + t[2].text + "\" is not a text");
            check(o->text == t[3].text, "text " + quote(t[3].text), quote(o->text));
        } else if (w == "sprite") {
            plat::UiObject* o = object(t[2]);
            if (!o->is_image) fail("\"" + t[2].text + "\" is not an image");
            check(o->sprite == t[3].text, "sprite " + quote(t[3].text), quote(o->sprite));
        } else if (w == "trigger") {
            object(t[2]);
            bool ok = seek(e.triggers(), trigger_cur_, [&](const plat::TriggerEvent& ev) {
                return ev.object == t[2].text && ev.trigger == t[3].text;
            });
            check(ok, "trigger " + quote(t[3].text) + " on " + t[2].text,
                  after_cursor(e.triggers(), trigger_cur_, [](const plat::TriggerEvent& ev) {
                      return ev.object + ":" + quote(ev.trigger);
                  }));
        } else if (w == "log" || w == "log-contains") {
            const bool exact = w == "log";
            const auto& lines = e.log().lines();
            bool ok = seek(lines, log_cur_, [&](const plat::Log::Line& l) {
                return exact ? l.text == t[2].text : l.text.find(t[2].text) != std::string::npos;
            });
            check(ok, (exact ? "log line " : "log line containing ") + quote(t[2].text),
                  after_cursor(lines, log_cur_, [](const plat::Log::Line& l) { return quote(l.text); }));
        } else if (w == "no-log") {
            const auto& lines = e.log().lines();
            size_t probe = log_cur_;
            bool found = seek(lines, probe, [&](const plat::Log::Line& l) {
                return l.text.find(t[2].text) != std::string::npos;
            });
            check(!found, "no log line containing " + quote(t[2].text),
                  found ? quote(lines[probe - 1].text) : std::string("-"));
        } else if (w == "sound" || w == "stopped") {
            auto seq =
                audio_stream(w == "sound" ? plat::AudioEvent::Kind::Play : plat::AudioEvent::Kind::Stop);
            size_t& cur = w == "sound" ? sound_cur_ : stop_cur_;
            bool ok = seek(seq, cur, [&](const std::string& s) { return s == t[2].text; });
            check(ok, (w == "sound" ? "sound " : "stopped ") + quote(t[2].text),
                  after_cursor(seq, cur, [](const std::string& s) { return quote(s); }));
        } else if (w == "opened") {
            const auto& seq = e.urls().opened();
            bool ok = seek(seq, url_cur_, [&](const std::string& s) { return s == t[2].text; });
            check(ok, "opened " + quote(t[2].text),
                  after_cursor(seq, url_cur_, [](const std::string& s) { return quote(s); }));
        } else if (w == "scene") {
            std::string want = opt_.scene_name(e, t[2].text);
            check(e.scene_name() == want, "scene " + t[2].text, quote(e.scene_name()));
        } else if (w == "board" || w == "faces") {
            const bool faces = w == "faces";
            std::string want, got;
            bool ok = true;
            for (int n = 0; n < 32; ++n) {
                int v = to_int(t[2 + n]);
                int g = e.store().get_int(board_key(faces, n));
                ok = ok && v == g;
                want += (n ? " " : "") + std::to_string(v);
                got += (n ? " " : "") + std::to_string(g);
            }
            check(ok, w + " " + want, got);
        } else if (w == "reported") {
            const int n = to_int(t[2]);
            const int64_t score = to_int(t[3]);
            const std::string board = game::leaderboard_id(e, n);
            const auto& seq = e.game_services().reports();
            bool ok = seek(seq, report_cur_, [&](const plat::GameServices::Report& r) {
                return r.board == board && r.score == score;
            });
            check(ok, "report of " + std::to_string(score) + " to leaderboard " + std::to_string(n),
                  after_cursor(seq, report_cur_, [](const plat::GameServices::Report& r) {
                      return std::to_string(r.score) + " to " + r.board;
                  }));
        } else if (w == "banner") {
            bool want = to_bool(t[2]);
            check(e.ads().banner_shown() == want, want ? "banner shown" : "no banner",
                  e.ads().banner_shown() ? "banner shown" : "no banner");
        }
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
