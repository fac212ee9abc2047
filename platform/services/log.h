#pragma once
// The log: UTF-8 lines kept in order for tests and scripts, optionally echoed to a file and stderr.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class LogLevel : uint8_t { Info, Warning, Error };

class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warn(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
    void write(LogLevel level, std::string_view line);

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    // Lines written so far, including those no longer kept.
    size_t count() const { return count_; }
    // Keep lines in memory (default) or only count them (long simulations).
    void set_keep(bool keep) { keep_ = keep; }
    void clear() { lines_.clear(); }
    // A running hash of every line written (level and text), whether kept or not; off by default.
    void set_digest(bool on) { digest_on_ = on; }
    uint64_t digest() const { return digest_; }
    // Errors and warnings also go to stderr when on.
    void set_echo(bool on) { echo_ = on; }
    // Every line also goes to this file (appended); false when it cannot be opened.
    bool open_file(const std::filesystem::path& path);

private:
    std::vector<Line> lines_;
    size_t count_ = 0;
    bool keep_ = true;
    bool echo_ = false;
    bool digest_on_ = false;
    uint64_t digest_ = 0;
    std::FILE* file_ = nullptr;
};

}  // namespace plat
