/*
 * Splits a scenario line into tokens, reads tokens as typed values and holds the syntax pass of a
 * run. FileRun::run gives each line that is not blank or a comment to tokenize and then to
 * check_syntax, and executes the first line only after the last one has passed. The to_ readers
 * serve that pass by throwing: it drops what they return, and a command reads its words again when
 * it runs. A refusal goes through fail as a RunError, which run_text catches and prints with the
 * file's name and line. The pass keeps one sum across lines, the planned game time.
 */
#include "app/script/parse.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/script/file_run.h"
#include "frontend/Leaderboards.h"
#include "platform/store/pref_store.h"

namespace script {

// Never returns, so a reader that must give a value can end in a call to it. The message needs no
// file or line, since run_text puts both in front.
[[noreturn]] void fail(std::string message) {
    throw RunError{std::move(message)};
}

// A word is never empty, while "" gives a quoted token with empty text. A carriage return counts
// as a blank, so files with CRLF line ends read the same. A # has no meaning here: run skips a
// line that starts with one, and further on it is part of a word.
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
                // i now stands past d, so after a backslash line[i] is the escaped character, or
                // the line has ended.
                char d = line[i++];
                if (d == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\' && line[i] != 'n'))
                        fail("bad escape in a text (only \\\", \\\\ and \\n are allowed)");
                    const char e = line[i++];
                    t.text += e == 'n' ? '\n' : e;
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += d;
                }
            }
            if (!closed) fail("unterminated text");
            // Without this, "a"b would read as two tokens.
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

// Writes a text as tokenize would read it back: a"b becomes "a\"b", and a line break becomes \n,
// so a message stays on one line.
std::string quote(std::string_view s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '\n') {
            q += "\\n";
            continue;
        }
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
        // The stream's default precision gives six significant digits: 0.1234567 shows as
        // 0.123457, so two unequal numbers can look alike in a message.
        os << *d;
        return os.str();
    }
    return quote(std::get<std::string>(v));
}

int to_int(const Token& t) {
    int v = 0;
    const char* b = t.text.data();
    const char* e = b + t.text.size();
    auto [p, ec] = std::from_chars(b, e, v);
    // from_chars takes a leading minus but no plus and no blanks. Comparing p with e refuses 12x,
    // and ec refuses a number too large for an int.
    if (t.quoted || ec != std::errc() || p != e || t.text.empty())
        fail("expected a decimal integer, got " + (t.quoted ? quote(t.text) : t.text));
    return v;
}
double to_seconds(const Token& t) {
    char* end = nullptr;
    double v = std::strtod(t.text.c_str(), &end);
    // strtod also reads inf and nan and turns 1e999 into infinity; isfinite refuses them all, so
    // the game time sum stays a finite number.
    if (t.quoted || t.text.empty() || *end != '\0' || !std::isfinite(v) || v < 0)
        fail("expected seconds, got " + t.text);
    return v;
}
bool to_bool(const Token& t) {
    if (!t.quoted && t.text == "true") return true;
    if (!t.quoted && t.text == "false") return false;
    fail("expected true or false, got " + t.text);
}
// The result refers into the token, so the token must outlive it; the same holds for to_word and
// scene_word.
const std::string& to_text(const Token& t) {
    if (!t.quoted) fail("expected a text in double quotes, got " + t.text);
    return t.text;
}
const std::string& to_word(const Token& t) {
    if (t.quoted) fail("expected a name, got the text " + quote(t.text));
    return t.text;
}

// Unlike to_seconds, this lets negative and non-finite numbers through.
double to_seconds_or_number(const Token& t) {
    char* end = nullptr;
    double v = std::strtod(t.text.c_str(), &end);
    if (t.quoted || t.text.empty() || *end != '\0') fail("expected a number, got " + t.text);
    return v;
}

void in_range(const std::string& key, int v) {
    const plat::KeyRange r = plat::Key::find(key).range();
    if (v < r.lo || v > r.hi)
        fail(key + " holds " + std::to_string(r.lo) + " to " + std::to_string(r.hi) + ", got " +
             std::to_string(v));
}

const std::string& scene_word(const Token& t) {
    const std::string& w = to_word(t);
    if (w != "menu" && w != "game") fail("scene must be menu or game, got " + w);
    return w;
}
plat::ShowResult ad_result(const Token& t) {
    const std::string& w = to_word(t);
    if (w == "failed") return plat::ShowResult::Failed;
    if (w == "skipped") return plat::ShowResult::Skipped;
    if (w == "finished") return plat::ShowResult::Finished;
    fail("an ad result is failed, skipped or finished, got " + w);
}
bool sign_in_word(const Token& t) {
    const std::string& w = to_word(t);
    if (w == "ok") return true;
    if (w == "fail") return false;
    fail("signin takes ok or fail, got " + w);
}

namespace {
// A file's waits and frames add up to at most this much game time: a slip of the finger
// (`wait 1e12`) is refused instead of running for days.
constexpr double kMaxGameSeconds = 24 * 60 * 60;
}  // namespace

// The sum is taken before the comparison, so exactly 86400 passes and the message gives the total
// with this line in it: 86000 s and then 500 s is refused at 86500.
void FileRun::spend(double seconds) {
    planned_ += seconds;
    if (planned_ > kMaxGameSeconds) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", planned_);
        fail("a scenario runs at most 86400 s (one day) of game time; this line takes it to " +
             std::string(buf) + " s");
    }
}

// The command of a line, its sub-word included; a file that names none cannot run.
std::pair<const FileRun::Command*, size_t> FileRun::command_of(const std::vector<Token>& t) {
    // Needs at least one token, which holds because run skips blank lines.
    const std::string& c = to_word(t[0]);
    std::vector<std::string_view> subs;  // the family's sub-words, for the message
    for (const Command& cmd : vocabulary()) {
        // The second value is how many tokens the name takes, and so where the arguments start: 1
        // here, 2 for a name with a sub-word such as "expect key".
        if (cmd.name == c) return {&cmd, 1};
        const std::string_view n = cmd.name;
        // The size test comes first so that n[c.size()] exists; the blank keeps a word that merely
        // begins another name from matching it.
        if (n.size() > c.size() && n.substr(0, c.size()) == c && n[c.size()] == ' ') {
            subs.push_back(n.substr(c.size() + 1));
            if (t.size() > 1 && !t[1].quoted && t[1].text == subs.back()) return {&cmd, 2};
        }
    }
    // No sub-words collected means that no command starts with this word.
    if (subs.empty()) fail("unknown command \"" + c + "\"");
    std::string one_of;
    for (size_t i = 0; i < subs.size(); ++i)
        one_of += (i == 0 ? "" : i + 1 == subs.size() ? " or " : ", ") + std::string(subs[i]);
    if (t.size() < 2) fail("\"" + c + "\" needs " + one_of);
    if (c == "expect") fail("unknown check \"expect " + to_word(t[1]) + "\"");
    fail("\"" + c + "\" takes " + one_of + ", got " + to_word(t[1]));
}

// Checks the shape of a line (command, number of words, literal forms) without running it.
void FileRun::check_syntax(const std::vector<Token>& t) {
    const auto [cmd, name_words] = command_of(t);
    const Words w(t, name_words);
    size_t want = 0;
    // A board takes 32 words and any other argument one, so a name followed by a board wants 33.
    // Ints counts as one, its least number of words.
    for (const Arg a : cmd->args) want += a == Arg::Board ? 32 : 1;
    const bool rest = !cmd->args.empty() && cmd->args.back() == Arg::Ints;
    // This must come before the loop below, as Words does not check its index.
    if (rest ? w.size() < want : w.size() != want)
        fail("\"" + std::string(cmd->name) + "\" takes " + (rest ? "at least " : "") + std::to_string(want) +
             (want == 1 ? " word" : " words") + ", got " + std::to_string(w.size()));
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
                // The key is the word just before, so in a command's args Stored must directly
                // follow the Name of its key. A quoted text has no range to check.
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
                    fail("leaderboards are numbered 1.." + std::to_string(kLeaderboards.size()) + ", got " +
                         std::to_string(n));
                break;
            case Arg::Board:
                for (size_t n = 0; n < 32; ++n) to_int(w[i + n]);
                // With the step after the switch this makes 32, which puts i on the word after the
                // board.
                i += 31;
                break;
            case Arg::Ints:
                // Takes every word that is left, so Ints can only stand last in a command's args.
                for (; i < w.size(); ++i) to_int(w[i]);
                break;
        }
        ++i;
    }
}

}  // namespace script
