// The darkchess executable: pictures without a display, and a clear word when a window is asked
// for without one.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Exit {
    int status;
    std::string err;
};

// Runs darkchess with `args` under the environment changes `env` (a shell prefix).
Exit darkchess(const std::string& env, const std::string& args, const fs::path& dir) {
    const fs::path err = dir / "stderr.txt";
    const std::string cmd = env + " '" + DARKCHESS_BINARY + "' " + args + " >'" +
                            (dir / "stdout.txt").string() + "' 2>'" + err.string() + "'";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(err);
    std::stringstream ss;
    ss << in.rdbuf();
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ss.str()};
}

struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("darkchess-app-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(App, AScreenshotIsAPngOfTheScreenMadeWithoutADisplayOrTheStore) {
    TempDir t;
    const struct { const char* args; } cases[] = {{"--scene menu"}, {"--scene game --after 2.5 --seed 3"}};
    for (const auto& c : cases) {
        const fs::path png = t.path / "shot.png";
        fs::remove(png);
        // No display, and a home whose data directory must stay untouched.
        const Exit r =
            darkchess("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + (t.path / "xdg").string() + "'",
                      "--screenshot '" + png.string() + "' " + c.args, t.path);
        ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr) << c.args << ": " << IMG_GetError();
        EXPECT_EQ(s->w, 720);
        EXPECT_EQ(s->h, 1280);
        SDL_FreeSurface(s);
        EXPECT_FALSE(fs::exists(t.path / "xdg" / "darkchess")) << c.args;
    }
}

// A game that ends before the actions asked for says how many it made.
TEST(App, APictureAfterMoreActionsThanTheGameAllowsSaysHowManyWereMade) {
    TempDir t;
    const Exit r = darkchess(
        "env -u DISPLAY -u WAYLAND_DISPLAY",
        "--screenshot '" + (t.path / "s.png").string() + "' --scene game --seed 7 --moves 500", t.path);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("of the 500 player actions asked for"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(t.path / "s.png"));
}

// The word comes first and alone: no data directory, store or log is made, and no library speaks.
TEST(App, AWindowWithoutADisplaySaysItNeedsOneBeforeMakingAnything) {
    TempDir t;
    const struct {
        const char* env;
    } cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
        {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:97531"},
        {"env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0"},
    };
    for (const auto& c : cases) {
        const fs::path data = t.path / "data";
        const Exit r = darkchess(c.env, "--data-dir '" + data.string() + "'", t.path);
        EXPECT_EQ(r.status, 1) << c.env;
        EXPECT_EQ(r.err.rfind("darkchess needs a display", 0), 0u) << c.env << ": " << r.err;
        EXPECT_NE(r.err.find("--screenshot"), std::string::npos) << c.env << ": " << r.err;
        EXPECT_EQ(r.err.find("XDG_RUNTIME_DIR"), std::string::npos) << c.env << ": " << r.err;
        EXPECT_FALSE(fs::exists(data)) << c.env;
    }
}

// Whatever an older run left, two more runs keep at most 20 MB of logs: this run's and the last.
TEST(App, ADataDirWithAHugeOldLogKeepsAtMostTwentyMegabytesOfLogs) {
    TempDir t;
    const fs::path data = t.path / "data";
    fs::create_directories(data);
    {
        std::ofstream old(data / "darkchess.log", std::ios::binary);
        const std::string line = std::string(99, 'x') + "\n";
        for (int i = 0; i < 500 * 1024; ++i) old << line;  // 50 MB
    }
    for (int run = 0; run < 2; ++run) {
        const Exit r = darkchess("env -u DISPLAY -u WAYLAND_DISPLAY",
                                 "--data-dir '" + data.string() + "' --screenshot '" +
                                     (t.path / "s.png").string() + "' --scene game --after 1",
                                 t.path);
        ASSERT_EQ(r.status, 0) << r.err;
        uintmax_t logs = 0;
        for (const auto& f : fs::directory_iterator(data))
            if (f.path().filename().string().rfind("darkchess.log", 0) == 0) logs += f.file_size();
        EXPECT_LE(logs, 20u << 20) << "after run " << run + 1;
    }
    std::ifstream log(data / "darkchess.log");
    std::stringstream ss;
    ss << log.rdbuf();
    EXPECT_NE(ss.str().find("chessID_0 ="), std::string::npos)
        << "this run's log: " << ss.str().substr(0, 300);
}

// A store file that is not a database is moved aside, named in the log, and the game runs on a
// fresh store.
TEST(App, ACorruptStoreIsMovedAsideAndTheGameStartsOnAFreshOne) {
    TempDir t;
    std::ofstream(t.path / "darkchess.db") << "not a database at all";
    const Exit r = darkchess("env -u DISPLAY -u WAYLAND_DISPLAY",
                             "--data-dir '" + t.path.string() + "' --screenshot '" +
                                 (t.path / "s.png").string() + "' --scene game --after 1",
                             t.path);
    ASSERT_EQ(r.status, 0) << r.err;
    bool aside = false;
    for (const auto& f : fs::directory_iterator(t.path))
        aside = aside || f.path().filename().string().rfind("darkchess.db.corrupt-", 0) == 0;
    EXPECT_TRUE(aside);
    std::ifstream log(t.path / "darkchess.log");
    std::stringstream ss;
    ss << log.rdbuf();
    EXPECT_NE(ss.str().find("started a fresh store"), std::string::npos) << ss.str();
    EXPECT_NE(ss.str().find("darkchess.db.corrupt-"), std::string::npos) << "the log names where it went";
    std::ifstream db(t.path / "darkchess.db", std::ios::binary);
    std::string head(16, '\0');
    db.read(head.data(), 16);
    EXPECT_EQ(head.substr(0, 15), "SQLite format 3");
}

}  // namespace
