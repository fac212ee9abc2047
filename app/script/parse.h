#pragma once
// A scenario file's words: a line split into words and texts, and each word read as the command
// that takes it expects. A word that is not what it must be stops the file (RunError).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/registry.h"
#include "platform/services/ads.h"

namespace script {

struct Token {
    std::string text;
    bool quoted = false;
};

// A file that cannot be run: syntax error, unknown name, bad value.
struct RunError {
    std::string message;
};

[[noreturn]] void fail(std::string message);

std::vector<Token> tokenize(std::string_view line);
std::string quote(std::string_view s);
std::string show(const plat::FieldValue& v);

int to_int(const Token& t);
double to_seconds(const Token& t);
bool to_bool(const Token& t);
const std::string& to_text(const Token& t);
const std::string& to_word(const Token& t);
double to_seconds_or_number(const Token& t);
const std::string& scene_word(const Token& t);
plat::ShowResult ad_result(const Token& t);
bool sign_in_word(const Token& t);
// A key holds the integers of its range as a loaded store holds it: a script's value outside
// it is refused, so no scenario sets up what no store can hold.
void in_range(const std::string& key, int v);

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

}  // namespace script
