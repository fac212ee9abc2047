#pragma once
// Settings: ids, links, scene names and timings that the game reads instead of building them in.
// Defaults are compiled in by the game; a settings.ini in the data directory overrides them.
// Keys are "section.name" ("ads.game_id"); a key outside a section is its bare name.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace plat {

class Log;

class Settings {
public:
    void set_default(std::string key, std::string value);
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    std::string get(std::string_view key) const;
    double get_double(std::string_view key, double fallback) const;
    bool has(std::string_view key) const { return values_.count(std::string(key)) != 0; }

    // Reads `path` when it exists; a malformed line is reported with its line number and skipped.
    // Unknown keys are reported and kept. Returns false when the file exists but cannot be read.
    bool load(const std::filesystem::path& path, Log& log);
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
    std::map<std::string, std::string> defaults_;
};

}  // namespace plat
