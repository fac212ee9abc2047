#pragma once
// The log: UTF-8 lines kept in order for tests and scripts, optionally echoed to a file and stderr.
// The file is bounded: each run starts it anew, keeping the one before as <file>.1.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plat {

enum class LogLevel : uint8_t { Info, Warning, Error };

// A lambda that returns a log line.
template <class F>
concept LineMaker = std::is_invocable_v<F&> && std::is_convertible_v<std::invoke_result_t<F&>, std::string>;

// A line maker taken for the length of one call (made implicitly from the lambda at the call): the
// line is made only when the log wants it.
class MakeLine {
public:
    template <LineMaker F>
    MakeLine(F&& f)
        : fn_(const_cast<void*>(static_cast<const void*>(&f))),
          call_([](void* fn) -> std::string { return (*static_cast<std::remove_reference_t<F>*>(fn))(); }) {}
    std::string operator()() const { return call_(fn_); }

private:
    void* fn_;
    std::string (*call_)(void*);
};

class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warn(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
    void write(LogLevel level, std::string_view line) {
        ++count_;
        if (wanted(level)) put(level, line);
    }
    // The line `make` makes, made only when wanted(); it is counted either way.
    void info(MakeLine make) { write(LogLevel::Info, make); }
    void write(LogLevel level, MakeLine make) {
        if (wanted(level))
            write(level, make());
        else
            ++count_;
    }
    // Something keeps, writes, digests or echoes a line of `level`.
    bool wanted(LogLevel level) const {
        return keep_ || file_ != nullptr || digest_on_ || (echo_ && level != LogLevel::Info);
    }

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
    // Every line also goes to this file, started anew: a file already there becomes <path>.1 (the
    // one before that goes), cut to its last max_bytes / 2. A file that grows to max_bytes / 2 is
    // moved aside the same way, so the two stay within max_bytes. Lines are buffered; a warning,
    // an error, flush() and the end of the log write them out. No file is reached through a link:
    // a link at `path` is left as it is and no file is kept, and so is another user's file. A
    // <path>.1 that cannot be replaced is said once. False, with `why`, when the file cannot be
    // opened. A write that fails later (a full disk) is said once, and the run keeps no more of
    // its log in the file.
    bool open_file(const std::filesystem::path& path, uint64_t max_bytes = kMaxFileBytes,
                   std::string* why = nullptr);
    void flush();
    // `line` into the file only, written out at once unless it is Info; not echoed, kept, counted
    // or digested: for what was said before the file was open, or on stderr by other means.
    void to_file(LogLevel level, std::string_view line);
    static constexpr uint64_t kMaxFileBytes = 20u << 20;

private:
    // Digests, writes, echoes and keeps a wanted line.
    void put(LogLevel level, std::string_view line);
    // False when the file before could not be closed (said) or the new one cannot be opened (`why`).
    bool start_file(std::string* why);
    // False when what the file held could not be written out (said).
    bool close_file();
    // One line into the open file: the reason it could not be written, else "".
    std::string file_line(LogLevel level, std::string_view line);
    // Says once that the file cannot be written, and lets it go.
    void cannot_write(const std::string& why);

    std::filesystem::path path_;
    uint64_t file_cap_ = 0;  // bytes of one file
    uint64_t file_bytes_ = 0;
    bool said_kept_ = false;  // that the lines before could not be kept as <path>.1
    std::vector<Line> lines_;
    size_t count_ = 0;
    bool keep_ = true;
    bool echo_ = false;
    bool digest_on_ = false;
    uint64_t digest_ = 0;
    std::FILE* file_ = nullptr;
};

}  // namespace plat
