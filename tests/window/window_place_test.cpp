// Where the window opens: as large as the work area allows at the screen's shape, or where the last
// run left it while that still suits a display; the place file read back, or ignored when it is not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/backends/sdl/window_place.h"
#include "tests/window/app_run.h"

namespace plat::sdl {
void PrintTo(const WindowPlace& p, std::ostream* os) {
    *os << "{" << p.x << ", " << p.y << ", " << p.w << " x " << p.h << "}";
}
}  // namespace plat::sdl

namespace {

using plat::sdl::Frame;
using plat::sdl::WindowPlace;

constexpr Frame kTitleBar{0, 0, 32, 0};

TEST(WindowPlace, TheDefaultWindowIsTheLargestOfTheScreensShapeInTheWorkArea) {
    const struct {
        WindowPlace work;
        WindowPlace expected;
    } cases[] = {
        {{0, 27, 1280, 693}, {454, 59, 371, 661}},   // 1280 x 720, a panel at the top
        {{0, 0, 1366, 728}, {487, 32, 391, 696}},    // 1366 x 768, a task bar at the bottom
        {{0, 0, 1920, 1040}, {676, 32, 567, 1008}},  // 1920 x 1080
        {{0, 0, 1080, 1880}, {20, 32, 1039, 1848}},  // 1080 x 1920, portrait
        {{0, 0, 600, 400}, {165, 32, 270, 480}},     // smaller than the least window
    };
    for (const auto& c : cases) {
        const WindowPlace p = plat::sdl::largest_place(c.work, kTitleBar);
        EXPECT_EQ(p, c.expected) << p.x << " " << p.y << " " << p.w << " " << p.h;
        EXPECT_LE(p.w * 1280, p.h * 720 + 1280) << "the screen's shape";
    }
}

TEST(WindowPlace, AKeptPlaceComesBackOnADisplayAtItsSizeScaledDownInItsShapeWhereItIsTooLarge) {
    const std::vector<WindowPlace> two = {{0, 0, 1280, 720}, {1280, 0, 1920, 1080}};
    const std::vector<WindowPlace> panel = {{0, 27, 1280, 693}}, small = {{0, 0, 600, 400}}, none;
    const struct {
        const char* name;
        WindowPlace kept;
        const std::vector<WindowPlace>& works;
        std::optional<WindowPlace> expected;
    } cases[] = {
        {"as it was", {100, 40, 340, 620}, two, WindowPlace{100, 40, 340, 620}},
        {"as it was, on the second display", {1500, 100, 500, 900}, two, WindowPlace{1500, 100, 500, 900}},
        // The largest window of a 1080 x 1920 screen, on a 1280 x 720 one: the largest of that one.
        {"from a tall screen", {9, 32, 1062, 1888}, two, WindowPlace{9, 32, 387, 688}},
        {"from a tall screen, below a panel", {9, 59, 1062, 1888}, panel, WindowPlace{9, 59, 371, 661}},
        {"too tall, moved in", {100, 40, 600, 1000}, two, WindowPlace{100, 32, 412, 688}},
        {"too wide", {0, 100, 2400, 900}, two, WindowPlace{0, 100, 1280, 480}},
        {"too wide, moved in", {500, 300, 1400, 700}, two, WindowPlace{0, 80, 1280, 640}},
        {"past the right edge", {1000, 40, 340, 620}, two, WindowPlace{940, 40, 340, 620}},
        // No smaller than the least window, even on a screen smaller than that.
        {"on a small screen", {0, 32, 1062, 1888}, small, WindowPlace{0, 32, 270, 480}},
        // Off every display (one that is gone): at its size, moved into the nearest display.
        {"beyond the second display", {5000, 3000, 400, 700}, two, WindowPlace{2800, 380, 400, 700}},
        {"left of the first display", {-3000, 100, 340, 620}, two, WindowPlace{0, 100, 340, 620}},
        {"below a panel's screen", {1200, 650, 500, 640}, panel, WindowPlace{780, 80, 500, 640}},
        {"off it and too large", {5000, 5000, 1062, 1888}, two, WindowPlace{2611, 32, 589, 1048}},
        // Too small to be a window, or no display at all: the default instead.
        {"too small to be a window", {100, 40, 20, 30}, two, std::nullopt},
        {"no display", {100, 40, 340, 620}, none, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<WindowPlace> p = plat::sdl::fitted_place(c.kept, c.works, kTitleBar);
        ASSERT_EQ(p.has_value(), c.expected.has_value());
        if (!p) continue;
        EXPECT_EQ(*p, *c.expected);
        // Its shape within a pixel, while the least window allows it.
        if (p->w > plat::sdl::kMinWindowW && p->h > plat::sdl::kMinWindowH) {
            EXPECT_LE(std::abs(p->w * c.kept.h - p->h * c.kept.w), std::max(c.kept.w, c.kept.h));
        }
    }
}

// The place the window kept in `data` when it was opened on the display `x` and closed there.
std::optional<WindowPlace> closed_on(const xvfb::Display& x, const std::filesystem::path& data,
                                     const std::filesystem::path& dir) {
    const app_run::Exit r = app_run::darkchess_while(
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + x.name() + " SDL_AUDIODRIVER=dummy",
        "--data-dir '" + data.string() + "'", dir, [&](pid_t pid) {
            const std::string shown = "DISPLAY=" + x.name() +
                                      " timeout 20 xdotool search --sync --onlyvisible --name darkchess"
                                      " >/dev/null";
            EXPECT_EQ(std::system(shown.c_str()), 0) << "the window shows";
            app_run::signal_within(pid, SIGTERM, 10);
        });
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    return plat::sdl::read_place(data / "window-place");
}

std::filesystem::path fresh_dir(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    return dir;
}

// The window closed on a 1080 x 1920 screen and reopened on a 1280 x 720 one, under Xvfb: it opens
// as the largest of the tall screen (1062 x 1888, below room for a title bar), and on the small one
// at 387 x 688, scaled down in its shape, inside the screen.
TEST(WindowPlace, APlaceKeptOnATallScreenReopensOnASmallOneInItsOwnShape) {
    const std::filesystem::path dir = fresh_dir("darkchess-place-reopen");
    const std::filesystem::path data = dir / "data";
    {
        const xvfb::Display tall("1080x1920x24");
        if (!tall.ok()) GTEST_SKIP() << "no Xvfb to give the window a display";
        EXPECT_EQ(closed_on(tall, data, dir), (WindowPlace{9, 32, 1062, 1888}));
    }
    const xvfb::Display small("1280x720x24");
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(closed_on(small, data, dir), (WindowPlace{9, 32, 387, 688}));
    std::filesystem::remove_all(dir);
}

// A kept size that fits the screen reopens at that size under Xvfb, moved onto the screen from a
// place partly or wholly off it (a larger screen's corner, a display that is gone).
TEST(WindowPlace, AKeptSizeThatFitsReopensAtThatSizeOnTheScreenFromAPlaceOffIt) {
    const struct {
        const char* screen;
        WindowPlace kept, expected;
    } cases[] = {
        {"1280x720x24", {1000, 40, 500, 640}, {780, 40, 500, 640}},
        {"1280x720x24", {1200, 650, 500, 640}, {780, 80, 500, 640}},
        {"1080x1920x24", {5000, 5000, 500, 640}, {580, 1280, 500, 640}},
    };
    const std::filesystem::path dir = fresh_dir("darkchess-place-off");
    const std::filesystem::path data = dir / "data";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ", kept at " + std::to_string(c.kept.x) + " " +
                     std::to_string(c.kept.y));
        const xvfb::Display x(c.screen);
        if (!x.ok()) GTEST_SKIP() << "no Xvfb to give the window a display";
        ASSERT_TRUE(plat::sdl::write_place(data / "window-place", c.kept, nullptr));
        EXPECT_EQ(closed_on(x, data, dir), c.expected);
    }
    std::filesystem::remove_all(dir);
}

// Another user who can write in the directory races links in at the new file's name, put there
// while it is free or renamed over it (as `ln -sfn` does): the place file is never a link after a
// write, and nothing is written outside.
TEST(WindowPlace, LinksRacedInAtTheNewFilesNameNeverBecomeThePlaceFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("darkchess-place-race-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "window-place";
    const auto fresh = dir / "window-place.new";
    const auto outside = dir / "outside";
    std::atomic<bool> done{false};
    std::thread racer([&] {
        for (unsigned i = 0; !done.load(std::memory_order_relaxed); ++i) {
            const auto link = i % 2 ? fresh : dir / "link.tmp";
            ::symlink(outside.c_str(), link.c_str());
            if (i % 2 == 0) ::rename(link.c_str(), fresh.c_str());
        }
    });
    int written = 0, refused = 0, links = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string err;
        (plat::sdl::write_place(file, {0, 0, 400, 700 + i % 7}, &err) ? written : refused)++;
        if (std::filesystem::is_symlink(file) && links++ == 0)
            ADD_FAILURE() << "after write " << i << ": " << err;
    }
    done = true;
    racer.join();
    EXPECT_EQ(links, 0) << "writes after which the place file was a link";
    EXPECT_FALSE(std::filesystem::exists(outside)) << "nothing made or written outside";
    EXPECT_GT(written, 0);
    RecordProperty("refused", refused);
    std::filesystem::remove_all(dir);
}

}  // namespace
