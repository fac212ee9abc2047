// The menu's line that says the player's progress is not kept, and what to do: shown only where the
// run meant to keep it and cannot, in words by the cause, at every menu visit while it holds (a
// store lost during the run shows it from the next frame), out of the tip box's way.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "platform/backends/headless/headless.h"
#include "platform/engine/host.h"
#include "scenes/scenes.h"
#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// What the menu shows: "" while the line is hidden.
std::string note(plat::Engine& e) {
    const plat::ObjRef o = e.find_quiet("unsaved_note");
    return o.active() ? std::string(o.text()) : std::string();
}

void menu(plat::Engine& e) {
    ASSERT_TRUE(e.load_scene_now(game::menu_scene(e)));
}

TEST(UnsavedNote, SaysByItsCauseThatProgressIsNotKeptOnlyWhereTheRunMeantToKeepIt) {
    const struct {
        const char* name;
        std::function<plat::HostOptions(const fs::path& dir)> host;
        const char* says;  // nullptr: no line
    } cases[] = {
        {"in memory by choice (a tool, a picture without a data directory)",
         [](const fs::path&) { return plat::HostOptions{}; }, nullptr},
        {"a data directory that keeps it",
         [](const fs::path& dir) { return plat::HostOptions{.data_dir = dir}; }, nullptr},
        {"no home", [](const fs::path&) { return plat::HostOptions{.no_home = "no home directory"}; },
         "找不到家目錄"},
        {"a data directory that cannot be made",
         [](const fs::path& dir) {
             std::ofstream(dir / "a-file") << "x";
             return plat::HostOptions{.data_dir = dir / "a-file" / "data"};
         },
         "存檔無法使用"},
        {"a store that is a FIFO",
         [](const fs::path& dir) {
             ::mkfifo((dir / "darkchess.db").c_str(), 0600);
             return plat::HostOptions{.data_dir = dir};
         },
         "存檔無法使用"},
    };
    std::set<std::string> texts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        plat::Engine e;
        ASSERT_TRUE(game::install(e, c.host(dir.path())));
        menu(e);
        const std::string said = note(e);
        if (!c.says) {
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_NE(said.find("進度不會保存"), std::string::npos) << said;
        texts.insert(said);
        // Said at every visit while it holds.
        ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
        menu(e);
        EXPECT_EQ(note(e), said);
    }
    EXPECT_EQ(texts.size(), 2u) << "one line for each cause";
}

// 不存檔遊玩 at the wait for a store that another program holds locked: the menu says that nothing
// is kept and what to do.
TEST(UnsavedNote, PlayingOnWithoutALockedStoreIsSaid) {
    testing_support::TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                           " ival INTEGER NOT NULL DEFAULT 0, sval TEXT NOT NULL DEFAULT '');"
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        plat::Engine e;
        ASSERT_TRUE(game::install(e, plat::HostOptions{.data_dir = dir.path()}));
        ASSERT_TRUE(e.store().locked());
        ASSERT_TRUE(e.load_scene_now(game::first_scene(e)));
        EXPECT_EQ(e.scene_name(), game::kStoreWaitScene);
        ASSERT_TRUE(e.click("store_wait_play_on"));
        EXPECT_EQ(e.scene_name(), game::menu_scene(e));
        EXPECT_NE(note(e).find("不存檔遊玩"), std::string::npos) << note(e);
    }
    sqlite3_close(other);
}

// A store lost during the run (a FIFO put in its place, where nothing can be written anew) is said
// on the menu from the next frame on, and at every visit after. The tip box takes the line's place
// while it shows.
TEST(UnsavedNote, AStoreLostDuringTheRunIsSaidFromTheNextFrameAndTheTipTakesItsPlace) {
    testing_support::TempDir dir;
    const fs::path db = dir.path() / "darkchess.db";
    plat::Engine e;
    ASSERT_TRUE(game::install(e, plat::HostOptions{.data_dir = dir.path()}));
    menu(e);
    EXPECT_EQ(note(e), "");
    e.frame();
    fs::rename(db, dir.path() / "elsewhere.db");
    ASSERT_EQ(::mkfifo(db.c_str(), 0600), 0);
    e.store().set_int("Win_RC", 4);
    e.frame();
    ASSERT_FALSE(e.store().persistent());
    e.frame();
    const std::string said = note(e);
    EXPECT_NE(said.find("存檔無法使用"), std::string::npos) << said;
    ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
    menu(e);
    EXPECT_EQ(note(e), said) << "and at the next visit";

    std::string err;
    ASSERT_TRUE(game::registry().call(e, "MainMenu::Msg_Tip", &err)) << err;
    EXPECT_TRUE(e.find_quiet("msg_s_tip").active());
    e.frame();
    EXPECT_EQ(note(e), "") << "the tip box in its place";
    plat::headless::advance(e, 10.5);
    EXPECT_FALSE(e.find_quiet("msg_s_tip").active());
    EXPECT_EQ(note(e), said) << "back once the tip is gone";
}

// A full disk: from the start the store is only read, and the menu says so at the first visit; a
// disk that fills during the run is said while the writes fail, and the line goes once one succeeds.
TEST(UnsavedNote, AFullDiskIsSaidWhileTheStoreCannotTakeTheRunsWrites) {
    for (const bool from_start : {true, false}) {
        SCOPED_TRACE(from_start ? "full from the start" : "full during the run");
        testing_support::TempDir tmp;
        store_fixture::SmallDisk disk(tmp.path() / "disk", "256k");
        if (!disk.mounted()) GTEST_SKIP() << disk.why();
        const fs::path dir = tmp.path() / "disk";
        // Few games: no tip box takes the line's place.
        store_fixture::seed_store(dir / "darkchess.db", {{"Player_SC", 5000}, {"RC_H_manyToplay", 1}});
        const auto fill = [&] {
            std::ofstream out(dir / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (out.write(block.data(), block.size())) {
            }
        };
        if (from_start) fill();
        plat::Engine e;
        ASSERT_TRUE(game::install(e, plat::HostOptions{.data_dir = dir}));
        ASSERT_TRUE(e.store().persistent());
        menu(e);
        e.frame();
        if (from_start) {
            EXPECT_NE(note(e).find("存檔無法使用"), std::string::npos) << note(e);
            continue;
        }
        EXPECT_EQ(note(e), "");
        fill();
        for (int i = 0; i < 40; ++i) e.store().set_int("Test_Mode_" + std::to_string(i), i + 1);
        e.frame();
        e.frame();
        ASSERT_TRUE(e.store().refuses_writes());
        EXPECT_NE(note(e).find("存檔無法使用"), std::string::npos) << note(e);

        fs::remove(dir / "filler");
        // A failing store is tried again at most every PrefStore::kRetry, on the wall clock.
        std::this_thread::sleep_for(plat::PrefStore::kRetry + std::chrono::milliseconds(100));
        e.frame();
        e.frame();
        EXPECT_FALSE(e.store().refuses_writes());
        EXPECT_EQ(note(e), "") << "the progress is kept again";
    }
}

}  // namespace
