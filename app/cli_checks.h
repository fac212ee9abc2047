#pragma once
// The tools' command lines: one exit status for a refused argument, checks of the values that say
// plainly what a value must be ("--games: must be at least 1, got 0"), and the tools' way out when
// memory or a thread is refused to them.

#include <CLI/CLI.hpp>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "app/refused.h"

namespace cli {

// Every tool's status for an argument it refuses, whatever the parser's own code for the refusal.
inline constexpr int kRefusedArgument = 2;

// Parses the command line (and runs the app's callback, a check across options). Empty when the
// program runs on; else the status to exit with: 0 once --help printed the usage, kRefusedArgument
// once the parser said on stderr why an argument was refused.
inline std::optional<int> parse(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : kRefusedArgument;
    }
    return std::nullopt;
}

// A whole number from `lo` to `hi` (no sign for an unsigned type).
template <class T>
CLI::Validator whole(T lo, T hi) {
    const std::string from = std::to_string(lo), to = std::to_string(hi);
    return CLI::Validator(
        [lo, hi, from, to](std::string& s) -> std::string {
            T v{};
            const char* end = s.data() + s.size();
            const auto [p, ec] = std::from_chars(s.data(), end, v);
            if (p == end && ec == std::errc::result_out_of_range)
                return "must be at most " + to + ", got " + s;
            if (p != end || ec != std::errc() || s.empty())
                return "must be a whole number from " + from + " to " + to + ", got " + s;
            if (v < lo) return "must be at least " + from + ", got " + s;
            if (v > hi) return "must be at most " + to + ", got " + s;
            return {};
        },
        "[" + from + " to " + to + "]");
}

// Seconds from 0 to `max` (no nan, no inf).
inline CLI::Validator seconds(double max) {
    char top[32];
    std::snprintf(top, sizeof top, "%g", max);
    const std::string words = std::string("a number of seconds from 0 to ") + top;
    return CLI::Validator(
        [max, words](std::string& s) -> std::string {
            char* end = nullptr;
            const double v = s.empty() ? NAN : std::strtod(s.c_str(), &end);
            if (end && *end == '\0' && std::isfinite(v) && v >= 0 && v <= max) return {};
            return "must be " + words + ", got " + s;
        },
        std::string("[0 to ") + top + " s]");
}

// A program's way out when memory or a thread is refused to it: said in one line
// ("darkchess-sim: out of memory") and ended with the program's `status`, not with an abort. Each
// program's main file builds its one Guard before any other object of the program (init_priority),
// so memory refused while the game's tables are built, before main runs, or where no exception can
// carry it (the exception itself refused memory) is said the same way. Any other exception is a
// fault of the program and still aborts, as it did. The line is written without allocating.
class Guard {
public:
    Guard(const char* program, int status) {
        program_ = program;
        status_ = status;
        before_ = std::set_terminate(&on_terminate);
        std::set_new_handler(&on_no_memory);
    }

    // Whether an allocation was refused since the start: what the program's objects say as the
    // refusal unwinds past them, before the guard says it.
    static bool memory_refused() { return memory_refused_; }

    // Runs the program's main body.
    template <class Body>
    int run(Body&& body) const {
        try {
            return body();
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "%s: %s\n", program_, kOutOfMemory);
        } catch (const std::system_error& e) {
            std::fprintf(stderr, "%s: %s\n", program_, e.what());
        }
        return status_;
    }

private:
    // As operator new does without a handler, noted first.
    static void on_no_memory() {
        memory_refused_ = true;
        throw std::bad_alloc();
    }

    [[noreturn]] static void on_terminate() {
        bool memory = false;
        if (const std::exception_ptr e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::bad_alloc&) {
                memory = true;
            } catch (...) {
            }
        } else if (void* room = std::malloc(kRoom)) {
            std::free(room);
        } else {
            // No exception could be made: the memory for it was refused.
            memory = true;
        }
        if (memory) {
            std::fprintf(stderr, "%s: %s\n", program_, kOutOfMemory);
            std::fflush(nullptr);  // what the log has buffered, which no destructor writes out now
            std::_Exit(status_);
        }
        if (before_) before_();
        std::abort();
    }

    static constexpr size_t kRoom = 64 * 1024;
    inline static const char* program_ = "";
    inline static int status_ = 1;
    inline static std::terminate_handler before_ = nullptr;
    inline static std::atomic<bool> memory_refused_ = false;
};

}  // namespace cli
