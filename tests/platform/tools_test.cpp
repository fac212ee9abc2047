// The headless tools' command lines, run as a user runs them: values out of range are refused
// plainly, a scenario's game time is bounded, SIGINT or SIGTERM ends a long run with what it did
// printed, and a job that cannot start is said.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/run_tool.h"
#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testing_support::Exit;
using testing_support::run_tool;
using testing_support::TempDir;

TEST(ToolArguments, ValuesOutOfRangeAreRefusedPlainly) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--games", "0"}, "--games: must be at least 1, got 0"},
        {{"--games", "2147483648"}, "--games: must be at most 2147483647, got 2147483648"},
        {{"--games", "ten"}, "--games: must be a whole number from 1 to 2147483647, got ten"},
        {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615, got -1"},
        {{"--seed", "18446744073709551616"}, "--seed: must be at most 18446744073709551615"},
        {{"--games", "5", "--only", "5"},
         "--only: must name a game of the run, 0 to 4 with --games 5, got 5"},
        {{"--only", "100"}, "--only: must name a game of the run, 0 to 99 with --games 100"},
        {{"--level", "0"}, "--level: must be at least 1, got 0"},
        {{"--jobs", "257"}, "--jobs: must be at most 256, got 257"},
        {{"--max-plies", "-3"}, "--max-plies: must be at least 1, got -3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const Exit r = run_tool("darkchess-sim", c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 200u) << "no long bound: " << r.err;
        EXPECT_EQ(r.out.find("games:"), std::string::npos) << "nothing was played";
    }
    const Exit last =
        run_tool("darkchess-sim", {"--seed", "18446744073709551615", "--games", "2", "--only", "1"});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_NE(last.out.find("games: 1 (seed 18446744073709551615"), std::string::npos) << last.out;
}

TEST(ToolArguments, AScenarioRunsAtMostOneDayOfGameTime) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"scene menu\nwait 1e12\n", 2},
        {"scene menu\nwait 1e308\n", 2},
        {"scene menu\nframes 2147483647\n", 2},
        {"scene menu\nwait 40000\n# three waits\nwait 40000\nwait 40000\n", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        const fs::path scn = dir.path() / "long.scn";
        std::ofstream(scn) << c.text;
        const Exit r = run_tool("darkchess-script", {scn.string()});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(scn.string() + ":" + std::to_string(c.line) +
                             ": error: a scenario runs at most 86400 s (one day) of game time"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(run_queue::own_below(r, 10.0, "refused before it runs"));
    }
}

// A script's `store` holds a key to its range as a loaded store does: a value outside it stops the
// file before anything runs, with the file, the line and the range.
TEST(ToolArguments, AScriptStoresAKeysValueOnlyWithinItsRange) {
    const struct {
        const char* line;
        const char* says;  // "" when it runs
    } cases[] = {
        {"store Player_SC 2147483647", "Player_SC holds 0 to 1000000000, got 2147483647"},
        {"store Win_RC -1", "Win_RC holds 0 to 1000000000, got -1"},
        {"store P_LV_Now 5", "P_LV_Now holds 0 to 4, got 5"},
        {"store ShowTheStar -2", "ShowTheStar holds -1 to 1000000000, got -2"},
        // What the arithmetic reads: a capture adds to a tally, a ruling sums the live scores, a
        // flip stage counts its tries up to ten.
        {"store PlayRed5 2147483647", "PlayRed5 holds 0 to 16, got 2147483647"},
        {"store ComBack1 -1", "ComBack1 holds 0 to 16, got -1"},
        {"store Com_live_SC -2147483648", "Com_live_SC holds 0 to 74, got -2147483648"},
        {"store P_live_SC 75", "P_live_SC holds 0 to 74, got 75"},
        {"store Open_H_M_T -2147483647", "Open_H_M_T holds 0 to 1000000000, got -2147483647"},
        {"store Player_SC 1000000000", ""},
        {"store ShowTheStar -1", ""},
        {"store PlayRed5 16", ""},
        {"store Com_live_SC 74", ""},
        {"store Winner 2147483647", ""},  // a key without a range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        const fs::path scn = dir.path() / "store.scn";
        const std::string value = std::string(c.line).substr(std::string(c.line).rfind(' ') + 1);
        const std::string key = std::string(c.line).substr(6, std::string(c.line).rfind(' ') - 6);
        std::ofstream(scn) << "scene menu\n" << c.line << "\nexpect key " << key << " " << value << "\n";
        const Exit r = run_tool("darkchess-script", {scn.string()});
        if (*c.says) {
            EXPECT_EQ(r.status, 2);
            EXPECT_NE(r.err.find(scn.string() + ":2: error: " + c.says), std::string::npos) << r.err;
            EXPECT_NE(r.out.find("0 passed, 0 failed"), std::string::npos) << "nothing ran: " << r.out;
        } else {
            EXPECT_EQ(r.status, 0) << r.err << r.out;
        }
    }
}

// A run told to stop ends at once, says so, prints what it did and exits as a signalled run does.
TEST(ToolArguments, SigintAndSigtermEndALongRunWithItsSummary) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int sig;
    } cases[] = {
        {"all the games", {"--games", "2147483647", "--jobs", "2"}, SIGTERM},
        {"all the games, their logs", {"--games", "2147483647", "--verbose"}, SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Exit r = run_tool("darkchess-sim", c.args, {.signal_after = 1.5, .sig = c.sig});
        EXPECT_EQ(r.status, 128 + c.sig);
        EXPECT_TRUE(run_queue::own_below(r.stopped, 3.0, std::string(c.name) + ": ended after the signal"));
        EXPECT_NE(r.err.find("darkchess-sim: stopped by signal " + std::to_string(c.sig)), std::string::npos)
            << r.err;
        EXPECT_NE(r.out.find("violations: 0"), std::string::npos) << r.out.substr(0, 500);
        EXPECT_NE(r.out.find("signature: "), std::string::npos);
        EXPECT_GT(r.peak_kb, 0);
        EXPECT_LT(r.peak_kb, 300 * 1024) << "no result kept per game up front";
    }
    TempDir dir;
    const fs::path scn = dir.path() / "day.scn";
    std::ofstream(scn) << "scene game\nwait 86400\nexpect scene game\n";
    const std::vector<std::string> days(200, scn.string());  // many seconds of running
    const Exit r = run_tool("darkchess-script", days, {.signal_after = 1.0});
    EXPECT_EQ(r.status, 128 + SIGTERM);
    EXPECT_TRUE(run_queue::own_below(r.stopped, 3.0, "the scenarios: ended after the signal"));
    EXPECT_NE(r.err.find("stopped by signal 15"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("passed, "), std::string::npos) << r.out;
}

// AddressSanitizer reserves terabytes of address space and cannot start under RLIMIT_AS: the
// sanitizer build does not register this test (the other builds do), rather than skip it.
#if defined(__SANITIZE_ADDRESS__)
#define DARKCHESS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DARKCHESS_ASAN 1
#endif
#endif
#ifndef DARKCHESS_ASAN
// A job whose thread the memory limit refuses is said, and the run goes on with the jobs that
// started: the same games and signature as one job plays. A thread's stack is the stack limit, so
// with a stack limit above the address-space limit no job after the first can start, whatever
// the build needs for itself.
TEST(ToolArguments, JobsAMemoryLimitRefusesAreSaidAndTheRunGoesOnWithTheSameGames) {
    constexpr rlim_t kMB = 1024 * 1024;
    const std::vector<std::string> args{"--games", "12", "--seed", "3", "--jobs", "4"};
    const Exit limited =
        run_tool("darkchess-sim", args, {.limits = {{RLIMIT_AS, 192 * kMB}, {RLIMIT_STACK, 512 * kMB}}});
    EXPECT_EQ(limited.status, 0) << limited.err;
    EXPECT_EQ(
        limited.err,
        "darkchess-sim: cannot start job 2 of 4: Resource temporarily unavailable; the run goes on with "
        "1 job\n");
    EXPECT_NE(limited.out.find("games: 12 (seed 3, level 1-4, jobs 4, 3 not started)"), std::string::npos)
        << limited.out;
    const Exit one = run_tool("darkchess-sim", {"--games", "12", "--seed", "3", "--jobs", "1"});
    ASSERT_EQ(one.status, 0) << one.err;
    const auto signature = [](const std::string& out) {
        const size_t at = out.find("signature: ");
        return at == std::string::npos ? std::string("none") : out.substr(at, out.find('\n', at) - at);
    };
    EXPECT_EQ(signature(limited.out), signature(one.out));
    EXPECT_NE(signature(one.out), "none");
}

// No memory limit makes a tool abort: from the largest limit under which the system's loader cannot
// map the program to the smallest under which it runs, every run ends by itself, and one that was
// refused memory says "out of memory", the game's tables built before main included.
TEST(ToolArguments, NoMemoryLimitMakesAToolAbort) {
    constexpr rlim_t kKB = 1024, kStep = 32 * kKB, kCoarse = 1024 * kKB;
    constexpr int kLoaderFailed = 127;  // the loader's own status, before the program's first line
    const std::string smoke = std::string(DARKCHESS_SOURCE_DIR) + "/tests/scenarios/smoke.scn";
    const struct {
        const char* tool;
        std::vector<std::string> args;
        int refused;  // the tool's status when memory is refused
    } tools[] = {
        {"darkchess-sim", {"--games", "2", "--seed", "1"}, 1},
        {"darkchess-script", {smoke}, 2},
    };
    for (const auto& t : tools) {
        SCOPED_TRACE(t.tool);
        const auto under = [&](rlim_t limit) {
            return run_tool(t.tool, t.args, {.limits = {{RLIMIT_AS, limit}}});
        };
        rlim_t floor = 4 * kCoarse;
        while (floor < 256 * kCoarse && under(floor + kCoarse).status == kLoaderFailed) floor += kCoarse;
        int refusals = 0;
        rlim_t limit = floor;
        for (; limit < floor + 128 * kCoarse; limit += kStep) {
            const Exit r = under(limit);
            if (r.status == 0) break;
            ASSERT_LT(r.status, 128) << "ended by a signal under " << limit / kKB << " KiB: " << r.err;
            if (r.status == kLoaderFailed) continue;
            ++refusals;
            EXPECT_EQ(r.status, t.refused) << limit / kKB << " KiB: " << r.err;
            EXPECT_NE(r.err.find("out of memory"), std::string::npos) << limit / kKB << " KiB: " << r.err;
        }
        EXPECT_GT(refusals, 0) << "no limit refused the tool memory";
        EXPECT_LT(limit, floor + 128 * kCoarse) << "the tool never ran";
    }
}
#endif

}  // namespace
