// settings.ini as a user writes it, and as it goes wrong: every value that its setting cannot take
// is reported with its line number and the default kept; lines of any length keep their numbers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/settings.h"
#include "scenes/scenes.h"

#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

// Writes settings files, good and broken, loads them with the game's settings registered, and
// compares three results: what load returned, the values the settings then hold, and the warnings
// in the log. Most tests go through load(), which fills a Loaded; those that need a directory, a
// device or a link build the path themselves. This function keeps the log lines above Info in the
// order they were logged, and the tests rely on that order when they pick a warning by index. The
// settings are registered before each load, so that there are defaults to fall back on.
std::vector<std::string> warnings(const plat::Log& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level != plat::LogLevel::Info) out.push_back(l.text);
    return out;
}

// The game's own settings, then `text` as settings.ini.
struct Loaded {
    plat::Settings settings;
    plat::Log log;
    // What Settings::load returned. It stays true when single lines are refused, and is false when
    // the file as a whole is not read.
    bool ok = false;
    std::string file;
};
void load(Loaded& l, const std::string& text) {
    TempDir dir;
    l.file = (dir.path() / "settings.ini").string();
    // The string is written by its size and in binary, so NUL bytes and a byte-order mark reach
    // the file unchanged.
    std::ofstream(l.file, std::ios::binary) << text;
    game::register_settings(l.settings);
    l.ok = l.settings.load(l.file, l.log);
}

TEST(SettingsValues, AValueItsSettingCannotTakeIsReportedWithItsLineAndTheDefaultKept) {
    const struct {
        const char* line;
        const char* key;
        const char* kept;
        const char* reason;
    } cases[] = {
        {"transition_time = 1e99", "scenes.transition_time", "3", "out of range (0 to 30)"},
        {"transition_time = nan", "scenes.transition_time", "3", "is not a number"},
        {"transition_time = inf", "scenes.transition_time", "3", "is not a number"},
        {"transition_time = -5", "scenes.transition_time", "3", "out of range"},
        {"transition_time = soon", "scenes.transition_time", "3", "is not a number"},
        {"transition_time =", "scenes.transition_time", "3", "is not a number"},
        {"menu = lobby", "scenes.menu", "menu", "is not one of menu, game"},
        {"game =", "scenes.game", "game", "is not one of menu, game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        for (const char* section : {"[scenes]", "[ads]"}) {
            // The numeric cases are tried a second time as ads.countdown. The first word of the
            // line is swapped, so "transition_time = 1e99" becomes "countdown = 1e99", and the
            // expected default becomes 5 and the upper bound 60. The menu and game cases have no
            // counterpart there and are skipped.
            const bool ads = std::string(section) == "[ads]";
            if (ads && std::string(c.key) != "scenes.transition_time") continue;
            // ads.countdown takes its values through the same path.
            std::string line = c.line;
            std::string key = c.key;
            std::string kept = c.kept;
            std::string reason = c.reason;
            if (ads) {
                line.replace(0, line.find(' '), "countdown");
                key = "ads.countdown";
                kept = "5";
                if (const size_t at = reason.find("(0 to 30)"); at != std::string::npos)
                    reason.replace(at, 9, "(0 to 60)");
            }
            Loaded l;
            load(l, std::string("; a comment\n") + section + "\n" + line + "\n[ads]\ngame_id = 42\n");
            EXPECT_TRUE(l.ok);
            EXPECT_EQ(l.settings.get(key), kept) << "the default is kept";
            const auto w = warnings(l.log);
            ASSERT_EQ(w.size(), 1u) << section;
            EXPECT_NE(w[0].find(l.file + ":3:"), std::string::npos) << w[0];
            EXPECT_NE(w[0].find(key + " = "), std::string::npos) << w[0];
            EXPECT_NE(w[0].find(reason), std::string::npos) << w[0];
            EXPECT_EQ(l.settings.get("ads.game_id"), "42") << "the lines after it are read";
        }
    }
    Loaded good;
    load(good, "[scenes]\ntransition_time = 0.5\n[ads]\ncountdown = 60\n");
    EXPECT_TRUE(warnings(good.log).empty());
    // 60 is the upper end of the range and is accepted. The second argument differs from the value
    // in the file, so a lost value would show.
    EXPECT_DOUBLE_EQ(good.settings.get_double("scenes.transition_time", 3), 0.5);
    EXPECT_DOUBLE_EQ(good.settings.get_double("ads.countdown", 5), 60);
}

// A NUL byte in a name or a value would cut the line short: the line is malformed.
TEST(SettingsValues, NamelessValuesNulBytesDirectoriesAndUnknownKeysAreReportedWhenTheFileIsRead) {
    using namespace std::string_literals;
    Loaded l;
    // The s suffix makes a std::string of the whole literal; a plain char pointer would end at the
    // first NUL. The four refused lines are 2 (no name), 5 (unknown key), 6 and 8 (a NUL in the
    // name, a NUL in the value).
    load(l,
         "[store]\n= https://x.test/\nlink = https://y.test/\n[scenes]\nlobby = x\nme\0nu = game\n"
         "[store]\nlink = https://z.test/\0.evil/\n"s);
    const auto w = warnings(l.log);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_NE(w[0].find(l.file + ":2: a value with no name"), std::string::npos) << w[0];
    EXPECT_NE(w[1].find(l.file + ":5: unknown setting \"scenes.lobby\""), std::string::npos) << w[1];
    EXPECT_NE(w[2].find(l.file + ":6: malformed line"), std::string::npos) << w[2];
    EXPECT_NE(w[3].find(l.file + ":8: malformed line"), std::string::npos) << w[3];
    EXPECT_EQ(l.settings.get("store.link"), "https://y.test/");
    EXPECT_EQ(l.settings.get("scenes.menu"), "menu");

    TempDir dir;
    fs::create_directory(dir.path() / "settings.ini");
    plat::Settings s;
    game::register_settings(s);
    plat::Log log;
    // A directory cannot be read at all, so load returns false, while bad lines leave it true.
    EXPECT_FALSE(s.load(dir.path() / "settings.ini", log));
    ASSERT_EQ(warnings(log).size(), 1u);
    EXPECT_NE(warnings(log)[0].find((dir.path() / "settings.ini").string() + " is a directory"),
              std::string::npos);
    EXPECT_EQ(s.get("scenes.menu"), "menu");
}

// A line longer than the reader holds is reported once, with its own number; the lines after it
// keep theirs and are read; a long link is never cut.
TEST(SettingsValues, LongLinesAreReportedOnceWithTheirNumbersAndNothingIsCut) {
    // The length counts only the a's. The text before them adds 22 bytes, so the shortest case is
    // a line of 220 bytes and is refused, while the line of 172 bytes at the end of this test is
    // read.
    const struct {
        const char* name;
        size_t length;
    } cases[] = {{"100 KB", 100 * 1024}, {"900 KB", 900 * 1024}, {"just too long", 198}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded l;
        const std::string link = "link = https://x.test/" + std::string(c.length, 'a');
        load(l, "[store]\n" + link + "\nbroken line\n\n[ads]\ngame_id = 7\n");
        const auto w = warnings(l.log);
        ASSERT_EQ(w.size(), 2u) << (w.empty() ? "" : w[0]);
        EXPECT_NE(w[0].find(l.file + ":2: a line of " + std::to_string(link.size()) + " bytes"),
                  std::string::npos)
            << w[0].substr(0, 300);
        EXPECT_NE(w[1].find(l.file + ":3: malformed line"), std::string::npos) << w[1];
        EXPECT_EQ(l.settings.get("store.link"), "https://example.invalid/darkchess")
            << "not cut, the default kept";
        EXPECT_EQ(l.settings.get("ads.game_id"), "7");
    }
    // The longest line that fits is read whole.
    Loaded fits;
    const std::string link = "https://x.test/" + std::string(150, 'b');
    load(fits, "[store]\nlink = " + link + "\n");
    EXPECT_TRUE(warnings(fits.log).empty());
    EXPECT_EQ(fits.settings.get("store.link"), link);
}

// A leading byte-order mark is skipped, and the first section read as any other.
TEST(SettingsValues, AByteOrderMarkIsSkipped) {
    Loaded l;
    load(l, "\xEF\xBB\xBF[scenes]\nmenu = game\ntransition_time = 7\n");
    EXPECT_TRUE(l.ok);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(warnings(l.log).empty()) << warnings(l.log).front();
    EXPECT_EQ(l.settings.get("scenes.menu"), "game");
    EXPECT_EQ(l.settings.get("scenes.transition_time"), "7");
    // Only at the start of the file.
    Loaded later;
    load(later, "[ads]\n\xEF\xBB\xBF[scenes]\n");
    ASSERT_EQ(warnings(later.log).size(), 1u);
    EXPECT_NE(warnings(later.log)[0].find(":2: malformed line"), std::string::npos) << warnings(later.log)[0];
}

// Only a regular file of sane size is read: a FIFO, a device, a file of megabytes are said once and
// the defaults kept, and none of them holds the reader.
TEST(SettingsValues, OnlyARegularFileOfSaneSizeIsRead) {
    const struct {
        const char* name;
        void (*make)(const fs::path& file);
        const char* says;
    } cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "is a FIFO, not a regular file"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "is a character device, not a regular file"},
        {"a link to /dev/urandom", [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
         "is a character device, not a regular file"},
        {"2 MB", [](const fs::path& f) { std::ofstream(f) << std::string(2 << 20, '\n'); },
         "is 2097152 bytes long, more than the 1048576 read at most"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.path() / "settings.ini";
        c.make(file);
        plat::Settings s;
        game::register_settings(s);
        plat::Log log;
        // Opening a FIFO that has no writer normally blocks, and /dev/zero never ends, so a loader
        // that read before looking at the file type would hang here instead of failing. For the
        // links, the type reported is that of the target.
        EXPECT_FALSE(s.load(file, log));
        const auto w = warnings(log);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_NE(w[0].find(file.string() + " " + c.says + "; the defaults are kept"), std::string::npos)
            << w[0];
        EXPECT_EQ(s.get("scenes.menu"), "menu");
    }
    // A link to a regular file is read.
    TempDir dir;
    std::ofstream(dir.path() / "mine.ini") << "[scenes]\nmenu = game\n";
    fs::create_symlink(dir.path() / "mine.ini", dir.path() / "settings.ini");
    plat::Settings s;
    game::register_settings(s);
    plat::Log log;
    EXPECT_TRUE(s.load(dir.path() / "settings.ini", log));
    EXPECT_EQ(s.get("scenes.menu"), "game");
}

// Reports of one kind stop after five lines; the rest are counted.
TEST(SettingsValues, RepeatedReportsOfAKindStopAfterAFewLines) {
    std::string text = "[scenes]\n";
    for (int i = 0; i < 1000; ++i) text += "garbage\n";
    for (int i = 0; i < 7; ++i) text += "nothing_" + std::to_string(i) + " = 1\n";
    text += "menu = game\n";
    Loaded l;
    load(l, text);
    EXPECT_TRUE(l.ok);
    const auto w = warnings(l.log);
    ASSERT_EQ(w.size(), 5u + 1 + 5 + 1);
    EXPECT_NE(w[4].find(l.file + ":6: malformed line"), std::string::npos) << w[4];
    EXPECT_NE(w[5].find(l.file + ":1002: unknown setting"), std::string::npos) << w[5];
    EXPECT_NE(w[10].find(l.file + ": ... and 995 more malformed lines"), std::string::npos) << w[10];
    EXPECT_NE(w[11].find(l.file + ": ... and 2 more unknown settings"), std::string::npos) << w[11];
    EXPECT_EQ(l.settings.get("scenes.menu"), "game") << "the lines after them are read";
}

}  // namespace
