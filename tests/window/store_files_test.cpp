// The darkchess executable on the store's own files gone wrong: the database or one of its journals
// not a regular file (a FIFO another user planted in a shared directory, a directory).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/window/app_run.h"

namespace {

namespace fs = std::filesystem;

using app_run::darkchess;
using app_run::Exit;
using app_run::Keys;
using app_run::stored;
using app_run::TempDir;

// A run that hangs is ended by the guard, so a hang fails the test instead of holding it.
constexpr const char* kGuard = "timeout -s KILL 20 ";
constexpr const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";

const Keys kPlayer = {{"Player_SC", 5000}, {"RC_H_manyToplay", 7}, {"P_LV_Now", 2}};

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Nothing reaches what stands in a store file's place: the run plays in memory, said once with the
// path and what it is, and ends by itself or within 2 s of SIGTERM; the stored progress stays.
TEST(StoreFiles, AStoreFileThatIsNoRegularFileIsLeftAsItIsAndThePlayGoesOnInMemory) {
    const struct {
        const char* name;
        bool fifo;  // else a directory
        const char* kind;
    } cases[] = {
        {"darkchess.db-journal", true, "a FIFO"},
        {"darkchess.db-wal", true, "a FIFO"},
        {"darkchess.db-shm", false, "a directory"},
        {"darkchess.db", true, "a FIFO"},
    };
    const app_run::Xvfb x;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        const fs::path db = t.path / "darkchess.db", odd = t.path / c.name;
        if (odd != db) app_run::seed_store(db, kPlayer);
        if (c.fifo)
            ASSERT_EQ(::mkfifo(odd.c_str(), 0644), 0);
        else
            fs::create_directory(odd);
        const std::string said = "cannot open " + db.string() + ": " + odd.string() + " is " + c.kind +
                                 ", left as it is; playing on in memory";
        const Exit picture = darkchess(std::string(kGuard) + kNoDisplay,
                                       "--data-dir '" + t.path.string() + "' --screenshot '" +
                                           (t.path / "s.png").string() + "' --scene game",
                                       t.path);
        EXPECT_EQ(picture.status, 0) << picture.err;
        EXPECT_LT(picture.seconds, 5.0);
        EXPECT_EQ(count(picture.err, said), 1u) << picture.err;
        EXPECT_TRUE(fs::exists(t.path / "s.png"));
        EXPECT_EQ(fs::symlink_status(odd).type(), c.fifo ? fs::file_type::fifo : fs::file_type::directory);
        if (x.up()) {
            const Exit window = app_run::darkchess_signalled(
                std::string(kGuard) + x.env(), "--data-dir '" + t.path.string() + "'", t.path, 1.5, SIGTERM);
            EXPECT_EQ(window.status, 128 + SIGTERM) << window.err;
            EXPECT_LT(window.seconds, 2.0) << "ended within 2 s of SIGTERM";
            EXPECT_EQ(count(window.err, said), 1u) << window.err;
        }
        // Read once the odd file is gone: SQLite's own check would wait on a FIFO.
        fs::remove(odd);
        if (odd != db) {
            EXPECT_EQ(stored(db, kPlayer), kPlayer) << "the stored progress as it was";
        }
    }
}

}  // namespace
