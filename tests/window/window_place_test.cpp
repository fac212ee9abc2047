// Where the window opens: as large as the work area allows at the screen's shape, or where the last
// run left it while that still suits a display; the place file read back, or ignored when it is not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/backends/sdl/window_place.h"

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

TEST(WindowPlace, AKeptPlaceIsUsedWhileItSuitsADisplay) {
    const std::vector<WindowPlace> works = {{0, 0, 1280, 720}, {1280, 0, 1920, 1080}};
    // As it was.
    EXPECT_EQ(plat::sdl::fitted_place({100, 40, 340, 620}, works, kTitleBar),
              (WindowPlace{100, 40, 340, 620}));
    EXPECT_EQ(plat::sdl::fitted_place({1500, 100, 500, 900}, works, kTitleBar),
              (WindowPlace{1500, 100, 500, 900}));
    // Larger than its display now: cut down and moved in.
    EXPECT_EQ(plat::sdl::fitted_place({100, 40, 600, 1000}, works, kTitleBar),
              (WindowPlace{100, 32, 600, 688}));
    // On a display that is gone, or too small to be a window: the default instead.
    EXPECT_FALSE(plat::sdl::fitted_place({5000, 3000, 400, 700}, works, kTitleBar));
    EXPECT_FALSE(plat::sdl::fitted_place({100, 40, 20, 30}, works, kTitleBar));
}

TEST(WindowPlace, ThePlaceFileIsReadBackOrIgnored) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("darkchess-place-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "window-place";
    EXPECT_FALSE(plat::sdl::read_place(file)) << "no file yet";
    std::string err;
    ASSERT_TRUE(plat::sdl::write_place(file, {-20, 40, 400, 710}, &err)) << err;
    EXPECT_EQ(plat::sdl::read_place(file), (WindowPlace{-20, 40, 400, 710}));
    for (const char* bad : {"", "1 2 3", "a b c d", "1 2 3 4 5", "0 0 0 600", "0 0 400 99999999"}) {
        std::ofstream(file) << bad << "\n";
        EXPECT_FALSE(plat::sdl::read_place(file)) << "\"" << bad << "\"";
    }
    EXPECT_FALSE(plat::sdl::write_place(dir / "missing" / "window-place", {0, 0, 400, 700}, &err));
    EXPECT_NE(err.find("cannot"), std::string::npos);
    // Only a small regular file is read: a FIFO or a device holds nothing up.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    EXPECT_FALSE(plat::sdl::read_place(file)) << "a FIFO";
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_FALSE(plat::sdl::read_place(file)) << "a link to /dev/zero";
    // The file is replaced, never written through the link.
    ASSERT_TRUE(plat::sdl::write_place(file, {0, 0, 400, 700}, &err)) << err;
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(plat::sdl::read_place(file), (WindowPlace{0, 0, 400, 700}));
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
