// The store's file moved, removed or replaced by an older copy while the game runs, as a player, a
// backup or a sync tool does: the next frame that writes says so and writes the whole store anew at
// the path (the run's progress and the leaderboards), keeping a file that stood there; where
// nothing can be written there, the exit names what the run changed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace store_fixture;
using testing_support::TempDir;

// The best of `board` in the file's leaderboards, -1 when none.
int64_t best_of(const fs::path& db_path, const std::string& board) {
    int64_t best = -1;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT score FROM leaderboard_best WHERE board = ?", -1, &st, nullptr) ==
            SQLITE_OK) {
        sqlite3_bind_text(st, 1, board.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) best = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return best;
}

std::vector<fs::path> set_aside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& f : fs::directory_iterator(dir))
        if (f.path().filename().string().rfind("darkchess.db.replaced-", 0) == 0) out.push_back(f.path());
    return out;
}

TEST(StoreReplaced, TheRunsProgressAndBestsAreWrittenAnewAtThePathOrNamedAtExit) {
    const struct {
        const char* name;
        // Done to the store halfway through the game; `copy` is the file as it was before the run.
        std::function<void(const fs::path& db, const fs::path& copy)> act;
        const char* says;
        bool kept;   // written anew at the path
        bool aside;  // the file that stood there kept beside it
    } cases[] = {
        {"renamed", [](const fs::path& db, const fs::path&) { fs::rename(db, db.string() + ".bak"); },
         "(it was moved or removed); wrote the store anew there, with this run's progress", true, false},
        {"removed", [](const fs::path& db, const fs::path&) { fs::remove(db); },
         "(it was moved or removed); wrote the store anew there, with this run's progress", true, false},
        {"replaced by an older copy", [](const fs::path& db, const fs::path& copy) { fs::rename(copy, db); },
         "(another file stands there now); wrote the store anew there, with this run's progress; the other "
         "file is kept as",
         true, true},
        {"a FIFO in its place",
         [](const fs::path& db, const fs::path&) {
             fs::rename(db, db.string() + ".bak");
             ASSERT_EQ(::mkfifo(db.c_str(), 0644), 0);
         },
         "(a FIFO stands there now; it cannot be written anew there); playing on in memory", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path db = dir.path() / "darkchess.db", copy = dir.path() / "copy.db";
        seed_store(db, kPlayer);
        fs::copy_file(db, copy);
        Keys at_exit;
        const Outcome r = play(dir.path(), [&](plat::Engine& e) {
            e.game_services().report_score(1234, "before", nullptr);
            e.frame();
            c.act(db, copy);
            frames_with_changes(e, 3);
            e.game_services().report_score(4321, "after", nullptr);
            for (const auto& [k, v] : kPlayer) at_exit[k] = e.store().get_int(k);
        });
        ASSERT_TRUE(r.installed);
        expect_said(r, db.string(), {db.string() + " is no longer the file this run opened " + c.says});
        EXPECT_FALSE(fs::exists(db.string() + ".new")) << "no copy left over";
        EXPECT_EQ(at_exit.at("RC_H_manyToplay"), 8) << "the run counted its game";
        if (!c.kept) {
            expect_said(r, db.string(),
                        {"not saved to " + db.string() + " (a FIFO stands there now", "RC_H_manyToplay",
                         "Player_SC", "leaderboards: not saved: the best score 1234 of board before",
                         "leaderboards: not saved: the best score 4321 of board after"});
            EXPECT_EQ(fs::symlink_status(db).type(), fs::file_type::fifo) << "left as it is";
            continue;
        }
        EXPECT_EQ(r.err.find("not saved"), std::string::npos) << r.err;
        EXPECT_EQ(read_store(db), at_exit) << "the path holds the run's progress";
        EXPECT_EQ(read_store(db, {{"probe", 0}}).at("probe"), 29) << "the last frame's write";
        EXPECT_EQ(best_of(db, "before"), 1234);
        EXPECT_EQ(best_of(db, "after"), 4321);
        const std::vector<fs::path> aside = set_aside(dir.path());
        ASSERT_EQ(aside.size(), c.aside ? 1u : 0u);
        if (c.aside) {
            EXPECT_EQ(read_store(aside[0]), kPlayer) << "the file that stood there, as it was";
        }
        // The next start reads it without a word.
        const Outcome again = play(dir.path());
        EXPECT_EQ(again.err.find("store:"), std::string::npos) << again.err;
        EXPECT_EQ(read_store(db, {{"RC_H_manyToplay", 0}}).at("RC_H_manyToplay"), 9);
    }
}

}  // namespace
