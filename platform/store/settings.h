#pragma once
// Settings: ids, links, scene names and timings that the game reads instead of building them in.
// Defaults are compiled in by the game; a settings.ini in the data directory overrides them.
// Keys are "section.name"; a key outside a section is its bare name.
// Each setting has a kind: a text, a number within a range, or one of a set of names.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Log;

class Settings {
public:
    // A text.
    void set_default(std::string key, std::string value);
    // A finite number from `min` to `max`.
    void set_number(std::string key, double value, double min, double max);
    // One of `names`.
    void set_choice(std::string key, std::string value, std::vector<std::string> names);

    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    std::string get(std::string_view key) const;
    double get_double(std::string_view key, double fallback) const;
    bool has(std::string_view key) const { return values_.count(std::string(key)) != 0; }
    // A setting the game declared (not one only a file named).
    bool declared(std::string_view key) const { return rules_.find(key) != rules_.end(); }

    // Reads `path` when it exists. A line that is malformed, longer than the reader takes, without
    // a name, or with a value its setting cannot take is reported with its line number and
    // skipped: the setting keeps its default; after a few reports of a kind the rest are counted.
    // Unknown keys are reported and kept. A leading UTF-8 byte-order mark is skipped. Returns
    // false, reported, when the path exists but is not a regular file of at most 1 MB, or cannot
    // be read.
    bool load(const std::filesystem::path& path, Log& log);
    const std::map<std::string, std::string>& values() const { return values_; }

    // Why `value` does not fit the setting `key` ("" when it does, or the key is unknown).
    std::string misfit(const std::string& key, const std::string& value) const;

private:
    struct Rule {
        enum class Kind { Text, Number, Choice } kind = Kind::Text;
        std::string fallback;
        double min = 0, max = 0;
        std::vector<std::string> names;
    };
    void declare(std::string key, Rule rule);

    std::map<std::string, std::string> values_;
    std::map<std::string, Rule, std::less<>> rules_;
};

}  // namespace plat
