#pragma once
// Checks of the tools' command-line values that say plainly what a value must be
// ("--games: must be a whole number of at least 1, got 0"), and the tools' way out when memory or
// a thread is refused to them.

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <system_error>

#include "app/refused.h"

namespace cli {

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

// Runs a program's main body. Memory or a thread refused anywhere in it is said in one line
// ("darkchess-sim: out of memory") and ends the program with `status`, not with an abort; any other
// exception is a fault of the program and still aborts. The line is written without allocating.
template <class Body>
int guarded(const char* program, int status, Body&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: %s\n", program, kOutOfMemory);
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    }
    return status;
}

}  // namespace cli
