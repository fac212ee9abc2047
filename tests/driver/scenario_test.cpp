// Runs the driver's scenario files on the driver's test scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/script/runner.h"
#include "tests/driver/driver_scene.h"

namespace {

// Hands each .scn file in the scenario directory to the script runner with fresh totals, while all
// files share one pair of output streams, and turns the tallies into test expectations.
TEST(DriverScenarios, AllPass) {
    const std::filesystem::path dir = std::filesystem::path(DARKCHESS_SOURCE_DIR) / "tests/driver/scenarios";
    std::ostringstream out, err;
    script::Options opt = script::default_options(out, err);
    opt.install = driver_test::install;
    opt.scene_name = [](const plat::Engine&, const std::string& w) { return w; };
    int files = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        if (f.path().extension() != ".scn") continue;
        ++files;
        script::Totals t;
        script::run_file(f.path().string(), opt, t);
        EXPECT_EQ(t.errors, 0) << f.path() << "\n" << err.str();
        EXPECT_EQ(t.failed, 0) << f.path() << "\n" << out.str();
        // A file that checks nothing also has zero errors and failures, so one pass is demanded.
        EXPECT_GT(t.passed, 0) << f.path();
    }
    // Without this, a directory holding no .scn file would pass unchecked.
    EXPECT_GT(files, 0);
}

}  // namespace
